// A design placed as the author places it, saved, and printed by the engine
// through the host stand-in: the texts stand on the page where they were
// designed, a highlighted value in its highlight style.
#include <QImage>

#include <cstdio>
#include <filesystem>
#include <sstream>

#include "tests/designer_templates/template_fixture.h"
#include "tests/host_script/host_process.h"
#include "tests/printing/pdf_tools.h"

namespace tessel_test {
namespace {

using designer::TForm1;

// Holds one word's box as parsed from pdftotext; yMax - yMin is the height used to compare the
// highlighted value with the plain one.
struct Word {
  double xMin = 0, yMin = 0, xMax = 0, yMax = 0;
};

// The boxes of the words of page 1, in points from the top-left corner.
std::map<std::string, std::vector<Word>> WordsOf(const std::string& pdf) {
  // Each text maps to every box where it occurs, so a word printed twice shows up as a vector of
  // two.
  std::map<std::string, std::vector<Word>> words;
  // Only page 1 is converted, and stderr is discarded so that warnings never reach the parsed
  // lines.
  std::istringstream lines(CommandOutput("pdftotext -f 1 -l 1 -bbox '" + pdf + "' - 2>/dev/null"));
  std::string line;
  while (std::getline(lines, line)) {
    Word word;
    char text[256] = {};
    // All five fields must match; the page and header lines fail the match and are skipped, and
    // %255[^<] stops at the closing tag within the 256-byte buffer.
    if (std::sscanf(line.c_str(), " <word xMin=\"%lf\" yMin=\"%lf\" xMax=\"%lf\" yMax=\"%lf\">%255[^<]", &word.xMin,
                    &word.yMin, &word.xMax, &word.yMax, text) == 5)
      words[text].push_back(word);
  }
  return words;
}

class EndToEnd : public TemplateTest {};

TEST_F(EndToEnd, TheEnginePrintsTheSavedDesignWhereItWasPlaced) {
  if (!std::filesystem::exists(ENGINE_LIBRARY_PATH)) GTEST_SKIP() << "the engine is not built";
  TForm1& f = form();
  // New centres the 8 x 10 inch report on letter paper: 0.25 and 0.5 inch.
  modals->Press("ReportStyleForm", "BitBtn1");
  // Blank1Click starts a new report, and the BitBtn1 press queued above answers its report style
  // dialog.
  f.Blank1Click(nullptr);
  std::vector<designer::TStyleRecord*>& styles = f.Program().StyleList;
  *styles[1] = designer::TStyleRecord{0, "Heading", 1, 14, 0x800000, "Arial", "NONE"};
  *styles[2] = designer::TStyleRecord{0, "Alert", 1, 16, 0x0000FF, "Arial", "NONE"};
  // Style slots 1 and 2 are overwritten in place, their menu items are made, and FStyleCount is
  // raised to 3 so that both slots count as in use.
  f.CreateStyleMenuItems(1);
  f.CreateStyleMenuItems(2);
  f.FStyleCount = 3;

  // The longest names the rename commands take reach the engine whole.
  const std::string bodyName = "Body" + std::string(1019, 'b'), rowsName = "Rows" + std::string(1019, 'r'),
                    itemName = "Item" + std::string(1019, 'i');
  // Each name is 4 + 1019 = 1023 characters. The rename lambda makes the object current, scripts
  // the text reply, calls the command through the member pointer, and asserts the new name.
  const auto rename = [&](platform::TControl* object, Command command, const std::string& name) {
    program().CurrentObject = object;
    dialogs->ReplyText(name);
    (f.*command)(nullptr);
    ASSERT_EQ(object->Name(), name);
  };
  // The body stands at 50,50 in the report; the position checks below add this to the report's own
  // 25,50.
  designer::TRegion* body = Fixed(f.REPORT, 50, 50);
  ASSERT_NE(body, nullptr);
  rename(body, &TForm1::RegionNameClick, bodyName);
  designer::TStyledLabel* title = Text(body, 20, 10);
  ASSERT_NE(title, nullptr);
  title->SetCaption("Invoice");
  f.ApplyStyle(title, *styles[1]);
  auto* rows = Place<designer::TRegion>(&TForm1::Repeat1Click, body, 10, 100);
  ASSERT_NE(rows, nullptr);
  rename(rows, &TForm1::RegionNameClick, rowsName);
  // The height of 30 becomes the step between the repeated entries checked further down.
  rows->SetBounds(10, 100, 500, 30);
  auto* item = Place<designer::TVariableLabel>(&TForm1::String1Click, rows, 10, 5);
  auto* quantity = Place<designer::TVariableLabel>(&TForm1::Integer1Click, rows, 200, 5);
  ASSERT_NE(item, nullptr);
  ASSERT_NE(quantity, nullptr);
  rename(item, &TForm1::MenuItem1Click, itemName);
  // Qty is named directly rather than through a command, so the script can use its short name.
  quantity->SetName("Qty");
  quantity->SetCaption("Qty");
  quantity->HighlightWhen = designer::hlType::greaterThan;
  quantity->HighlightValue = "10";
  quantity->HighlightStyle = "Alert";
  // A direct-text line longer than a template value prints every word.
  auto* notes = Place<designer::TRichTextRegion>(&TForm1::SpeedButton7Click, body, 20, 200);
  notes->SetBounds(20, 200, 550, 300);
  std::string line;
  // Each word, such as w1000 with its blank, is 6 characters; after 183 words the line is 1098
  // characters, so the loop stops at 184 words and 1104 characters, all of them distinct.
  for (int word = 1000; line.size() < 1100; ++word) line += "w" + std::to_string(word) + " ";
  notes->FRichEdit->SetLines({line});
  SaveAs("invoice.qnf");
  ASSERT_TRUE(Errors().empty());

  host_test::ScratchFolder scratch;
  // The script names the template by a relative name, so it is copied next to the script in the
  // scratch folder.
  std::filesystem::copy_file(folder() + "/invoice.qnf", scratch.Path() / "invoice.qnf");
  // The body region is opened once and the rows region twice, each time with its own item and
  // quantity, before printing and freeing the report.
  const std::filesystem::path script = scratch.Write("invoice.txt",
                                                     "zBxCreateReport(fileLocation^\"invoice.qnf\")\n"
                                                     "zBxBeginRegion(\"" + bodyName + "\")\n"
                                                     "zBxBeginRegion(\"" + rowsName + "\")\n"
                                                     "zBxSetVariable(\"" + itemName + "\",\"Apples\")\n"
                                                     "zBxSetVariable(\"Qty\",\"5\")\n"
                                                     "zBxEndRegion()\n"
                                                     "zBxBeginRegion(\"" + rowsName + "\")\n"
                                                     "zBxSetVariable(\"" + itemName + "\",\"Pears\")\n"
                                                     "zBxSetVariable(\"Qty\",\"42\")\n"
                                                     "zBxEndRegion()\n"
                                                     "zBxEndRegion()\n"
                                                     "Result:=zBxPrintReport()\n"
                                                     "zBxFreeReport()\n");
  const std::string pdf = (scratch.Path() / "invoice.pdf").string();
  // The ZBX_PRINT_TO environment entry names the PDF that the run prints to.
  const host_test::HostRun run =
      host_test::RunProgram(scratch, {ZBX_HOST_PATH, ENGINE_LIBRARY_PATH, script.string()}, {"ZBX_PRINT_TO=" + pdf});
  ASSERT_EQ(run.exitCode, 0) << run.err;
  EXPECT_EQ(run.err.find("Tessel: "), std::string::npos) << run.err;
  EXPECT_EQ(run.out.find(") = -"), std::string::npos) << run.out;
  EXPECT_EQ(PdfInfo(pdf)["Pages"], "1");

  // A point is 0.72 of a hundredth inch; the report stands 25 and 50
  // hundredths from the paper's corner, the body 50 in from the report.
  const auto at = [](int hundredths) { return hundredths * 0.72; };
  std::map<std::string, std::vector<Word>> words = WordsOf(pdf);
  // Each of these must occur exactly once, so the [0] reads below always have a word.
  for (const char* text : {"Invoice", "Apples", "Pears", "5", "42"}) ASSERT_EQ(words[text].size(), 1u) << text;
  std::istringstream typed(line);
  // Every typed word must be printed once, even though the line is longer than the region is wide.
  for (std::string word; typed >> word;) EXPECT_EQ(words[word].size(), 1u) << word;
  const Word invoice = words["Invoice"][0];
  // at(95) is 68.4 points, and the tolerance is 1.5 points.
  EXPECT_NEAR(invoice.xMin, at(25 + 50 + 20), 1.5);
  EXPECT_NEAR(invoice.yMin, at(50 + 50 + 10), 2.0);
  const Word apples = words["Apples"][0];
  // x is at(95) = 68.4 and y is at(205) = 147.6 points.
  EXPECT_NEAR(apples.xMin, at(25 + 50 + 10 + 10), 1.5);
  EXPECT_NEAR(apples.yMin, at(50 + 50 + 100 + 5), 2.0);
  const Word five = words["5"][0];
  // The quantity stands 200 right of the item: at(285) = 205.2 points.
  EXPECT_NEAR(five.xMin, at(25 + 50 + 10 + 200), 1.5);
  EXPECT_NEAR(five.yMin, apples.yMin, 0.5);
  // The second entry stands one region height lower.
  const Word pears = words["Pears"][0];
  EXPECT_NEAR(pears.xMin, apples.xMin, 0.5);
  // The second entry is one region height lower: at(30) = 21.6 points below Apples.
  EXPECT_NEAR(pears.yMin, apples.yMin + at(30), 1.0);
  const Word fortyTwo = words["42"][0];
  EXPECT_NEAR(fortyTwo.xMin, five.xMin, 1.5);

  // 42 is above 10: highlighted, twice as large and red.
  EXPECT_GT(fortyTwo.yMax - fortyTwo.yMin, 1.6 * (five.yMax - five.yMin));
  const std::string png = (scratch.Path() / "page").string();
  // The page is rendered at 72 dpi so that one pixel is one point and word boxes index the image
  // directly; pdftoppm adds -1 to the prefix for page 1.
  CommandOutput("pdftoppm -f 1 -l 1 -r 72 -png '" + pdf + "' '" + png + "'");
  QImage page(QString::fromStdString(png + "-1.png"));
  ASSERT_FALSE(page.isNull());
  const auto redPixels = [&page](const Word& word) {
    int red = 0;
    for (int y = static_cast<int>(word.yMin); y <= static_cast<int>(word.yMax); ++y)
      for (int x = static_cast<int>(word.xMin); x <= static_cast<int>(word.xMax); ++x) {
        const QColor pixel = page.pixelColor(x, y);
        // A pixel counts as red when red is above 150 and both green and blue are below 90.
        red += pixel.red() > 150 && pixel.green() < 90 && pixel.blue() < 90 ? 1 : 0;
      }
    return red;
  };
  EXPECT_GT(redPixels(fortyTwo), 5);
  // The plain value 5 must have no red pixel at all.
  EXPECT_EQ(redPixels(five), 0);
}

// The engine prints a text as the designer shows it, quotes included,
// and a CR-only template as its CR LF twin.
TEST_F(EndToEnd, TextsInQuotesPrintAsTheDesignerShowsThem) {
  if (!std::filesystem::exists(ENGINE_LIBRARY_PATH)) GTEST_SKIP() << "the engine is not built";
  TForm1& f = form();
  modals->Press("ReportStyleForm", "BitBtn1");
  f.Blank1Click(nullptr);
  designer::TRegion* body = Fixed(f.REPORT, 50, 50);
  ASSERT_NE(body, nullptr);
  // The captions hold single, double and mixed quotes and are stacked 40 apart, at y 10, 50 and
  // 90.
  const std::vector<std::string> texts = {"'Total'", "\"Sum\"", "'Half\""};
  for (std::size_t i = 0; i < texts.size(); ++i) Text(body, 20, 10 + 40 * static_cast<int>(i))->SetCaption(texts[i]);
  SaveAs("quotes.qnf");
  ASSERT_TRUE(Errors().empty());

  // The same file with its lines ended by CR alone prints the same.
  std::string crOnly;
  // Dropping every LF turns each CR LF line end into a lone CR.
  for (char c : Bytes("quotes.qnf"))
    if (c != '\n') crOnly += c;
  // Each byte form runs in its own fresh scratch folder.
  for (const std::string& bytes : {Bytes("quotes.qnf"), crOnly}) {
    host_test::ScratchFolder scratch;
    scratch.Write("quotes.qnf", bytes);
    const std::filesystem::path script = scratch.Write(
        "quotes.txt", "zBxCreateReport(fileLocation^\"quotes.qnf\")\nzBxPrintReport()\nzBxFreeReport()\n");
    const std::string pdf = (scratch.Path() / "quotes.pdf").string();
    const host_test::HostRun run =
        host_test::RunProgram(scratch, {ZBX_HOST_PATH, ENGINE_LIBRARY_PATH, script.string()}, {"ZBX_PRINT_TO=" + pdf});
    ASSERT_EQ(run.exitCode, 0) << run.err;
    EXPECT_EQ(run.err.find("Tessel: "), std::string::npos) << run.err;
    std::vector<std::string> lines;
    std::istringstream printed(CommandOutput("pdftotext -f 1 -l 1 -raw '" + pdf + "' - 2>/dev/null"));
    for (std::string line; std::getline(printed, line);)
      if (line.find_first_not_of(" \f") != std::string::npos) lines.push_back(line.substr(line.find_first_not_of(" \f")));
    EXPECT_EQ(lines, texts);
  }
}

}  // namespace
}  // namespace tessel_test
