#pragma once
// A template holds Windows-1252 text, which the engine prints; a letter
// typed outside it would be stored, shown and printed as "?". The author is
// told which letters they are before the text is taken.
#include <optional>
#include <string>

namespace designer {

// The message naming each letter of the UTF-8 text that a template cannot
// hold, once, in the order typed; nothing when it holds them all.
std::optional<std::string> LettersRefusal(const std::string& typed);

}  // namespace designer
