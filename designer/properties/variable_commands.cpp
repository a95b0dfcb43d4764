// The variable popup: master flag, highlight rule and value, and the
// variable's information. Its name and caps commands are the rename and
// label commands.
#include <array>

#include "designer/dialogs/variable_info.h"
#include "designer/main_window/form1.h"
#include "designer/objects/labels.h"
#include "designer/properties/current_object.h"
#include "designer/properties/highlight_value_check.h"
#include "designer/template_io/stored_value_limit.h"
#include "platform/dialogs/dialog_service.h"

namespace designer {
namespace {

// The rules of the Highlight When items, by their place in the submenu.
constexpr std::array<hlType, 8> kRuleOfItem = {hlType::lessThan,          hlType::greaterThan,
                                               hlType::equals,            hlType::notEqual,
                                               hlType::greaterThanEquals, hlType::lessThanEquals,
                                               hlType::masterHighlighted, hlType::none};

}  // namespace

// A click toggles the flag. A master loses it, with a message. Otherwise every variable sharing
// this variable's parent is cleared before this one is set. For example, if VAR1 is the master and
// the author clicks VAR2, VAR1 is cleared and VAR2 becomes the master.
void TForm1::SettoMaster1Click(TObject*) {
  TVariableLabel* variable = CurrentObjectAs<TVariableLabel>(program_);
  if (!variable) return;
  if (variable->MasterVariable == 1) {
    platform::ShowMessage(variable->Name() + " will no longer be the master variable.");
    variable->MasterVariable = 0;
    return;
  }
  // One master per container; variables of nested regions have their own.
  if (TWinControl* container = variable->Parent()) {
    for (int i = 0; i < container->ControlCount(); ++i)
      if (auto* sibling = dynamic_cast<TVariableLabel*>(container->Controls(i))) sibling->MasterVariable = 0;
  }
  // A variable with no parent is set without clearing any other variable.
  variable->MasterVariable = 1;
  platform::ShowMessage(variable->Name() + " will now be the master variable.");
}

void TForm1::EditHighlightValue1Click(TObject*) {
  const platform::TRef<TVariableLabel> variable = CurrentObjectAs<TVariableLabel>(program_);
  if (!variable) return;
  // The input box is modal. The variable is held by reference and checked again after the box
  // closes, in case it no longer exists.
  const std::string answer = platform::InputBox("Variable", "Type Highlight Value", variable->HighlightValueText());
  if (!variable) return;
  std::optional<std::string> refusal = TooLongToStore("value", answer.size());
  // The type check runs only when the length is acceptable, so at most one refusal is shown.
  if (!refusal) refusal = HighlightValueRefusal(variable->VariableType, answer);
  if (refusal) {
    platform::ShowMessage(*refusal);
    return;
  }
  variable->SetName(variable->Caption());
  variable->HighlightValue = answer;
}

void TForm1::HLWhenClick(TObject* Sender) {
  auto* item = dynamic_cast<platform::TMenuItem*>(Sender);
  TVariableLabel* variable = CurrentObjectAs<TVariableLabel>(program_);
  if (!item || !variable) return;
  // The item's position in the submenu picks the rule: index 2 sets equals and index 7 sets none.
  // A position outside 0 to 7 leaves the rule unchanged.
  const int index = item->MenuIndex();
  if (index >= 0 && index < static_cast<int>(kRuleOfItem.size()))
    variable->HighlightWhen = kRuleOfItem[static_cast<std::size_t>(index)];
}

void TForm1::MasterisHighlighted1Click(TObject*) {
  // Sets the same rule as the seventh Highlight When item.
  if (TVariableLabel* variable = CurrentObjectAs<TVariableLabel>(program_))
    variable->HighlightWhen = hlType::masterHighlighted;
}

void TForm1::GetVariableInfoClick(TObject*) {
  TVariableLabel* variable = CurrentObjectAs<TVariableLabel>(program_);
  if (!variable) return;
  TVariableInfo& info = *program_.VariableInfo;
  // The shared information dialog shows the caption as the variable's name. Any nonzero master
  // flag shows as YES.
  info.VariableName->SetCaption(variable->Caption());
  info.MainStyle->SetCaption(variable->StyleName);
  info.HighlightStyle->SetCaption(variable->HighlightStyle);
  info.VariableType->SetCaption(variable->VariableTypeName());
  info.hlWhen->SetCaption(variable->HighlightWhenName());
  info.hlValue->SetCaption(variable->HighlightValueText());
  info.mvValue->SetCaption(variable->MasterVariable != 0 ? "YES" : "NO");
  info.ShowModal();
}

}  // namespace designer
