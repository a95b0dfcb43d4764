#pragma once
// Templates are read through the private-profile buffer of 1024 bytes, by
// the engine and by the designer alike: a value longer than 1023 characters
// comes back cut, and a name so cut no longer names its own section, which
// loses everything the object holds. What the author types is held to that
// length at entry, so that every value the designer writes reads back whole.
#include <cstddef>
#include <optional>
#include <string>

namespace designer {

inline constexpr std::size_t kLongestStoredValue = 1023;

// The message that refuses a name or text ("name", "text") of this length;
// nothing when the template holds it whole.
std::optional<std::string> TooLongToStore(const std::string& what, std::size_t length);

}  // namespace designer
