/*
 * Wraps a Qt line edit and a Qt plain-text edit as TEdit and TMemo, converting the callers'
 * Windows-1252 strings to and from Qt's Unicode text on each get and set. TMemo enforces its
 * length limit after the fact: each text change trims any excess before the cursor. settledLength_
 * keeps the last accepted length, so text placed by SetLines may exceed the limit but not grow.
 */
#include "platform/controls/edits.h"

#include <QLineEdit>
#include <QPlainTextEdit>
#include <QSignalBlocker>
#include <QTextCursor>

#include <algorithm>
#include <limits>

#include "platform/text/win1252.h"

namespace platform {
namespace {

// Each crossing between the callers' Windows-1252 strings and Qt's text passes through UTF-8.
QString ToQString(const std::string& ansi) { return QString::fromStdString(Win1252ToUtf8(ansi)); }
std::string ToAnsi(const QString& text) { return Utf8ToWin1252(text.toStdString()); }

}  // namespace

TEdit::TEdit(TComponent* owner) : TWinControl(owner) {
  auto* edit = new QLineEdit();
  QObject::connect(edit, &QLineEdit::textChanged, [this] {
    Dispatch([&] {
      if (OnChange) OnChange(this);
    });
  });
  AttachWidget(edit);
  SetColor(clWindow);
  SetBounds(0, 0, 121, 21);
}

std::string TEdit::Text() const { return ToAnsi(static_cast<QLineEdit*>(Widget())->text()); }

std::string TEdit::UnicodeText() const { return static_cast<QLineEdit*>(Widget())->text().toStdString(); }

void TEdit::SetText(const std::string& text) { static_cast<QLineEdit*>(Widget())->setText(ToQString(text)); }

void TEdit::SetReadOnly(bool value) { static_cast<QLineEdit*>(Widget())->setReadOnly(value); }

TMemo::TMemo(TComponent* owner) : TWinControl(owner) {
  auto* memo = new QPlainTextEdit();
  QObject::connect(memo, &QPlainTextEdit::textChanged, [this, memo] {
    // characterCount includes the document's final paragraph separator, hence the minus one: an
    // empty memo gives 0.
    const int length = memo->document()->characterCount() - 1;
    // Typing past the limit is refused, as the edit control refuses it;
    // text set longer than the limit may stay so, but not grow.
    const int allowed = std::max(maxLength_, settledLength_);
    // Example: with limit 10 and settled length 10, a paste reaching 14 removes the four
    // characters before the cursor; after SetLines placed 30, typing to 31 removes one.
    if (maxLength_ > 0 && length > allowed) {
      // Blocks textChanged during the trim, so this handler is not re-entered by its own edit.
      const QSignalBlocker block(memo);
      QTextCursor cursor = memo->textCursor();
      cursor.movePosition(QTextCursor::PreviousCharacter, QTextCursor::KeepAnchor, length - allowed);
      cursor.removeSelectedText();
      memo->setTextCursor(cursor);
    }
    settledLength_ = memo->document()->characterCount() - 1;
  });
  AttachWidget(memo);
  SetColor(clWindow);
  SetBounds(0, 0, 185, 89);
}

std::vector<std::string> TMemo::Lines() const {
  std::vector<std::string> lines;
  const QString text = static_cast<QPlainTextEdit*>(Widget())->toPlainText();
  // An empty memo gives no lines rather than one empty line.
  if (text.isEmpty()) return lines;
  for (const QString& line : text.split(QChar('\n'))) lines.push_back(ToAnsi(line));
  return lines;
}

void TMemo::SetLines(const std::vector<std::string>& lines) {
  QStringList list;
  for (const std::string& line : lines) list.push_back(ToQString(line));
  // Text set is no typing: it passes whole, whatever the limit.
  auto* memo = static_cast<QPlainTextEdit*>(Widget());
  // Raised to the maximum while setPlainText fires the handler, so allowed cannot trim anything,
  // then lowered to the real length.
  settledLength_ = std::numeric_limits<int>::max();
  memo->setPlainText(list.join(QChar('\n')));
  settledLength_ = memo->document()->characterCount() - 1;
}

std::string TMemo::Text() const { return ToAnsi(static_cast<QPlainTextEdit*>(Widget())->toPlainText()); }

std::string TMemo::UnicodeText() const { return static_cast<QPlainTextEdit*>(Widget())->toPlainText().toStdString(); }

void TMemo::SetWordWrap(bool value) {
  static_cast<QPlainTextEdit*>(Widget())->setLineWrapMode(value ? QPlainTextEdit::WidgetWidth
                                                                : QPlainTextEdit::NoWrap);
}

void TMemo::SetMaxLength(int length) { maxLength_ = length; }

void TMemo::SetBorder(bool value) {
  static_cast<QPlainTextEdit*>(Widget())->setFrameShape(value ? QFrame::StyledPanel : QFrame::NoFrame);
}

}  // namespace platform
