/*
 * Appends text to the end of a QTextDocument. Append and AppendUtf16 filter characters into
 * pending_, which Flush inserts as one run whenever the character format changes or a paragraph
 * closes. EndParagraph, and the destructor for the last paragraph, apply the stored block format
 * and any page break to the paragraph just written. A high surrogate waits in highSurrogate_ until
 * its low half arrives; anything else turns it into U+FFFD. Once a count passes its bound, all
 * later writing is dropped.
 */
#include "platform/richtext/rich_text_writer.h"

#include <QTextDocument>

namespace platform {
namespace {

constexpr char32_t kReplacement = 0xFFFD;

bool IsHighSurrogate(char32_t c) { return c >= 0xD800 && c <= 0xDBFF; }
bool IsLowSurrogate(char32_t c) { return c >= 0xDC00 && c <= 0xDFFF; }

// Characters QTextDocument reserves for its own structure, and code points
// that are not characters at all.
bool IsReserved(char32_t c) {
  // The mask catches U+FFFE and U+FFFF of every plane: 0x1FFFF & 0xFFFE is 0xFFFE.
  return (c >= 0xD800 && c <= 0xDFFF) || (c >= 0xFDD0 && c <= 0xFDEF) || c == 0xFFFC ||
         (c & 0xFFFE) == 0xFFFE || c > 0x10FFFF;
}

}  // namespace

RichTextWriter::RichTextWriter(QTextDocument& document) : cursor_(&document) {
  cursor_.movePosition(QTextCursor::End);
  cursor_.beginEditBlock();
  charFormat_ = cursor_.charFormat();
}

RichTextWriter::~RichTextWriter() {
  DropLoneHighSurrogate();
  Flush();
  ApplyParagraphFormats();
  cursor_.endEditBlock();
}

void RichTextWriter::SetCharFormat(const QTextCharFormat& format) {
  if (format == charFormat_) return;
  Flush();
  charFormat_ = format;
}

void RichTextWriter::SetBlockFormat(const QTextBlockFormat& format) { blockFormat_ = format; }

void RichTextWriter::Append(char32_t codePoint) {
  if (overflowed_) return;
  // Counted before filtering, so dropped control codes count too; the 4,000,001st call overflows.
  if (++characters_ > kMaxCharacters) {
    overflowed_ = true;
    return;
  }
  // A high surrogate followed by a whole code point was lone, so U+FFFD goes in before it.
  DropLoneHighSurrogate();
  if (codePoint == 0x2029) {  // a paragraph separator is a paragraph end, never raw text
    EndParagraph();
    return;
  }
  if (codePoint < 0x20 && codePoint != '\t') return;
  if (codePoint == 0x7F) return;
  if (IsReserved(codePoint)) codePoint = kReplacement;
  if (codePoint > 0xFFFF) {
    // U+1F600 gives offset 0xF600, so the high half is 0xD83D and the low half is 0xDE00.
    const char32_t offset = codePoint - 0x10000;
    pending_.append(QChar(static_cast<char16_t>(0xD800 + (offset >> 10))));
    pending_.append(QChar(static_cast<char16_t>(0xDC00 + (offset & 0x3FF))));
  } else {
    pending_.append(QChar(static_cast<char16_t>(codePoint)));
  }
}

void RichTextWriter::AppendUtf16(char16_t unit) {
  if (IsHighSurrogate(unit)) {
    DropLoneHighSurrogate();
    highSurrogate_ = unit;
    return;
  }
  if (IsLowSurrogate(unit)) {
    if (highSurrogate_ == 0) {
      Append(kReplacement);
      return;
    }
    // 0xD83D then 0xDE00 gives 0x10000 + (0x3D << 10) + 0x200, which is U+1F600.
    const char32_t codePoint =
        0x10000 + ((char32_t{highSurrogate_} - 0xD800) << 10) + (char32_t{unit} - 0xDC00);
    highSurrogate_ = 0;
    Append(codePoint);
    return;
  }
  Append(unit);
}

void RichTextWriter::EndParagraph() {
  if (overflowed_) return;
  // With >=, the 200,000th call already overflows, so one writer adds at most 199,999 paragraph
  // breaks.
  if (++paragraphs_ >= kMaxParagraphs) {
    overflowed_ = true;
    return;
  }
  DropLoneHighSurrogate();
  // Pending text and formats must reach this paragraph before insertBlock moves the cursor past
  // it.
  Flush();
  ApplyParagraphFormats();
  // A page break belongs to the paragraph it stands before, never to those
  // after it, which a plain text's paragraphs would otherwise inherit.
  QTextBlockFormat next = cursor_.blockFormat();
  next.clearProperty(QTextFormat::PageBreakPolicy);
  cursor_.insertBlock(next, charFormat_);
}

bool RichTextWriter::AtParagraphStart() const {
  // A waiting high surrogate counts as written.
  return pending_.isEmpty() && highSurrogate_ == 0 && cursor_.atBlockStart();
}

void RichTextWriter::Flush() {
  if (pending_.isEmpty()) return;
  cursor_.insertText(pending_, charFormat_);
  pending_.clear();
}

void RichTextWriter::DropLoneHighSurrogate() {
  if (highSurrogate_ == 0) return;
  highSurrogate_ = 0;
  pending_.append(QChar(static_cast<char16_t>(kReplacement)));
}

void RichTextWriter::ApplyParagraphFormats() {
  // setBlockFormat replaces the whole format, so the page break is merged in after it rather than
  // before.
  if (blockFormat_) cursor_.setBlockFormat(*blockFormat_);
  if (pageBreakBefore_) {
    QTextBlockFormat pageBreak;
    pageBreak.setPageBreakPolicy(QTextFormat::PageBreak_AlwaysBefore);
    cursor_.mergeBlockFormat(pageBreak);
    pageBreakBefore_ = false;
  }
  // The paragraph mark's format gives an empty paragraph its height.
  cursor_.setBlockCharFormat(charFormat_);
}

}  // namespace platform
