#include "platform/richtext/rich_text_render.h"

#include <QPainter>
#include <QTextBlock>
#include <QTextDocument>
#include <QTextLayout>
#include <algorithm>
#include <optional>
#include <vector>

#include "platform/richtext/rich_text_document.h"
#include "platform/richtext/rich_text_document_impl.h"

namespace platform {
namespace {

// How far a line may overrun the rectangle and still count as fitting:
// rounding, not content (layout units).
constexpr qreal kFitTolerance = 1e-6;
// 700 inches: far beyond any paper, and well inside the range of Qt's fixed
// point text positions.
constexpr qreal kWidestText = 700.0 * kLayoutUnitsPerInch;

struct PlacedLine {
  QTextLayout* layout;
  int index;
  qreal top;  // layout units below the rectangle's top
};

struct PageOfLines {
  std::vector<PlacedLine> lines;
  int32_t next = 0;  // the first character left for the next call
  bool cut = false;  // a line taller than the whole height was placed
};

bool BreaksPageBefore(const QTextBlock& block) {
  return (block.blockFormat().pageBreakPolicy() & QTextFormat::PageBreak_AlwaysBefore) != 0;
}

// The lines from the one holding firstChar on, as many as fit whole into
// `height`, up to the next page break. A first line taller than the whole
// height is taken all the same, to be drawn cut: leaving it for the next
// page would leave it, and all after it, for ever.
PageOfLines FitLines(RichTextDocument::Impl& impl, qreal width, qreal height, int32_t firstChar,
                     int32_t count) {
  PageOfLines page;
  page.next = count;
  QTextBlock block = impl.document.findBlock(firstChar);
  if (!block.isValid()) return page;
  impl.lines.ReleaseBefore(block);
  int lineIndex = 0;
  {
    const QTextLine first =
        impl.lines.At(block, width).lineForTextPosition(firstChar - block.position());
    if (first.isValid()) lineIndex = first.lineNumber();
  }
  qreal used = 0;
  for (; block.isValid(); block = block.next(), lineIndex = 0) {
    if (block.position() >= count) return page;  // only the closing empty paragraph is left
    if (lineIndex == 0 && !page.lines.empty() && BreaksPageBefore(block)) {
      page.next = block.position();
      return page;
    }
    QTextLayout& layout = impl.lines.At(block, width);
    for (int i = lineIndex; i < layout.lineCount(); ++i) {
      const QTextLine line = layout.lineAt(i);
      const int32_t start = block.position() + line.textStart();
      if (start >= count) return page;
      if (used + line.height() > height + kFitTolerance) {
        if (!page.lines.empty()) {
          page.next = start;
          return page;
        }
        page.cut = true;
      }
      page.lines.push_back({&layout, i, used});
      used += line.height();
    }
  }
  return page;
}

struct LayoutArea {
  qreal width = 0;
  qreal height = 0;
};

// Null when nothing can be drawn into the rectangle at all.
std::optional<LayoutArea> LayoutAreaOf(const TRect& rect, int32_t resolutionX,
                                       int32_t resolutionY) {
  const int64_t width = int64_t{rect.Right} - rect.Left;
  const int64_t height = int64_t{rect.Bottom} - rect.Top;
  if (width <= 0 || height <= 0 || resolutionX <= 0 || resolutionY <= 0) return std::nullopt;
  return LayoutArea{
      std::min(static_cast<qreal>(width) * kLayoutUnitsPerInch / resolutionX, kWidestText),
      static_cast<qreal>(height) * kLayoutUnitsPerInch / resolutionY};
}

}  // namespace

RichTextFit FitRichText(const RichTextDocument& document, const TRect& rect, int32_t resolutionX,
                        int32_t resolutionY, int32_t firstChar) {
  const int32_t count = document.CharacterCount();
  firstChar = std::max(firstChar, 0);
  if (firstChar >= count) return {count, false};
  const std::optional<LayoutArea> area = LayoutAreaOf(rect, resolutionX, resolutionY);
  if (!area) return {firstChar, false};
  const PageOfLines page = FitLines(document.impl(), area->width, area->height, firstChar, count);
  if (page.lines.empty()) return {firstChar, false};
  return {page.next, page.cut};
}

int32_t RenderRichText(QPainter& painter, const RichTextDocument& document, const TRect& rect,
                       int32_t resolutionX, int32_t resolutionY, int32_t firstChar) {
  const int32_t count = document.CharacterCount();
  firstChar = std::max(firstChar, 0);
  if (firstChar >= count) return count;
  const std::optional<LayoutArea> area = LayoutAreaOf(rect, resolutionX, resolutionY);
  if (!area) return firstChar;
  const PageOfLines page = FitLines(document.impl(), area->width, area->height, firstChar, count);
  if (page.lines.empty()) return firstChar;

  painter.save();
  const QRectF clip(rect.Left, rect.Top, static_cast<qreal>(int64_t{rect.Right} - rect.Left),
                    static_cast<qreal>(int64_t{rect.Bottom} - rect.Top));
  painter.setClipRect(clip, painter.hasClipping() ? Qt::IntersectClip : Qt::ReplaceClip);
  painter.translate(rect.Left, rect.Top);
  painter.scale(static_cast<qreal>(resolutionX) / kLayoutUnitsPerInch,
                static_cast<qreal>(resolutionY) / kLayoutUnitsPerInch);
  painter.setPen(Qt::black);  // the automatic text colour
  painter.setBrush(Qt::NoBrush);
  for (const PlacedLine& placed : page.lines) {
    placed.layout->lineAt(placed.index).draw(&painter, QPointF(0, placed.top));
  }
  painter.restore();
  return page.next;
}

}  // namespace platform
