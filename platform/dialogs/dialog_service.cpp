/*
 * Implements the message and question boxes on one path: each entry point fills a DialogRequest.
 * The request is answered by the installed DialogHandler when one is set, else by a Qt dialog when
 * a display exists, else headlessly. The handler lives in a function-local static that
 * AskDialogHandler also consults. ScopedDialogHandler swaps a handler in and restores the previous
 * one when destroyed. Windows-1252 text is converted for Qt unless the request marks it as UTF-8.
 */
#include "platform/dialogs/dialog_service.h"

#include "platform/dialogs/dialog_handler_access.h"

#include <QInputDialog>
#include <QMessageBox>

#include <cstdio>

#include "platform/controls/application.h"
#include "platform/system/qt_application.h"
#include "platform/text/win1252.h"

namespace platform {
namespace {

DialogHandler& CurrentHandler() {
  static DialogHandler handler;
  return handler;
}

QString ToQString(const std::string& ansi) { return QString::fromStdString(Win1252ToUtf8(ansi)); }

std::string CaptionOf(TMsgDlgType type) {
  switch (type) {
    case TMsgDlgType::mtWarning: return "Warning";
    case TMsgDlgType::mtError: return "Error";
    case TMsgDlgType::mtInformation: return "Information";
    case TMsgDlgType::mtConfirmation: return "Confirm";
    default: return Application().Title;
  }
}

// Headless output is one line per message, caption first; carriage returns and newlines become
// spaces so a multi-line message stays on one line. Only the text may already be UTF-8; the
// caption is always converted.
void WriteToStandardError(const std::string& caption, const std::string& text, bool unicodeText) {
  const std::string shownText = unicodeText ? text : Win1252ToUtf8(text);
  std::string line = caption.empty() ? shownText : Win1252ToUtf8(caption) + ": " + shownText;
  for (char& c : line)
    if (c == '\r' || c == '\n') c = ' ';
  std::fprintf(stderr, "%s\n", line.c_str());
  std::fflush(stderr);
}

// What a box answers when nobody is there to press a button: the choice
// that changes least.
TModalResult HeadlessAnswer(TMsgDlgButtons buttons) {
  // Example: mbYesNo gives mrNo, mbYesNoCancel gives mrCancel, and mbYes alone falls through to
  // mrCancel.
  if (buttons & mbCancel) return mrCancel;
  if (buttons & mbNo) return mrNo;
  if (buttons & mbOK) return mrOk;
  return mrCancel;
}

TModalResult ShowBox(const DialogRequest& request) {
  // The handler is copied before the call, so a handler that installs another keeps running on its
  // own copy.
  if (const DialogHandler handler = CurrentHandler()) return handler(request).result;
  if (!HasDisplay() || !EnsureApplication()) {
    WriteToStandardError(request.caption, request.text, request.unicodeText);
    return HeadlessAnswer(request.buttons);
  }
  QMessageBox::Icon icon = QMessageBox::NoIcon;
  switch (request.type) {
    case TMsgDlgType::mtWarning: icon = QMessageBox::Warning; break;
    case TMsgDlgType::mtError: icon = QMessageBox::Critical; break;
    case TMsgDlgType::mtInformation: icon = QMessageBox::Information; break;
    case TMsgDlgType::mtConfirmation: icon = QMessageBox::Question; break;
    default: break;
  }
  QMessageBox box(icon, ToQString(request.caption),
                  request.unicodeText ? QString::fromStdString(request.text) : ToQString(request.text));
  struct Choice {
    TMsgDlgButtons button;
    QMessageBox::StandardButton standard;
    TModalResult result;
  };
  const Choice choices[] = {{mbYes, QMessageBox::Yes, mrYes},
                            {mbNo, QMessageBox::No, mrNo},
                            {mbOK, QMessageBox::Ok, mrOk},
                            {mbCancel, QMessageBox::Cancel, mrCancel}};
  // Each requested flag becomes a Qt standard button; exec returns the standard button pressed,
  // which maps back to a modal result.
  for (const Choice& choice : choices)
    if (request.buttons & choice.button) box.addButton(choice.standard);
  const int pressed = box.exec();
  for (const Choice& choice : choices)
    if (pressed == choice.standard) return choice.result;
  // Any other return from exec falls back to the same least-change answer used headless.
  return HeadlessAnswer(request.buttons);
}

}  // namespace

std::optional<DialogReply> AskDialogHandler(const DialogRequest& request) {
  // Lets other dialogs consult the same handler; nullopt means none is installed and the caller
  // answers by itself.
  if (const DialogHandler handler = CurrentHandler()) return handler(request);
  return std::nullopt;
}

void SetDialogHandler(DialogHandler handler) { CurrentHandler() = std::move(handler); }

// Saves the handler it replaces; nested scopes restore the right one only when destroyed in
// reverse order of creation.
ScopedDialogHandler::ScopedDialogHandler(DialogHandler handler) : previous_(CurrentHandler()) {
  CurrentHandler() = std::move(handler);
}

ScopedDialogHandler::~ScopedDialogHandler() { CurrentHandler() = std::move(previous_); }

TModalResult MessageDlg(const std::string& text, TMsgDlgType type, TMsgDlgButtons buttons) {
  DialogRequest request;
  request.kind = DialogRequest::Kind::Message;
  request.caption = CaptionOf(type);
  request.text = text;
  request.type = type;
  request.buttons = buttons;
  return ShowBox(request);
}

void ShowMessage(const std::string& text) {
  DialogRequest request;
  request.kind = DialogRequest::Kind::Message;
  request.caption = Application().Title;
  request.text = text;
  request.type = TMsgDlgType::mtCustom;
  request.buttons = mbOK;
  ShowBox(request);
}

void ShowUnicodeMessage(const std::string& text) {
  DialogRequest request;
  request.kind = DialogRequest::Kind::Message;
  request.caption = Application().Title;
  request.text = text;
  request.unicodeText = true;
  request.type = TMsgDlgType::mtCustom;
  request.buttons = mbOK;
  ShowBox(request);
}

namespace {

// A handler reply other than mrOk, a missing display or a cancelled dialog all yield defaultValue,
// so an accepted unchanged default looks the same as a cancel.
std::string AskText(const std::string& caption, const std::string& prompt, const std::string& defaultValue,
                    bool unicodeValue) {
  DialogRequest request;
  request.kind = DialogRequest::Kind::Input;
  request.caption = caption;
  request.text = prompt;
  request.value = defaultValue;
  request.unicodeValue = unicodeValue;
  request.buttons = mbOKCancel;
  if (const DialogHandler handler = CurrentHandler()) {
    const DialogReply reply = handler(request);
    return reply.result == mrOk ? reply.value : defaultValue;
  }
  if (!HasDisplay() || !EnsureApplication()) return defaultValue;
  bool accepted = false;
  const QString answer = QInputDialog::getText(
      nullptr, ToQString(caption), ToQString(prompt), QLineEdit::Normal,
      unicodeValue ? QString::fromStdString(defaultValue) : ToQString(defaultValue), &accepted);
  if (!accepted) return defaultValue;
  // Converted back to Windows-1252 unless the caller asked for UTF-8.
  return unicodeValue ? answer.toStdString() : Utf8ToWin1252(answer.toStdString());
}

}  // namespace

std::string InputBox(const std::string& caption, const std::string& prompt, const std::string& defaultValue) {
  return AskText(caption, prompt, defaultValue, false);
}

std::string UnicodeInputBox(const std::string& caption, const std::string& prompt, const std::string& defaultValue) {
  return AskText(caption, prompt, defaultValue, true);
}

}  // namespace platform
