#include "host/script_text.h"

#include <algorithm>
#include <cstdio>
#include <optional>

#include "host/script_error.h"
#include "platform/text/text_file_encoding.h"
#include "platform/text/win1252.h"

namespace host {
namespace {

constexpr std::string_view kUtf8Mark = "\xEF\xBB\xBF";

// Length of the well-formed UTF-8 sequence at pos (overlong forms,
// surrogates and code points past U+10FFFF are not), or 0.
std::size_t SequenceLength(std::string_view text, std::size_t pos) {
  const auto lead = static_cast<unsigned char>(text[pos]);
  if (lead < 0x80) return 1;
  std::size_t length = 0;
  char32_t lowest = 0;
  if (lead >= 0xC2 && lead <= 0xDF) {
    length = 2, lowest = 0x80;
  } else if (lead >= 0xE0 && lead <= 0xEF) {
    length = 3, lowest = 0x800;
  } else if (lead >= 0xF0 && lead <= 0xF4) {
    length = 4, lowest = 0x10000;
  } else {
    return 0;
  }
  if (pos + length > text.size()) return 0;
  char32_t cp = lead & (0x7F >> length);
  for (std::size_t i = 1; i < length; ++i) {
    const auto next = static_cast<unsigned char>(text[pos + i]);
    if ((next & 0xC0) != 0x80) return 0;
    cp = (cp << 6) | (next & 0x3F);
  }
  if (cp < lowest || cp > 0x10FFFF || (cp >= 0xD800 && cp <= 0xDFFF)) return 0;
  return length;
}

bool IsUtf8(std::string_view text) {
  for (std::size_t pos = 0; pos < text.size();) {
    const std::size_t length = SequenceLength(text, pos);
    if (length == 0) return false;
    pos += length;
  }
  return true;
}

// The first letter of valid UTF-8 text that Windows-1252 cannot hold.
std::string FirstUnheldLetter(std::string_view utf8) {
  for (std::size_t pos = 0; pos < utf8.size();) {
    const std::size_t length = SequenceLength(utf8, pos);
    const std::string_view letter = utf8.substr(pos, length);
    if (!platform::Utf8ToWin1252Exactly(letter)) return std::string(letter);
    pos += length;
  }
  return {};
}

// A letter that shows nothing, such as a second byte-order mark, is named by
// its code point: quoted, it would read as "".
std::string LetterName(std::string_view letter) {
  char32_t cp = static_cast<unsigned char>(letter[0]) & (0x7F >> letter.size());
  for (const char next : letter.substr(1)) cp = (cp << 6) | (next & 0x3F);
  const bool invisible = (cp >= 0x80 && cp <= 0x9F) || (cp >= 0x2000 && cp <= 0x200F) ||
                         (cp >= 0x2028 && cp <= 0x202F) || (cp >= 0x205F && cp <= 0x206F) || cp == 0x3000 ||
                         cp == 0xFEFF;
  if (!invisible) return "\"" + std::string(letter) + "\"";
  char name[32];
  std::snprintf(name, sizeof name, "the invisible letter U+%04X", static_cast<unsigned>(cp));
  return name;
}

// Windows editors save "Unicode" as UTF-16, where every ASCII letter comes
// with a NUL byte; a script in a byte encoding holds none, so a first line of
// which a third or more is NUL is UTF-16 even without its byte-order mark.
void RefuseUtf16(std::string_view bytes) {
  const std::string remedy = ", which zbx_host does not read: save it as UTF-8 or Windows-1252";
  if (bytes.starts_with("\xFF\xFE") || bytes.starts_with("\xFE\xFF")) {
    throw ScriptError(1, "the script is UTF-16" + remedy);
  }
  const std::string_view first = bytes.substr(0, bytes.find('\n'));
  const auto nuls = static_cast<std::size_t>(std::count(first.begin(), first.end(), '\0'));
  if (!first.empty() && 3 * nuls >= first.size()) {
    throw ScriptError(1, "the script seems to be UTF-16 (its first line is full of NUL bytes)" + remedy);
  }
}

// Where the line's "--" comment starts, outside a string literal; the
// line's length when it has none.
std::size_t CommentStart(std::string_view line) {
  bool inString = false;
  for (std::size_t pos = 0; pos < line.size(); ++pos) {
    if (line[pos] == '"') inString = !inString;
    if (!inString && line.substr(pos, 2) == "--") return pos;
  }
  return line.size();
}

// The line in Windows-1252. A comment never reaches the engine, so its
// letters may be any: those the code page lacks become "?".
std::string LineInEngineCodePage(std::string_view line, int lineNumber) {
  if (std::optional<std::string> converted = platform::Utf8ToWin1252Exactly(line)) return *converted;
  if (!IsUtf8(line)) throw ScriptError(lineNumber, "the script is marked as UTF-8, but this line is no UTF-8");
  const std::string_view code = line.substr(0, CommentStart(line));
  const std::optional<std::string> converted = platform::Utf8ToWin1252Exactly(code);
  if (!converted) {
    throw ScriptError(lineNumber, LetterName(FirstUnheldLetter(code)) +
                                      " cannot be sent to the engine, whose text is Windows-1252");
  }
  return *converted + platform::Utf8ToWin1252(line.substr(code.size()));
}

}  // namespace

std::string ScriptTextInEngineCodePage(std::string_view bytes) {
  RefuseUtf16(bytes);
  const platform::TextFileEncoding encoding = platform::DetectTextFileEncoding(bytes);
  if (encoding == platform::TextFileEncoding::Windows1252) return std::string(bytes);
  if (encoding == platform::TextFileEncoding::Utf8WithMark) bytes.remove_prefix(kUtf8Mark.size());
  std::string text;
  text.reserve(bytes.size());
  int lineNumber = 1;
  for (std::size_t start = 0; start <= bytes.size(); ++lineNumber) {
    std::size_t end = bytes.find('\n', start);
    if (end == std::string_view::npos) end = bytes.size();
    const std::string_view line = bytes.substr(start, end - start);
    text += LineInEngineCodePage(line, lineNumber);
    if (end < bytes.size()) text += '\n';
    start = end + 1;
  }
  return text;
}

}  // namespace host
