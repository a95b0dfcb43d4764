#pragma once
// The characters of a plain-text file, read as the rich edit control
// recognises its encoding: a byte order mark decides (UTF-8, UTF-16 little or
// big endian); without one, bytes that are valid UTF-8 holding at least one
// multi-byte character are UTF-8, and anything else is Windows-1252, since
// that is what a file of plain ASCII or of Western letters from an old
// Windows program is.
#include <QString>
#include <string_view>

namespace platform {

enum class TextFileEncoding { Windows1252, Utf8, Utf8WithMark, Utf16LittleEndian, Utf16BigEndian };

TextFileEncoding DetectTextFileEncoding(std::string_view bytes);

// The text without its byte order mark; a UTF-16 file of an odd length loses
// its last byte, and bytes that are no character in the encoding read as
// U+FFFD.
QString DecodeTextFile(std::string_view bytes);

}  // namespace platform
