/*
 * Picks the text a variable shows by its VARTYPE: stored kinds print their instance value, page
 * kinds print the numbers the caller passes, and date and time kinds read the clock and are
 * flagged as system text.
 */
#include "engine/variable_text.h"

#include "platform/system/locale_settings.h"

namespace engine {

std::optional<VariableTextOut> VariableText(const rcVariable& variable, const rcVariableData* data,
                                            int32_t pageNumber, int32_t pageCount) {
  switch (variable.VarType) {
    case kVarString:
    case kVarInteger:
    case kVarFloatingPoint:
      // A variable placed from the template alone has no data and shows empty text.
      return VariableTextOut{data ? VariantToText(data->value) : std::string()};
    case kVarPageNumber:
      return VariableTextOut{std::to_string(pageNumber)};
    case kVarPageCount:
      return VariableTextOut{std::to_string(pageCount)};
    case kVarDate:
      return VariableTextOut{platform::ShortDateText(platform::Now()), true};
    case kVarTime:
      return VariableTextOut{platform::LongTimeText(platform::Now()), true};
    case kVarDateTime: {
      std::string text = platform::ShortDateText(platform::Now());
      return VariableTextOut{text + " " + platform::LongTimeText(platform::Now()), true};
    }
    default:
      // Any other VARTYPE draws nothing.
      return std::nullopt;
  }
}

}  // namespace engine
