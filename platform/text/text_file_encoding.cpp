#include "platform/text/text_file_encoding.h"

#include <QStringDecoder>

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

// Well-formed UTF-8 as Unicode defines it: no overlong forms, surrogates or
// code points beyond U+10FFFF, and no sequence cut off at the end.
bool IsValidUtf8(std::string_view bytes) {
  size_t i = 0;
  while (i < bytes.size()) {
    const auto lead = static_cast<unsigned char>(bytes[i]);
    if (lead < 0x80) {
      ++i;
      continue;
    }
    int trailing = 0;
    unsigned char low = 0x80;
    unsigned char high = 0xBF;  // the range of the first trail byte
    if (lead >= 0xC2 && lead <= 0xDF) {
      trailing = 1;
    } else if (lead >= 0xE0 && lead <= 0xEF) {
      trailing = 2;
      if (lead == 0xE0) low = 0xA0;
      if (lead == 0xED) high = 0x9F;
    } else if (lead >= 0xF0 && lead <= 0xF4) {
      trailing = 3;
      if (lead == 0xF0) low = 0x90;
      if (lead == 0xF4) high = 0x8F;
    } else {
      return false;
    }
    if (bytes.size() - i <= static_cast<size_t>(trailing)) return false;
    for (int k = 1; k <= trailing; ++k) {
      const auto trail = static_cast<unsigned char>(bytes[i + static_cast<size_t>(k)]);
      if (trail < (k == 1 ? low : 0x80) || trail > (k == 1 ? high : 0xBF)) return false;
    }
    i += static_cast<size_t>(trailing) + 1;
  }
  return true;
}

QString Decode(QStringDecoder::Encoding encoding, std::string_view bytes) {
  QStringDecoder decoder(encoding, QStringDecoder::Flag::Stateless);
  return decoder.decode(QByteArrayView(bytes.data(), static_cast<qsizetype>(bytes.size())));
}

}  // namespace

TextFileEncoding DetectTextFileEncoding(std::string_view bytes) {
  if (bytes.starts_with(kUtf8Mark)) return TextFileEncoding::Utf8WithMark;
  if (bytes.starts_with(kUtf16LittleMark)) return TextFileEncoding::Utf16LittleEndian;
  if (bytes.starts_with(kUtf16BigMark)) return TextFileEncoding::Utf16BigEndian;
  if (!IsAscii(bytes) && IsValidUtf8(bytes)) return TextFileEncoding::Utf8;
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
      return Decode(QStringDecoder::Utf16LE, bytes.substr(0, bytes.size() & ~size_t{1}));
    case TextFileEncoding::Utf16BigEndian:
      bytes.remove_prefix(kUtf16BigMark.size());
      return Decode(QStringDecoder::Utf16BE, bytes.substr(0, bytes.size() & ~size_t{1}));
    case TextFileEncoding::Windows1252:
      break;
  }
  WindowsCodePageDecoder decoder;
  return decoder.Decode(kWindows1252, bytes);
}

}  // namespace platform
