#pragma once
// The bytes of a script file as the engine takes its text: Windows-1252.
// Editors on Linux save UTF-8, some with a byte-order mark; Windows editors
// save Windows-1252. A mark, or text that is valid UTF-8 and holds letters of
// more than one byte, says UTF-8; anything else is Windows-1252 as it stands.
#include <string>
#include <string_view>

namespace host {

// Throws ScriptError naming the line of a letter Windows-1252 cannot hold,
// or of bytes that are no UTF-8 in a file marked as UTF-8; and for UTF-16,
// which it does not read.
std::string ScriptTextInEngineCodePage(std::string_view bytes);

}  // namespace host
