/*
 * Turns a chosen system path into the text a template stores, or tells the author why it cannot be
 * stored and returns nothing.
 */
#include "designer/template_io/stored_path.h"

#include "designer/template_io/stored_value_limit.h"
#include "platform/dialogs/dialog_service.h"
#include "platform/system/file_paths.h"

namespace designer {

std::optional<std::string> PathToStore(const std::string& systemPath) {
  std::optional<std::string> stored = platform::WindowsTextOf(systemPath);
  // The limit is checked on the converted text, which is what the template holds, not on the
  // system path; a path that cannot be converted skips this and gets the next message.
  if (stored && stored->size() > kLongestStoredValue) {
    platform::ShowUnicodeMessage("\"" + systemPath + "\" cannot be stored in the template: a template holds at most " +
                                 std::to_string(kLongestStoredValue) + " characters of a path.");
    return std::nullopt;
  }
  // Nothing converted: the message names the path in native form, and the empty result tells the
  // caller to keep nothing.
  if (!stored) {
    platform::ShowUnicodeMessage("\"" + platform::NativeOfSystemPath(systemPath) +
                                 "\" cannot be stored in the template: a template holds paths in Western European "
                                 "letters only. Rename the file or folder, or choose another.");
  }
  return stored;
}

}  // namespace designer
