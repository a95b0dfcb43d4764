// Pictures that lie about their size or contents, in image regions and in
// zBxPrintGraphicFile: each is refused with its reason, or drawn, and never
// allocated at the size it claims.
#include <cstdint>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>

#include "tests/hostile_input/hostile_fixture.h"
#include "tests/hostile_input/lying_pictures.h"

namespace tessel_test {
namespace {

std::string ImageTemplate(std::string_view file) {
  return std::string(kStyles) +
         "[REPORT]\nRC1=IMAGEREGION\nRC2=LABEL\n"
         "[RC1]\nNAME=Picture\nLEFT=0\nTOP=0\nWIDTH=300\nHEIGHT=200\nPARENT=REPORT\nIMAGEFILE=" +
         std::string(file) + "\nFILELOCATION=IMAGES\n"
         "[RC2]\nNAME=After\nLEFT=0\nTOP=300\nWIDTH=300\nHEIGHT=20\nPARENT=REPORT\nTEXT=after\n";
}

TEST_F(HostileInput, BitmapClaimingTenBillionPixelsIsRefusedInARegionAndDirectly) {
  const std::string picture = Write("IMAGES/huge.bmp", BmpClaiming(100000, 100000, 24, 0));
  const std::string path = Load("huge.qnf", ImageTemplate("huge.bmp"));
  zBxPrintReport();
  const std::string expectedRegion = "Tessel: Picture could not be read: \"" + picture +
                                     "\" The picture is too large (100000 x 100000 pixels).";
  EXPECT_EQ(Messages(), Texts{expectedRegion});
  // The rest of the page still prints.
  EXPECT_EQ(quiet_.Printer().JobsEnded(), 1);

  zBxPrintGraphicFile(picture.c_str(), 0, 100, 0);
  EXPECT_EQ(Messages().back(), "Tessel: File: \"" + picture +
                                   "\" could not be read: The picture is too large (100000 x "
                                   "100000 pixels).  ");
  EXPECT_EQ(quiet_.Printer().JobsEnded(), 1);
}

TEST_F(HostileInput, JpegClaimingThreeBillionPixelsIsRefused) {
  const std::string picture = Write("IMAGES/huge.jpg", JpegClaiming(60000, 60000));
  zBxPrintGraphicFile(picture.c_str(), 1, 100, 1);
  EXPECT_EQ(Messages(), Texts{"Tessel: File: \"" + picture +
                              "\" could not be read: The picture is too large (60000 x 60000 "
                              "pixels).  "});
  EXPECT_EQ(quiet_.Printer().JobsEnded(), 0);
}

TEST_F(HostileInput, JpegClaimingTheLargestAllowedSizePrintsWithinBounds) {
  // 10000 x 10000 is within the limit; the scan of a 16 x 12 picture ends at
  // its end marker, and libjpeg paints the rest grey, as the class library
  // showed such files. The cost is bounded by the limit, not by the file.
  Write("IMAGES/tall.jpg", JpegClaiming(10000, 10000));
  Load("tall.qnf", ImageTemplate("tall.jpg"));
  zBxPrintReport();
  EXPECT_EQ(Messages(), Texts{});
  EXPECT_EQ(quiet_.Printer().JobsEnded(), 1);
}

TEST_F(HostileInput, CompressedBitmapClaimingTheLargestAllowedSizePrintsWithinBounds) {
  // Run-length pictures do not say how many bytes must follow (these runs
  // end every line at once); as for a JPEG, the cost is bounded by the
  // pixel limit that both formats share, not by the file.
  const std::string picture = Write("IMAGES/rle.bmp", BmpClaiming(10000, 10000, 8, 1));
  zBxPrintGraphicFile(picture.c_str(), 0, 100, 0);
  EXPECT_EQ(Messages(), Texts{});
  EXPECT_EQ(quiet_.Printer().JobsEnded(), 1);
}

TEST_F(HostileInput, BitmapWhosePixelsIndexPastItsColourTablePrints) {
  // Kept from fuzzing: a run-length picture with a two-colour table whose
  // runs use colours up to 15; drawing it read past the table.
  const std::string picture =
      Write("IMAGES/indices.bmp", FuzzFile("regressions/bmp/rle4-index-past-colour-table.bmp"));
  zBxPrintGraphicFile(picture.c_str(), 0, 100, 0);
  EXPECT_EQ(Messages(), Texts{});
  EXPECT_EQ(quiet_.Printer().JobsEnded(), 1);
  Load("indices.qnf", ImageTemplate("indices.bmp"));
  zBxPrintReport();
  EXPECT_EQ(Messages(), Texts{});
  EXPECT_EQ(quiet_.Printer().JobsEnded(), 2);
}

// Disabled until the pictures of one page share a memory budget: today the
// page keeps every decoded picture to its end, and eight 705-byte files make
// a peak of about 2.3 GB (fifty would exhaust most hosts).
TEST_F(HostileInput, ManyLyingPicturesOnOnePageStayWithinMemory) {
  // Each file is within the size limit on its own; a page of them must not
  // hold them all at full size at once.
  constexpr int kPictures = 8;
  std::string text = std::string(kStyles) + "[REPORT]\n";
  for (int n = 1; n <= kPictures; ++n) text += "RC" + std::to_string(n) + "=IMAGEREGION\n";
  for (int n = 1; n <= kPictures; ++n) {
    const std::string file = "bomb" + std::to_string(n) + ".jpg";
    Write("IMAGES/" + file, JpegClaiming(10000, 10000));
    text += "[RC" + std::to_string(n) + "]\nNAME=P" + std::to_string(n) + "\nLEFT=" +
            std::to_string(n * 80) + "\nTOP=0\nWIDTH=70\nHEIGHT=70\nPARENT=REPORT\nIMAGEFILE=" +
            file + "\nFILELOCATION=IMAGES\n";
  }
  Load("bombs.qnf", text);
  zBxPrintReport();
  EXPECT_EQ(Messages(), Texts{});
  EXPECT_EQ(quiet_.Printer().JobsEnded(), 1);
}

}  // namespace
}  // namespace tessel_test
