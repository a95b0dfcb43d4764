/*
 * Checks how ResolveItemFile turns the file name and location of a picture or rich-text item into
 * a Windows-style path under the template folder, or into "" with a message. The fixture writes a
 * template in reports/sub with a picture in reports/IMAGES and a rich-text file beside the
 * template, and makes that folder the template folder. Image and RichText build items, and Entry
 * pairs an item with an optional host value for dynamic items. Because the error flag and template
 * folder are engine-wide, SetUp and TearDown reset both around each test.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <cctype>
#include <memory>

#include "engine/engine_state.h"
#include "engine/item_files.h"
#include "engine/report_model.h"
#include "platform/system/file_paths.h"
#include "platform/system/message_box.h"
#include "platform/text/ansi_text.h"
#include "tests/template_reading/template_folder.h"

namespace engine {
namespace {

using Texts = std::vector<std::string>;

// A template in <tmp>/reports/sub with its pictures in <tmp>/reports/IMAGES.
class ResolveItemFileTest : public ::testing::Test {
 protected:
  void SetUp() override {
    // A missing file sets the flag and, while it is set, every later call returns "", so a flag
    // left over from another test would fail this one.
    ClearErrorFlag();
    folder_.Write("reports/IMAGES/logo.bmp", "BM");
    folder_.Write("reports/sub/notes.rtf", "{\\rtf1 }");
    const std::string templatePath = folder_.Write("reports/sub/t.qnf", "");
    // The template folder is taken from the template's Windows-form path; windowsRoot_ is the
    // temporary folder in that form, for building expected results.
    SetTemplateFolder(TemplateFolderOf(platform::AbsoluteWindowsPath(templatePath)));
    windowsRoot_ = platform::AbsoluteWindowsPath(folder_.Path().string());
  }
  void TearDown() override {
    ClearErrorFlag();
    // An empty template folder is left for the tests that run later.
    SetTemplateFolder({});
  }

  static rcDefItem Image(std::string file, std::string location) {
    rcGraphicRegion record;
    record.FileName = std::move(file);
    record.FileLocation = std::move(location);
    // An item is dynamic only when its file name is exactly "DYNAMIC"; its file then comes from
    // the host's value.
    record.Dynamic = record.FileName == "DYNAMIC";
    return rcDefItem{"Picture", kImageRegion, std::move(record)};
  }
  static rcDefItem RichText(std::string file, std::string location) {
    rcRichText record;
    record.FileName = std::move(file);
    record.FileLocation = std::move(location);
    record.Dynamic = record.FileName == "DYNAMIC";
    return rcDefItem{"Notes", kRichTextRegion, std::move(record)};
  }
  static TInstancePair Entry(rcDefItem& item, Variant value = {}) {
    TInstancePair entry;
    entry.item = &item;
    // An unassigned value leaves entry.value null, as for an item the host never set.
    if (!IsUnassigned(value)) {
      entry.value = std::make_unique<rcVariableData>();
      entry.value->value = std::move(value);
    }
    return entry;
  }

  tessel_test::TemplateFolder folder_;
  std::string windowsRoot_;
  platform::ScopedMessageRecorder messages_;
};

TEST_F(ResolveItemFileTest, TemplateMadeOnWindowsFindsItsPictureHere) {
  // The drive and folders in the file name are dropped; only logo.bmp is kept and looked for under
  // ..\IMAGES relative to reports\sub.
  rcDefItem item = Image("D:\\pics\\logo.bmp", "..\\IMAGES");
  EXPECT_EQ(ResolveItemFile(Entry(item)), windowsRoot_ + "\\reports\\IMAGES\\logo.bmp");
  // With an empty location, the rich-text file is looked for beside the template.
  rcDefItem text = RichText("C:\\Docs\\notes.rtf", "");
  EXPECT_EQ(ResolveItemFile(Entry(text)), windowsRoot_ + "\\reports\\sub\\notes.rtf");
  EXPECT_TRUE(messages_.Texts().empty());
  EXPECT_FALSE(ErrorFlag());
}

// A template made on Windows names its folders and files in any case.
TEST_F(ResolveItemFileTest, EveryCaseOfTheNamesFindsTheOneFile) {
  using Case = std::string (*)(std::string_view);
  const Case cases[] = {platform::UpperCase, platform::LowerCase, [](std::string_view text) {
    std::string mixed(text);
    // Every other character, starting with the first, is upper-cased; for example, "reports"
    // becomes "RePoRtS".
    for (size_t i = 0; i < mixed.size(); i += 2) mixed[i] = static_cast<char>(std::toupper(mixed[i]));
    return mixed;
  }};
  for (const Case folderCase : cases) {
    for (const Case nameCase : cases) {
      // All nine pairings of folder case and name case must reach the one file written in its own
      // case.
      SetTemplateFolder(windowsRoot_ + "\\" + folderCase("reports\\sub"));
      rcDefItem item = Image("C:\\Reports\\" + nameCase("logo.bmp"), folderCase("..\\images"));
      // NativePathToRead maps the Windows-style result back to the path on disk.
      EXPECT_EQ(platform::NativePathToRead(ResolveItemFile(Entry(item))),
                (folder_.Path() / "reports/IMAGES/logo.bmp").string());
    }
  }
  EXPECT_TRUE(messages_.Texts().empty());
  // The loop leaves the template folder in mixed case; since no file matches, the message shows
  // the path built from those names as given.
  rcDefItem missing = Image("LOGO.BMP", "IMAGES");
  EXPECT_EQ(ResolveItemFile(Entry(missing)), "");
  EXPECT_EQ(messages_.Texts(), Texts{"Tessel: File does not exist \"" + folder_.Path().string() +
                                     "/RePoRtS/SuB/IMAGES/LOGO.BMP\" "});
}

TEST_F(ResolveItemFileTest, AbsoluteNativeLocation) {
  // A native absolute location is accepted, and the result is still in Windows form.
  rcDefItem item = Image("logo.bmp", (folder_.Path() / "reports" / "IMAGES").string());
  EXPECT_EQ(ResolveItemFile(Entry(item)), windowsRoot_ + "\\reports\\IMAGES\\logo.bmp");
}

TEST_F(ResolveItemFileTest, DynamicItemTakesTheHostsFileName) {
  rcDefItem item = Image("DYNAMIC", "../IMAGES");
  // The host's drive and folder are dropped as well; only logo.bmp is looked for under ../IMAGES.
  EXPECT_EQ(ResolveItemFile(Entry(item, std::string("X:\\any\\logo.bmp"))),
            windowsRoot_ + "\\reports\\IMAGES\\logo.bmp");
  // No file name set yet: no path and no message.
  EXPECT_EQ(ResolveItemFile(Entry(item)), "");
  EXPECT_TRUE(messages_.Texts().empty());
}

TEST_F(ResolveItemFileTest, MissingFileShowsTheCandidateAndSetsTheFlag) {
  // IMAGES is taken relative to reports\sub, where no such folder exists.
  rcDefItem item = Image("D:\\pics\\gone.bmp", "IMAGES");
  EXPECT_EQ(ResolveItemFile(Entry(item)), "");
  // The message shows the path as the file system writes it.
  std::string shown = windowsRoot_ + "\\reports\\sub\\IMAGES\\gone.bmp";
  // Turns the expected Windows path into the slash-separated form the message uses.
  std::replace(shown.begin(), shown.end(), '\\', '/');
  EXPECT_EQ(messages_.Texts(), (Texts{"Tessel: File does not exist \"" + shown + "\" "}));
  EXPECT_TRUE(ErrorFlag());
  // With the flag set nothing more is resolved or shown.
  rcDefItem present = Image("logo.bmp", "..\\IMAGES");
  // A file that exists gives "" and no second message while the flag stays set.
  EXPECT_EQ(ResolveItemFile(Entry(present)), "");
  EXPECT_EQ(messages_.Texts().size(), 1u);
}

TEST_F(ResolveItemFileTest, NoNameOrOtherKindGivesNoPath) {
  rcDefItem empty = Image("", "IMAGES");
  EXPECT_EQ(ResolveItemFile(Entry(empty)), "");
  // Items of other kinds, and an entry with no item at all, give "" silently.
  rcDefItem label{"Caption", kLabel, rcLabel{}};
  EXPECT_EQ(ResolveItemFile(Entry(label)), "");
  EXPECT_EQ(ResolveItemFile(TInstancePair{}), "");
  EXPECT_TRUE(messages_.Texts().empty());
  EXPECT_FALSE(ErrorFlag());
}

}  // namespace
}  // namespace engine
