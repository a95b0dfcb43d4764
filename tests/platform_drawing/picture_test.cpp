/*
 * Checks the picture API against a 4 x 3 colour chart. It covers a round trip through BmpBytes and
 * the decoder, loading from a temporary file, and the reasons given for damaged, foreign, empty
 * and oversized input. It also covers the pixel cap on run-length pictures, and that Picture
 * copies are independent values.
 */
#include <gtest/gtest.h>

#include <QTemporaryDir>
#include <cstring>
#include <variant>

#include "platform/drawing/picture.h"
#include "platform/drawing/picture_impl.h"
#include "bmp_bytes.h"
#include "test_pictures.h"

namespace platform {
namespace {

using tessel_test::BmpBytes;
using tessel_test::ColourChart;
using tessel_test::ReasonOf;

PictureResult Decode(const QByteArray& bytes) { return tessel_test::DecodeBitmapBytes(bytes); }

// Compares the full ARGB value, alpha included, at each of the 12 pixels. The ASSERTs stop before
// any pixel is read if decoding failed or the size is wrong.
void ExpectChart(const PictureResult& result) {
  const auto* picture = std::get_if<Picture>(&result);
  ASSERT_NE(picture, nullptr) << ReasonOf(result);
  ASSERT_EQ(picture->Width(), 4);
  ASSERT_EQ(picture->Height(), 3);
  const QImage expected = ColourChart();
  const QImage& decoded = picture->impl().image;
  for (int y = 0; y < 3; ++y) {
    for (int x = 0; x < 4; ++x) {
      EXPECT_EQ(decoded.pixel(x, y), expected.pixel(x, y)) << x << "," << y;
    }
  }
}

// Overwrites four bytes in place, little-endian, to patch a header field of a BMP already written.
void PutLe32(QByteArray& bytes, int at, uint32_t value) {
  for (int i = 0; i < 4; ++i) bytes[at + i] = static_cast<char>((value >> (8 * i)) & 0xFF);
}

TEST(BitmapPictures, DecodeToTheirSizeAndPixels) {
  ExpectChart(Decode(BmpBytes(ColourChart())));
  // A .dib may hold the bare DIB, without the 14-byte file header.
  ExpectChart(Decode(BmpBytes(ColourChart()).mid(14)));
}

TEST(BitmapPictures, LoadFromFile) {
  QTemporaryDir folder;
  const std::string path =
      tessel_test::WriteFile(folder.path().toStdString(), "chart.bmp", BmpBytes(ColourChart()));
  ExpectChart(LoadBitmapFile(path));
  EXPECT_EQ(ReasonOf(LoadBitmapFile(folder.path().toStdString() + "/missing.bmp")),
            "The picture file cannot be read.");
}

TEST(BitmapPictures, DamagedDataIsRefusedWithAReason) {
  const QByteArray bmp = BmpBytes(ColourChart());
  EXPECT_EQ(ReasonOf(Decode(bmp.left(bmp.size() - 6))),
            "The BMP picture is damaged (its pixel data ends early).");
  EXPECT_EQ(ReasonOf(Decode(bmp.left(20))), "The picture is not a BMP picture or is damaged.");
  EXPECT_EQ(ReasonOf(Decode(QByteArray("GIF89a this is not a bitmap at all........"))),
            "The picture is not a BMP picture or is damaged.");
  // A whole GIF named .bmp, which Qt would read by its content.
  const char gif[] = "GIF89a\x01\0\x01\0\x80\0\0\xff\0\0\0\0\0,\0\0\0\0\x01\0\x01\0\0\x02\x02\x44\x01\0;";
  EXPECT_EQ(ReasonOf(Decode(QByteArray(gif, sizeof gif - 1))), "The picture is not a BMP picture or is damaged.");
  EXPECT_EQ(ReasonOf(DecodeBitmap(nullptr, 0)), "The picture file is empty.");
}

TEST(BitmapPictures, SizeCapIsCheckedBeforeDecoding) {
  QByteArray bmp = BmpBytes(ColourChart());
  // Bytes 18 and 22 are the width and height fields: the 14-byte file header plus the info
  // header's 4-byte size field put the width at 18. The pixel data stays 4 x 3, so the size must
  // be refused before the pixels are read.
  PutLe32(bmp, 18, 60000);
  PutLe32(bmp, 22, 60000);
  EXPECT_EQ(ReasonOf(Decode(bmp)), "The picture is too large (60000 x 60000 pixels).");
}

// 10000 x 10000 is exactly the cap. Only two pixels are coded before the end marker, so a tiny
// file can ask for the whole cap, and one more row must be refused by size. Run-length rows go
// bottom up, so the two red pixels start the bottom row, y = 9999.
TEST(BitmapPictures, RunLengthPicturesDecodeUpToThePixelCapOfJpegs) {
  for (const uint16_t bitCount : {uint16_t{4}, uint16_t{8}}) {
    tessel_test::BmpLayout layout;
    layout.width = 10000;
    layout.height = 10000;
    layout.bitCount = bitCount;
    layout.compression = bitCount == 8 ? 1 : 2;
    layout.colours = {0xFFFFFF, 0xFF0000};
    // Two pixels of red (colour 1), then the end of the picture.
    const QByteArray runs(bitCount == 8 ? "\x02\x01\x00\x01" : "\x02\x11\x00\x01", 4);
    const PictureResult atTheCap = Decode(tessel_test::BmpWithData(layout, runs));
    const auto* picture = std::get_if<Picture>(&atTheCap);
    ASSERT_NE(picture, nullptr) << bitCount << ": " << ReasonOf(atTheCap);
    EXPECT_EQ(picture->Width() * int64_t{picture->Height()}, kMaxPicturePixels);
    EXPECT_EQ(picture->impl().image.pixel(0, 9999), qRgb(255, 0, 0));
    layout.height = 10001;
    EXPECT_EQ(ReasonOf(Decode(tessel_test::BmpWithData(layout, runs))),
              "The picture is too large (10000 x 10001 pixels).");
  }
}

TEST(PictureValue, CopiesAreIndependentAndMovedFromIsEmpty) {
  Picture original = PictureFromImage(ColourChart());
  Picture copy = original;
  copy.impl().image.setPixel(0, 0, 0xff123456);
  // 0xffff0000 is the chart's opaque red at (0, 0), unchanged by the write to the copy.
  EXPECT_EQ(original.impl().image.pixel(0, 0), 0xffff0000u);

  Picture moved = std::move(original);
  EXPECT_EQ(moved.Width(), 4);
  EXPECT_TRUE(original.Empty());  // NOLINT(bugprone-use-after-move)
  EXPECT_EQ(original.Width(), 0);  // NOLINT(bugprone-use-after-move)
  EXPECT_TRUE(Picture().Empty());
}

TEST(PictureValue, SizeCheck) {
  EXPECT_FALSE(CheckPictureSize(10000, 10000));
  EXPECT_EQ(CheckPictureSize(10000, 10001)->reason, "The picture is too large (10000 x 10001 pixels).");
  EXPECT_EQ(CheckPictureSize(0, 5)->reason, "The picture has no pixels.");
  // The product 2^40 x 2^40 needs 80 bits, and the check must still refuse it rather than accept a
  // wrapped value.
  EXPECT_TRUE(CheckPictureSize(int64_t{1} << 40, int64_t{1} << 40));
}

}  // namespace
}  // namespace platform
