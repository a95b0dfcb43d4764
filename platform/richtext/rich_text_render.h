#pragma once
// Renders a RichTextDocument into a device rectangle of a QPainter, formatted
// at the given resolution (pixels per inch), clipped to the rectangle,
// starting at character firstChar, up to the next page break. Only whole
// lines are drawn, except a first line taller than the rectangle, which is
// drawn cut. Returns the first character not drawn: CharacterCount() when
// everything fitted, and firstChar itself when nothing can be drawn (an empty
// rectangle), so that page-after-page printing can stop. A firstChar inside
// a line starts with that whole line.
#include <cstdint>

#include "platform/drawing/geometry.h"

class QPainter;

namespace platform {

class RichTextDocument;

// What RenderRichText would draw, without drawing: the first character not
// drawn, and whether a line taller than the rectangle was drawn cut.
struct RichTextFit {
  int32_t next = 0;
  bool cut = false;
};
RichTextFit FitRichText(const RichTextDocument& document, const TRect& rect, int32_t resolutionX,
                        int32_t resolutionY, int32_t firstChar);

int32_t RenderRichText(QPainter& painter, const RichTextDocument& document, const TRect& rect,
                       int32_t resolutionX, int32_t resolutionY, int32_t firstChar);

}  // namespace platform
