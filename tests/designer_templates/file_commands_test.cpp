// New, Open, Close, Save and Save As around the design: the save question,
// names and extensions, the page laid out from the report style, and saves
// that fail without costing the author the template they had.
#include <QWidget>
#include <sys/resource.h>
#include <unistd.h>

#include <csignal>
#include <algorithm>
#include <filesystem>
#include <vector>

#include "designer/dialogs/report_style_form.h"
#include "designer/main_window/not_saved_form.h"
#include "platform/controls/edits.h"
#include "platform/controls/exceptions.h"
#include "platform/system/file_paths.h"
#include "tests/designer_templates/template_fixture.h"

namespace tessel_test {
namespace {

using designer::TForm1;
using Kind = platform::DialogRequest::Kind;

// Fixture for the file-command tests; its helpers build on TemplateTest's form, file and dialog
// stubs, and every assertion on dialogs counts all requests made since the test began.
class FileCommands : public TemplateTest {
 protected:
  // A saved template with one region, and the design marked as changed.
  void SavedAndChanged(const std::string& name) {
    Fixed(form().REPORT, 10, 10);
    SaveAs(name);
    // The save must clear the changed flag, or the question tests below would not know which state
    // they start from.
    ASSERT_FALSE(form().FModified);
    // The new region lands inside Region1 and is named Region2; tests look for Region2 to tell
    // whether the unsaved change survived or reached the file.
    Fixed(Object("Region1"), 5, 5);
    ASSERT_TRUE(form().FModified);
  }
  // Counts requests of one kind in the dialog stub's log, so requests made by the SaveAs helper
  // are counted too.
  int FileDialogs(Kind kind) const {
    int count = 0;
    for (const platform::DialogRequest& request : dialogs->Requests()) count += request.kind == kind ? 1 : 0;
    return count;
  }
  void SetFolderFields(const std::string& images, const std::string& texts, const char* button) {
    // The handler runs only when the report style dialog is later shown, so the strings and the
    // button name are captured by value; Edit1 feeds the image folder and Edit2 the text folder.
    modals->On("ReportStyleForm", [images, texts, button](platform::TForm& dialog) {
      auto& style = static_cast<designer::TReportStyleForm&>(dialog);
      style.Edit1->SetText(images);
      style.Edit2->SetText(texts);
      // The named button decides the outcome: BitBtn1 keeps the typed folders and BitBtn2 drops
      // them.
      static_cast<platform::TControl*>(style.FindComponent(button))->Click();
    });
  }
};

TEST_F(FileCommands, CloseForgetsTheNameSoSaveAsksForOne) {
  TForm1& f = form();
  Fixed(f.REPORT, 10, 10);
  SaveAs("kept.qnf");
  const std::string saved = Bytes("kept.qnf");
  // Close must clear the name and caption and empty the report, not only the design.
  f.Close1Click(nullptr);
  EXPECT_EQ(f.FFileName, "");
  EXPECT_EQ(f.Caption(), "");
  EXPECT_EQ(f.REPORT->ControlCount(), 0);
  dialogs->ReplyCancel();
  f.Save1Click(nullptr);
  // Two file dialogs: one from the SaveAs helper and one from Save, which, with no name left after
  // Close, must ask for one instead of writing kept.qnf again.
  EXPECT_EQ(FileDialogs(Kind::SaveFile), 2);
  // The dialog is offered an empty name, not the closed file's.
  EXPECT_EQ(dialogs->Requests().back().value, "");
  // Cancelling that dialog writes nothing, so the closed file stays byte for byte as saved.
  EXPECT_EQ(Bytes("kept.qnf"), saved);
}

TEST_F(FileCommands, CloseLeavesTheDefaultStyleInUse) {
  TForm1& f = form();
  *f.Program().StyleList[1] = designer::TStyleRecord{0, "Heading", 1, 12, 0, "Arial", "NONE"};
  f.CreateStyleMenuItems(1);
  // A second style, menu entries for it, a changed default font and a text counter of 7 give Close
  // something to undo.
  f.FStyleCount = 2;
  f.Program().StyleList[0]->IsGlobal = 1;
  f.Program().StyleList[0]->FontName = "Times New Roman";
  f.FTextCount = 7;
  f.Close1Click(nullptr);
  // Close drops every style but the default and puts the default's fields back, including Arial in
  // place of Times New Roman.
  EXPECT_EQ(f.FStyleCount, 1);
  EXPECT_EQ(*f.Program().StyleList[0], (designer::TStyleRecord{1, "DEFAULTSTYLE", 0, 8, 0, "Arial", "NONE"}));
  // Each of these six style menus is rebuilt with only the default entry.
  for (platform::TMenuItem* submenu : {f.SelectStyle1, f.ModifyStyle1, f.DeleteStyle1, f.VarMainStyle, f.VarHLStyle,
                                       f.MakeStyleGlobal1}) {
    ASSERT_EQ(submenu->Count(), 1);
    EXPECT_EQ(submenu->Items(0)->Caption(), "DEFAULTSTYLE");
  }
  // The label counter restarts, so the next label is numbered from the start.
  EXPECT_EQ(f.FTextCount, 0);
  // What is placed next is saved with the style it names.
  Text(Fixed(f.REPORT, 0, 0), 1, 1);
  // The saved file must still name DEFAULTSTYLE under [STYLES], showing the reset style is the one
  // in use.
  SaveAs("after.qnf");
  EXPECT_NE(Bytes("after.qnf").find(Crlf("[STYLES]\nRS0=LABELSTYLE\n[RS0]\nSTYLENAME=DEFAULTSTYLE\n")),
            std::string::npos);
}

TEST_F(FileCommands, TheSaveQuestionGuardsClose) {
  TForm1& f = form();
  SavedAndChanged("t.qnf");
  const std::string saved = Bytes("t.qnf");
  // Button3 cancels: Close must stop with FProceed false, Region2 kept and the name unchanged.
  modals->On("NotSavedForm", [this](platform::TForm& question) {
    EXPECT_EQ(static_cast<designer::TNotSavedForm&>(question).Label1->Caption(), "Save changes to " +
                                                                                    ShownPath("t.qnf"));
    static_cast<designer::TNotSavedForm&>(question).Button3->Click();
  });
  f.Close1Click(nullptr);
  EXPECT_FALSE(f.FProceed);
  EXPECT_NE(Object("Region2"), nullptr);
  EXPECT_EQ(f.FFileName, WindowsPath("t.qnf"));

  // Button1 saves first and then closes, so the file now holds Region2 and the report is empty.
  modals->Press("NotSavedForm", "Button1");
  f.Close1Click(nullptr);
  EXPECT_TRUE(f.FProceed);
  EXPECT_EQ(f.REPORT->ControlCount(), 0);
  EXPECT_NE(Bytes("t.qnf"), saved);
  EXPECT_NE(Bytes("t.qnf").find("NAME=Region2"), std::string::npos);
}

TEST_F(FileCommands, YesWithoutANameAndACancelledSaveAsGoesNoFurther) {
  TForm1& f = form();
  Fixed(f.REPORT, 10, 10);
  // With no name the question ends in an empty name.
  modals->On("NotSavedForm", [](platform::TForm& question) {
    EXPECT_EQ(static_cast<designer::TNotSavedForm&>(question).Label1->Caption(), "Save changes to ");
    static_cast<designer::TNotSavedForm&>(question).Button1->Click();
  });
  // Yes leads to Save As, whose dialog is cancelled here; New must then stop and keep the changed
  // design.
  dialogs->ReplyCancel();
  f.Blank1Click(nullptr);
  EXPECT_FALSE(f.FProceed);
  EXPECT_NE(Object("Region1"), nullptr);
  EXPECT_TRUE(f.FModified);
}

TEST_F(FileCommands, SaveAsAddsTheExtensionOnlyToANameWithoutOne) {
  TForm1& f = form();
  // A folder whose name has a dot checks that the extension test looks at the file name alone.
  std::filesystem::create_directory(folder() + "/my.dir");
  // "report" becomes report.qnf, "report.txt" keeps its own extension, and "my.dir\report" still
  // gets .qnf although the path holds a dot.
  SaveAs("report");
  EXPECT_EQ(f.FFileName, WindowsPath("report.qnf"));
  EXPECT_TRUE(std::filesystem::exists(folder() + "/report.qnf"));
  SaveAs("report.txt");
  EXPECT_EQ(f.FFileName, WindowsPath("report.txt"));
  EXPECT_TRUE(std::filesystem::exists(folder() + "/report.txt"));
  SaveAs("my.dir\\report");
  EXPECT_EQ(f.FFileName, WindowsPath("my.dir\\report.qnf"));
  EXPECT_TRUE(std::filesystem::exists(folder() + "/my.dir/report.qnf"));
  // The caption shows the stored Windows-style name in native form.
  EXPECT_EQ(f.Caption(), platform::NativeOfSystemPath(f.FFileName));
}

TEST_F(FileCommands, SaveAsAsksBeforeOverwriting) {
  TForm1& f = form();
  SaveAs("one.qnf");
  Write("two.qnf", "keep me");
  Fixed(f.REPORT, 1, 1);
  // Reply "two" without extension: the question still appears because .qnf is added before the
  // existence check, so two.qnf is found.
  dialogs->ReplyFile(WindowsPath("two"));
  // No to the overwrite question leaves the old name, caption and changed flag as they were, and
  // two.qnf untouched.
  dialogs->ReplyButton(platform::mrNo);
  f.SaveAs1Click(nullptr);
  const platform::DialogRequest& question = dialogs->Requests().back();
  EXPECT_EQ(question.text, "File exists.  Do you want to overwrite it?");
  EXPECT_EQ(question.type, platform::TMsgDlgType::mtWarning);
  EXPECT_EQ(question.buttons, platform::mbYesNo);
  EXPECT_FALSE(f.FProceed);
  EXPECT_EQ(f.FFileName, WindowsPath("one.qnf"));
  EXPECT_EQ(f.Caption(), ShownPath("one.qnf"));
  EXPECT_TRUE(f.FModified);
  EXPECT_EQ(Bytes("two.qnf"), "keep me");

  dialogs->ReplyFile(WindowsPath("two.qnf"));
  // Yes overwrites two.qnf with the design, which holds Region1.
  dialogs->ReplyButton(platform::mrYes);
  f.SaveAs1Click(nullptr);
  EXPECT_TRUE(f.FProceed);
  EXPECT_EQ(f.Caption(), ShownPath("two.qnf"));
  EXPECT_NE(Bytes("two.qnf").find("NAME=Region1"), std::string::npos);
}

TEST_F(FileCommands, ACancelledSaveAsShowsTheNameAgain) {
  TForm1& f = form();
  SaveAs("a.qnf");
  // A caption changed by hand must be replaced by the file name once Save As is cancelled.
  f.SetCaption("something else");
  dialogs->ReplyCancel();
  f.SaveAs1Click(nullptr);
  // The file dialog is offered the current name.
  EXPECT_EQ(dialogs->Requests().back().value, WindowsPath("a.qnf"));
  EXPECT_EQ(f.Caption(), ShownPath("a.qnf"));
}

TEST_F(FileCommands, AFailedSaveKeepsTheOldTemplateWhole) {
  TForm1& f = form();
  SavedAndChanged("t.qnf");
  const std::string saved = Bytes("t.qnf");
  // A file size limit just above the old template's makes the new one
  // fail part-way, for root as for anyone.
  std::signal(SIGXFSZ, SIG_IGN);
  rlimit old{};
  getrlimit(RLIMIT_FSIZE, &old);
  rlimit tight = old;
  // The soft limit is the old file's size plus 16 bytes; the new template holds Region2 and so is
  // longer, e.g. a 400-byte file gives a 416-byte limit the new one overruns.
  tight.rlim_cur = saved.size() + 16;
  setrlimit(RLIMIT_FSIZE, &tight);
  f.Save1Click(nullptr);
  // The old limit and the signal's default are put back before any assertion, so a failing check
  // cannot leave them in place.
  setrlimit(RLIMIT_FSIZE, &old);
  std::signal(SIGXFSZ, SIG_DFL);
  EXPECT_EQ(Errors(), std::vector<std::string>{"Unable to write to " + ShownPath("t.qnf")});
  // The old file keeps every byte and the design stays marked changed.
  EXPECT_EQ(Bytes("t.qnf"), saved);
  EXPECT_TRUE(f.FModified);
  // Nothing is left beside it.
  int files = 0;
  // Only t.qnf may be in the folder: a failed save leaves no partial or side file behind.
  for (const auto& entry : std::filesystem::directory_iterator(folder())) files += entry.is_regular_file() ? 1 : 0;
  EXPECT_EQ(files, 1);
}

TEST_F(FileCommands, AFailedSaveInAReadOnlyFolder) {
  TForm1& f = form();
  std::filesystem::create_directory(folder() + "/locked");
  // The name uses a backslash, as the dialog stub's Windows-style paths do.
  SavedAndChanged("locked\\t.qnf");
  const std::string saved = Bytes("locked/t.qnf");
  // Read and search only, so a new file cannot be created in the folder.
  std::filesystem::permissions(folder() + "/locked", std::filesystem::perms::owner_read |
                                                         std::filesystem::perms::owner_exec);
  // Some users, such as root, can still write there; the checks run only when the folder is really
  // closed to this user.
  const bool rootWrites = ::access((folder() + "/locked").c_str(), W_OK) == 0;
  if (!rootWrites) {
    f.Save1Click(nullptr);
    EXPECT_EQ(Errors(), std::vector<std::string>{"Unable to write to " + ShownPath("locked/t.qnf")});
    EXPECT_EQ(Bytes("locked/t.qnf"), saved);
    EXPECT_TRUE(f.FModified);
  }
  // Write rights are put back before the skip, since GTEST_SKIP leaves the test and the fixture
  // must still be able to remove the folder.
  std::filesystem::permissions(folder() + "/locked", std::filesystem::perms::owner_all);
  if (rootWrites) GTEST_SKIP() << "this user writes into read-only folders";
}

TEST_F(FileCommands, AFailedSaveAsGivesBackTheOldName) {
  TForm1& f = form();
  // A folder called taken.qnf cannot be replaced by a file, so saving onto it fails.
  std::filesystem::create_directory(folder() + "/taken.qnf");
  SavedAndChanged("t.qnf");
  // Onto a folder, and into a folder that is not there yet.
  for (const std::string name : {"taken.qnf", "later/t.qnf"}) {
    // Each round adds a region so the next save differs from what t.qnf holds.
    Fixed(f.REPORT, 500, 500);
    const std::string saved = Bytes("t.qnf");
    const std::size_t errors = Errors().size();
    // Set beforehand so the check below shows the failure itself turned FProceed off.
    f.FProceed = true;
    SaveAs(name);
    ASSERT_EQ(Errors().size(), errors + 1) << name;
    EXPECT_EQ(Errors().back(), "Unable to write to " + ShownPath(name));
    EXPECT_TRUE(f.FModified);
    EXPECT_FALSE(f.FProceed);
    // After the failed Save As the old name and caption come back.
    EXPECT_EQ(f.FFileName, WindowsPath("t.qnf"));
    EXPECT_EQ(f.Caption(), ShownPath("t.qnf"));
    // The folder appears; Save writes the file the caption names.
    std::filesystem::create_directory(folder() + "/later");
    f.Save1Click(nullptr);
    EXPECT_NE(Bytes("t.qnf"), saved) << name;
    EXPECT_FALSE(f.FModified);
    EXPECT_FALSE(std::filesystem::exists(folder() + "/later/t.qnf"));
    // Removed so the second round finds the folder missing again.
    std::filesystem::remove(folder() + "/later");
  }
}

// Every file the test's folder holds, at any depth.
std::vector<std::string> FilesBelow(const std::string& root) {
  // The iterator lists folders as well as files, each taken relative to root.
  std::vector<std::string> names;
  for (const auto& entry : std::filesystem::recursive_directory_iterator(root))
    names.push_back(entry.path().lexically_relative(root).string());
  // Sorted so the comparison does not depend on the order the directory yields entries.
  std::sort(names.begin(), names.end());
  return names;
}

TEST_F(FileCommands, PathsInAnyLanguageAreTheFilesChosen) {
  TForm1& f = form();
  // A name with a space, Cyrillic and Polish letters, in a folder that also has a space.
  const std::string chosen = "My Reports/Отчёт Łódź.qnf";
  std::filesystem::create_directory(folder() + "/My Reports");
  std::filesystem::create_directory(folder() + "/Отчёты");
  Write(chosen, Crlf("[RR0]\nREPORTWIDTH=8\nREPORTHEIGHT=10\nPAPERWIDTH=8.5\nPAPERHEIGHT=11\n[REPORT]\n"
                     "RC1=FIXEDREGION\n[RC1]\nNAME=Body\nLEFT=0\nTOP=0\nWIDTH=300\nHEIGHT=200\nPARENT=REPORT\n"));
  Open(chosen);
  EXPECT_NE(Object("Body"), nullptr);
  EXPECT_EQ(f.FFileName, WindowsPath(chosen));
  EXPECT_EQ(f.Caption(), ShownPath(chosen));
  // The title of the top-level Qt window matches the caption, letters included.
  EXPECT_EQ(f.Widget()->window()->windowTitle().toStdString(), ShownPath(chosen));

  // Save As onto it asks first, and writes it.
  Fixed(Object("Body"), 5, 5);
  dialogs->ReplyFile(WindowsPath(chosen));
  dialogs->ReplyButton(platform::mrYes);
  f.SaveAs1Click(nullptr);
  // Choosing the open file again still asks before overwriting.
  EXPECT_EQ(dialogs->Requests().back().text, "File exists.  Do you want to overwrite it?");
  EXPECT_NE(Bytes(chosen).find("PARENT=Body"), std::string::npos);
  EXPECT_EQ(f.Caption(), ShownPath(chosen));

  // Save As into a new folder, the save question and the script beside it.
  SaveAs("Отчёты/sales.qnf");
  const std::string saved = Bytes("Отчёты/sales.qnf");
  EXPECT_NE(saved.find("PARENT=Body"), std::string::npos);
  // The host hands the script's folder to the engine in the script's
  // letters, which this folder's name lacks.
  f.UCD1Click(nullptr);
  // The error names the folder in Windows form, ending in a backslash.
  EXPECT_EQ(Errors().back(), "The host script cannot reach the template's folder \"" + WindowsPath("Отчёты") +
                                 "\\\": the host passes it to the engine in Western European letters only. Save the "
                                 "template in a folder without the others.");
  // A new top-level region marks the design changed so Close asks; Button1 saves it.
  Fixed(f.REPORT, 400, 400);
  modals->On("NotSavedForm", [this](platform::TForm& question) {
    EXPECT_EQ(static_cast<designer::TNotSavedForm&>(question).Label1->Caption(),
              "Save changes to " + ShownPath("Отчёты/sales.qnf"));
    static_cast<designer::TNotSavedForm&>(question).Button1->Click();
  });
  f.Close1Click(nullptr);
  const std::string closed = Bytes("Отчёты/sales.qnf");
  // The saved file grows by 13 lines, the only change being the region placed at 400, 400.
  EXPECT_EQ(std::count(closed.begin(), closed.end(), '\n'), std::count(saved.begin(), saved.end(), '\n') + 13);

  // A script cannot name a template whose name the script's letters lack.
  SaveAs("Отчёты/итоги.qnf");
  f.UCD1Click(nullptr);
  EXPECT_EQ(Errors().back(), "The host script cannot name the template \"итоги.qnf\": the script holds only "
                             "Western European letters. Save the template under a name without the others.");
  // Each file exists under exactly the letters chosen.
  EXPECT_EQ(FilesBelow(folder() + "/My Reports"), std::vector<std::string>{"Отчёт Łódź.qnf"});
  EXPECT_EQ(FilesBelow(folder() + "/Отчёты"), (std::vector<std::string>{"sales.qnf", "итоги.qnf"}));
  // No name anywhere below holds a question mark in place of a letter.
  for (const std::string& name : FilesBelow(folder())) EXPECT_EQ(name.find('?'), std::string::npos) << name;
  // Only the two host-script errors were raised in the whole test.
  EXPECT_EQ(Errors().size(), 2u);
}

TEST_F(FileCommands, NewCentresTheReportAndKeepsFoldersOnlyWithOk) {
  TForm1& f = form();
  designer::TReportStyle& style = f.Program().ReportStyle;
  // BitBtn2 drops the typed folders: the defaults IMAGES and RTFS stay.
  SetFolderFields("PICS", "TEXTS", "BitBtn2");
  f.Blank1Click(nullptr);
  EXPECT_EQ(style.ImageDirectory, "IMAGES");
  EXPECT_EQ(style.RtfDirectory, "RTFS");
  // The report is centred on the page: 0.25 inch at the sides and 0.5 inch at the top.
  EXPECT_EQ(style.PlaceLeft, 0.25);
  EXPECT_EQ(style.PlaceTop, 0.5);
  EXPECT_EQ(f.FFileName, "");
  EXPECT_FALSE(f.FModified);

  SetFolderFields("PICS", "TEXTS", "BitBtn1");
  // With BitBtn1 the typed folders become the report style's.
  f.Blank1Click(nullptr);
  EXPECT_EQ(style.ImageDirectory, "PICS");
  EXPECT_EQ(style.RtfDirectory, "TEXTS");
  // An image placed afterwards takes its folder from the report style.
  auto* image = Place<designer::TImageRegion>(&TForm1::FixedImage1Click, Fixed(f.REPORT, 0, 0), 0, 0);
  ASSERT_NE(image, nullptr);
  EXPECT_EQ(image->FFileLocation, "PICS");
}

TEST_F(FileCommands, NewCentresALandscapePageAsItIsShown) {
  TForm1& f = form();
  designer::TReportStyle& style = f.Program().ReportStyle;
  // Orientation 1 turns the page before New lays it out.
  style.Orientation = 1;
  modals->Press("ReportStyleForm", "BitBtn1");
  f.Blank1Click(nullptr);
  // Turned, the margins swap: 0.5 inch at the sides and 0.25 inch at the top.
  EXPECT_EQ(style.PlaceLeft, 0.5);
  EXPECT_EQ(style.PlaceTop, 0.25);
  // At 100 pixels an inch the paper box is 11 by 8.5 inches, 1100 by 850.
  EXPECT_EQ(f.ScrollBox2->Width(), 1100);
  EXPECT_EQ(f.ScrollBox2->Height(), 850);
  // The report sits at the 0.5 and 0.25 inch margins, 50 and 25 pixels, and is 10 by 8 inches,
  // 1000 by 800.
  EXPECT_EQ(f.REPORT->Bounds(), (platform::TBounds{50, 25, 1000, 800}));
}

TEST_F(FileCommands, ALandscapeTemplateTurnsThePaperBox) {
  // An 8 by 10.5 inch report on 8.5 by 11 paper, turned by ORIENTATION=1.
  Write("wide.qnf", Crlf("[RR0]\nREPORTWIDTH=8\nREPORTHEIGHT=10.5\nPAPERWIDTH=8.5\nPAPERHEIGHT=11\nORIENTATION=1\n"));
  Open("wide.qnf");
  TForm1& f = form();
  EXPECT_EQ(f.ScrollBox2->Width(), 1100);
  EXPECT_EQ(f.ScrollBox2->Height(), 850);
  // Turned it is 10.5 by 8 inches, 1050 by 800 pixels, with 25-pixel margins on both axes.
  EXPECT_EQ(f.REPORT->Bounds(), (platform::TBounds{25, 25, 1050, 800}));
  // Opening a template resets the zoom to level 0.
  EXPECT_EQ(f.Program().ZoomLevel, 0);
}

TEST_F(FileCommands, RealsReadWithEitherSeparator) {
  TForm1& f = form();
  // One value uses a dot and the other a comma, so each separator is read under either setting.
  Write("dot.qnf", Crlf("[RR0]\nPAPERWIDTH=8.5\nPAPERHEIGHT=11,25\n"));
  {
    // The scope sets the comma as separator and puts the old one back when the block ends.
    const DecimalSeparatorScope comma(',');
    Open("dot.qnf");
  }
  EXPECT_EQ(f.Program().ReportStyle.PaperWidth, 8.5);
  EXPECT_EQ(f.Program().ReportStyle.PaperHeight, 11.25);
  Open("dot.qnf");
  EXPECT_EQ(f.Program().ReportStyle.PaperWidth, 8.5);
  EXPECT_EQ(f.Program().ReportStyle.PaperHeight, 11.25);
  EXPECT_TRUE(Errors().empty());
  // A comma alone reads as the separator.
  EXPECT_EQ(f.StrToFloatAnySep("8,5"), 8.5);
  // A string holding both separators cannot be read and throws EConvertError.
  EXPECT_THROW(f.StrToFloatAnySep("1,234.5"), platform::EConvertError);
}

TEST_F(FileCommands, ABrokenTemplateLeavesAnEmptyUnnamedDesign) {
  TForm1& f = form();
  Fixed(f.REPORT, 0, 0);
  SaveAs("good.qnf");
  // The report style before opening, to compare with the one left after the failed open.
  const designer::TReportStyle before = f.Program().ReportStyle;
  Write("broken.qnf", Crlf("[RR0]\nREPORTWIDTH=7\nREPORTHEIGHT=wide\n[STYLES]\nRS0=LABELSTYLE\n"
                           "[RS0]\nSTYLENAME=Other\n[REPORT]\nRC1=FIXEDREGION\n[RC1]\nNAME=Body\nPARENT=REPORT\n"));
  Open("broken.qnf");
  // Exactly one error is raised, the conversion message for the bad value.
  EXPECT_EQ(Errors(), std::vector<std::string>{"'wide' is not a valid floating point value"});
  EXPECT_EQ(f.REPORT->ControlCount(), 0);
  EXPECT_EQ(f.FFileName, "");
  EXPECT_EQ(f.Caption(), "");
  EXPECT_FALSE(f.FModified);
  // The failed open leaves no ini file held, one default style and the earlier report style, with
  // REPORTWIDTH=7 dropped.
  EXPECT_EQ(f.FIniFile, nullptr);
  EXPECT_EQ(f.FStyleCount, 1);
  EXPECT_EQ(f.Program().StyleList[0]->Name, "DEFAULTSTYLE");
  EXPECT_EQ(f.Program().ReportStyle, before);
  // The top of the stack is the report itself.
  EXPECT_EQ(f.Stack1->Peek(), f.REPORT);
  // Save cannot reach the template that failed, nor the one before.
  dialogs->ReplyCancel();
  f.Save1Click(nullptr);
  // Save asks for a name, so neither broken.qnf nor good.qnf can be overwritten.
  EXPECT_EQ(dialogs->Requests().back().kind, Kind::SaveFile);
}

TEST_F(FileCommands, OpenOfAMissingFileDoesNothing) {
  TForm1& f = form();
  Fixed(f.REPORT, 0, 0);
  dialogs->ReplyFile(WindowsPath("none.qnf"));
  // Open of a file that does not exist changes nothing.
  f.Open1Click(nullptr);
  EXPECT_NE(Object("Region1"), nullptr);
  EXPECT_TRUE(f.FModified);
  // Not even the save question is shown, although the design was changed.
  EXPECT_TRUE(modals->Shown().empty());
}

TEST_F(FileCommands, CancelInTheSaveQuestionKeepsTheDesignWhenOpening) {
  TForm1& f = form();
  SavedAndChanged("t.qnf");
  // Button3 cancels, so Open stops before reading t.qnf.
  modals->Press("NotSavedForm", "Button3");
  dialogs->ReplyFile(WindowsPath("t.qnf"));
  f.Open1Click(nullptr);
  EXPECT_NE(Object("Region2"), nullptr);
  EXPECT_TRUE(f.FModified);
  // The styles and their menu stay as they were.
  EXPECT_EQ(f.FStyleCount, 1);
  EXPECT_EQ(f.SelectStyle1->Count(), 1);
}

TEST_F(FileCommands, ExitClosesTheWindowAfterTheQuestion) {
  TForm1& f = form();
  Fixed(f.REPORT, 0, 0);
  modals->Press("NotSavedForm", "Button3");
  f.Exit1Click(nullptr);
  // Exit shows the save question and nothing else; with Cancel the design stays.
  EXPECT_EQ(modals->Shown(), std::vector<std::string>{"NotSavedForm"});
  EXPECT_NE(Object("Region1"), nullptr);
}

}  // namespace
}  // namespace tessel_test
