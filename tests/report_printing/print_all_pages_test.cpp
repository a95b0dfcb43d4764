/*
 * Prints reports assembled by the shared printing fixture to a recording printer, then checks the
 * job log, the texts drawn on each sheet and the messages told. Page 0 of GetPages is a static
 * layer drawn under every body page, so each printed page shows the header, the page number and
 * the page count before its own content. Tests add items through the fixture and place them on
 * pages. They then run PrintAllPages or DrawOnePage and read back printer.Log, printer.Jobs and
 * the recorded messages. Selecting the preview target sends the same drawing to a canvas with no
 * job.
 */
#include <gtest/gtest.h>

#include <QTemporaryDir>
#include <fstream>

#include "platform/drawing/drawn_text_size.h"
#include "platform/system/file_paths.h"
#include "platform/system/message_box.h"
#include "tests/report_printing/printing_fixture.h"

namespace {

using namespace printing_test;
using Strings = std::vector<std::string>;

using PrintAllPagesTest = PrintingFixture;

TEST_F(PrintAllPagesTest, ThreePagesEachOverTheStaticLayerInOneJob) {
  // Three body pages make one job; NewPage separates pages, so it is logged twice, and each page
  // draws the static header, its number, the total and its body.
  BuildReport(3);
  engine::PrintAllPages();
  EXPECT_EQ(printer.Log, (Strings{"SetOrientation 0", "BeginDoc", "NewPage", "NewPage", "EndDoc"}));
  ASSERT_EQ(printer.Jobs.size(), 1u);
  const auto& job = printer.Jobs[0];
  EXPECT_TRUE(job.ended);
  EXPECT_FALSE(job.aborted);
  ASSERT_EQ(job.pages.size(), 3u);
  EXPECT_EQ(PageTexts(job.pages[0]), (Strings{"Header", "1", "3", "Body 1"}));
  EXPECT_EQ(PageTexts(job.pages[1]), (Strings{"Header", "2", "3", "Body 2"}));
  EXPECT_EQ(PageTexts(job.pages[2]), (Strings{"Header", "3", "3", "Body 3"}));
}

TEST_F(PrintAllPagesTest, StaticLayerAloneIsOnePageCountedAsOne) {
  // With no body pages, the static layer still prints as one page, numbered 1 of 1, and no NewPage
  // is logged.
  BuildReport(0);
  engine::PrintAllPages();
  EXPECT_EQ(printer.Log, (Strings{"SetOrientation 0", "BeginDoc", "EndDoc"}));
  ASSERT_EQ(printer.Jobs.size(), 1u);
  ASSERT_EQ(printer.Jobs[0].pages.size(), 1u);
  EXPECT_EQ(PageTexts(printer.Jobs[0].pages[0]), (Strings{"Header", "1", "1"}));
}

TEST_F(PrintAllPagesTest, DeviceCoordinatesOfA600PpiPrinterWithOffsets) {
  // The recording printer works at 600 pixels per inch with offsets 100 and 120, and layout units
  // are hundredths of an inch: x = 6 * 150 - 100 = 800, y = 6 * 200 - 120 = 1080.
  AddStaticLayer();
  engine::TPage& page = AddBodyPage("Placed");
  page[0]->rect = {150, 200, 400, 230};
  engine::PrintAllPages();
  ASSERT_EQ(printer.Jobs.size(), 1u);
  // The first three TextOut calls come from the static layer, so the placed text is the fourth.
  const auto texts = CallsOf(printer.Jobs[0].pages.at(0).Calls, platform::CanvasCall::Kind::TextOut);
  ASSERT_EQ(texts.size(), 4u);
  EXPECT_EQ(texts[3].text, "Placed");
  EXPECT_EQ(texts[3].rect.Left, 800);
  EXPECT_EQ(texts[3].rect.Top, 1080);
  // The static header at (50, 50): 300 - 100, 300 - 120.
  EXPECT_EQ(texts[0].rect.Left, 200);
  EXPECT_EQ(texts[0].rect.Top, 180);
}

// An image region in the report showing a file of the given bytes, written
// into folder, which becomes the template folder.
rcDefItem& ImageRegionOf(TemplateList& items, const QTemporaryDir& folder, const std::string& file,
                         const std::string& bytes) {
  // Written in binary so the bytes land unchanged; FileName stays relative and the template folder
  // is set as an absolute Windows-style path, so the picture is looked up through that folder.
  std::ofstream((folder.path() + "/").toStdString() + file, std::ios::binary) << bytes;
  engine::SetTemplateFolder(platform::AbsoluteWindowsPath(folder.path().toStdString()));
  engine::rcGraphicRegion region;
  region.Parent = "REPORT";
  region.FileName = file;
  return Add(items, "ImageRegion1", engine::kImageRegion, region);
}

TEST_F(PrintAllPagesTest, APictureOfAnotherTypeIsToldOnceAndLeftOutAlone) {
  // A GIF placed on two pages yields one message for the job; the label placed after it still
  // draws on both pages, and the job still ends.
  QTemporaryDir folder;
  ASSERT_TRUE(folder.isValid());
  rcDefItem& image = ImageRegionOf(items, folder, "anim.gif", "GIF89a");
  rcDefItem& after = Add(items, "After", engine::kLabel, Label("REPORT", "after", nullptr));

  BuildReport(3);
  for (size_t page = 2; page <= 3; ++page) {
    engine::GetPages()[page]->push_back(Placed(image, {0, 0, 50, 50}));
    engine::GetPages()[page]->push_back(Placed(after, {0, 60, 50, 80}));
  }

  platform::ScopedMessageRecorder messages;
  engine::PrintAllPages();
  const std::string file = folder.path().toStdString() + "/anim.gif";
  // The template folder is cleared before any assertion can return early, so later tests do not
  // inherit it.
  engine::SetTemplateFolder("");
  EXPECT_EQ(messages.Texts(), (Strings{"Tessel: Expected BMP or JPG extention, found - .gif\"  for file \"" +
                                       file + "\" "}));
  ASSERT_EQ(printer.Jobs.size(), 1u);
  const auto& pages = printer.Jobs[0].pages;
  ASSERT_EQ(pages.size(), 3u);
  EXPECT_EQ(PageTexts(pages[1]), (Strings{"Header", "2", "3", "Body 2", "after"}));
  EXPECT_EQ(PageTexts(pages[2]), (Strings{"Header", "3", "3", "Body 3", "after"}));
  EXPECT_TRUE(printer.Jobs[0].ended);
}

TEST_F(PrintAllPagesTest, APictureOnEveryPageIsReadOnceAJob) {
  QTemporaryDir folder;
  ASSERT_TRUE(folder.isValid());
  rcDefItem& image = ImageRegionOf(items, folder, "broken.bmp", "BM no bitmap at all");

  BuildReport(3);
  // In the static layer (drawn under every page) and twice on the last page.
  engine::GetPages()[0]->push_back(Placed(image, {0, 0, 50, 50}));
  engine::GetPages()[3]->push_back(Placed(image, {0, 60, 50, 110}));
  engine::GetPages()[3]->push_back(Placed(image, {0, 120, 50, 170}));

  platform::ScopedMessageRecorder messages;
  // Two jobs of the same report: the unreadable bitmap is told once per job, although it is drawn
  // on all three pages and twice on the last one.
  engine::PrintAllPages();
  engine::PrintAllPages();
  engine::SetTemplateFolder("");
  // Said once in each job, not on every page.
  ASSERT_EQ(messages.Texts().size(), 2u);
  // rfind at position 0 checks that the message starts with this prefix; the rest names the file.
  EXPECT_EQ(messages.Texts()[0].rfind("Tessel: Picture could not be read: ", 0), 0u) << messages.Texts()[0];
  EXPECT_EQ(messages.Texts()[1], messages.Texts()[0]);
  ASSERT_EQ(printer.Jobs.size(), 2u);
  // The failed picture draws no text, so the last page of the second job shows only the usual
  // texts.
  EXPECT_EQ(PageTexts(printer.Jobs[1].pages.at(2)), (Strings{"Header", "3", "3", "Body 3"}));
}

TEST_F(PrintAllPagesTest, AJobThatCannotStartRaisesThePrinterError) {
  // A printer whose BeginDoc fails replaces the fixture's one; SetPrinter returns the previous
  // printer so it can be restored once the throw is checked.
  platform::RecordingPrinter failing({.failBeginDoc = true});
  platform::TPrinter* mine = platform::SetPrinter(&failing);
  BuildReport(2);
  EXPECT_THROW(engine::PrintAllPages(), platform::EPrinter);
  platform::SetPrinter(mine);
  EXPECT_TRUE(failing.Jobs.empty() || failing.Jobs[0].pages.empty());
}

// The recording printer's Letter sheet at 600 pixels per inch, offsets 100
// and 120, is (0, 0, 850, 1100) in layout units. What is drawn counts, not
// the box around it, and static content counts as the host's data does.
TEST_F(PrintAllPagesTest, ContentDrawnOffThePrintersSheetIsToldOnceAfterTheJob) {
  rcDefItem& amount = Add(items, "Amount", engine::kVariable,
                          Variable("REPORT", engine::kVarString, nullptr));
  rcDefItem& caption = Add(items, "Caption", engine::kLabel, Label("REPORT", "caption", nullptr));
  const auto value = ValuePair(amount, std::string("125"));
  // Named by the region and the text of the first item off the sheet.
  const std::string kLeftOut = "Tessel: Some of the report's data did not fit on its pages and was left out, beginning in region \"REPORT\" at \"";
  // The lowest top at which "125" still ends on the sheet (6,600 pixels).
  const int32_t lastTop = (6600 - platform::DrawnTextSize({}, "125", 600).Y) / 6;
  struct Case {
    const char* where;
    TRect rect;
    bool value;
    bool told;
  };
  // Each case gives where the item sits, its rectangle, whether it is the variable's value rather
  // than the caption label, and whether the left-out message is expected; a box past the edge
  // whose text ends inside is not told.
  const Case cases[] = {
      {"text ending on the bottom edge, its box beyond", {0, lastTop, 200, lastTop + 100}, true, false},
      {"text a unit lower", {0, lastTop + 1, 200, lastTop + 21}, true, true},
      {"a unit left of the sheet", {-1, 500, 199, 520}, true, true},
      {"short text in a box past the right edge", {700, 500, 951, 520}, true, false},
      {"text running past the right edge", {840, 500, 850, 520}, true, true},
      {"a static label below the sheet", {0, 1200, 200, 1220}, false, true},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.where);
    // The page list is rebuilt for each case so the previous case's placements do not carry over.
    engine::FreePageList();
    engine::InitPageList();
    BuildReport(2);
    // On both pages, and in two copies: four sheets, one job, one message.
    for (size_t page = 1; page <= 2; ++page) {
      engine::GetPages()[page]->push_back(c.value ? PlacedValue(*value, c.rect) : Placed(caption, c.rect));
    }
    // Two copies of two pages make four sheets in one job, yet a single message follows, with
    // EndDoc still the last logged call.
    ASSERT_TRUE(printer.ApplySettings({{}, 2, true, {}}));
    platform::ScopedMessageRecorder messages;
    printer.Log.clear();
    engine::PrintAllPages();
    const std::string told = kLeftOut + (c.value ? "125" : "caption") + "\".";
    EXPECT_EQ(messages.Texts(), c.told ? Strings{told} : Strings{});
    EXPECT_EQ(printer.Log.back(), "EndDoc");

    // The preview's Print Page: a job of one page.
    engine::DrawOnePage(2);
    // DrawOnePage on the printer target is a job of its own, so a case that told once tells a
    // second time.
    EXPECT_EQ(messages.Texts(), c.told ? (Strings{told, told}) : Strings{});

    // The preview has no sheet to fall off.
    platform::RecordingCanvas canvas;
    // On the preview target the count stays where it was: nothing drawn there is told.
    engine::SelectTarget(engine::TargetKind::Preview, &canvas);
    engine::DrawOnePage(2);
    engine::SelectTarget(engine::TargetKind::Printer, nullptr);
    EXPECT_EQ(messages.Texts().size(), c.told ? 2u : 0u);
  }
}

TEST_F(PrintAllPagesTest, NothingWhileTheErrorFlagIsSet) {
  BuildReport(2);
  // With the error flag set, no printer call is made and no job is recorded.
  engine::SetErrorFlag();
  engine::PrintAllPages();
  EXPECT_TRUE(printer.Log.empty());
  EXPECT_TRUE(printer.Jobs.empty());
}

TEST_F(PrintAllPagesTest, OnThePreviewEveryPageGoesToTheOneCanvasWithoutAJob) {
  BuildReport(2);
  platform::RecordingCanvas canvas;
  // The preview canvas receives every page in turn, each with the static layer first, and the
  // printer logs nothing.
  engine::SelectTarget(engine::TargetKind::Preview, &canvas);
  engine::PrintAllPages();
  EXPECT_TRUE(printer.Log.empty());
  EXPECT_EQ(TextsOf(canvas.Calls), (Strings{"Header", "1", "2", "Body 1", "Header", "2", "2", "Body 2"}));
}

}  // namespace
