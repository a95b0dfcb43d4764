/*
 * Checks how image regions are drawn onto a recording canvas. Each test writes real pictures with
 * QImage into a temporary folder made the template folder, builds image items with Image, places
 * them and draws them through DrawingFixture, then checks the canvas calls, the messages and the
 * engine's error flag. Besides the mapping from template units to device rectangles, the tests
 * cover which files are refused and how, and the job's picture store. A picture is read once per
 * job and kept, and past a memory budget the least recently drawn picture is dropped first.
 */
#include <gtest/gtest.h>

#include <QColor>
#include <QImage>
#include <QTemporaryDir>
#include <fstream>

#include "engine/engine_state.h"
#include "platform/system/file_paths.h"
#include "platform/system/message_box.h"
#include "platform/system/qt_application.h"
#include "tests/page_drawing_geometry/drawing_fixture.h"

namespace {

using namespace drawing_test;
using engine::ItemResult;
using engine::kImageRegion;
using Kind = platform::CanvasCall::Kind;

class ImageDrawingTest : public DrawingFixture {
 protected:
  void SetUp() override {
    // Every test writes or reads pictures through Qt in the temporary folder, so the test stops if
    // either is not available.
    ASSERT_TRUE(platform::EnsureApplication());
    ASSERT_TRUE(folder_.isValid());
    // The error flag is engine-wide, and a missing picture sets it, so each test starts and ends
    // with it cleared.
    engine::ClearErrorFlag();
    windowsFolder_ = platform::AbsoluteWindowsPath(folder_.path().toStdString());
    engine::SetTemplateFolder(windowsFolder_);
  }
  void TearDown() override {
    engine::ClearErrorFlag();
    engine::SetTemplateFolder("");
  }

  std::string Native(const std::string& name) const { return (folder_.path() + "/").toStdString() + name; }
  std::string Windows(const std::string& name) const { return windowsFolder_ + "\\" + name; }

  void WritePicture(const std::string& name, const char* format, int width, int height) {
    QImage image(width, height, QImage::Format_RGB32);
    image.fill(QColor(10, 200, 30));
    // ASSERT in a void helper ends only the helper; a failed save still fails the test.
    ASSERT_TRUE(image.save(QString::fromStdString(Native(name)), format));
  }
  void WriteBytes(const std::string& name, const std::string& bytes) {
    std::ofstream(Native(name), std::ios::binary) << bytes;
  }

  rcDefItem& Image(const std::string& file) {
    engine::rcGraphicRegion record;
    record.Parent = "REPORT";
    record.FileName = file;
    record.Dynamic = file == "DYNAMIC";
    // Names come from the item count, for example ImageRegion0 and then ImageRegion1, so two items
    // for one file stay distinct.
    return Add(templateItems, "ImageRegion" + std::to_string(templateItems.size()), kImageRegion, record);
  }

  platform::ScopedMessageRecorder messages;
  QTemporaryDir folder_;
  std::string windowsFolder_;
};

TEST_F(ImageDrawingTest, BitmapIsStretchedToTheDeviceRect) {
  WritePicture("logo.bmp", "BMP", 4, 3);
  // The rectangle is scaled by 6 and shifted by the offsets 100 and 120; for example, 150 x 6 -
  // 100 = 800 and 260 x 6 - 120 = 1440.
  EXPECT_EQ(Draw(*Placed(Image("logo.bmp"), {150, 200, 250, 260}), {6.0, 6.0, 100, 120}), ItemResult::Continue);
  ASSERT_EQ(canvas.Calls.size(), 1u);
  const CanvasCall& call = canvas.Calls[0];
  EXPECT_EQ(call.kind, Kind::StretchDIBits);
  EXPECT_EQ(call.rect, (TRect{800, 1080, 1400, 1440}));
  // extra1 and extra2 carry the picture's own pixel width and height, 4 x 3, which are stretched
  // to the rectangle.
  EXPECT_EQ(call.extra1, 4);
  EXPECT_EQ(call.extra2, 3);
  EXPECT_TRUE(messages.Texts().empty());
}

TEST_F(ImageDrawingTest, JpegNamedInCapitalsIsAccepted) {
  WritePicture("PHOTO.JPG", "JPG", 8, 5);
  // Without a mapping argument the placed rectangle is drawn unchanged, and a capital .JPG is
  // accepted.
  EXPECT_EQ(Draw(*Placed(Image("PHOTO.JPG"), {10, 20, 30, 40})), ItemResult::Continue);
  ASSERT_EQ(canvas.Calls.size(), 1u);
  EXPECT_EQ(canvas.Calls[0].rect, (TRect{10, 20, 30, 40}));
  EXPECT_EQ(canvas.Calls[0].extra1, 8);
  EXPECT_EQ(canvas.Calls[0].extra2, 5);
  EXPECT_TRUE(messages.Texts().empty());
}

TEST_F(ImageDrawingTest, DynamicNameFromTheHostAndTheDibExtension) {
  WritePicture("chart.dib", "BMP", 2, 2);
  rcDefItem& image = Image("DYNAMIC");
  // Only the host's file name is used; it is found in the template folder, and .dib is drawn as a
  // bitmap.
  auto value = ValuePair(image, std::string("C:\\elsewhere\\chart.dib"));
  EXPECT_EQ(Draw(*PlacedValue(*value, {0, 0, 20, 20})), ItemResult::Continue);
  EXPECT_EQ(CallsOf(canvas.Calls, Kind::StretchDIBits).size(), 1u);
}

// A picture that cannot be drawn is told, naming its file, and left out
// alone; a region with no picture yet draws nothing and says nothing.
TEST_F(ImageDrawingTest, APictureThatCannotBeDrawnIsToldAndLeftOutAlone) {
  // A GIF under a capital extension, and a bitmap header in a file with no extension.
  WriteBytes("anim.GIF", "GIF89a");
  WriteBytes("logo", "BM");
  const struct {
    std::string file;
    std::vector<std::string> told;
    bool errorFlag;
  } cases[] = {
      {"anim.GIF", {"Tessel: Expected BMP or JPG extention, found - .gif\"  for file \"" + Native("anim.GIF") + "\" "}, false},
      {"logo", {"Tessel: Expected BMP or JPG extention, found - \"  for file \"" + Native("logo") + "\" "}, false},
      {"gone.bmp", {"Tessel: File does not exist \"" + Native("gone.bmp") + "\" "}, true},
      {"", {}, false},
  };
  // Each case starts with no messages and a cleared flag; a wrong extension is told without
  // setting the flag, a missing file sets it, and an empty name does neither.
  for (const auto& row : cases) {
    messages.Clear();
    engine::ClearErrorFlag();
    EXPECT_EQ(Draw(*Placed(Image(row.file), {0, 0, 20, 20})), ItemResult::Continue) << row.file;
    EXPECT_TRUE(canvas.Calls.empty()) << row.file;
    EXPECT_EQ(messages.Texts(), row.told) << row.file;
    EXPECT_EQ(engine::ErrorFlag(), row.errorFlag) << row.file;
  }
  // A dynamic picture the host left empty is no picture either.
  rcDefItem& dynamic = Image("DYNAMIC");
  // An empty host value behaves like an empty file name: nothing is drawn or told.
  auto value = ValuePair(dynamic, std::string());
  messages.Clear();
  EXPECT_EQ(Draw(*PlacedValue(*value, {0, 0, 20, 20})), ItemResult::Continue);
  EXPECT_TRUE(messages.Texts().empty());
}

TEST_F(ImageDrawingTest, DamagedPictureIsReportedOncePerJobAndSkipped) {
  // The file starts like a bitmap but cannot be decoded.
  WriteBytes("broken.bmp", "BM this is no bitmap at all");
  rcDefItem& first = Image("broken.bmp");
  rcDefItem& second = Image("broken.bmp");
  EXPECT_EQ(Draw(*Placed(first, {0, 0, 20, 20})), ItemResult::Continue);
  // The second item names the same damaged file; the failure is remembered for the job and not
  // told again.
  EXPECT_EQ(Draw(*Placed(second, {0, 30, 20, 50})), ItemResult::Continue);
  EXPECT_TRUE(canvas.Calls.empty());
  ASSERT_EQ(messages.Texts().size(), 1u);
  const std::string prefix = "Tessel: Picture could not be read: \"" + Native("broken.bmp") + "\" ";
  EXPECT_EQ(messages.Texts()[0].substr(0, prefix.size()), prefix);
  EXPECT_GT(messages.Texts()[0].size(), prefix.size());
  // Unlike a missing file, a damaged one leaves the error flag cleared.
  EXPECT_FALSE(engine::ErrorFlag());
}

TEST_F(ImageDrawingTest, APictureIsReadOncePerJobAndAgainInTheNext) {
  WritePicture("logo.bmp", "BMP", 4, 3);
  rcDefItem& first = Image("logo.bmp");
  rcDefItem& second = Image("logo.bmp");
  Draw(*Placed(first, {0, 0, 20, 20}));
  // Spoiled after its first use: this job keeps what it read.
  WriteBytes("logo.bmp", "BM spoiled");
  Draw(*Placed(second, {0, 30, 20, 50}));
  EXPECT_EQ(CallsOf(canvas.Calls, Kind::StretchDIBits).size(), 2u);
  EXPECT_TRUE(messages.Texts().empty());

  engine::JobPictures nextJob;
  // A fresh JobPictures is a new job: it reads the file again, meets the spoiled bytes, tells them
  // once and draws nothing.
  engine::ItemDrawingContext next{canvas, {}, templateItems, nextJob, nullptr, 100, 100, 2, 2};
  engine::DrawPlacedItem(next, *Placed(first, {0, 0, 20, 20}));
  EXPECT_EQ(CallsOf(canvas.Calls, Kind::StretchDIBits).size(), 2u);
  EXPECT_EQ(messages.Texts().size(), 1u);
}

// Pictures that pass the job's budget go one at a time, the least recently
// drawn first, and the static layer's only when nothing else is left. A
// dropped file is read again, which shows here as the message of a file
// spoiled since.
TEST_F(ImageDrawingTest, PastTheBudgetTheLeastRecentlyDrawnPictureGoesFirst) {
  // A small picture on the static layer, then sixteen 1000 x 1000 photos, enough to pass the job's
  // budget.
  WritePicture("logo.jpg", "JPG", 100, 100);
  rcDefItem& logo = Image("logo.jpg");
  engine::ItemDrawingContext staticLayer = Context();
  staticLayer.staticLayer = true;
  engine::DrawPlacedItem(staticLayer, *Placed(logo, {0, 0, 100, 100}));
  std::vector<rcDefItem*> photos;
  const auto drawPhoto = [&](int number) {
    Draw(*Placed(*photos[static_cast<size_t>(number - 1)], {0, 0, 1000, 1000}));
  };
  for (int number = 1; number <= 16; ++number) {
    WritePicture("photo" + std::to_string(number) + ".jpg", "JPG", 1000, 1000);
    photos.push_back(&Image("photo" + std::to_string(number) + ".jpg"));
    // Photo 1 is drawn again just before photo 16, so photo 2 is then the least recently drawn.
    if (number == 16) drawPhoto(1);
    drawPhoto(number);
  }
  for (const std::string name : {"logo.jpg", "photo1.jpg", "photo2.jpg", "photo3.jpg"}) {
    // Only a picture the job has dropped is read again, and would now fail with a message.
    WriteBytes(name, "spoiled");
  }
  engine::DrawPlacedItem(staticLayer, *Placed(logo, {0, 0, 100, 100}));
  drawPhoto(1);
  drawPhoto(3);
  // The logo and photos 1 and 3 were still held, so drawing them tells nothing.
  EXPECT_TRUE(messages.Texts().empty());
  drawPhoto(2);
  // Only photo 2 was dropped, so it alone is read again and told.
  ASSERT_EQ(messages.Texts().size(), 1u);
  EXPECT_NE(messages.Texts()[0].find("photo2.jpg"), std::string::npos);
}

}  // namespace
