#include "platform/richtext/paragraph_lines.h"

#include <QTextBlock>
#include <QTextBoundaryFinder>
#include <QTextDocument>
#include <QTextLayout>
#include <algorithm>

// Qt measures tab stops in pixels of this resolution and scales them to the
// measuring device; it has no public declaration.
Q_GUI_EXPORT int qt_defaultDpiY();

namespace platform {
namespace {

// A line always gets some room, so that breaking ends even when indents
// leave none.
constexpr qreal kNarrowestLine = 1.0;

// Whether the line running from start to end (exclusive) holds a place
// where a line may break before some character after its first, as the
// text's line breaking rules allow (blanks, hyphens, ideographs).
bool BreaksWithin(const QString& text, int start, int end) {
  // One character more, so that a break right before `end` is seen.
  const int length = std::min<int>(end + 1, static_cast<int>(text.size())) - start;
  QTextBoundaryFinder finder(QTextBoundaryFinder::Line, text.constData() + start, length);
  const qsizetype next = finder.toNextBoundary();
  return next > 0 && next <= end - start;
}

// Lines are broken at word boundaries, and anywhere in a word too long for
// a line. Qt looks for the next word boundary before it falls back to
// breaking anywhere, which for a run with no boundary means scanning the
// whole rest of the run for every line: hours for some megabytes. So each
// line is first broken anywhere, which costs only its own length, and broken
// again at word boundaries only when it holds one.
void BreakIntoLines(const QTextBlock& block, qreal width, QTextLayout& layout) {
  const QTextBlockFormat format = block.blockFormat();
  QTextOption option = block.document()->defaultTextOption();
  option.setAlignment(format.alignment() & Qt::AlignHorizontal_Mask);
  option.setTextDirection(Qt::LeftToRight);
  option.setTabStopDistance(qt_defaultDpiY() / 2.0);  // half-inch tabs, as the rich edit has
  QTextOption anywhere = option;
  anywhere.setWrapMode(QTextOption::WrapAnywhere);
  // A block's layout holds no text of its own: it reads the block's.
  const QString text = block.text();
  const qreal left = format.leftMargin();
  const qreal right = format.rightMargin();
  const qreal firstIndent = format.textIndent();
  layout.beginLayout();
  for (bool first = true;; first = false) {
    QTextLine line = layout.createLine();
    if (!line.isValid()) break;
    const qreal x = left + (first ? firstIndent : 0);
    const qreal lineWidth = std::max(width - x - right, kNarrowestLine);
    layout.setTextOption(anywhere);
    line.setLineWidth(lineWidth);
    const int start = line.textStart();
    const int end = start + line.textLength();
    layout.setTextOption(option);
    if (end < text.size() && BreaksWithin(text, start, end)) line.setLineWidth(lineWidth);
    line.setPosition(QPointF(x, 0));
  }
  layout.endLayout();
}

}  // namespace

void ParagraphLines::Reset() {
  width_ = -1;
  done_.clear();
  laidOut_.clear();
}

void ParagraphLines::ReleaseBefore(const QTextBlock& block) {
  const int number = block.blockNumber();
  while (!laidOut_.empty() && laidOut_.front() < number) {
    const int released = laidOut_.front();
    laidOut_.pop_front();
    if (static_cast<size_t>(released) >= done_.size() || !done_[static_cast<size_t>(released)]) continue;
    QTextLayout& layout = *block.document()->findBlockByNumber(released).layout();
    // An empty layout pass drops the lines and, as glyphs are not cached,
    // the shaped text with them.
    layout.beginLayout();
    layout.endLayout();
    done_[static_cast<size_t>(released)] = false;
  }
}

QTextLayout& ParagraphLines::At(const QTextBlock& block, qreal width) {
  if (width != width_) {
    width_ = width;
    done_.assign(static_cast<size_t>(block.document()->blockCount()), false);
    laidOut_.clear();
  }
  QTextLayout& layout = *block.layout();
  const auto number = static_cast<size_t>(block.blockNumber());
  if (number >= done_.size()) done_.resize(number + 1, false);
  if (!done_[number]) {
    BreakIntoLines(block, width, layout);
    done_[number] = true;
    laidOut_.push_back(block.blockNumber());
  }
  return layout;
}

}  // namespace platform
