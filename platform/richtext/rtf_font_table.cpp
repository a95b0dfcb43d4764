#include "platform/richtext/rtf_font_table.h"

namespace platform {
namespace {

// Word names the script of older fonts after the face ("Arial Cyr", "Times
// New Roman CE"), and Windows maps those names back to the face itself;
// elsewhere no font has them, and the text would fall back to another face
// with other widths.
QString FaceWithoutScriptName(const QString& face) {
  static const char* const kScriptNames[] = {" CYR", " CE", " Greek", " Tur", " Baltic", " (Hebrew)", " (Arabic)",
                                             " (Vietnamese)"};
  for (const char* script : kScriptNames) {
    const QString suffix = QString::fromLatin1(script);
    if (face.size() > suffix.size() && face.endsWith(suffix, Qt::CaseInsensitive)) {
      return face.left(face.size() - suffix.size());
    }
  }
  return face;
}

}  // namespace

void RtfFontTable::BeginEntry(int32_t number) {
  EndEntry();
  entryOpen_ = true;
  number_ = number;
}

void RtfFontTable::SetCharset(int32_t charset) {
  if (entryOpen_) entry_.charset = charset;
}

void RtfFontTable::SetCodePage(int32_t codePage) {
  if (entryOpen_) entry_.codePage = codePage;
}

void RtfFontTable::AppendToName(char32_t codePoint) {
  if (!entryOpen_ || codePoint < 0x20 || codePoint > 0xFFFF) return;
  entry_.face.append(QChar(static_cast<char16_t>(codePoint)));
}

void RtfFontTable::EndEntry() {
  if (entryOpen_) {
    entry_.face = FaceWithoutScriptName(entry_.face.trimmed());
    if (!entry_.face.isEmpty()) fonts_.insert_or_assign(number_, entry_);
  }
  entryOpen_ = false;
  entry_ = RtfFont{};
}

const RtfFont* RtfFontTable::Find(int32_t number) const {
  const auto it = fonts_.find(number);
  return it == fonts_.end() ? nullptr : &it->second;
}

}  // namespace platform
