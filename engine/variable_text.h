#pragma once
// The text a variable shows on a page.
#include <cstdint>
#include <optional>
#include <string>

#include "engine/report_model.h"
#include "engine/template_items.h"

namespace engine {

struct VariableTextOut {
  std::string text;
  // Dates and times are written by the system in the user's locale, in
  // UTF-8, every letter and digit kept; every other text is the engine's
  // Windows-1252.
  bool systemText = false;
};

// data is the variable's instance value, or nullptr for a variable placed from
// the template alone. nullopt when its VARTYPE draws no text. The clock is read
// on every call, so each drawing shows the moment it was made.
std::optional<VariableTextOut> VariableText(const rcVariable& variable, const rcVariableData* data,
                                            int32_t pageNumber, int32_t pageCount);

}  // namespace engine
