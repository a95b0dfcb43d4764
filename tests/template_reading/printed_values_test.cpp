// Templates from other editors printed through the host stand-in: their
// values and lines are read as the private-profile functions read them, and
// what the PDF shows is what Windows would print.
#include <gtest/gtest.h>

#include <array>
#include <filesystem>
#include <string>
#include <vector>

#include "tests/host_script/host_process.h"
#include "tests/printing/pdf_tools.h"

namespace tessel_test {
namespace {

using Strings = std::vector<std::string>;

// Every printed template starts with a 12-point Arial DEFAULTSTYLE and a report style with
// BORDERSTYLE=0.
constexpr const char* kHead =
    "[STYLES]\nRS0=LABELSTYLE\n[RS0]\nSTYLENAME=DEFAULTSTYLE\nSIZE=12\nNAME=Arial\n"
    "[RSTYLES]\nRR0=REPORTSTYLE\n[RR0]\nBORDERSTYLE=0\n";

// Builds one label section named L<number>, 300 by 20 at left 10 and the given top, in
// DEFAULTSTYLE.
std::string Label(int number, int top, const std::string& text) {
  return "[RC" + std::to_string(number) + "]\nNAME=L" + std::to_string(number) + "\nLEFT=10\nTOP=" +
         std::to_string(top) + "\nWIDTH=300\nHEIGHT=20\nPARENT=REPORT\nTEXT=" + text + "\nSTYLE=DEFAULTSTYLE\n";
}

// The text with each "\n" made the given line end.
std::string WithLineEnds(const std::string& text, const std::string& lineEnd) {
  std::string out;
  // Each '\n' is swapped for lineEnd and every other character is copied unchanged.
  for (char c : text) out += c == '\n' ? lineEnd : std::string(1, c);
  return out;
}

struct Printed {
  host_test::HostRun run;
  // Lines are trimmed of leading blanks and form feeds and of trailing blanks.
  Strings lines;  // the page's text, line by line, without empty lines
};

// Writes the template and a host script into a fresh scratch folder; the script creates the
// report, runs the given calls, prints and frees, in that order.
Printed PrintTemplate(const std::string& templateBytes, const std::string& calls,
                      std::vector<std::string> environment = {}) {
  host_test::ScratchFolder scratch;
  scratch.Write("values.qnf", templateBytes);
  const std::filesystem::path script = scratch.Write(
      "values.txt", "zBxCreateReport(fileLocation^\"values.qnf\")\n" + calls + "zBxPrintReport()\nzBxFreeReport()\n");
  const std::string pdf = (scratch.Path() / "values.pdf").string();
  Printed printed;
  // ZBX_PRINT_TO sends the printout to values.pdf in the scratch folder, added after any
  // caller-given variables.
  environment.push_back("ZBX_PRINT_TO=" + pdf);
  printed.run = host_test::RunProgram(scratch, {ZBX_HOST_PATH, ENGINE_LIBRARY_PATH, script.string()}, environment);
  for (const std::string& line :
       host_test::Lines(CommandOutput("pdftotext -f 1 -l 1 -layout '" + pdf + "' - 2>/dev/null"))) {
    const std::size_t first = line.find_first_not_of(" \f");
    // Lines holding only blanks or form feeds are skipped.
    if (first != std::string::npos) printed.lines.push_back(line.substr(first, line.find_last_not_of(' ') - first + 1));
  }
  return printed;
}

class PrintedValues : public ::testing::Test {
 protected:
  void SetUp() override {
    // Each case is skipped when the engine library file does not exist.
    if (!std::filesystem::exists(ENGINE_LIBRARY_PATH)) GTEST_SKIP() << "the engine is not built";
  }
};

TEST_F(PrintedValues, OnePairOfSingleOrDoubleQuotesAroundATextIsDropped) {
  // One matching outer pair of quotes is dropped after the surrounding spaces are trimmed;
  // "'Inner'" loses only its double quotes, and 'Half" has no matching pair, so it prints as
  // written.
  const std::string text = std::string(kHead) + "[REPORT]\nRC1=LABEL\nRC2=LABEL\nRC3=LABEL\nRC4=LABEL\nRC5=LABEL\n" +
                           Label(1, 10, "'Total'") + Label(2, 40, "\"Sum\"") + Label(3, 70, "  'Padded'  ") +
                           Label(4, 100, "\"'Inner'\"") + Label(5, 130, "'Half\"");
  const Printed printed = PrintTemplate(WithLineEnds(text, "\r\n"), "");
  ASSERT_EQ(printed.run.exitCode, 0) << printed.run.err;
  EXPECT_EQ(printed.run.err.find("Tessel: "), std::string::npos) << printed.run.err;
  // The five labels sit at tops 10 to 130, so they come out in this order.
  EXPECT_EQ(printed.lines, (Strings{"Total", "Sum", "Padded", "'Inner'", "'Half\""}));
}

TEST_F(PrintedValues, ATemplateWhoseLinesEndInCrAlonePrints) {
  const std::string text = std::string(kHead) + "[REPORT]\nRC1=LABEL\nRC2=REPEATREGION\n" + Label(1, 10, "Items") +
                           "[RC2]\nNAME=Rows\nLEFT=10\nTOP=40\nWIDTH=400\nHEIGHT=30\nPARENT=REPORT\nBORDERSTYLE=0\n"
                           "[Rows]\nRC3=VARIABLE\n"
                           "[RC3]\nNAME=Item\nLEFT=5\nTOP=5\nWIDTH=200\nHEIGHT=20\nPARENT=Rows\nVARTYPE=string\n"
                           "STYLE=DEFAULTSTYLE\nHLSTYLE=DEFAULTSTYLE\n";
  const std::string calls =
      "zBxBeginRegion(\"Rows\")\nzBxSetVariable(\"Item\",\"Apples\")\nzBxEndRegion()\n"
      "zBxBeginRegion(\"Rows\")\nzBxSetVariable(\"Item\",\"Pears\")\nzBxEndRegion()\n";
  // The same template is printed once with CR alone and once with CR LF as the line end.
  for (const char* lineEnd : {"\r", "\r\n"}) {
    const Printed printed = PrintTemplate(WithLineEnds(text, lineEnd), calls);
    ASSERT_EQ(printed.run.exitCode, 0) << printed.run.err;
    EXPECT_EQ(printed.run.err.find("Tessel: "), std::string::npos) << printed.run.err;
    // The host's output must not contain ") = -" in either run.
    EXPECT_EQ(printed.run.out.find(") = -"), std::string::npos) << printed.run.out;
    // Each BeginRegion/EndRegion pair prints one repeat of Rows below the Items label.
    EXPECT_EQ(printed.lines, (Strings{"Items", "Apples", "Pears"})) << (lineEnd[1] ? "CR LF" : "CR");
  }
}

// The system's own text reaches the page whole, in the locale LANG names,
// with nothing left of a time zone the locale writes in brackets.
TEST_F(PrintedValues, DatesAndTimesPrintAsTheLocaleWritesThem) {
  const std::string text = std::string(kHead) + "[REPORT]\nRC1=VARIABLE\nRC2=VARIABLE\nRC3=VARIABLE\n" +
         "[RC1]\nNAME=D\nTOP=10\nVARTYPE=Date\n[RC2]\nNAME=T\nTOP=40\nVARTYPE=Time\n"
         "[RC3]\nNAME=DT\nTOP=70\nVARTYPE=DateTime\n";
  // Each row gives a LANG value, then text the date line must contain, then text the time line
  // must contain.
  const std::array<const char*, 3> rows[] = {
      {"es_ES.UTF-8", "/", ":"}, {"ja_JP.UTF-8", "/", "\u79D2"}, {"ko_KR.UTF-8", ". ", "\uCD08"},
      {"ar_EG.UTF-8", "\u0662\u0660", ":"}};
  for (const auto& [lang, inDate, inTime] : rows) {
    // LC_ALL and LC_TIME are set to empty so LANG alone picks the locale.
    const Printed printed = PrintTemplate(text, "", {std::string("LANG=") + lang, "LC_ALL=", "LC_TIME="});
    ASSERT_EQ(printed.lines.size(), 3u) << lang << "\n" << printed.run.err;
    EXPECT_NE(printed.lines[0].find(inDate), std::string::npos) << lang << ": " << printed.lines[0];
    EXPECT_NE(printed.lines[1].find(inTime), std::string::npos) << lang << ": " << printed.lines[1];
    for (const std::string& line : printed.lines) {
      // No line may contain a question mark, a bracket or "UTC".
      for (const char* wrong : {"?", "(", "[", "UTC"}) EXPECT_EQ(line.find(wrong), std::string::npos) << line;
    }
  }
}

}  // namespace
}  // namespace tessel_test
