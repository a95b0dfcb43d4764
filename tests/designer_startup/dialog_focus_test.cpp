// Dialogs made once and shown again: each showing opens ready for the
// keyboard, whatever the author pressed to close the last one.
#include <QApplication>
#include <QWidget>

#include "designer/dialogs/paragraph_form.h"
#include "designer/main_window/not_saved_form.h"
#include "designer/objects/rich_text_region.h"
#include "designer/styles/style_form.h"
#include "tests/designer_support/designer_fixture.h"

namespace tessel_test {
namespace {

using designer::TForm1;

struct ReusedDialog {
  const char* form;
  // Opens the dialog once through the command a menu calls.
  void (*open)(TForm1& form);
  // The control the dialog must open on, and the buttons the author
  // presses on the showings, each taking the focus as a click takes it.
  platform::TControl* (*ready)(platform::TForm& dialog);
  std::vector<platform::TControl* (*)(platform::TForm& dialog)> pressed;
};

TEST_F(DesignerTest, ReusedDialogsOpenOnTheirFirstControlEveryTime) {
  const std::vector<ReusedDialog> dialogsShown = {
      {"ParagraphForm", [](TForm1& f) { f.Direct1Click(nullptr); },
       [](platform::TForm& d) -> platform::TControl* { return static_cast<designer::TParagraphForm&>(d).Memo; },
       {[](platform::TForm& d) -> platform::TControl* { return static_cast<designer::TParagraphForm&>(d).BitBtn1; },
        [](platform::TForm& d) -> platform::TControl* { return static_cast<designer::TParagraphForm&>(d).BitBtn2; }}},
      {"StyleForm", [](TForm1& f) { f.Text2Click(nullptr); },
       [](platform::TForm& d) -> platform::TControl* { return static_cast<designer::TStyleForm&>(d).Edit1; },
       {[](platform::TForm& d) -> platform::TControl* { return static_cast<designer::TStyleForm&>(d).BitBtn2; },
        [](platform::TForm& d) -> platform::TControl* { return static_cast<designer::TStyleForm&>(d).BitBtn2; }}},
      {"NotSavedForm",
       [](TForm1& f) {
         f.FModified = true;
         f.Blank1Click(nullptr);
       },
       [](platform::TForm& d) -> platform::TControl* { return static_cast<designer::TNotSavedForm&>(d).Button1; },
       {[](platform::TForm& d) -> platform::TControl* { return static_cast<designer::TNotSavedForm&>(d).Button3; },
        [](platform::TForm& d) -> platform::TControl* { return static_cast<designer::TNotSavedForm&>(d).Button3; },
        [](platform::TForm& d) -> platform::TControl* { return static_cast<designer::TNotSavedForm&>(d).Button2; }}},
  };
  Activate();
  form().SetMode(designer::kModeFixed);
  platform::TControl* region = form().PlaceObject(form().REPORT);
  form().SetMode(designer::kModeRichText);
  program().CurrentObject = form().PlaceObject(region);
  ASSERT_NE(program().CurrentObject.Get(), nullptr);
  for (const ReusedDialog& shown : dialogsShown) {
    for (std::size_t showing = 0; showing < shown.pressed.size(); ++showing) {
      SCOPED_TRACE(std::string(shown.form) + " showing " + std::to_string(showing + 1));
      modals->On(shown.form, [&](platform::TForm& dialog) {
        EXPECT_EQ(dialog.Widget()->window()->focusWidget(), shown.ready(dialog)->Widget());
        platform::TControl* button = shown.pressed[showing](dialog);
        button->Widget()->setFocus(Qt::MouseFocusReason);
        button->Click();
      });
      // The last answer, No, lets New go on to its page layout.
      if (showing == 2) modals->Press("ReportStyleForm", "BitBtn1");
      shown.open(form());
    }
  }
  EXPECT_TRUE(modals->AllUsed());
  // The save question's buttons answer to Alt and their letter, as the
  // platform's own question boxes do.
  EXPECT_EQ(program().NotSavedForm->Button1->Caption(), "&Yes");
  EXPECT_EQ(program().NotSavedForm->Button2->Caption(), "&No");
}

}  // namespace
}  // namespace tessel_test
