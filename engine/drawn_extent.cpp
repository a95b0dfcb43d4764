/*
 * Works out the device rectangle that a placed item actually paints, and whether that rectangle
 * lies within an area. Labels and variables are measured from their text. Fixed, repeat and title
 * regions and the report count only when some border side is drawn. Image, shape and rich-text
 * regions take their whole rectangle. An item that draws nothing has no extent and always counts
 * as within.
 */
#include "engine/drawn_extent.h"

#include <string>
#include <variant>

#include "engine/layout_geometry.h"
#include "engine/left_out_content.h"
#include "engine/variable_text.h"
#include "platform/drawing/drawn_text_size.h"

namespace engine {
namespace {

using platform::TRect;

// A label's or variable's text: where it starts, in which style.
struct DrawnText {
  // In report coordinates, before DevicePoint maps them; a label starts at its rectangle's
  // top-left corner, a variable at the placed origin.
  platform::TPoint corner;
  // Null means the default canvas font that FontOf falls back to.
  const rcStyle* style = nullptr;
  std::string text;
  bool systemText = false;  // UTF-8, as VariableText gives dates and times
};

std::optional<DrawnText> TextOf(const TPlacedItem& placed, int32_t pageNumber,
                                int32_t pageCount) {
  const rcDefItem& item = *placed.entry->item;
  // The data variant and ItemType must agree; a label whose data is of another kind gets no text
  // here and, in DrawnExtent, no extent.
  if (const auto* label = std::get_if<rcLabel>(&item.Data); label && item.ItemType == kLabel) {
    return DrawnText{{placed.rect.Left, placed.rect.Top}, label->Style, label->Text};
  }
  const auto* variable = std::get_if<rcVariable>(&item.Data);
  if (variable == nullptr || item.ItemType != kVariable) return std::nullopt;
  const rcVariableData* data = placed.entry->value.get();
  std::optional<VariableTextOut> text = VariableText(*variable, data, pageNumber, pageCount);
  // A variable without text still returns a DrawnText, so that callers treat it as drawing nothing
  // instead of trying the region cases.
  if (!text) return DrawnText{placed.origin, nullptr, {}};
  // The highlight style applies only when the host's data marks the value as highlighted; a
  // variable without data uses the plain style.
  const rcStyle* style = data && data->highlighted ? variable->HighlightStyle : variable->Style;
  return DrawnText{placed.origin, style, std::move(text->text), text->systemText};
}

TRect TextRect(const DeviceTransform& transform, const DrawnText& drawn, platform::TPoint size) {
  const platform::TPoint at = DevicePoint(transform, drawn.corner);
  // The far corner is summed in 64 bits, so that a wide text near the end of the range cannot wrap
  // before SaturatedUnits takes the sum.
  return {at.X, at.Y, SaturatedUnits(int64_t{at.X} + size.X), SaturatedUnits(int64_t{at.Y} + size.Y)};
}

const platform::TFont& FontOf(const DrawnText& drawn) {
  // One default font, made on first use and shared by every text that has no style.
  static const platform::TFont kCanvasFont;
  return drawn.style ? drawn.style->Font : kCanvasFont;
}

platform::TPoint SizeOf(const DrawnText& drawn, int32_t pixelsPerInch) {
  // UTF-8 texts, such as dates and times, are measured as Unicode; all other texts are measured as
  // template text.
  return drawn.systemText ? platform::DrawnUnicodeTextSize(FontOf(drawn), drawn.text, pixelsPerInch)
                          : platform::DrawnTextSize(FontOf(drawn), drawn.text, pixelsPerInch);
}

std::optional<TRect> BorderExtent(const DeviceTransform& transform, const TRect& rect,
                                  uint8_t sides) {
  // With no border side drawn, the region itself paints nothing that needs an extent.
  if (sides == 0) return std::nullopt;
  return DeviceRect(transform, rect);
}

}  // namespace

std::optional<TRect> DrawnExtent(const TPlacedItem& placed, const DeviceTransform& transform,
                                 int32_t pixelsPerInch, int32_t pageNumber, int32_t pageCount) {
  // An entry without an item draws nothing.
  if (!placed.entry || !placed.entry->item) return std::nullopt;
  if (const std::optional<DrawnText> drawn = TextOf(placed, pageNumber, pageCount)) {
    if (drawn->text.empty()) return std::nullopt;
    return TextRect(transform, *drawn, SizeOf(*drawn, pixelsPerInch));
  }
  const rcDefItem& item = *placed.entry->item;
  switch (item.ItemType) {
    case kReportStyle:
      if (const auto* report = std::get_if<rcReport>(&item.Data)) {
        return BorderExtent(transform, placed.rect, report->BorderSides);
      }
      break;
    case kFixedRegion:
    case kRepeatRegion:
      if (const auto* region = std::get_if<rcFixedRegion>(&item.Data)) {
        return BorderExtent(transform, placed.rect, region->BorderSides);
      }
      break;
    case kTitleRegion:
      if (const auto* title = std::get_if<rcTitleRegion>(&item.Data)) {
        return BorderExtent(transform, placed.rect, title->BorderSides);
      }
      break;
    case kImageRegion:
    case kShapeRegion:
    case kRichTextRegion:
      // These kinds are taken at their whole rectangle, with no border check.
      return DeviceRect(transform, placed.rect);
    default:
      break;
  }
  return std::nullopt;
}

bool DrawnWithin(const TPlacedItem& placed, const DeviceTransform& transform,
                 int32_t pixelsPerInch, int32_t pageNumber, int32_t pageCount,
                 const platform::TRect& area) {
  // Something that draws nothing is never outside the area.
  if (!placed.entry || !placed.entry->item) return true;
  if (const std::optional<DrawnText> drawn = TextOf(placed, pageNumber, pageCount)) {
    if (drawn->text.empty()) return true;
    // Most texts lie well inside: no need to lay them out to know. A UTF-8
    // text has no more characters than bytes.
    const platform::TPoint bound =
        platform::DrawnTextBound(FontOf(*drawn), drawn->text.size(), pixelsPerInch);
    if (LiesWithin(TextRect(transform, *drawn, bound), area)) return true;
    // The text is laid out and measured exactly only when the cheap bound reaches outside the
    // area.
    return LiesWithin(TextRect(transform, *drawn, SizeOf(*drawn, pixelsPerInch)), area);
  }
  const std::optional<TRect> extent =
      DrawnExtent(placed, transform, pixelsPerInch, pageNumber, pageCount);
  // No extent means nothing is drawn, and that counts as within.
  return !extent || LiesWithin(*extent, area);
}

}  // namespace engine
