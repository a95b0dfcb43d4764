/*
 * Builds the refusal shown when a typed name or text is longer than a template holds.
 */
#include "designer/template_io/stored_value_limit.h"

namespace designer {

std::optional<std::string> TooLongToStore(const std::string& what, std::size_t length) {
  // The limit is inclusive: exactly 1023 still passes.
  if (length <= kLongestStoredValue) return std::nullopt;
  return "The " + what + " has " + std::to_string(length) + " characters; a template holds at most " +
         std::to_string(kLongestStoredValue) + ".";
}

}  // namespace designer
