/*
 * Chooses a text file's encoding and decodes its bytes to a QString. A byte order mark decides
 * first. Without one, non-ASCII bytes that are well-formed UTF-8 count as UTF-8, and everything
 * else counts as Windows-1252. DecodeTextFile strips the mark and uses a Qt decoder, except for
 * Windows-1252, which goes through the project's own table in WindowsCodePageDecoder.
 */
#include "platform/text/text_file_encoding.h"

#include <QStringDecoder>

#include "platform/text/win1252.h"
#include "platform/text/windows_code_page.h"

namespace platform {
namespace {

constexpr std::string_view kUtf8Mark = "\xEF\xBB\xBF";
constexpr std::string_view kUtf16LittleMark = "\xFF\xFE";
constexpr std::string_view kUtf16BigMark = "\xFE\xFF";

bool IsAscii(std::string_view bytes) {
  for (const char byte : bytes) {
    if (static_cast<unsigned char>(byte) >= 0x80) return false;
  }
  return true;
}

QString Decode(QStringDecoder::Encoding encoding, std::string_view bytes) {
  // Stateless means each call starts fresh, with no bytes carried over from an earlier call.
  QStringDecoder decoder(encoding, QStringDecoder::Flag::Stateless);
  return decoder.decode(QByteArrayView(bytes.data(), static_cast<qsizetype>(bytes.size())));
}

}  // namespace

TextFileEncoding DetectTextFileEncoding(std::string_view bytes) {
  if (bytes.starts_with(kUtf8Mark)) return TextFileEncoding::Utf8WithMark;
  if (bytes.starts_with(kUtf16LittleMark)) return TextFileEncoding::Utf16LittleEndian;
  if (bytes.starts_with(kUtf16BigMark)) return TextFileEncoding::Utf16BigEndian;
  // "caf\xC3\xA9" is UTF-8, while "caf\xE9" is not well-formed UTF-8 and stays Windows-1252. Pure
  // ASCII also falls to Windows-1252.
  if (!IsAscii(bytes) && IsWellFormedUtf8(bytes)) return TextFileEncoding::Utf8;
  return TextFileEncoding::Windows1252;
}

QString DecodeTextFile(std::string_view bytes) {
  switch (DetectTextFileEncoding(bytes)) {
    case TextFileEncoding::Utf8WithMark:
      return Decode(QStringDecoder::Utf8, bytes.substr(kUtf8Mark.size()));
    case TextFileEncoding::Utf8:
      return Decode(QStringDecoder::Utf8, bytes);
    case TextFileEncoding::Utf16LittleEndian:
      bytes.remove_prefix(kUtf16LittleMark.size());
      // The mask drops an odd last byte: 5 bytes after the mark decode as 4.
      return Decode(QStringDecoder::Utf16LE, bytes.substr(0, bytes.size() & ~size_t{1}));
    case TextFileEncoding::Utf16BigEndian:
      bytes.remove_prefix(kUtf16BigMark.size());
      return Decode(QStringDecoder::Utf16BE, bytes.substr(0, bytes.size() & ~size_t{1}));
    case TextFileEncoding::Windows1252:
      break;
  }
  // This decoder skips NUL bytes, so they never reach the text.
  WindowsCodePageDecoder decoder;
  return decoder.Decode(kWindows1252, bytes);
}

}  // namespace platform
