/*
 * Tests the helpers that move paths between Windows and native form: NativePath turns backslashes
 * into slashes and converts the text, AbsoluteWindowsPath does the reverse and puts relative paths
 * under the current folder, and the existence checks accept only regular files, matching names on
 * disk regardless of case where asked.
 */
#include "platform/system/file_paths.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <fstream>

namespace {

// Gives the Windows spelling of a native path, so the same file can be named both ways; only the
// slashes change.
std::string Backslashed(std::string text) {
  std::replace(text.begin(), text.end(), '/', '\\');
  return text;
}

TEST(FilePaths, NativePathTurnsBackslashesAndConvertsText) {
  EXPECT_EQ(platform::NativePath("C:\\Reports\\..\\IMAGES\\logo.bmp"), "C:/Reports/../IMAGES/logo.bmp");
  EXPECT_EQ(platform::NativePath("\\home\\a/r.qnf"), "/home/a/r.qnf");
  EXPECT_EQ(platform::NativePath("Caf\xE9\\x.qnf"), "Caf\xC3\xA9/x.qnf");
  EXPECT_EQ(platform::NativePath(""), "");
}

TEST(FilePaths, AbsoluteWindowsPathTakesRelativePathsFromTheCurrentFolder) {
  // A relative input such as sub/r.qnf becomes this folder plus \sub\r.qnf, and .. is kept rather
  // than resolved.
  const std::string current = Backslashed(std::filesystem::current_path().string());
  EXPECT_EQ(platform::AbsoluteWindowsPath("sub/r.qnf"), current + "\\sub\\r.qnf");
  EXPECT_EQ(platform::AbsoluteWindowsPath("..\\r.qnf"), current + "\\..\\r.qnf");
  EXPECT_EQ(platform::AbsoluteWindowsPath("/home/a/r.qnf"), "\\home\\a\\r.qnf");
  EXPECT_EQ(platform::AbsoluteWindowsPath("\\home\\a\\r.qnf"), "\\home\\a\\r.qnf");
  EXPECT_EQ(platform::AbsoluteWindowsPath("C:\\Reports\\a.qnf"), "C:\\Reports\\a.qnf");
  EXPECT_EQ(platform::AbsoluteWindowsPath("C:/Reports/a.qnf"), "C:\\Reports\\a.qnf");
  EXPECT_EQ(platform::AbsoluteWindowsPath(""), "");
}

TEST(FilePaths, FileExistsOnlyForRegularFiles) {
  // mkdtemp replaces the six X's in place, which gives each run its own folder.
  std::string pattern = (std::filesystem::temp_directory_path() / "tessel_paths_XXXXXX").string();
  ASSERT_NE(mkdtemp(pattern.data()), nullptr);
  const std::filesystem::path folder = pattern;
  std::ofstream(folder / "r.qnf") << "[REPORT]\n";

  EXPECT_TRUE(platform::FileExists((folder / "r.qnf").string()));
  EXPECT_TRUE(platform::FileExists(Backslashed((folder / "r.qnf").string())));
  EXPECT_FALSE(platform::FileExists(folder.string()));
  EXPECT_FALSE(platform::FileExists((folder / "none.qnf").string()));
  EXPECT_FALSE(platform::FileExists(""));
  // Names in another case read the exact one, else the first in byte order.
  std::filesystem::create_directory(folder / "Art");
  for (const char* name : {"Logo.bmp", "LOGO.bmp", "logo.BMP"}) std::ofstream(folder / "Art" / name) << "BM";
  const std::string windows = Backslashed(folder.string());
  EXPECT_EQ(platform::NativePathToRead(windows + "\\Art\\Logo.bmp"), (folder / "Art/Logo.bmp").string());
  // None of Logo.bmp, LOGO.bmp or logo.BMP is spelled logo.bmp, so byte order decides: O sorts
  // before o, which gives LOGO.bmp, and ART finds the folder Art.
  EXPECT_EQ(platform::NativePathToRead(windows + "\\ART\\logo.bmp"), (folder / "Art/LOGO.bmp").string());
  // With no match on disk, the path keeps its letters as given.
  EXPECT_EQ(platform::NativePathToRead(windows + "\\art\\none.bmp"), (folder / "art/none.bmp").string());
  EXPECT_TRUE(platform::SystemFileExists((folder / "aRT/lOGO.bmp").string()));
  // SystemFileExistsAsNamed needs the exact case, where SystemFileExists does not.
  EXPECT_FALSE(platform::SystemFileExistsAsNamed((folder / "art/LOGO.bmp").string()));
  std::filesystem::remove_all(folder);
}

}  // namespace
