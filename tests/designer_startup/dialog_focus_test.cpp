// Dialogs made once and shown again: each showing opens on the dialog's
// first control, whatever the author pressed to close the last one.
#include <QWidget>

#include <functional>

#include "designer/dialogs/paragraph_form.h"
#include "designer/main_window/not_saved_form.h"
#include "designer/styles/style_form.h"
#include "tests/designer_support/designer_fixture.h"

namespace tessel_test {
namespace {

TEST_F(DesignerTest, ReusedDialogsOpenOnTheirFirstControlEveryTime) {
  Activate();
  designer::TForm1& f = form();
  designer::DesignerProgram& p = program();
  f.SetMode(designer::kModeFixed);
  platform::TControl* region = f.PlaceObject(f.REPORT);
  f.SetMode(designer::kModeRichText);
  p.CurrentObject = f.PlaceObject(region);
  // Opens the dialog, which must show with the focus on first; the author
  // presses the button, which takes the focus as a click takes it.
  const auto show = [this](platform::TForm& dialog, platform::TControl* first, platform::TControl* pressed,
                           const std::function<void()>& open) {
    modals->On(dialog.Name(), [first, pressed](platform::TForm& shown) {
      EXPECT_EQ(shown.Widget()->window()->focusWidget(), first->Widget()) << shown.Name();
      pressed->Widget()->setFocus(Qt::MouseFocusReason);
      pressed->Click();
    });
    open();
  };
  for (platform::TControl* pressed : {p.ParagraphForm->BitBtn1, p.ParagraphForm->BitBtn2})
    show(*p.ParagraphForm, p.ParagraphForm->Memo, pressed, [&f] { f.Direct1Click(nullptr); });
  for (int showing = 0; showing < 2; ++showing)
    show(*p.StyleForm, p.StyleForm->Edit1, p.StyleForm->BitBtn2, [&f] { f.Text2Click(nullptr); });
  designer::TNotSavedForm& question = *p.NotSavedForm;
  for (platform::TControl* pressed : {question.Button3, question.Button3, question.Button2}) {
    show(question, question.Button1, pressed, [&, pressed] {
      f.FModified = true;
      if (pressed == question.Button2) modals->Press("ReportStyleForm", "BitBtn1");
      f.Blank1Click(nullptr);
    });
  }
  EXPECT_TRUE(modals->AllUsed());
  // Alt and a letter answer, as on the platform's own question boxes.
  EXPECT_EQ(question.Button1->Caption() + question.Button2->Caption(), "&Yes&No");
}

}  // namespace
}  // namespace tessel_test
