// Templates no designer writes, built here rather than kept as large files:
// each ends within its bound with the engine still working afterwards.
#include <algorithm>
#include <string>
#include <string_view>

#include "tests/hostile_input/hostile_fixture.h"

namespace tessel_test {
namespace {

// Sums the calls of one kind over every page of every job the printer recorded.
int CountCalls(const platform::RecordingPrinter& printer, platform::CanvasCall::Kind kind) {
  int count = 0;
  for (const auto& job : printer.Jobs) {
    for (const auto& page : job.pages) {
      count += static_cast<int>(std::count_if(page.Calls.begin(), page.Calls.end(),
                                              [&](const auto& call) { return call.kind == kind; }));
    }
  }
  return count;
}

// Builds one control section whose body is followed by a newline, so the next section starts on
// its own line; for example, Control(3, "NAME=L") gives "[RC3]\nNAME=L\n".
std::string Control(int number, std::string_view body) {
  const std::string key = "RC" + std::to_string(number);
  return "[" + key + "]\n" + std::string(body) + "\n";
}

// Each template makes a container whose NAME is a section already being read: REPORT itself, an
// enclosing region in another case, or the outermost of four levels. The expected messages show
// that names are matched without regard to case.
TEST_F(HostileInput, ContainersThatNameAnEnclosingSectionAreRefused) {
  struct Cycle {
    std::string_view text;
    std::string_view message;
  };
  const Cycle cycles[] = {
      {"[REPORT]\nRC1=FIXEDREGION\n[RC1]\nNAME=Report\nWIDTH=100\nHEIGHT=100\n",
       "Tessel: Section \"Report\" is read already; its controls are not read again."},
      {"[REPORT]\nRC1=REPEATREGION\n[RC1]\nNAME=Rows\nWIDTH=100\nHEIGHT=10\n"
       "[Rows]\nRC2=SHAPEREGION\n[RC2]\nNAME=ROWS\nWIDTH=10\nHEIGHT=10\n",
       "Tessel: Section \"ROWS\" is read already; its controls are not read again."},
      {"[REPORT]\nRC1=FIXEDREGION\n[RC1]\nNAME=A\n[A]\nRC2=TITLEREGION\n[RC2]\nNAME=B\n"
       "[B]\nRC3=REPEATREGION\n[RC3]\nNAME=C\n[C]\nRC4=FIXEDREGION\n[RC4]\nNAME=a\n",
       "Tessel: Section \"a\" is read already; its controls are not read again."},
  };
  for (const Cycle& cycle : cycles) {
    const std::size_t before = Messages().size();
    Load("cycle.qnf", std::string(kStyles) + std::string(cycle.text));
    // Exactly one message per template shows that reading stops at the first repeated section
    // instead of following the cycle.
    ASSERT_EQ(Messages().size(), before + 1) << cycle.text;
    EXPECT_EQ(Messages().back(), cycle.message);
    EXPECT_TRUE(engine::ErrorFlag());
    // Frozen by the flag: nothing below may print or loop.
    zBxBeginRegion("A");
    zBxPrintReport();
    EXPECT_EQ(Messages().size(), before + 1);
  }
  // None of the refused templates produced a print job.
  EXPECT_EQ(quiet_.Printer().JobsEnded(), 0);
}

// An ASCII text as Notepad's "Unicode" (UTF-16 with its byte order mark).
std::string Utf16(std::string_view text, bool bigEndian) {
  // The byte order mark comes first, then each ASCII character widened by a zero byte after it
  // (little-endian) or before it (big-endian); for example, "A" gives FF FE 41 00 or FE FF 00 41.
  std::string bytes = bigEndian ? "\xFE\xFF" : "\xFF\xFE";
  for (char c : text) bytes += bigEndian ? std::string{'\0', c} : std::string{c, '\0'};
  return bytes;
}

TEST_F(HostileInput, FilesThatAreNoTemplatesAreRefusedAsTheDesignerRefusesThem) {
  // A template the reader would accept as plain bytes; it is offered only in UTF-16, in both byte
  // orders.
  const std::string sound = std::string(kStyles) + "[REPORT]\nRC1=LABEL\n" +
                            Control(1, "NAME=L\nWIDTH=100\nHEIGHT=20\nPARENT=REPORT\nTEXT=x");
  std::string noise(4096, '\0');
  // The noise is computed from each byte's index, so every run reads the same 4096 bytes, each
  // below 251.
  for (std::size_t i = 0; i < noise.size(); ++i) noise[i] = static_cast<char>((i * 7919 + i / 13) % 251);
  // The length 20 keeps the leading NUL and every byte after it, which a C-string constructor
  // would drop.
  const std::string files[] = {std::string(), std::string("\0\x01\xff[\r\n=\r\n[]\r\n=x\r\n[\r\n", 20), noise,
                               "Dear reader,\r\n[Letter]\r\nTo=you\r\n", Utf16(sound, false), Utf16(sound, true)};
  for (const std::string& bytes : files) {
    const std::size_t before = Messages().size();
    const std::string path = Load("notes.qnf", bytes);
    ASSERT_EQ(Messages().size(), before + 1);
    EXPECT_EQ(Messages().back(), "Tessel: \"" + path + "\" is not a report template.");
    EXPECT_TRUE(engine::ErrorFlag());
    // L is the label in the sound template; after a refusal, this call and the print add nothing.
    zBxBeginRegion("L");
    zBxPrintReport();
    EXPECT_EQ(Messages().size(), before + 1);
  }
  EXPECT_EQ(quiet_.Printer().JobsEnded(), 0);
  // A report with nothing in it yet is one all the same: its one page prints.
  const std::size_t refused = Messages().size();
  // A bare [REPORT] section is accepted in either case and with either line ending; each print
  // makes one job of one page.
  for (const std::string bytes : {"[REPORT]\n", "[report]\r\n"}) {
    Load("empty.qnf", bytes);
    EXPECT_FALSE(engine::ErrorFlag()) << bytes;
    zBxPrintReport();
  }
  EXPECT_EQ(Messages().size(), refused);
  EXPECT_EQ(quiet_.Printer().JobsEnded(), 2);
  EXPECT_EQ(quiet_.Printer().PagesPainted(), 2);
}

TEST_F(HostileInput, ManyContainersNamingOneLargeSectionStopAtTheBound) {
  // Read naively, 10,000 regions each holding the same 10,000 labels.
  constexpr int kCount = 10'000;
  std::string text = std::string(kStyles) + "[REPORT]\n";
  // 10,000 fixed regions all name the same section Big, which lists 10,000 labels, so a reader
  // following every reference would face 10,000 x 10,000 controls.
  for (int n = 1; n <= kCount; ++n) text += "RC" + std::to_string(n) + "=FIXEDREGION\n";
  for (int n = 1; n <= kCount; ++n) text += Control(n, "NAME=Big\nWIDTH=700\nHEIGHT=900");
  text += "[Big]\n";
  for (int n = 1; n <= kCount; ++n) text += "L" + std::to_string(n) + "=LABEL\n";
  for (int n = 1; n <= kCount; ++n) {
    text += "[L" + std::to_string(n) + "]\nNAME=L" + std::to_string(n) + "\nTEXT=x\n";
  }
  Load("shared.qnf", text);
  // The read stops at the bound of 100000 named controls and text lines, with one message.
  EXPECT_EQ(Messages(), (Texts{"Tessel: The template names more than 100000 controls and text "
                               "lines; the rest of it is not read."}));
  EXPECT_TRUE(engine::ErrorFlag());
  // After the bound is hit, the error flag keeps this print from making a job.
  zBxPrintReport();
  EXPECT_EQ(quiet_.Printer().JobsEnded(), 0);
}

TEST_F(HostileInput, TenThousandSiblingLabelsAllPrint) {
  constexpr int kLabels = 10'000;
  std::string text = std::string(kStyles) + "[REPORT]\n";
  for (int n = 1; n <= kLabels; ++n) text += "RC" + std::to_string(n) + "=LABEL\n";
  for (int n = 1; n <= kLabels; ++n) {
    // Fifty labels of width 15 fill each row of height 5; for example, n = 49 gives left 735 and
    // top 0, and n = 50 gives left 0 and top 5.
    text += Control(n, "NAME=L" + std::to_string(n) + "\nLEFT=" + std::to_string(n % 50 * 15) +
                        "\nTOP=" + std::to_string(n / 50 * 5) +
                        "\nWIDTH=15\nHEIGHT=5\nPARENT=REPORT\nTEXT=" + std::to_string(n));
  }
  Load("siblings.qnf", text);
  EXPECT_EQ(Messages(), Texts{});
  zBxPrintReport();
  EXPECT_EQ(quiet_.Printer().JobsEnded(), 1);

  platform::RecordingPrinter& printer = RecordPages();
  zBxPrintReport();
  ASSERT_EQ(printer.Jobs.size(), 1u);
  // Every one of the 10,000 labels is drawn exactly once.
  EXPECT_EQ(CountCalls(printer, platform::CanvasCall::Kind::TextOut), kLabels);
  EXPECT_EQ(Messages(), Texts{});
}

TEST_F(HostileInput, FiveHundredDeepNestingStopsAtTheReadersBound) {
  constexpr int kDepth = 500;
  std::string text = std::string(kStyles) + "[REPORT]\nRC1=FIXEDREGION\n";
  for (int n = 1; n <= kDepth; ++n) {
    const std::string name = "R" + std::to_string(n);
    // Each level is one unit smaller in width and height than the level above, so every region
    // fits inside its parent.
    text += "[RC" + std::to_string(n) + "]\nNAME=" + name + "\nLEFT=1\nTOP=1\nWIDTH=" +
            std::to_string(700 - n) + "\nHEIGHT=" + std::to_string(900 - n) + "\n";
    // Every region but the last gets a section that holds the next region.
    if (n < kDepth) text += "[" + name + "]\nRC" + std::to_string(n + 1) + "=FIXEDREGION\n";
  }
  Load("deep.qnf", text);
  // The message names R64: its controls would be the 65th level, so the reader refuses them and
  // keeps the first 64.
  EXPECT_EQ(Messages(), (Texts{"Tessel: Regions are nested deeper than 64 levels; the controls "
                               "of \"R64\" are not read."}));
  EXPECT_TRUE(engine::ErrorFlag());
}

TEST_F(HostileInput, SixtyFourLevelsOfNestingLoadAndPrint) {
  constexpr int kDepth = 64;
  std::string text = std::string(kStyles) + "[REPORT]\nRC1=FIXEDREGION\n";
  for (int n = 1; n <= kDepth; ++n) {
    const std::string name = "R" + std::to_string(n);
    text += "[RC" + std::to_string(n) + "]\nNAME=" + name + "\nLEFT=1\nTOP=1\nWIDTH=" +
            std::to_string(700 - 2 * n) + "\nHEIGHT=" + std::to_string(900 - 2 * n) + "\n";
    if (n < kDepth) text += "[" + name + "]\nRC" + std::to_string(n + 1) + "=FIXEDREGION\n";
  }
  Load("deep.qnf", text);
  EXPECT_EQ(Messages(), Texts{});
  platform::RecordingPrinter& printer = RecordPages();
  zBxPrintReport();
  // A border may be drawn as one Rectangle or as four LineTo segments, so LineTo calls count a
  // quarter each; 64 regions and the page give 65.
  ASSERT_EQ(printer.Jobs.size(), 1u);
  // The page border and one border per region.
  EXPECT_EQ(CountCalls(printer, platform::CanvasCall::Kind::Rectangle) +
                CountCalls(printer, platform::CanvasCall::Kind::LineTo) / 4,
            kDepth + 1);
}

TEST_F(HostileInput, AbsurdGeometryAndColoursPrintWithinBounds) {
  // The extremes of int as positions and sizes, negative sizes, all-ones colours and oversized
  // borders, fonts and patterns; the test asks only that every message has the engine's prefix and
  // that the page count stays bounded.
  const std::string text =
      std::string(kStyles) +
      "[RS0]\nSIZE=2147483647\nCOLOR=0xFFFFFFFF\nSTYLE=-1\n"
      "[REPORT]\nRC1=LABEL\nRC2=FIXEDREGION\nRC4=REPEATREGION\nRC6=SHAPEREGION\n"
      "[RC1]\nNAME=Far\nLEFT=2147483647\nTOP=2147483647\nWIDTH=2147483647\nHEIGHT=2147483647\n"
      "TEXT=far away\n"
      "[RC2]\nNAME=Fixed\nLEFT=-2147483648\nTOP=-2147483648\nWIDTH=-5\nHEIGHT=-5\n"
      "BORDERTHICKNESS=2147483647\nBORDERCOLOR=0xFFFFFFFF\n"
      "[Fixed]\nRC3=VARIABLE\n"
      "[RC3]\nNAME=V\nLEFT=2147483647\nTOP=-2147483648\nWIDTH=2147483647\nHEIGHT=-2147483648\n"
      "VARTYPE=integer\nHLWHEN=greaterThan\nHLVALUE=0x7FFFFFFF\n"
      "[RC4]\nNAME=Rows\nLEFT=0\nTOP=0\nWIDTH=2147483647\nHEIGHT=2147483647\n"
      "[Rows]\nRC5=VARIABLE\n"
      "[RC5]\nNAME=Amount\nLEFT=0\nTOP=0\nWIDTH=100\nHEIGHT=20\nVARTYPE=floatingPoint\n"
      "[RC6]\nNAME=Shape\nLEFT=10\nTOP=10\nWIDTH=2147483647\nHEIGHT=-2147483648\nSHAPE=1\n"
      "BORDERTHICKNESS=-2147483648\nFILLCOLOR=0xFFFFFFFF\nFILLPATTERN=2147483647\n";
  Load("absurd.qnf", text);
  EXPECT_EQ(Messages(), Texts{});
  zBxBeginRegion("Fixed");
  // V gets the largest int, the same value its highlight compares against.
  zBxSetVariable("V", "2147483647");
  zBxEndRegion();
  for (int row = 0; row < 3; ++row) {
    zBxBeginRegion("Rows");
    // 1e308 is near the largest double, for a floating-point variable only 100 wide.
    zBxSetVariable("Amount", "1e308");
    zBxEndRegion();
  }
  zBxPrintReport();
  // Preview and the printer dialog go through the same layout and must stay within the same bound.
  zBxPreviewReport();
  zBxPrintWithDialog();
  for (const std::string& message : Messages()) EXPECT_TRUE(message.starts_with("Tessel: "));
  // Together, the three outputs make at most 100 painted pages.
  EXPECT_LE(quiet_.Printer().PagesPainted(), 100);
}

TEST_F(HostileInput, UnusablePaperAndReportSizesAreRefused) {
  Load("paper.qnf", "[RSTYLES]\nRR0=REPORTSTYLE\n[RR0]\nPAPERWIDTH=1e308\nPAPERHEIGHT=-1\n"
                    "REPORTWIDTH=0\nPLACELEFT=1e20\n"
                    "[STYLES]\nRS0=LABELSTYLE\n[RS0]\nSTYLENAME=DEFAULTSTYLE\n");
  // Every unusable value is told in turn rather than only the first; sizes the template leaves out
  // appear at the values the messages show, 10.5 and 0.5 here.
  EXPECT_EQ(Messages(), (Texts{"Tessel: Paper size 1E308 x -1 inches is not usable.",
                               "Tessel: Report size 0 x 10.5 inches is not usable.",
                               "Tessel: Report placement 1E20, 0.5 inches is not usable."}));
  EXPECT_TRUE(engine::ErrorFlag());
}

TEST_F(HostileInput, SizeThatIsNoNumberEndsTheRead) {
  const std::string path = Load("nan.qnf", "[RSTYLES]\nRR0=REPORTSTYLE\n[RR0]\nREPORTWIDTH=nan\n"
                                           "[STYLES]\nRS0=LABELSTYLE\n[RS0]\nSTYLENAME=DEFAULTSTYLE\n");
  // The reader refuses nan as a number, quoting the text and the template's path, and sets the
  // flag.
  EXPECT_EQ(Messages(), Texts{"Tessel: 'nan' is not a valid floating point value in \"" + path + "\"."});
  EXPECT_TRUE(engine::ErrorFlag());
}

TEST_F(HostileInput, OneMegabyteValuesAreCutTo1023Characters) {
  // 1 << 20 is 1,048,576 characters, used as label text, as a section name, as a key and as a bare
  // line.
  const std::string megabyte(1 << 20, 'm');
  const std::string text = std::string(kStyles) + "[REPORT]\nRC1=LABEL\nRC2=FIXEDREGION\n" +
                           "[RC1]\nNAME=Big\nLEFT=0\nTOP=0\nWIDTH=700\nHEIGHT=20\nTEXT=" +
                           megabyte + "\n[" + megabyte + "]\nKEY=value\n" + megabyte + "=x\n" +
                           megabyte + "\n[RC2]\nNAME=Holder\nWIDTH=700\nHEIGHT=100\n" +
                           "[Holder]\nRC3=VARIABLE\n[RC3]\nNAME=Text\nWIDTH=700\nHEIGHT=20\n"
                           "VARTYPE=string\n";
  Load("megabyte.qnf", text);
  // Reading the oversized lines adds no message; the label text is cut to 1023 characters as it is
  // read.
  EXPECT_EQ(Messages(), Texts{});
  zBxBeginRegion("Holder");
  // The host's value is kept whole, unlike the template's text.
  zBxSetVariable("Text", megabyte.c_str());
  zBxEndRegion();
  zBxPrintReport();
  EXPECT_EQ(quiet_.Printer().JobsEnded(), 1);

  platform::RecordingPrinter& printer = RecordPages();
  zBxPrintReport();
  ASSERT_EQ(printer.Jobs.size(), 1u);
  std::vector<std::size_t> lengths;
  for (const auto& call : printer.Jobs[0].pages[0].Calls) {
    if (call.kind == platform::CanvasCall::Kind::TextOut) lengths.push_back(call.text.size());
  }
  // The label as the template reader saw it; the host's value whole. Both
  // run far past the paper's edge, which each print says once.
  EXPECT_EQ(lengths, (std::vector<std::size_t>{1023, megabyte.size()}));
  // The message shows enough of the value to find it by.
  const std::string leftOut = "Tessel: Some of the report's data did not fit on its pages and was left out, beginning at \"" + std::string(40, megabyte[0]) + "...\".";
  // Each of the two prints tells the overflow once, quoting the first 40 characters and "...".
  EXPECT_EQ(Messages(), (Texts{leftOut, leftOut}));
}

TEST_F(HostileInput, RichTextSectionOfFiveThousandLinesPrints) {
  constexpr int kLines = 5'000;
  std::string text = std::string(kStyles) +
                     "[REPORT]\nRC1=RICHTEXTREGION\n[RC1]\nNAME=Notes\nLEFT=0\nTOP=0\nWIDTH=700\n"
                     "HEIGHT=900\nPARENT=REPORT\nSTYLE=DEFAULTSTYLE\nRTFFILE=\n";
  std::string expected;
  for (int n = 1; n <= kLines; ++n) {
    text += "LINE" + std::to_string(n) + "=Line " + std::to_string(n) + "\n";
    expected += (n > 1 ? "\n" : "") + ("Line " + std::to_string(n));
  }
  Load("lines.qnf", text);
  EXPECT_EQ(Messages(), Texts{});
  zBxPrintReport();
  EXPECT_EQ(quiet_.Printer().JobsEnded(), 1);

  platform::RecordingPrinter& printer = RecordPages();
  zBxPrintReport();
  ASSERT_EQ(printer.Jobs.size(), 1u);
  const auto& calls = printer.Jobs[0].pages[0].Calls;
  // The first FormatRichText call on page one must carry all 5,000 lines in order.
  const auto richText = std::find_if(calls.begin(), calls.end(), [](const auto& call) {
    return call.kind == platform::CanvasCall::Kind::FormatRichText;
  });
  ASSERT_NE(richText, calls.end());
  EXPECT_EQ(richText->text, expected);
}

}  // namespace
}  // namespace tessel_test
