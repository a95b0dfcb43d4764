#include "designer/template_io/stored_letters.h"

#include <set>

#include "platform/text/win1252.h"

namespace designer {
namespace {

// The length of the UTF-8 sequence that begins with this byte; a stray
// byte counts as one.
std::size_t SequenceLength(unsigned char lead) {
  if (lead >= 0xF0) return 4;
  if (lead >= 0xE0) return 3;
  if (lead >= 0xC0) return 2;
  return 1;
}

}  // namespace

std::optional<std::string> LettersRefusal(const std::string& typed) {
  std::string letters;
  std::set<std::string> named;
  for (std::size_t at = 0; at < typed.size();) {
    const std::string letter = typed.substr(at, SequenceLength(static_cast<unsigned char>(typed[at])));
    at += letter.size();
    if (platform::Utf8ToWin1252Exactly(letter) || !named.insert(letter).second) continue;
    letters += (letters.empty() ? "" : " ") + letter;
  }
  if (letters.empty()) return std::nullopt;
  return "A template cannot hold these letters: " + letters +
         ". It holds Western European letters only; type the text without them.";
}

}  // namespace designer
