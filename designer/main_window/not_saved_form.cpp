/*
 * Builds the Confirm dialog without a form resource: a question label above a row of three
 * buttons, Yes, No and Cancel, each of which closes the dialog with its own modal result. The
 * dialog's owner is the program's forms container, and it opens centred on the screen.
 */
#include "designer/main_window/not_saved_form.h"

namespace designer {
namespace {

// Every button is 75 by 25 pixels at top 64; only the left edge differs, so the lefts 32, 122 and
// 212 leave 15-pixel gaps between them.
platform::TButton* MakeButton(platform::TForm& form, const char* name, const char* caption, int left,
                              platform::TModalResult result) {
  auto* button = new platform::TButton(&form);
  button->SetName(name);
  button->SetParent(&form);
  button->SetCaption(caption);
  button->SetModalResult(result);
  button->SetBounds(left, 64, 75, 25);
  return button;
}

}  // namespace

TNotSavedForm::TNotSavedForm(DesignerProgram& program) : platform::TForm(&program.Forms()) {
  SetName("NotSavedForm");
  SetCaption("Confirm");
  SetBounds(0, 0, 321, 133);
  SetPosition(platform::TPosition::poScreenCenter);
  Label1 = new platform::TLabel(this);
  Label1->SetName("Label1");
  Label1->SetParent(this);
  Label1->SetBounds(16, 20, 280, 17);
  // Mnemonics as on the platform's own question boxes: Alt+Y, Alt+N.
  Button1 = MakeButton(*this, "Button1", "&Yes", 32, platform::mrYes);
  Button2 = MakeButton(*this, "Button2", "&No", 122, platform::mrNo);
  Button3 = MakeButton(*this, "Button3", "Cancel", 212, platform::mrCancel);
  // Enter answers Yes and Escape answers Cancel.
  Button1->SetDefault(true);
  Button3->SetCancel(true);
}

}  // namespace designer
