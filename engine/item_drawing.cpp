/*
 * Draws one placed item on the context's canvas by the kind of its template item, turning layout
 * units into device pixels through DeviceRect and DevicePoint. DrawPlacedItem picks the record
 * that fits the kind and hands it to a helper. Each helper holds a CanvasStateGuard for its whole
 * body, so brush and pen changes do not reach the next item; that includes the shape fill that
 * DrawItemBackground sets for labels and variables. Image and rich-text regions return their own
 * ItemResult; every other kind gives Continue.
 */
#include "engine/item_drawing.h"

#include <optional>
#include <string>
#include <utility>
#include <variant>

#include "engine/figure_drawing.h"
#include "engine/left_out_content.h"
#include "engine/page_drawing.h"
#include "engine/template_name_index.h"
#include "engine/template_reader.h"
#include "engine/variable_text.h"

namespace engine {
namespace {

using platform::TCanvas;

// Puts back the brush and the pen's colour and style when an item is done.
// The pen width and the font are left as the item set them: every item that
// uses them sets them first.
class CanvasStateGuard {
 public:
  // Saves the state at construction; each helper builds one before it changes brush or pen, so the
  // destructor restores them when the helper returns, early returns included.
  explicit CanvasStateGuard(TCanvas& canvas)
      : canvas_(canvas), brush_(canvas.Brush), penColor_(canvas.Pen.Color), penStyle_(canvas.Pen.Style) {}
  ~CanvasStateGuard() {
    canvas_.Brush = brush_;
    canvas_.Pen.Color = penColor_;
    canvas_.Pen.Style = penStyle_;
  }
  // Not copyable: a copy would put the same saved state back a second time when it is destroyed.
  CanvasStateGuard(const CanvasStateGuard&) = delete;
  CanvasStateGuard& operator=(const CanvasStateGuard&) = delete;

 private:
  TCanvas& canvas_;
  platform::TBrush brush_;
  platform::TColor penColor_;
  platform::TPenStyle penStyle_;
};

// The report frame and the fixed, repeat and title regions: their records
// share the border fields' names.
template <class Record>
void DrawRegionBorder(const ItemDrawingContext& context, const TPlacedItem& placed, const Record& region) {
  const platform::TRect rect = DeviceRect(context.transform, placed.rect);
  CanvasStateGuard guard(context.canvas);
  DrawBorder(context.canvas, rect, region.BorderSides, region.BorderThickness,
             static_cast<platform::TColor>(region.BorderColor), region.BorderPenStyle);
}

void DrawLabel(const ItemDrawingContext& context, const TPlacedItem& placed, const rcDefItem& item,
               const rcLabel& label) {
  TCanvas& canvas = context.canvas;
  const platform::TRect rect = DeviceRect(context.transform, placed.rect);
  CanvasStateGuard guard(canvas);
  DrawItemBackground(canvas, item, context.templateItems, context.templateNames);
  // Without a style the label keeps whatever font the canvas already holds, since the guard does
  // not restore fonts.
  if (label.Style) canvas.Font = label.Style->Font;
  canvas.TextOut(rect.Left, rect.Top, label.Text);
}

void DrawVariable(const ItemDrawingContext& context, const TPlacedItem& placed, const rcDefItem& item,
                  const rcVariable& variable) {
  TCanvas& canvas = context.canvas;
  CanvasStateGuard guard(canvas);
  DrawItemBackground(canvas, item, context.templateItems, context.templateNames);
  // A variable may have no value yet; it is then never highlighted, and VariableText gets nullptr.
  const rcVariableData* data = placed.entry->value.get();
  const rcStyle* style = data && data->highlighted ? variable.HighlightStyle : variable.Style;
  if (style) canvas.Font = style->Font;
  const std::optional<VariableTextOut> text =
      VariableText(variable, data, context.pageNumber, context.pageCount);
  // No text draws nothing, though the background brush was already set; the guard puts it back.
  if (!text) return;
  // Variables are drawn at their placed origin, not at the rectangle's corner.
  const platform::TPoint at = DevicePoint(context.transform, placed.origin);
  if (text->systemText) {
    canvas.TextOutUnicode(at.X, at.Y, text->text);
  } else {
    canvas.TextOut(at.X, at.Y, text->text);
  }
}

void DrawShapeRegion(const ItemDrawingContext& context, const TPlacedItem& placed, const rcShapeRegion& shape) {
  const platform::TRect rect = DeviceRect(context.transform, placed.rect);
  CanvasStateGuard guard(context.canvas);
  DrawShape(context.canvas, shape, rect);
}

ItemResult DrawRichTextItem(const ItemDrawingContext& context, const TPlacedItem& placed) {
  const platform::TRect rect = DeviceRect(context.transform, placed.rect);
  CanvasStateGuard guard(context.canvas);
  const bool whole = DrawRichTextRegion(context, placed, rect);
  // Cut text matters only for the host's own value; any other rich-text region that is cut short
  // still gives Continue.
  return whole || !IsHostValue(placed) ? ItemResult::Continue : ItemResult::HostTextLeftOut;
}

}  // namespace

platform::TRect DeviceRect(const DeviceTransform& transform, const platform::TRect& rect) {
  platform::TRect device = ScaleRectToDevice(rect, transform.offsetX, transform.offsetY,
                                             transform.scaleX, transform.scaleY);
  // A negative scale turns the corners round: with scaleY -1 and offset 0, Top 10 and Bottom 50
  // become -10 and -50, and the swap gives Top -50, Bottom -10.
  if (device.Right < device.Left) std::swap(device.Left, device.Right);
  if (device.Bottom < device.Top) std::swap(device.Top, device.Bottom);
  return device;
}

platform::TPoint DevicePoint(const DeviceTransform& transform, const platform::TPoint& point) {
  // A point is scaled as a zero-size rectangle so it is rounded as rectangle corners are; with no
  // extent there is nothing to normalise.
  const platform::TRect device = ScaleRectToDevice({point.X, point.Y, point.X, point.Y}, transform.offsetX,
                                                   transform.offsetY, transform.scaleX, transform.scaleY);
  return {device.Left, device.Top};
}

void DrawItemBackground(TCanvas& canvas, const rcDefItem& item, const TemplateList& templateItems,
                        const TemplateNameIndex* templateNames) {
  if (item.ItemType != kLabel && item.ItemType != kVariable) return;
  const rcItemBox* box = BoxOf(item);
  if (!box) return;
  // The name index answers at once; without one, the template tree is searched.
  const rcDefItem* parent = templateNames ? templateNames->Find(box->Parent)
                                          : FindTemplateItem(templateItems, box->Parent);
  // A parent of another kind, or one whose record is not rcShapeRegion, leaves the brush as it
  // was; nothing is restored here, so callers hold a CanvasStateGuard.
  if (!parent || parent->ItemType != kShapeRegion) return;
  const auto* shape = std::get_if<rcShapeRegion>(&parent->Data);
  if (!shape) return;
  canvas.Brush.Style = BrushStyleOf(shape->FillPattern);
  canvas.Brush.Color = static_cast<platform::TColor>(shape->FillColor);
}

ItemResult DrawPlacedItem(const ItemDrawingContext& context, const TPlacedItem& placed) {
  // A placed item with no entry or no template item draws nothing, and the page goes on.
  if (!placed.entry || !placed.entry->item) return ItemResult::Continue;
  const rcDefItem& item = *placed.entry->item;
  // The record is picked by kind; an item whose record does not fit its kind
  // is passed over rather than misread.
  switch (item.ItemType) {
    case kReportStyle:
      if (const auto* report = std::get_if<rcReport>(&item.Data)) DrawRegionBorder(context, placed, *report);
      break;
    case kLabel:
      if (const auto* label = std::get_if<rcLabel>(&item.Data)) DrawLabel(context, placed, item, *label);
      break;
    case kFixedRegion:
    // Fixed and repeat regions share the rcFixedRegion record.
    case kRepeatRegion:
      if (const auto* region = std::get_if<rcFixedRegion>(&item.Data)) DrawRegionBorder(context, placed, *region);
      break;
    case kTitleRegion:
      if (const auto* title = std::get_if<rcTitleRegion>(&item.Data)) DrawRegionBorder(context, placed, *title);
      break;
    case kImageRegion:
      // Image and rich-text regions check their own records and return their own result.
      return DrawImageRegion(context, placed);
    case kVariable:
      if (const auto* variable = std::get_if<rcVariable>(&item.Data)) DrawVariable(context, placed, item, *variable);
      break;
    case kShapeRegion:
      if (const auto* shape = std::get_if<rcShapeRegion>(&item.Data)) DrawShapeRegion(context, placed, *shape);
      break;
    case kRichTextRegion:
      return DrawRichTextItem(context, placed);
    default:
      break;
  }
  return ItemResult::Continue;
}

}  // namespace engine
