// Plain text, lines added one by one and files: what the document holds and
// in which font.
#include <gtest/gtest.h>

#include <QColor>
#include <QFont>
#include <filesystem>
#include <fstream>
#include <random>
#include <string>
#include <utility>
#include <vector>

#include <unistd.h>

#include "tests/rich_text/document_probe.h"

namespace {

using platform::RichTextDocument;
using platform::TFont;
using tessel_test::BlockCount;
using tessel_test::BlockFormatAt;
using tessel_test::FamilyOf;
using tessel_test::FormatOf;
using tessel_test::LoadDocument;

// Only input whose first bytes are exactly the lower-case RTF mark is parsed as RTF; a leading
// space, capitals or a cut-off mark keep the bytes as plain text. A byte order mark before the
// mark is passed over, and empty input gives an empty document of zero characters.
TEST(PlainText, OnlyBytesBeginningWithTheRtfMarkAreRtf) {
  EXPECT_EQ(LoadDocument("hello {\\b x}")->PlainText(), "hello {\\b x}");
  EXPECT_EQ(LoadDocument(" {\\rtf1 x}")->PlainText(), " {\\rtf1 x}");
  EXPECT_EQ(LoadDocument("{\\RTF1 x}")->PlainText(), "{\\RTF1 x}");
  EXPECT_EQ(LoadDocument("{\\rt")->PlainText(), "{\\rt");
  EXPECT_EQ(LoadDocument("{\\rtf1 x}")->PlainText(), "x");
  EXPECT_EQ(LoadDocument("\xEF\xBB\xBF{\\rtf1 x}")->PlainText(), "x");
  EXPECT_EQ(LoadDocument("")->PlainText(), "");
  EXPECT_EQ(LoadDocument("")->CharacterCount(), 0);
}

TEST(PlainText, LinesEndAtCrLfCrOrLf) {
  // Each of CRLF, CR and LF ends a line. Only the final break is dropped: "a\n\n" keeps one empty
  // line after "a", giving "a\n".
  const auto document = LoadDocument("one\r\ntwo\rthree\nfour\r\n");
  EXPECT_EQ(document->PlainText(), "one\ntwo\nthree\nfour");
  EXPECT_EQ(BlockCount(*document), 4);  // a closing line break starts no line
  EXPECT_EQ(LoadDocument("a\r\n\r\nb")->PlainText(), "a\n\nb");
  EXPECT_EQ(LoadDocument("a\n\n")->PlainText(), "a\n");
  EXPECT_EQ(LoadDocument("\r\n")->PlainText(), "");
  // A vertical tab starts a new line within the paragraph.
  EXPECT_EQ(LoadDocument("line2 \x0bvt\v")->PlainText(), "line2 \nvt\n");
  // The vertical tabs become newlines in the plain text, the trailing one included, yet the text
  // stays a single block.
  EXPECT_EQ(BlockCount(*LoadDocument("line2 \x0bvt\v")), 1);
}

// Generated lines with every kind of line end and runs of form feeds: a run
// of n form feeds puts the next line at the top of a page, after n - 1 empty
// pages, and breaks no page anywhere else.
TEST(PlainText, FormFeedsBreakThePageBeforeTheNextLineOnly) {
  // A fixed seed keeps the 300 generated cases the same on every run; pick returns a value from 0
  // to count - 1.
  std::mt19937 random(11);
  const auto pick = [&](int count) { return static_cast<int>(random() % static_cast<unsigned>(count)); };
  const char* lineEnds[] = {"\r\n", "\r", "\n"};
  for (int round = 0; round < 300; ++round) {
    std::string bytes;
    std::vector<std::pair<QString, bool>> blocks;  // text, page break before
    int feeds = 0;
    // Before each line, a run of feeds adds feeds - 1 empty blocks and marks the line as starting
    // a page. For example "line0\f\f\nline1" expects line0, then an empty block with a break, then
    // line1 with a break.
    for (int line = 0, lines = 1 + pick(10); line < lines; ++line) {
      for (int empty = 1; empty < feeds; ++empty) blocks.emplace_back("", true);
      blocks.emplace_back("line" + QString::number(line), feeds > 0);
      bytes += "line" + std::to_string(line);
      if (line + 1 == lines) break;
      feeds = pick(3) == 0 ? 1 + pick(3) : 0;
      // With no feeds a line end is required so lines do not run together; around feeds a line end
      // before or after is optional, and the feeds alone decide the breaks.
      if (feeds == 0 || pick(2) == 0) bytes += lineEnds[pick(3)];
      bytes += std::string(static_cast<size_t>(feeds), '\f');
      if (feeds > 0 && pick(2) == 0) bytes += lineEnds[pick(3)];
    }
    const auto document = LoadDocument(bytes);
    ASSERT_EQ(BlockCount(*document), static_cast<int>(blocks.size())) << bytes;
    // Splitting on newlines gives one string per block, because the generated bytes hold no
    // vertical tabs.
    const QStringList texts = QString::fromStdString(document->PlainText()).split('\n');
    for (size_t block = 0; block < blocks.size(); ++block) {
      EXPECT_EQ(texts[static_cast<qsizetype>(block)], blocks[block].first) << bytes;
      EXPECT_EQ(BlockFormatAt(*document, static_cast<int>(block)).pageBreakPolicy() == QTextFormat::PageBreak_AlwaysBefore,
                blocks[block].second)
          << bytes << " block " << block;
    }
  }
}

// Read as the rich edit control recognises a text file: a byte order mark
// decides, else valid UTF-8 with letters beyond ASCII, else Windows-1252.
TEST(PlainText, EncodingIsRecognisedAndControlsOtherThanTabGo) {
  using namespace std::string_literals;
  // Controls other than tab are dropped, line ends aside. A UTF-16 byte order mark of either order
  // selects UTF-16, and an odd last byte is ignored. An RTF-style code page keyword inside plain
  // text changes nothing. The s suffix keeps embedded NUL bytes that would otherwise end the
  // literal.
  const struct {
    std::string bytes;
    const char* text;
  } cases[] = {
      {"caf\xe9 \x80\tx", "café €\tx"},
      {"a\0b\x01" "c\x1b"s, "abc"},
      {"\\ansicpg1250 Prosz\xea \x82\xa0", "\\ansicpg1250 Proszê ‚\u00a0"},
      {"\xef\xbb\xbf" "Caf\xc3\xa9 \xd0\x9f\xd1\x80", "Café Пр"},
      {"Caf\xc3\xa9 \xd0\x9f\xd1\x80", "Café Пр"},
      {"\xef\xbb\xbf", ""},
      {"\xff\xfe" "C\0\xe9\0\x1f\x04\r\0\n\0x\0"s, "Cé\u041f\nx"},
      {"\xfe\xff" "\0C\0\xe9\x04\x1f"s, "Cé\u041f"},
      {"\xff\xfe" "A\0B"s, "A"},  // an odd last byte is no character
      // Not UTF-8: an overlong form, a surrogate, a sequence cut off.
      {"\xc0\xaf\xc3\xa9", "À¯Ã©"},
      {"\xed\xa0\x80", "í\u00a0€"},
      {"ok \xc3", "ok Ã"},
  };
  for (const auto& row : cases) {
    EXPECT_EQ(LoadDocument(row.bytes)->PlainText(), row.text) << row.bytes;
  }
}

TEST(PlainText, TakesTheDefaultFont) {
  RichTextDocument document;
  // The default font applies to text loaded as plain text: family, size, bold and underline all
  // come through, and italic and strike-out stay off.
  document.SetDefaultFont(TFont{"Times New Roman", 14, 0x0000FF, platform::fsBold | platform::fsUnderline});
  document.LoadFromBytes("some text");
  const QTextCharFormat format = FormatOf(document, "some");
  EXPECT_EQ(FamilyOf(format), "Times New Roman");
  EXPECT_DOUBLE_EQ(format.fontPointSize(), 14.0);
  EXPECT_EQ(format.fontWeight(), QFont::Bold);
  EXPECT_TRUE(format.fontUnderline());
  EXPECT_FALSE(format.fontItalic());
  EXPECT_FALSE(format.fontStrikeOut());
  EXPECT_EQ(format.foreground().color(), QColor(255, 0, 0));  // $00BBGGRR
}

TEST(AddLine, OneParagraphPerLineInTheDefaultFont) {
  RichTextDocument document;
  document.Clear();
  document.SetDefaultFont(TFont{"ARIAL", 12, 0x00FF00, platform::fsItalic | platform::fsStrikeOut});
  // Each AddLine call is one paragraph, an empty one included, and its bytes are read as
  // Windows-1252, hence the curly quotes. CharacterCount 15 is 5 + 1 + 0 + 1 + 8: the three texts
  // plus two paragraph separators.
  document.AddLine("first");
  document.AddLine("");
  document.AddLine("\x93quoted\x94");
  EXPECT_EQ(document.PlainText(), "first\n\n“quoted”");
  EXPECT_EQ(BlockCount(document), 3);
  EXPECT_EQ(document.CharacterCount(), 15);
  const QTextCharFormat format = FormatOf(document, "quoted");
  EXPECT_EQ(FamilyOf(format), "ARIAL");
  EXPECT_DOUBLE_EQ(format.fontPointSize(), 12.0);
  EXPECT_TRUE(format.fontItalic());
  EXPECT_TRUE(format.fontStrikeOut());
  EXPECT_EQ(format.foreground().color(), QColor(0, 255, 0));

  // Clear empties the text but keeps the default font for lines added later.
  document.Clear();
  EXPECT_EQ(document.PlainText(), "");
  document.AddLine("again");
  EXPECT_EQ(document.PlainText(), "again");  // the font survives Clear
  EXPECT_EQ(FamilyOf(FormatOf(document, "again")), "ARIAL");
}

TEST(AddLine, AbsurdFontSizesAreClamped) {
  RichTextDocument document;
  // Sizes are clamped to the range 1 to 1638 points: -40 becomes 1 and two billion becomes 1638.
  document.SetDefaultFont(TFont{"ARIAL", -40, 0, 0});
  document.AddLine("small");
  document.SetDefaultFont(TFont{"ARIAL", 2000000000, 0, 0});
  document.AddLine("large");
  EXPECT_DOUBLE_EQ(FormatOf(document, "small").fontPointSize(), 1.0);
  EXPECT_DOUBLE_EQ(FormatOf(document, "large").fontPointSize(), 1638.0);
}

TEST(LoadFromFile, ReadsRtfAndTextAndRefusesWhatIsNoFile) {
  // The folder name carries the process id so concurrent test processes do not share files.
  const std::filesystem::path folder =
      std::filesystem::temp_directory_path() / ("tessel_rich_text_" + std::to_string(::getpid()));
  std::filesystem::create_directories(folder);
  const auto write = [&](const char* name, const std::string& bytes) {
    std::ofstream(folder / name, std::ios::binary) << bytes;
    return (folder / name).string();
  };
  RichTextDocument document;
  EXPECT_TRUE(document.LoadFromFile(write("a.rtf", "{\\rtf1 rich\\par text}")));
  EXPECT_EQ(document.PlainText(), "rich\ntext");
  EXPECT_TRUE(document.LoadFromFile(write("b.txt", "plain\r\ntext\r\n")));
  EXPECT_EQ(document.PlainText(), "plain\ntext");

  // A missing file returns false and leaves the document empty; a folder path also fails and
  // clears the line added before it.
  EXPECT_FALSE(document.LoadFromFile((folder / "missing.rtf").string()));
  EXPECT_EQ(document.PlainText(), "");
  document.AddLine("x");
  EXPECT_FALSE(document.LoadFromFile(folder.string()));  // a folder
  EXPECT_EQ(document.CharacterCount(), 0);
  // EXPECT failures do not return early, so the folder is removed even when a check above failed.
  std::filesystem::remove_all(folder);
}

}  // namespace
