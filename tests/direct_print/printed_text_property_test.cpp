// Generated documents as other programs write them (Windows-1252, UTF-8 with
// and without a byte order mark, UTF-16, RTF in code pages and \uN), with
// sizes from 6 to 1,200 points, long runs without a break and page breaks,
// printed through zBxPrintFile and through a host's rich-text region: every
// character is printed once, in order, each page break starts a page, or a
// "Tessel: " message says that something was left out.
#include <gtest/gtest.h>

#include <QString>
#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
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

enum class Encoding { Windows1252, Utf8, Utf8WithMark, Utf16WithMark, Rtf };
constexpr const char* kEncodingNames[] = {"Windows-1252", "UTF-8", "UTF-8 with BOM", "UTF-16 with BOM",
                                          "RTF"};

// Digits only in paragraphs large enough to be cut at the page's edge, so
// that what may be missing is never confused with what must be there.
const std::u32string kLetters = U"ABCDEGHKMNOPRSTUVWXYZabcdeghkmnoprstuvwxyz";
const std::u32string kWestern = U"éüßàçñ€";
const std::u32string kCyrillic = U"ПриветДмитрийЖук";
const std::u32string kGreek = U"αβγδΩλ";
constexpr int kCutPoints = 500;  // a line of this size or more may not fit a page

struct Paragraph {
  std::u32string text;
  int points = 0;  // 0: the file's default size
  bool pageBreakBefore = false;
};

std::string Utf8(const std::u32string& text) {
  std::string out;
  for (const char32_t c : text) {
    if (c < 0x80) {
      out += static_cast<char>(c);
    } else if (c < 0x800) {
      out += static_cast<char>(0xC0 | (c >> 6));
      out += static_cast<char>(0x80 | (c & 0x3F));
    } else {
      out += static_cast<char>(0xE0 | (c >> 12));
      out += static_cast<char>(0x80 | ((c >> 6) & 0x3F));
      out += static_cast<char>(0x80 | (c & 0x3F));
    }
  }
  return out;
}

char Windows1252(char32_t c) { return static_cast<char>(c == U'€' ? 0x80 : c); }
char Windows1251(char32_t c) { return static_cast<char>(c - 0x410 + 0xC0); }
std::string Hex(char byte) {
  static constexpr char kDigits[] = "0123456789abcdef";
  const auto value = static_cast<unsigned char>(byte);
  return std::string("\\'") + kDigits[value >> 4] + kDigits[value & 0x0F];
}

class DocumentMaker {
 public:
  explicit DocumentMaker(unsigned seed) : random_(seed) {}

  std::vector<Paragraph> Paragraphs(Encoding encoding) {
    std::u32string alphabet = kLetters;
    if (encoding == Encoding::Windows1252) alphabet += kWestern;
    if (encoding == Encoding::Rtf) alphabet += kCyrillic;
    if (encoding == Encoding::Utf8 || encoding == Encoding::Utf8WithMark || encoding == Encoding::Utf16WithMark) {
      alphabet += kWestern + kCyrillic + kGreek;
    }
    std::vector<Paragraph> paragraphs;
    const int count = Between(2, 7);
    bool longRun = false;
    for (int i = 0; i < count; ++i) {
      Paragraph paragraph;
      paragraph.pageBreakBefore = i > 0 && Between(0, 3) == 0;
      if (encoding == Encoding::Rtf) paragraph.points = Between(0, 2) == 0 ? Between(6, 1200) : Between(6, 40);
      if (paragraph.points >= 200) {
        for (int n = Between(1, 3); n > 0; --n) paragraph.text += static_cast<char32_t>(U'0' + Between(0, 9));
      } else if (!longRun && paragraph.points <= 40 && Between(0, 2) == 0) {
        longRun = true;
        for (int n = Between(2000, 12000); n > 0; --n) paragraph.text += Pick(alphabet);
      } else {
        for (int words = Between(1, paragraph.points > 40 ? 5 : 30); words > 0; --words) {
          for (int n = Between(1, 12); n > 0; --n) paragraph.text += Pick(alphabet);
          paragraph.text += U' ';
        }
      }
      paragraphs.push_back(paragraph);
    }
    // What makes the encoding recognisable: a letter beyond ASCII, and for
    // Windows-1252 one that is no UTF-8.
    if (encoding == Encoding::Windows1252 || encoding == Encoding::Utf8) paragraphs.front().text += U"éa";
    if (paragraphs.front().points >= 200) paragraphs.front().points = 12;
    return paragraphs;
  }

  std::string Bytes(Encoding encoding, const std::vector<Paragraph>& paragraphs) {
    if (encoding == Encoding::Rtf) return Rtf(paragraphs);
    std::u32string text;
    for (const Paragraph& paragraph : paragraphs) {
      if (&paragraph != &paragraphs.front()) {
        // A form feed at the start of a line, or in place of the line break.
        const bool feedOwnLine = Between(0, 1) == 0;
        if (!paragraph.pageBreakBefore || feedOwnLine) text += LineBreak();
        if (paragraph.pageBreakBefore) text += U'\f';
      }
      text += paragraph.text;
    }
    if (Between(0, 1) == 0) text += LineBreak();
    switch (encoding) {
      case Encoding::Windows1252: {
        std::string bytes;
        for (const char32_t c : text) bytes += Windows1252(c);
        return bytes;
      }
      case Encoding::Utf8:
        return Utf8(text);
      case Encoding::Utf8WithMark:
        return "\xEF\xBB\xBF" + Utf8(text);
      default: {
        std::string bytes = "\xFF\xFE";
        for (const char32_t c : text) {
          bytes += static_cast<char>(c & 0xFF);
          bytes += static_cast<char>(c >> 8);
        }
        return bytes;
      }
    }
  }

 private:
  int Between(int low, int high) { return std::uniform_int_distribution<int>(low, high)(random_); }
  char32_t Pick(const std::u32string& alphabet) {
    return alphabet[static_cast<size_t>(Between(0, static_cast<int>(alphabet.size()) - 1))];
  }
  std::u32string LineBreak() {
    switch (Between(0, 2)) {
      case 0: return U"\r\n";
      case 1: return U"\n";
      default: return U"\r";
    }
  }

  // As LibreOffice writes RTF: \ansicpg, fonts with a character set, text
  // beyond the code page as \uN with a fallback in the font's code page.
  std::string Rtf(const std::vector<Paragraph>& paragraphs) {
    std::string rtf =
        "{\\rtf1\\ansi\\deff0\\ansicpg1252\\deflang1033{\\fonttbl{\\f0\\fswiss\\fprq2\\fcharset0 Arial;}"
        "{\\f1\\fswiss\\fprq2\\fcharset204 Arial;}}\n{\\colortbl;\\red0\\green0\\blue0;}\n"
        "{\\*\\generator LibreOffice/7.4.7.2$Linux_X86_64 LibreOffice_project/40$Build-2}\\uc1\n";
    for (const Paragraph& paragraph : paragraphs) {
      const bool pageBefore = paragraph.pageBreakBefore && Between(0, 1) == 0;
      if (&paragraph != &paragraphs.front()) rtf += paragraph.pageBreakBefore && !pageBefore ? "\\page\n" : "\\par\n";
      rtf += "\\pard\\plain";
      if (pageBefore) rtf += "\\pagebb";
      rtf += "\\fs" + std::to_string(paragraph.points > 0 ? 2 * paragraph.points : 24) + " ";
      for (const char32_t c : paragraph.text) {
        if (c >= 0x410 && c <= 0x44F) {
          // In the Cyrillic font as a code page byte, or as \uN after it.
          rtf += Between(0, 1) == 0 ? "{\\f1 " + Hex(Windows1251(c)) + "}"
                                    : "\\u" + std::to_string(static_cast<int>(c)) + "\\'3f";
        } else {
          rtf += static_cast<char>(c);
        }
      }
    }
    return rtf + "\\par }";
  }

  std::mt19937 random_;
};

// The non-blank characters of each printed page, in the form the expected
// text is compared in.
std::vector<QString> PrintedPages(const std::string& pdf) {
  std::string output;
  std::unique_ptr<FILE, int (*)(FILE*)> pipe(::popen(("pdftotext -enc UTF-8 '" + pdf + "' -").c_str(), "r"),
                                             ::pclose);
  char buffer[4096];
  while (size_t n = pipe ? std::fread(buffer, 1, sizeof buffer, pipe.get()) : 0) output.append(buffer, n);
  std::vector<QString> pages(1);
  for (const QChar c : tessel_test::Comparable(output)) {
    if (c == u'\f') {
      pages.emplace_back();
    } else if (!c.isSpace()) {
      pages.back() += c;
    }
  }
  if (pages.back().isEmpty() && pages.size() > 1) pages.pop_back();
  return pages;
}

QString Squeezed(const std::u32string& text) {
  QString result;
  for (const QChar c : tessel_test::Comparable(Utf8(text))) {
    if (!c.isSpace()) result += c;
  }
  return result;
}

// Which characters of the document were printed, or why not.
struct Printed {
  QString text;
  std::vector<qsizetype> pageStarts;  // in text
};

Printed Joined(const std::vector<QString>& pages) {
  Printed printed;
  for (const QString& page : pages) {
    printed.pageStarts.push_back(printed.text.size());
    printed.text += page;
  }
  return printed;
}

// Empty when the printed text is the document's, character for character,
// with only characters of paragraphs too tall for a page missing (when
// mayCut); `whole` says whether the document was printed to its end.
std::string Compare(const std::vector<Paragraph>& paragraphs, const QString& printed, bool mayCut,
                    bool toTheEnd) {
  qsizetype at = 0;
  for (const Paragraph& paragraph : paragraphs) {
    const QString expected = Squeezed(paragraph.text);
    for (const QChar c : expected) {
      if (at < printed.size() && printed[at] == c) {
        ++at;
      } else if (!(mayCut && paragraph.points >= kCutPoints)) {
        if (!toTheEnd && at == printed.size()) return {};
        return "missing or out of order at printed character " + std::to_string(at) + ": expected " +
               QString(c).toStdString();
      }
    }
  }
  if (at != printed.size()) return "printed more than the document holds, from character " + std::to_string(at);
  return {};
}

std::string Describe(unsigned seed, Encoding encoding, const std::vector<std::string>& messages) {
  std::string text = "seed " + std::to_string(seed) + ", " + kEncodingNames[static_cast<int>(encoding)];
  for (const std::string& message : messages) text += "\n  message: " + message;
  return text;
}

bool AllTold(const std::vector<std::string>& messages) {
  for (const std::string& message : messages) {
    if (message.rfind("Tessel: ", 0) != 0) return false;
  }
  return !messages.empty();
}

bool HasTallParagraph(const std::vector<Paragraph>& paragraphs) {
  for (const Paragraph& paragraph : paragraphs) {
    if (paragraph.points >= kCutPoints) return true;
  }
  return false;
}

TEST(PrintedTextProperty, DirectPrintPrintsEveryCharacterOnceInOrderAcrossPages) {
  testing::TempFolder folder("tessel-text-property");
  for (unsigned seed = 1; seed <= 15; ++seed) {
    const auto encoding = static_cast<Encoding>(seed % 5);
    DocumentMaker maker(seed);
    const std::vector<Paragraph> paragraphs = maker.Paragraphs(encoding);
    const std::string name = folder / ("doc" + std::to_string(seed) + (encoding == Encoding::Rtf ? ".rtf" : ".txt"));
    testing::WriteText(name, maker.Bytes(encoding, paragraphs));
    const std::string pdf = folder / ("doc" + std::to_string(seed) + ".pdf");

    platform::ScopedMessageRecorder messages;
    ::setenv("ZBX_PRINT_TO", pdf.c_str(), 1);
    EXPECT_EQ(zBxPrintFile(name.c_str()), 0);
    ::unsetenv("ZBX_PRINT_TO");
    const std::string trace = Describe(seed, encoding, messages.Texts());
    const bool told = AllTold(messages.Texts());
    EXPECT_TRUE(messages.Texts().empty() || (told && HasTallParagraph(paragraphs))) << trace;

    const Printed printed = Joined(PrintedPages(pdf));
    EXPECT_EQ(Compare(paragraphs, printed.text, told, true), "") << trace << "\n" << printed.text.toStdString();
    if (told) continue;
    // Each page break starts a page.
    qsizetype at = 0;
    for (const Paragraph& paragraph : paragraphs) {
      if (paragraph.pageBreakBefore && at > 0) {
        EXPECT_NE(std::find(printed.pageStarts.begin(), printed.pageStarts.end(), at), printed.pageStarts.end())
            << trace << ": no page starts at printed character " << at;
      }
      at += Squeezed(paragraph.text).size();
    }
  }
}

constexpr const char* kRegionTemplate = R"([STYLES]
RS0=LABELSTYLE
[RS0]
STYLENAME=DEFAULTSTYLE
STYLE=0
SIZE=10
COLOR=0
NAME=Arial
[RSTYLES]
RR0=REPORTSTYLE
[RR0]
REPORTWIDTH=7.5
REPORTHEIGHT=10
PLACELEFT=0.5
PLACETOP=0.5
ORIENTATION=0
BORDERSTYLE=0
[REPORT]
RC1=FIXEDREGION
[RC1]
NAME=Body
LEFT=0
TOP=0
WIDTH=750
HEIGHT=1000
PARENT=REPORT
BORDERSTYLE=0
[Body]
RC2=RICHTEXTREGION
[RC2]
NAME=Notes
LEFT=0
TOP=0
WIDTH=750
HEIGHT=1000
PARENT=Body
STYLE=DEFAULTSTYLE
RTFFILE=DYNAMIC
)";

// A region shows its text from the start, up to its bottom or the first page
// break; when that is not all of it, the left-out message says so.
TEST(PrintedTextProperty, HostsRichTextRegionShowsItsTextInOrderOrTellsWhatWasLeftOut) {
  testing::TempFolder folder("tessel-region-property");
  const std::string qnf = folder / "notes.qnf";
  std::ofstream(qnf) << kRegionTemplate;
  for (unsigned seed = 101; seed <= 115; ++seed) {
    const auto encoding = static_cast<Encoding>(seed % 5);
    DocumentMaker maker(seed);
    const std::vector<Paragraph> paragraphs = maker.Paragraphs(encoding);
    const std::string name = folder / ("doc" + std::to_string(seed) + (encoding == Encoding::Rtf ? ".rtf" : ".txt"));
    testing::WriteText(name, maker.Bytes(encoding, paragraphs));
    const std::string pdf = folder / ("doc" + std::to_string(seed) + ".pdf");

    platform::ScopedMessageRecorder messages;
    ::setenv("ZBX_PRINT_TO", pdf.c_str(), 1);
    EXPECT_EQ(zBxCreateReport(qnf.c_str()), 0);
    EXPECT_EQ(zBxBeginRegion("Body"), 0);
    EXPECT_EQ(zBxSetVariable("Notes", name.c_str()), 0);
    EXPECT_EQ(zBxEndRegion(), 0);
    EXPECT_EQ(zBxPrintReport(), 0);
    EXPECT_EQ(zBxFreeReport(), 0);
    ::unsetenv("ZBX_PRINT_TO");
    const std::string trace = Describe(seed, encoding, messages.Texts());
    const bool told = messages.Texts() == std::vector<std::string>{kLeftOutMessage};
    EXPECT_TRUE(messages.Texts().empty() || told) << trace;

    const std::vector<QString> pages = PrintedPages(pdf);
    ASSERT_EQ(pages.size(), 1u) << trace;
    EXPECT_FALSE(pages[0].isEmpty()) << trace;  // the first paragraph is never too tall
    EXPECT_EQ(Compare(paragraphs, pages[0], told, !told), "") << trace << "\n" << pages[0].toStdString();
  }
}

}  // namespace
}  // namespace engine
