// zBxPrintFile: margins, pagination and the result for a missing file.
#include <gtest/gtest.h>

#include <cstdio>
#include <cstdlib>
#include <memory>
#include <regex>
#include <string>
#include <utility>
#include <vector>

#include "engine/zbx_qn.h"
#include "platform/printing/recording_printer.h"
#include "platform/system/message_box.h"
#include "test_files.h"

namespace engine {
namespace {

using platform::CanvasCall;

// Runs the command through the shell and gathers its standard output until end of file. If the
// pipe cannot be opened, the result is empty. The unique_ptr's deleter calls pclose on every path
// out, and the command's exit status is never looked at.
std::string RunCommand(const std::string& command) {
  std::string output;
  std::unique_ptr<FILE, int (*)(FILE*)> pipe(::popen(command.c_str(), "r"), ::pclose);
  if (!pipe) return output;
  char buffer[4096];
  while (size_t n = std::fread(buffer, 1, sizeof buffer, pipe.get())) output.append(buffer, n);
  return output;
}

// A file that cannot be opened gives -1, and the test checks that nothing else happens: no message
// is shown and no print job is started.
TEST(TextFilePrinting, MissingFileReturnsMinusOneSilently) {
  platform::ScopedMessageRecorder messages;
  platform::RecordingPrinter printer;
  // SetPrinter returns the printer it replaces, which is put back before the checks so that a
  // failed expectation cannot leave the recording printer in place for later tests.
  platform::TPrinter* previous = platform::SetPrinter(&printer);
  EXPECT_EQ(zBxPrintFile("/no/such/folder/report.txt"), -1);
  platform::SetPrinter(previous);
  EXPECT_TRUE(messages.Texts().empty());
  EXPECT_TRUE(printer.Jobs.empty());
}

// Side margins are half an inch and top and bottom margins one inch, each converted with its own
// axis's resolution, so unequal X and Y resolutions expose a mix-up.
TEST(TextFilePrinting, MarginsUseEachDirectionsResolution) {
  testing::TempFolder folder("tessel-textfile");
  const std::string name = folder / "short.txt";
  testing::WriteText(name, "One line of text.\r\n");
  platform::RecordingPrinterSetup setup;
  setup.pixelsPerInchX = 300;
  setup.pixelsPerInchY = 600;
  setup.pageWidth = 2400;
  setup.pageHeight = 6000;
  platform::RecordingPrinter printer(setup);
  platform::TPrinter* previous = platform::SetPrinter(&printer);
  EXPECT_EQ(zBxPrintFile(name.c_str()), 0);
  platform::SetPrinter(previous);

  ASSERT_EQ(printer.Jobs.size(), 1u);
  ASSERT_EQ(printer.Jobs[0].pages.size(), 1u);
  ASSERT_EQ(printer.Jobs[0].pages[0].Calls.size(), 1u);
  const CanvasCall& call = printer.Jobs[0].pages[0].Calls[0];
  EXPECT_EQ(call.kind, CanvasCall::Kind::FormatRichText);
  // Worked through: left 0.5×300=150, right 2400−150=2250, top 1×600=600, bottom 6000−600=5400.
  EXPECT_EQ(call.rect, (platform::TRect{150, 600, 2250, 5400}));
  // Position 0 only requires the text to begin with the file's line, so whatever follows it, such
  // as the line ending, is not checked.
  EXPECT_EQ(call.text.find("One line of text."), 0u);
}

// At 600 ppi a half-inch side margin takes 300 pixels, already more than the 200-pixel page width,
// so no text area is left.
TEST(TextFilePrinting, MarginsWiderThanThePageEndTheJob) {
  testing::TempFolder folder("tessel-textfile-narrow");
  const std::string name = folder / "short.txt";
  testing::WriteText(name, "Some text that never fits.\r\n");
  platform::RecordingPrinterSetup setup;
  setup.pageWidth = 200;  // a third of an inch at 600 ppi
  setup.pageHeight = 300;
  platform::RecordingPrinter printer(setup);
  platform::TPrinter* previous = platform::SetPrinter(&printer);
  EXPECT_EQ(zBxPrintFile(name.c_str()), 0);
  platform::SetPrinter(previous);
  ASSERT_EQ(printer.Jobs.size(), 1u);
  // Even with nothing to lay out, the job must be ended rather than left open. Zero or one page is
  // accepted.
  EXPECT_TRUE(printer.Jobs[0].ended);
  EXPECT_LE(printer.Jobs[0].pages.size(), 1u);
}

// Text beyond what the layout is bounded for is refused before any job,
// whether it is one run of characters or many short lines.
TEST(TextFilePrinting, TooLargeTextIsRefusedWithItsReason) {
  // Each file exceeds exactly one limit. The run file holds 4,000,001 characters, one over. The
  // lines file holds 200,000 newlines plus "x", which makes 200,001 paragraphs.
  testing::TempFolder folder("tessel-textfile-large");
  for (const auto& [file, bytes] : {std::pair{"run.txt", std::string(4'000'001, 'x')},
                                    std::pair{"lines.txt", std::string(200'000, '\n') + "x"}}) {
    const std::string name = folder / file;
    testing::WriteText(name, bytes);
    // The recorder and printer are made anew for each file, so each file's message and jobs are
    // checked on their own.
    platform::ScopedMessageRecorder messages;
    platform::RecordingPrinter printer;
    platform::TPrinter* previous = platform::SetPrinter(&printer);
    // A refused file still returns 0, unlike the -1 for a missing file. The refusal shows only in
    // the message.
    EXPECT_EQ(zBxPrintFile(name.c_str()), 0);
    platform::SetPrinter(previous);
    EXPECT_EQ(messages.Texts(), std::vector<std::string>{"Tessel: File: \"" + name +
                                                         "\" is too large to print: it holds more than "
                                                         "4,000,000 characters or 200,000 paragraphs. "});
    EXPECT_TRUE(printer.Jobs.empty());
  }
}

// A long text through the PDF backend: every page inside the margins, every
// line printed once.
TEST(TextFilePrinting, LongTextFlowsOverPdfPagesInsideTheMargins) {
  testing::TempFolder folder("tessel-textfile-pdf");
  const std::string name = folder / "long.txt";
  std::string text;
  for (int line = 1; line <= 150; ++line) text += "Line" + std::to_string(line) + " of the text file\r\n";
  testing::WriteText(name, text);
  const std::string pdf = folder / "long.pdf";
  ::setenv("ZBX_PRINT_TO", pdf.c_str(), 1);
  EXPECT_EQ(zBxPrintFile(name.c_str()), 0);
  ::unsetenv("ZBX_PRINT_TO");

  // The bounds are worked out from the printer in use after the job. Pixels become PDF points at
  // 72/ppi, and the physical offset is added because PDF coordinates start at the paper's edge
  // rather than at the printable area.
  platform::TPrinter& printer = platform::Printer();
  const double pointsPerPixelX = 72.0 / printer.LogPixelsX();
  const double pointsPerPixelY = 72.0 / printer.LogPixelsY();
  const double left = (printer.PhysicalOffsetX() + 0.5 * printer.LogPixelsX()) * pointsPerPixelX;
  const double top = (printer.PhysicalOffsetY() + 1.0 * printer.LogPixelsY()) * pointsPerPixelY;
  const double bottom =
      (printer.PhysicalOffsetY() + printer.PageHeight() - 1.0 * printer.LogPixelsY()) * pointsPerPixelY;

  // pdfinfo and pdftotext must be on the PATH. With 150 lines and one-inch top and bottom margins,
  // at least two pages are expected.
  const std::string info = RunCommand("pdfinfo '" + pdf + "'");
  std::smatch pages;
  ASSERT_TRUE(std::regex_search(info, pages, std::regex("Pages:\\s+(\\d+)"))) << info;
  EXPECT_GE(std::stoi(pages[1]), 2);

  // With -bbox, pdftotext lists each word with its box in points from the page's top left, y
  // growing downward. So yMin is checked against the top margin and yMax against the bottom, each
  // with one point of slack.
  const std::string boxes = RunCommand("pdftotext -bbox '" + pdf + "' -");
  const std::regex word(
      "<word xMin=\"([0-9.]+)\" yMin=\"([0-9.]+)\" xMax=\"[0-9.]+\" yMax=\"([0-9.]+)\">([^<]*)</word>");
  int lines = 0;
  for (auto it = std::sregex_iterator(boxes.begin(), boxes.end(), word); it != std::sregex_iterator();
       ++it) {
    const double xMin = std::stod((*it)[1]);
    const double yMin = std::stod((*it)[2]);
    const double yMax = std::stod((*it)[3]);
    EXPECT_GE(xMin, left - 1.0) << (*it)[4];
    EXPECT_GE(yMin, top - 1.0) << (*it)[4];
    EXPECT_LE(yMax, bottom + 1.0) << (*it)[4];
    // Each line holds exactly one word starting with "Line" (Line1 … Line150), so a count of 150
    // shows that no line was lost or printed twice across page breaks.
    if (std::string((*it)[4]).rfind("Line", 0) == 0) ++lines;
  }
  EXPECT_EQ(lines, 150);
}

}  // namespace
}  // namespace engine
