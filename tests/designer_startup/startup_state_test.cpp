// The designer as it stands after start-up, before and after its first
// activation.
#include <QApplication>
#include <QGuiApplication>
#include <QScreen>
#include <QWidget>

#include <functional>

#include "designer/dialogs/paragraph_form.h"
#include "designer/main_window/not_saved_form.h"
#include "designer/main_window/splash.h"
#include "designer/objects/regions.h"
#include "designer/styles/style_form.h"
#include "tests/designer_support/designer_fixture.h"

namespace tessel_test {
namespace {

using StartupTest = DesignerTest;

// Before Activate runs, the report is 800 by 1000 inside an 850 by 1100 scroll box at 25,50, which
// leaves 25 free on each side across and 50 above and below.
TEST_F(StartupTest, PageBeforeActivation) {
  designer::TForm1& f = form();
  EXPECT_EQ(f.Caption(), "");
  EXPECT_EQ(f.FFileName, "");
  EXPECT_FALSE(f.FModified);
  EXPECT_EQ(f.FScale, 100);
  EXPECT_EQ(f.ScrollBox2->Width(), 850);
  EXPECT_EQ(f.ScrollBox2->Height(), 1100);
  EXPECT_EQ(f.REPORT->Width(), 800);
  EXPECT_EQ(f.REPORT->Height(), 1000);
  EXPECT_EQ(f.REPORT->Left(), 25);
  EXPECT_EQ(f.REPORT->Top(), 50);
  EXPECT_EQ(f.REPORT->Color(), platform::clSilver);
  EXPECT_EQ(f.zoomLabel->Caption(), "100");
  EXPECT_EQ(f.FStyleCount, 1);
  // The program's ZoomLevel is checked apart from the form's FScale; the two start at different
  // values, 0 and 100.
  EXPECT_EQ(program().ZoomLevel, 0);
}

TEST_F(StartupTest, EveryStyleSubmenuHoldsTheDefaultStyle) {
  designer::TForm1& f = form();
  // The loop covers six submenus of the main form and the paragraph dialog's own selector;
  // ASSERT_EQ ends the test before Items(0) is read from a menu of the wrong size.
  for (platform::TMenuItem* submenu : {f.SelectStyle1, f.ModifyStyle1, f.DeleteStyle1, f.VarMainStyle, f.VarHLStyle,
                                       f.MakeStyleGlobal1, program().ParagraphForm->SelectStyle1}) {
    ASSERT_EQ(submenu->Count(), 1) << submenu->Name();
    EXPECT_EQ(submenu->Items(0)->Caption(), "DEFAULTSTYLE") << submenu->Name();
  }
  // Record 0 is the default style: size 8, Arial, no style bits, alignment NONE.
  const designer::TStyleRecord& style = *program().StyleList.at(0);
  EXPECT_EQ(style, (designer::TStyleRecord{0, "DEFAULTSTYLE", 0, 8, 0, "Arial", "NONE"}));
  // The list holds 11 records from the start, while FStyleCount says only 1 is in use.
  EXPECT_EQ(program().StyleList.size(), 11u);
}

TEST_F(StartupTest, TheSplashStandsInTheMiddleOfTheScreen) {
  designer::Tsplash splash(nullptr);
  splash.Show();
  // Events are processed so that the show takes effect before the geometry is read.
  QApplication::processEvents();
  const QRect screen = QGuiApplication::primaryScreen()->availableGeometry();
  // On a 1920 by 1080 area at the origin, the expected rectangle is x = (1920 - 249) / 2 = 835 and
  // y = (1080 - 350) / 2 = 365, using integer division.
  const QRect middle(screen.x() + (screen.width() - 249) / 2, screen.y() + (screen.height() - 350) / 2, 249, 350);
  EXPECT_EQ(splash.Widget()->geometry(), middle);
  // The wrapper's own bounds are checked as well as the widget's geometry, so the two cannot
  // disagree unnoticed.
  EXPECT_EQ((QRect(splash.Left(), splash.Top(), splash.Width(), splash.Height())), middle);
}

TEST_F(StartupTest, FormsAreMadeInTheirOrder) {
  const std::vector<std::string> expected = {
      "Form1",         "StyleForm",      "NotSavedForm",    "ImageInfo",       "RegionStyleForm", "LabelInfo",
      "CodeWindow",    "AboutScreen",    "dbForm",          "ParagraphForm",   "StylePreview",    "ScratchPadForm",
      "StyleSelectForm", "ReportStyleForm", "ImgDir",       "RTFDir",          "VariableInfo"};
  std::vector<std::string> names;
  // Components are read by index, so the expected list fixes the order of all seventeen forms,
  // with Form1 first.
  for (int i = 0; i < program().Forms().ComponentCount(); ++i) names.push_back(program().Forms().Components(i)->Name());
  EXPECT_EQ(names, expected);
}

// Dialogs made once and shown again: each showing opens on the dialog's
// first control, whatever the author pressed to close the last one.
TEST_F(StartupTest, ReusedDialogsOpenOnTheirFirstControlEveryTime) {
  Activate();
  designer::TForm1& f = form();
  designer::DesignerProgram& p = program();
  f.SetMode(designer::kModeFixed);
  // A rich-text object placed inside a fixed region becomes CurrentObject, so that Direct1Click
  // below acts on it.
  platform::TControl* region = f.PlaceObject(f.REPORT);
  f.SetMode(designer::kModeRichText);
  p.CurrentObject = f.PlaceObject(region);
  // Opens the dialog, which must show with the focus on first; the author
  // presses the button, which takes the focus as a click takes it.
  const auto show = [this](platform::TForm& dialog, platform::TControl* first, platform::TControl* pressed,
                           const std::function<void()>& open) {
    // The action is queued before open() runs; it checks the focus first and only then presses,
    // which leaves the pressed button focused for the next showing to undo.
    modals->On(dialog.Name(), [first, pressed](platform::TForm& shown) {
      EXPECT_EQ(shown.Widget()->window()->focusWidget(), first->Widget()) << shown.Name();
      pressed->Widget()->setFocus(Qt::MouseFocusReason);
      pressed->Click();
    });
    open();
  };
  // The second showing follows a close by BitBtn1 and must still open on Memo.
  for (platform::TControl* pressed : {p.ParagraphForm->BitBtn1, p.ParagraphForm->BitBtn2})
    show(*p.ParagraphForm, p.ParagraphForm->Memo, pressed, [&f] { f.Direct1Click(nullptr); });
  for (int showing = 0; showing < 2; ++showing)
    show(*p.StyleForm, p.StyleForm->Edit1, p.StyleForm->BitBtn2, [&f] { f.Text2Click(nullptr); });
  designer::TNotSavedForm& question = *p.NotSavedForm;
  // Button3 is pressed twice, then Button2; only the Button2 round queues an answer for
  // ReportStyleForm, which Blank1Click then goes on to show.
  for (platform::TControl* pressed : {question.Button3, question.Button3, question.Button2}) {
    show(question, question.Button1, pressed, [&, pressed] {
      // FModified is set before each Blank1Click so that the unsaved-changes question is asked
      // every round.
      f.FModified = true;
      if (pressed == question.Button2) modals->Press("ReportStyleForm", "BitBtn1");
      f.Blank1Click(nullptr);
    });
  }
  // All seven queued showings, and the ReportStyleForm press, must have been used.
  EXPECT_TRUE(modals->AllUsed());
  // Alt and a letter answer, as on the platform's own question boxes.
  EXPECT_EQ(question.Button1->Caption() + question.Button2->Caption(), "&Yes&No");
}

}  // namespace
}  // namespace tessel_test
