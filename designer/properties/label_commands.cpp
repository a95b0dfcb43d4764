// The text label's popup: its text, its case and its information. The
// Caps commands serve the variable's popup too, on the variable's caption.
#include "designer/dialogs/label_info.h"
#include "designer/main_window/form1.h"
#include "designer/objects/labels.h"
#include "designer/properties/current_object.h"
#include "designer/properties/text_case.h"
#include "designer/template_io/stored_letters.h"
#include "designer/template_io/stored_value_limit.h"
#include "platform/dialogs/dialog_service.h"
#include "platform/text/ansi_text.h"
#include "platform/text/win1252.h"

namespace designer {

// The caption is stored as Windows-1252 but edited as UTF-8. The letter check runs on the typed
// text, and the length check runs on the converted form, so "é" counts as one byte, not two.
void TForm1::EditText1Click(TObject*) {
  TStyledLabel* label = CurrentObjectAs<TStyledLabel>(program_);
  // Nothing happens unless the current object is a text label.
  if (!label) return;
  const std::string typed =
      platform::UnicodeInputBox("Text", "Type New Text", platform::Win1252ToUtf8(label->Caption()));
  if (const std::optional<std::string> refusal = LettersRefusal(typed)) {
    platform::ShowUnicodeMessage(*refusal);
    return;
  }
  const std::string answer = platform::Utf8ToWin1252(typed);
  if (const std::optional<std::string> refusal = TooLongToStore("text", answer.size())) {
    platform::ShowMessage(*refusal);
    return;
  }
  label->SetCaption(answer);
}

void TForm1::Uppercase1Click(TObject*) {
  // Works on the caption as stored, without the conversion that the text editor makes.
  if (auto* label = CurrentObjectAs<platform::TLabel>(program_))
    label->SetCaption(platform::UpperCase(label->Caption()));
}

void TForm1::Lowercase1Click(TObject*) {
  if (auto* label = CurrentObjectAs<platform::TLabel>(program_))
    label->SetCaption(platform::LowerCase(label->Caption()));
}

void TForm1::InitialCaps1Click(TObject*) {
  // Takes any label, so the same item serves variables as well as text labels.
  if (auto* label = CurrentObjectAs<platform::TLabel>(program_)) label->SetCaption(InitialCaps(label->Caption()));
}

void TForm1::GetInfoClick(TObject*) {
  TStyledLabel* label = CurrentObjectAs<TStyledLabel>(program_);
  if (!label) return;
  // The information dialog is shared by every label and filled afresh on each request. The caption
  // is shown as stored, not converted.
  TLabelInfo& info = *program_.LabelInfo;
  info.SetCaption("Label Information");
  info.LabelName->SetCaption(label->Name());
  info.LabelStyle->SetCaption(label->StyleName);
  info.LabelText->SetCaption(label->Caption());
  info.ShowModal();
}

}  // namespace designer
