#pragma once
// The faces, character sets and code pages of an RTF font table by font
// number. Entries are "\fN \fcharsetM \cpgK name;", inside a group of their
// own or not; a group's end also ends its entry.
#include <QString>
#include <cstdint>
#include <unordered_map>

#include "platform/richtext/rtf_code_page.h"

namespace platform {

struct RtfFont {
  QString face;
  int32_t charset = kCharsetNotGiven;
  int32_t codePage = kCodePageNotGiven;
};

class RtfFontTable {
 public:
  void BeginEntry(int32_t number);
  void SetCharset(int32_t charset);
  void SetCodePage(int32_t codePage);
  void AppendToName(char32_t codePoint);
  // Commits the entry begun with BeginEntry when it has a name.
  void EndEntry();

  // The entry being read, whose name is written in its code page.
  const RtfFont& Entry() const { return entry_; }
  // Null when the table has no such font.
  const RtfFont* Find(int32_t number) const;

 private:
  std::unordered_map<int32_t, RtfFont> fonts_;
  bool entryOpen_ = false;
  int32_t number_ = 0;
  RtfFont entry_;
};

}  // namespace platform
