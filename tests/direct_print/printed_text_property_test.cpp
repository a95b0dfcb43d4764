// Generated documents as other programs write them (Windows-1252, UTF-8 with
// and without a byte order mark, UTF-16, RTF as LibreOffice writes it), with
// sizes from 6 to 1,200 points, long runs without a break, line breaks within
// paragraphs and page breaks,
// printed through zBxPrintFile and through a host's rich-text region: every
// character is printed once, in order, each page break starts a page, or a
// "Tessel: " message says that something was left out.
#include <gtest/gtest.h>

#include <QStringEncoder>
#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <fstream>
#include <memory>
#include <random>
#include <string>
#include <vector>

#include "engine/left_out_content.h"
#include "engine/zbx_qn.h"
#include "platform/system/message_box.h"
#include "test_files.h"
#include "tests/rich_text/printed_pdf_text.h"

namespace engine {
namespace {

enum Encoding { kWindows1252, kUtf8, kUtf8WithMark, kUtf16WithMark, kRtf };
// Digits only in paragraphs large enough to be cut at a page's edge, so that
// what may be missing is never confused with what must be there.
constexpr int kCutPoints = 500;

struct Paragraph {
  QString text;
  int points = 12;
  bool pageBreakBefore = false;
};

QByteArray Encoded(const char* codec, const QString& text, bool mark = false) {
  QStringEncoder encoder(codec, mark ? QStringConverter::Flag::WriteBom : QStringConverter::Flag::Default);
  return encoder.encode(text);
}

class DocumentMaker {
 public:
  explicit DocumentMaker(unsigned seed) : random_(seed) {}

  std::vector<Paragraph> Paragraphs(Encoding encoding) {
    QString alphabet = "ABCDEGHKMNOPRSTUVWXYZabcdeghkmnoprstuvwxyz";
    if (encoding == kWindows1252) alphabet += "éüßàçñ€";
    if (encoding != kWindows1252) alphabet += "ПриветДмитрийЖук";
    if (encoding != kWindows1252 && encoding != kRtf) alphabet += "éüß€αβγδΩλ";
    std::vector<Paragraph> paragraphs(static_cast<size_t>(Between(2, 7)));
    bool longRun = false;
    for (Paragraph& paragraph : paragraphs) {
      paragraph.pageBreakBefore = &paragraph != &paragraphs.front() && Between(0, 3) == 0;
      if (encoding == kRtf && &paragraph != &paragraphs.front()) {
        paragraph.points = Between(0, 2) == 0 ? Between(6, 1200) : Between(6, 40);
      }
      if (paragraph.points >= 200) {
        for (int n = Between(1, 3); n > 0; --n) paragraph.text += QChar(u'0' + Between(0, 9));
      } else if (!longRun && paragraph.points <= 40 && Between(0, 2) == 0) {
        longRun = true;
        for (int n = Between(2000, 12000); n > 0; --n) paragraph.text += Pick(alphabet);
      } else {
        for (int words = Between(1, paragraph.points > 40 ? 5 : 30); words > 0; --words) {
          for (int n = Between(1, 12); n > 0; --n) paragraph.text += Pick(alphabet);
          // Some lines broken within the paragraph, as Shift+Enter writes them.
          paragraph.text += encoding != kRtf && words % 7 == 0 ? u'\v' : u' ';
        }
      }
    }
    // What makes the encoding known: a letter beyond ASCII, and for
    // Windows-1252 one that is no UTF-8.
    if (encoding == kWindows1252 || encoding == kUtf8) paragraphs.front().text += "éa";
    return paragraphs;
  }

  std::string Bytes(Encoding encoding, const std::vector<Paragraph>& paragraphs) {
    if (encoding == kRtf) return Rtf(paragraphs);
    QString text;
    for (const Paragraph& paragraph : paragraphs) {
      // A form feed at the start of a line, or in place of the line break.
      const bool feedOwnLine = Between(0, 1) == 0;
      if (&paragraph != &paragraphs.front() && (!paragraph.pageBreakBefore || feedOwnLine)) text += LineBreak();
      if (paragraph.pageBreakBefore) text += '\f';
      text += paragraph.text;
    }
    if (Between(0, 1) == 0) text += LineBreak();
    const char* codecs[] = {"windows-1252", "UTF-8", "UTF-8", "UTF-16LE"};
    return Encoded(codecs[encoding], text, encoding == kUtf8WithMark || encoding == kUtf16WithMark).toStdString();
  }

 private:
  int Between(int low, int high) { return std::uniform_int_distribution<int>(low, high)(random_); }
  QChar Pick(const QString& alphabet) { return alphabet[Between(0, static_cast<int>(alphabet.size()) - 1)]; }
  QString LineBreak() {
    static const char* const kBreaks[] = {"\r\n", "\n", "\r"};
    return kBreaks[Between(0, 2)];
  }

  // As LibreOffice writes RTF: \ansicpg, fonts with a character set, text
  // beyond the code page as \uN with a fallback, \page and \pagebb.
  std::string Rtf(const std::vector<Paragraph>& paragraphs) {
    std::string rtf =
        "{\\rtf1\\ansi\\deff0\\ansicpg1252{\\fonttbl{\\f0\\fswiss\\fprq2\\fcharset0 Arial;}"
        "{\\f1\\fswiss\\fprq2\\fcharset204 Arial;}}\n{\\*\\generator LibreOffice/7.4.7.2$Linux_X86_64}\\uc1\n";
    for (const Paragraph& paragraph : paragraphs) {
      const bool pageBefore = paragraph.pageBreakBefore && Between(0, 1) == 0;
      if (&paragraph != &paragraphs.front()) rtf += paragraph.pageBreakBefore && !pageBefore ? "\\page\n" : "\\par\n";
      rtf += std::string("\\pard\\plain") + (pageBefore ? "\\pagebb" : "") + "\\fs" + std::to_string(2 * paragraph.points) + " ";
      for (const QChar c : paragraph.text) {
        if (c.unicode() < 0x80) {
          rtf += static_cast<char>(c.unicode());
        } else if (Between(0, 1) == 0) {
          char hex[8];
          std::snprintf(hex, sizeof hex, "\\'%02x", static_cast<unsigned char>(Encoded("windows-1251", c)[0]));
          rtf += std::string("{\\f1 ") + hex + "}";  // a byte of the Cyrillic font's code page
        } else {
          rtf += "\\u" + std::to_string(c.unicode()) + "\\'3f";
        }
      }
    }
    return rtf + "\\par }";
  }

  std::mt19937 random_;
};

// The non-blank characters of each printed page.
std::vector<QString> PrintedPages(const std::string& pdf) {
  std::string output;
  std::unique_ptr<FILE, int (*)(FILE*)> pipe(::popen(("pdftotext -enc UTF-8 '" + pdf + "' -").c_str(), "r"),
                                             ::pclose);
  char buffer[4096];
  while (size_t n = pipe ? std::fread(buffer, 1, sizeof buffer, pipe.get()) : 0) output.append(buffer, n);
  std::vector<QString> pages(1);
  for (const QChar c : tessel_test::Comparable(output)) {
    if (c == u'\f') pages.emplace_back();
    if (!c.isSpace()) pages.back() += c;
  }
  if (pages.size() > 1) pages.pop_back();  // what follows the last page's form feed
  return pages;
}

QString Squeezed(const QString& text) {
  QString result = text.normalized(QString::NormalizationForm_KC);
  result.removeIf([](QChar c) { return c.isSpace(); });
  return result;
}

// Empty when the printed text is the document's, character for character,
// with only characters of paragraphs too tall for a page missing when
// mayCut, and with the end missing unless toTheEnd.
std::string Compare(const std::vector<Paragraph>& paragraphs, const QString& printed, bool mayCut, bool toTheEnd) {
  qsizetype at = 0;
  for (const Paragraph& paragraph : paragraphs) {
    for (const QChar c : Squeezed(paragraph.text)) {
      if (at < printed.size() && printed[at] == c) {
        ++at;
      } else if (!mayCut || paragraph.points < kCutPoints) {
        if (!toTheEnd && at == printed.size()) return {};
        return "missing or out of order at printed character " + std::to_string(at) + ": " + QString(c).toStdString();
      }
    }
  }
  return at == printed.size() ? "" : "printed more than the document holds, from character " + std::to_string(at);
}

struct PrintedCase {
  std::vector<Paragraph> paragraphs;
  std::vector<QString> pages;
  std::vector<std::string> messages;
  std::string trace;
};

template <class Print>
PrintedCase PrintGenerated(const testing::TempFolder& folder, unsigned seed, Print print) {
  const auto encoding = static_cast<Encoding>(seed % 5);
  DocumentMaker maker(seed);
  PrintedCase printed{maker.Paragraphs(encoding), {}, {}, "seed " + std::to_string(seed)};
  const std::string name = folder / ("doc" + std::to_string(seed) + (encoding == kRtf ? ".rtf" : ".txt"));
  testing::WriteText(name, maker.Bytes(encoding, printed.paragraphs));
  const std::string pdf = folder / ("doc" + std::to_string(seed) + ".pdf");
  platform::ScopedMessageRecorder messages;
  ::setenv("ZBX_PRINT_TO", pdf.c_str(), 1);
  print(name);
  ::unsetenv("ZBX_PRINT_TO");
  printed.messages = messages.Texts();
  for (const std::string& message : printed.messages) printed.trace += "\n  message: " + message;
  printed.pages = PrintedPages(pdf);
  return printed;
}

TEST(PrintedTextProperty, DirectPrintPrintsEveryCharacterOnceInOrderAcrossPages) {
  testing::TempFolder folder("tessel-text-property");
  for (unsigned seed = 1; seed <= 15; ++seed) {
    const PrintedCase printed =
        PrintGenerated(folder, seed, [](const std::string& name) { EXPECT_EQ(zBxPrintFile(name.c_str()), 0); });
    const bool told = !printed.messages.empty();
    const bool tall = std::any_of(printed.paragraphs.begin(), printed.paragraphs.end(),
                                  [](const Paragraph& paragraph) { return paragraph.points >= kCutPoints; });
    for (const std::string& message : printed.messages) {
      EXPECT_TRUE(message.starts_with("Tessel: ") && tall) << printed.trace;
    }
    QString text;
    std::vector<qsizetype> pageStarts;
    for (const QString& page : printed.pages) {
      pageStarts.push_back(text.size());
      text += page;
    }
    EXPECT_EQ(Compare(printed.paragraphs, text, told, true), "") << printed.trace << "\n" << text.toStdString();
    if (told) continue;
    qsizetype at = 0;
    for (const Paragraph& paragraph : printed.paragraphs) {
      if (paragraph.pageBreakBefore) {
        EXPECT_NE(std::find(pageStarts.begin(), pageStarts.end(), at), pageStarts.end())
            << printed.trace << ": no page starts at printed character " << at;
      }
      at += Squeezed(paragraph.text).size();
    }
  }
}

// A region shows its text from the start, up to its bottom or the first page
// break; when that is not all of it, the left-out message says so.
TEST(PrintedTextProperty, HostsRichTextRegionShowsItsTextInOrderOrTellsWhatWasLeftOut) {
  testing::TempFolder folder("tessel-region-property");
  const std::string qnf = folder / "notes.qnf";
  std::ofstream(qnf) << "[STYLES]\nRS0=LABELSTYLE\n[RS0]\nSTYLENAME=DEFAULTSTYLE\nSIZE=10\nNAME=Arial\n[RSTYLES]\n"
                        "RR0=REPORTSTYLE\n[RR0]\nREPORTWIDTH=7.5\nREPORTHEIGHT=10\nPLACELEFT=0.5\nPLACETOP=0.5\n"
                        "[REPORT]\nRC1=FIXEDREGION\n[RC1]\nNAME=Body\nWIDTH=750\nHEIGHT=1000\nPARENT=REPORT\n"
                        "[Body]\nRC2=RICHTEXTREGION\n[RC2]\nNAME=Notes\nWIDTH=750\nHEIGHT=1000\nPARENT=Body\n"
                        "STYLE=DEFAULTSTYLE\nRTFFILE=DYNAMIC\n";
  for (unsigned seed = 101; seed <= 115; ++seed) {
    const PrintedCase printed = PrintGenerated(folder, seed, [&](const std::string& name) {
      EXPECT_EQ(zBxCreateReport(qnf.c_str()), 0);
      EXPECT_EQ(zBxBeginRegion("Body"), 0);
      EXPECT_EQ(zBxSetVariable("Notes", name.c_str()), 0);
      EXPECT_EQ(zBxEndRegion(), 0);
      EXPECT_EQ(zBxPrintReport(), 0);
      EXPECT_EQ(zBxFreeReport(), 0);
    });
    // The left-out message, which goes on to name where the loss begins.
    const std::string_view leftOut(kLeftOutMessage);
    const bool told = printed.messages.size() == 1 &&
                      printed.messages[0].starts_with(leftOut.substr(0, leftOut.size() - 1));
    EXPECT_TRUE(printed.messages.empty() || told) << printed.trace;
    ASSERT_EQ(printed.pages.size(), 1u) << printed.trace;
    EXPECT_FALSE(printed.pages[0].isEmpty()) << printed.trace;  // the first paragraph is never too tall
    EXPECT_EQ(Compare(printed.paragraphs, printed.pages[0], told, !told), "")
        << printed.trace << "\n" << printed.pages[0].toStdString();
  }
}

}  // namespace
}  // namespace engine
