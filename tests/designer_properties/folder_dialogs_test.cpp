// File Location... of image and rich-text regions: the folder dialogs,
// their default-folder box and their OK button.
#include "designer/dialogs/img_dir.h"
#include "designer/dialogs/report_style_form.h"
#include "designer/dialogs/rtf_dir.h"
#include <QLineEdit>

#include <filesystem>

#include "platform/text/win1252.h"
#include "tests/designer_properties/properties_fixture.h"
#include "tests/platform_drawing/test_pictures.h"

namespace tessel_test {
namespace {

using FolderDialogsTest = PropertiesTest;

// Cancel is tried first and OK second on the same region. Both handlers type the same folder, so
// only the button pressed decides whether FFileLocation changes.
TEST_F(FolderDialogsTest, ImageFolderIsStoredOnOkOnly) {
  auto* image = Place<designer::TImageRegion>(FixedRegion(), designer::kModeImage);
  ASSERT_NE(image, nullptr);
  // A newly placed image region starts with the folder "IMAGES", and the dialog shows that value
  // in Edit1 when it opens.
  EXPECT_EQ(image->FFileLocation, "IMAGES");
  Pick(image);
  designer::TImgDir& dialog = *program().ImgDir;
  modals->On("ImgDir", [&](platform::TForm& shown) {
    EXPECT_EQ(shown.Caption(), "Image Directory");
    EXPECT_EQ(dialog.Label1->Caption(), "Specify Directory Where Image Files Will Reside");
    EXPECT_EQ(dialog.CheckBox1->Caption(), "Use Default Directory");
    EXPECT_EQ(dialog.Edit1->Text(), "IMAGES");
    dialog.Edit1->SetText("D:\\Art");
    // BitBtn2 acts as Cancel: the typed folder is thrown away, as the check after Choose shows.
    dialog.BitBtn2->Click();
  });
  // Choose runs the popup command FileLocation1 on the picked region, which opens ImgDir and so
  // runs the handler registered above.
  Choose("FileLocation1");
  EXPECT_EQ(image->FFileLocation, "IMAGES");

  // A new handler registered under the same form name gives the second showing its own actions.
  modals->On("ImgDir", [&](platform::TForm&) {
    dialog.Edit1->SetText("D:\\Art");
    // BitBtn1 acts as OK, so the typed text becomes the region's folder.
    dialog.BitBtn1->Click();
  });
  Choose("FileLocation1");
  EXPECT_EQ(image->FFileLocation, "D:\\Art");
}

// The report style form keeps the image folder in Edit1 and the rich-text folder in Edit2. Ticking
// a dialog's default box must copy the matching one.
TEST_F(FolderDialogsTest, DefaultBoxCopiesTheReportsFolderAndKeepsItsState) {
  auto* richText = Place<designer::TRichTextRegion>(FixedRegion(), designer::kModeRichText);
  Pick(richText);
  // The two folders are given different values before any dialog opens, so reading the wrong
  // source would show up as "PICS" in the rich-text dialog.
  program().ReportStyleForm->Edit1->SetText("PICS");
  program().ReportStyleForm->Edit2->SetText("TEXTS");
  designer::TRTFDir& dialog = *program().RTFDir;
  modals->On("RTFDir", [&](platform::TForm& shown) {
    EXPECT_EQ(shown.Caption(), "RTF Directory");
    EXPECT_EQ(dialog.Label1->Caption(), "Specify Directory Where RTF Files Will Reside");
    // Before the box is ticked, the dialog shows the region's own folder, the "RTFS" a new
    // rich-text region starts with.
    EXPECT_EQ(dialog.Edit1->Text(), "RTFS");
    dialog.CheckBox1->Toggle();
    EXPECT_EQ(dialog.Edit1->Text(), "TEXTS") << "the rich-text folder, not the image folder";
    dialog.BitBtn1->Click();
  });
  Choose("FileLocation2");
  EXPECT_EQ(richText->FFileLocation, "TEXTS");

  modals->On("RTFDir", [&](platform::TForm&) {
    // The dialog is one object reused across showings, so the tick from the first showing is still
    // set.
    EXPECT_TRUE(dialog.CheckBox1->Checked()) << "the box keeps its state";
    dialog.Edit1->SetText("Mine");
    // Unticking leaves the typed text in Edit1, so OK stores "Mine" rather than going back to the
    // default folder.
    dialog.CheckBox1->Toggle();
    EXPECT_EQ(dialog.Edit1->Text(), "Mine") << "clicking it off changes nothing";
    dialog.BitBtn1->Click();
  });
  Choose("FileLocation2");
  EXPECT_EQ(richText->FFileLocation, "Mine");

  // The image dialog reads the image folder.
  auto* image = Place<designer::TImageRegion>(FixedRegion(), designer::kModeImage);
  Pick(image);
  modals->On("ImgDir", [&](platform::TForm&) {
    // Ticking the image dialog's box copies the style form's Edit1 value set at the start of the
    // test.
    program().ImgDir->CheckBox1->Toggle();
    EXPECT_EQ(program().ImgDir->Edit1->Text(), "PICS");
    program().ImgDir->BitBtn1->Click();
  });
  Choose("FileLocation1");
  EXPECT_EQ(image->FFileLocation, "PICS");
}

// A path is stored as Windows-1252 text. A path with letters outside that code page is refused
// with a message box, and the region keeps its earlier value.
TEST_F(FolderDialogsTest, PathsATemplateCannotHoldAreRefused) {
  auto* image = Place<designer::TImageRegion>(FixedRegion(), designer::kModeImage);
  Pick(image);
  // One folder name fits Windows-1252 and the other does not; each holds the same picture so that
  // only the name differs.
  std::filesystem::create_directory(folder() + "/Café");
  std::filesystem::create_directory(folder() + "/Łódź");
  WriteFile(folder() + "/Café", "pic.bmp", BmpBytes(ColourChart()));
  WriteFile(folder() + "/Łódź", "pic.bmp", BmpBytes(ColourChart()));
  // Builds the expected refusal text, with the path in quotes as the message shows it.
  const auto refusal = [](const std::string& path) {
    return "\"" + path + "\" cannot be stored in the template: a template holds paths in Western European letters "
                        "only. Rename the file or folder, or choose another.";
  };
  // A folder of Western letters is stored as the template's text.
  dialogs->ReplyFile(WindowsPath("Café/pic.bmp"));
  Choose("Filename1");
  // The accepted path is stored as its Windows-1252 bytes, not as UTF-8.
  EXPECT_EQ(image->FImageFile, platform::Utf8ToWin1252(WindowsPath("Café/pic.bmp")));
  dialogs->ReplyFile(WindowsPath("Łódź/pic.bmp"));
  // Answers the refusal message with OK.
  dialogs->ReplyButton(platform::mrOk);
  Choose("Filename1");
  EXPECT_EQ(LastRequest().text, refusal(ShownPath("Łódź/pic.bmp")));
  // After the refusal the image file is still the path accepted before.
  EXPECT_EQ(image->FImageFile, platform::Utf8ToWin1252(WindowsPath("Café/pic.bmp")));

  // Typed, or found with the report style's Browse button.
  modals->On("ImgDir", [&](platform::TForm&) {
    // The text goes straight into the QLineEdit rather than through SetText.
    static_cast<QLineEdit*>(program().ImgDir->Edit1->Widget())->setText("Obrazy Łódź");
    program().ImgDir->BitBtn1->Click();
  });
  dialogs->ReplyButton(platform::mrOk);
  Choose("FileLocation1");
  EXPECT_EQ(LastRequest().text, refusal("Obrazy Łódź"));
  // The refused folder is not stored, so the region keeps the default "IMAGES".
  EXPECT_EQ(image->FFileLocation, "IMAGES");
  designer::TReportStyleForm& style = *program().ReportStyleForm;
  const std::string folderBefore = style.Edit1->Text();
  dialogs->ReplyFile(WindowsPath("Łódź/pic.bmp"));
  dialogs->ReplyButton(platform::mrOk);
  // The style form's Browse button gets the same check: a file chosen inside the refused folder
  // leaves Edit1 as it was.
  style.Button1->Click();
  EXPECT_EQ(LastRequest().text, refusal(ShownPath("Łódź")));
  EXPECT_EQ(style.Edit1->Text(), folderBefore);
  // A refusal is a message to the author and is not reported as an error.
  EXPECT_TRUE(Errors().empty());
}

// OK's enabled state follows whether Edit1 holds text. This holds both when the text is cleared
// and when the dialog opens on an empty folder.
TEST_F(FolderDialogsTest, OkIsEnabledOnlyWithAFolder) {
  auto* image = Place<designer::TImageRegion>(FixedRegion(), designer::kModeImage);
  Pick(image);
  designer::TImgDir& dialog = *program().ImgDir;
  modals->On("ImgDir", [&](platform::TForm&) {
    EXPECT_TRUE(dialog.BitBtn1->Enabled());
    dialog.Edit1->SetText("");
    EXPECT_FALSE(dialog.BitBtn1->Enabled());
    dialog.BitBtn2->Click();
  });
  Choose("FileLocation1");
  EXPECT_EQ(image->FFileLocation, "IMAGES");
  // A region without a folder opens the dialog with OK still disabled.
  image->FFileLocation = "";
  modals->On("ImgDir", [&](platform::TForm&) {
    EXPECT_FALSE(dialog.BitBtn1->Enabled());
    dialog.Edit1->SetText("X");
    EXPECT_TRUE(dialog.BitBtn1->Enabled());
    dialog.BitBtn1->Click();
  });
  Choose("FileLocation1");
  EXPECT_EQ(image->FFileLocation, "X");
}

}  // namespace
}  // namespace tessel_test
