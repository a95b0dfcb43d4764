// Rendering into a rectangle: which lines are drawn, where, how large, and
// what position the next page starts from.
#include <gtest/gtest.h>

#include <QImage>
#include <QPainter>
#include <QRect>
#include <set>
#include <string>
#include <vector>

#include "platform/richtext/rich_text_document.h"
#include "platform/richtext/rich_text_render.h"
#include "tests/rich_text/document_probe.h"
#include "tests/rich_text/text_recording_device.h"

namespace {

using platform::RenderRichText;
using platform::RichTextDocument;
using platform::TFont;
using platform::TRect;
using tessel_test::TextRecordingDevice;

// An RGB32 page filled white, so InkBounds finds only what rendering drew.
QImage WhitePage(int width, int height) {
  QImage image(width, height, QImage::Format_RGB32);
  image.fill(Qt::white);
  return image;
}

// The smallest rectangle holding every non-white pixel; empty when none.
QRect InkBounds(const QImage& image) {
  // A null QRect united with a pixel becomes that pixel's square, so the bounds grow from the
  // first ink found; grey below 200 counts as ink, which leaves faint anti-aliased edge pixels
  // out.
  QRect bounds;
  for (int y = 0; y < image.height(); ++y) {
    const auto* row = reinterpret_cast<const QRgb*>(image.constScanLine(y));
    for (int x = 0; x < image.width(); ++x) {
      if (qGray(row[x]) < 200) bounds |= QRect(x, y, 1, 1);
    }
  }
  return bounds;
}

void AddLines(RichTextDocument& document, const TFont& font, const std::vector<std::string>& lines) {
  // The default font is set before the lines, so every added paragraph takes it.
  document.SetDefaultFont(font);
  for (const std::string& line : lines) document.AddLine(line);
}

struct Rendered {
  // next is the character position the following page starts from; lines are the text runs the
  // device saw drawn, with their origins.
  int32_t next;
  std::vector<tessel_test::DrawnText> lines;
};

Rendered RecordRender(const RichTextDocument& document, const TRect& rect, int dpi,
                      int32_t firstChar) {
  // The device is 10 pixels larger than the rectangle's right and bottom, so nothing drawn inside
  // the rectangle is clipped by the device. One dpi serves both axes, and the painter is ended
  // before the lines are read.
  TextRecordingDevice device(rect.Right + 10, rect.Bottom + 10, dpi);
  QPainter painter(&device);
  const int32_t next = RenderRichText(painter, document, rect, dpi, dpi, firstChar);
  painter.end();
  return {next, device.Lines()};
}

std::string Squeezed(const QString& text) {
  QString result;
  // Whitespace is removed so drawn runs compare with document text however spaces and breaks split
  // them.
  for (const QChar c : text) {
    if (!c.isSpace()) result += c;
  }
  return result.toStdString();
}

TEST(RenderRichText, PointsAreSeventySecondsOfAnInchAtAnyResolution) {
  // At 100 and 600 ppi, a 72-point H must measure the same in inches: 0.688 inch is about 69
  // pixels at 100 and 413 at 600. The return of 1 is the position just past the H.
  for (const int dpi : {100, 600}) {
    SCOPED_TRACE(dpi);
    RichTextDocument document;
    AddLines(document, TFont{"ARIAL", 72, 0, 0}, {"H"});
    QImage page = WhitePage(3 * dpi, 3 * dpi);
    QPainter painter(&page);
    const TRect rect{dpi / 2, dpi / 2, 3 * dpi, 3 * dpi};
    EXPECT_EQ(RenderRichText(painter, document, rect, dpi, dpi, 0), 1);
    painter.end();
    // A 72-point capital H of Liberation Sans is 0.688 inch tall, its stem
    // starts 0.08 inch in and its top lies 0.22 inch below the line's top.
    const QRect ink = InkBounds(page);
    EXPECT_NEAR(ink.height(), 0.688 * dpi, 0.02 * dpi);
    EXPECT_NEAR(ink.left(), rect.Left + 0.08 * dpi, 0.03 * dpi);
    EXPECT_NEAR(ink.top(), rect.Top + 0.22 * dpi, 0.03 * dpi);
  }
}

TEST(RenderRichText, OnlyWholeLinesAreDrawnAndTheNextPositionIsReturned) {
  RichTextDocument document;
  AddLines(document, TFont{"ARIAL", 36, 0, 0}, {"AAAA", "BBBB", "CCCC"});
  // A 36-point line is a little over half an inch: 1.2 inches hold two.
  const Rendered two = RecordRender(document, TRect{20, 30, 520, 150}, 100, 0);
  // 10 is "AAAA" and "BBBB" with a paragraph separator each: 5 + 5.
  EXPECT_EQ(two.next, 10);
  ASSERT_EQ(two.lines.size(), 2u);
  EXPECT_EQ(Squeezed(two.lines[0].text), "AAAA");
  EXPECT_EQ(Squeezed(two.lines[1].text), "BBBB");
  EXPECT_GT(two.lines[0].origin.y(), 30);
  EXPECT_LT(two.lines[1].origin.y(), 150);

  // Continuing from 10 draws only CCCC and returns the character count, 14, which is the end.
  const Rendered rest = RecordRender(document, TRect{20, 30, 520, 150}, 100, two.next);
  EXPECT_EQ(rest.next, document.CharacterCount());
  ASSERT_EQ(rest.lines.size(), 1u);
  EXPECT_EQ(Squeezed(rest.lines[0].text), "CCCC");
  // The first line of a later page sits at the top of the rectangle.
  EXPECT_DOUBLE_EQ(rest.lines[0].origin.y(), two.lines[0].origin.y());
}

TEST(RenderRichText, EmptyParagraphsTakeTheHeightOfTheirFont) {
  // Lines of 72 points are 1.117 inches: two fit in 2.3 inches, the third
  // (after an empty paragraph) does not.
  const auto document = tessel_test::LoadDocument("{\\rtf1\\fs144 A\\par\\par B}");
  // \fs144 is in half points, so 72 points. In 2.3 inches the lines of A and of the empty
  // paragraph fit, so next is 3: A, its separator and the empty paragraph's separator. Only A is
  // drawn as text. With 340 pixels all three lines fit, and B lands two line heights, 223.4
  // pixels, below A.
  const Rendered first = RecordRender(*document, TRect{0, 0, 400, 230}, 100, 0);
  EXPECT_EQ(first.next, 3);
  ASSERT_EQ(first.lines.size(), 1u);
  EXPECT_EQ(Squeezed(first.lines[0].text), "A");
  const Rendered all = RecordRender(*document, TRect{0, 0, 400, 340}, 100, 0);
  EXPECT_EQ(all.next, 4);
  ASSERT_EQ(all.lines.size(), 2u);
  EXPECT_NEAR(all.lines[1].origin.y() - all.lines[0].origin.y(), 2 * 111.7, 1.0);
}

TEST(RenderRichText, TabsStopEveryHalfInch) {
  const auto document = tessel_test::LoadDocument("{\\rtf1\\fs48 \\tab I\\tab\\tab I}");
  QImage page = WhitePage(400, 100);
  QPainter painter(&page);
  RenderRichText(painter, *document, TRect{20, 10, 400, 100}, 100, 100, 0);
  painter.end();
  const QRect ink = InkBounds(page);
  ASSERT_FALSE(ink.isEmpty());
  EXPECT_NEAR(ink.left(), 20 + 50, 4);    // the first I at half an inch
  EXPECT_NEAR(ink.right(), 20 + 150, 6);  // the second at an inch and a half
}

TEST(RenderRichText, TheLargestFontRendersAtLowResolution) {
  // 1638 points make a line of 25.4 inches: cut in 25 inches, whole in 26.
  const auto document = tessel_test::LoadDocument("{\\rtf1\\fs99999 W}");
  for (const int height : {250, 260}) {
    // \fs99999 is clamped to 1638 points, and at 10 ppi 250 pixels are 25 inches, so the line is
    // cut there but whole in 260. Either way next is 1: the single character counts as consumed.
    const platform::RichTextFit fit =
        platform::FitRichText(*document, TRect{0, 0, 300, height}, 10, 10, 0);
    EXPECT_EQ(fit.next, 1);
    EXPECT_EQ(fit.cut, height == 250);
  }
  QImage page = WhitePage(320, 320);
  QPainter painter(&page);
  // Drawn at 10 ppi, the whole line still leaves ink taller than 150 pixels, that is 15 inches.
  EXPECT_EQ(RenderRichText(painter, *document, TRect{0, 0, 300, 260}, 10, 10, 0), 1);
  painter.end();
  EXPECT_GT(InkBounds(page).height(), 150);
}

TEST(RenderRichText, ALineTallerThanTheRectangleIsDrawnCutAndAnEmptyOneDrawsNothing) {
  RichTextDocument document;
  AddLines(document, TFont{"ARIAL", 36, 0, 0}, {"AAAA", "BBBB"});
  QImage page = WhitePage(400, 400);
  QPainter painter(&page);
  // The 36-point line is over 50 pixels, taller than the 40-pixel rectangle. It is drawn cut, and
  // the position still moves to 5, past AAAA and its separator, so paging cannot stall; from 5 the
  // next line is cut too.
  EXPECT_EQ(RenderRichText(painter, document, TRect{0, 0, 400, 40}, 100, 100, 0), 5);
  EXPECT_TRUE(platform::FitRichText(document, TRect{0, 0, 400, 40}, 100, 100, 5).cut);
  // A zero width, a right edge left of the left one, or a zero horizontal resolution each return 0
  // and draw nothing, so all ink stays above 40.
  EXPECT_EQ(RenderRichText(painter, document, TRect{0, 0, 0, 400}, 100, 100, 0), 0);
  EXPECT_EQ(RenderRichText(painter, document, TRect{50, 50, 10, 400}, 100, 100, 0), 0);
  EXPECT_EQ(RenderRichText(painter, document, TRect{0, 0, 400, 400}, 0, 100, 0), 0);
  painter.end();
  const QRect ink = InkBounds(page);
  EXPECT_FALSE(ink.isEmpty());
  EXPECT_LT(ink.bottom(), 40);
}

TEST(RenderRichText, PositionsAtOrPastTheEndDrawNothing) {
  RichTextDocument document;
  AddLines(document, TFont{"ARIAL", 10, 0, 0}, {"text"});
  QImage page = WhitePage(200, 200);
  QPainter painter(&page);
  // From 4, the end of "text", nothing is drawn and 4 comes back; 99 is pulled back to the end, 4;
  // an empty document returns 0.
  EXPECT_EQ(RenderRichText(painter, document, TRect{0, 0, 200, 200}, 100, 100, 4), 4);
  EXPECT_EQ(RenderRichText(painter, document, TRect{0, 0, 200, 200}, 100, 100, 99), 4);
  RichTextDocument empty;
  EXPECT_EQ(RenderRichText(painter, empty, TRect{0, 0, 200, 200}, 100, 100, 0), 0);
  painter.end();
  EXPECT_TRUE(InkBounds(page).isEmpty());
}

TEST(RenderRichText, InkStaysInsideTheRectangle) {
  // A first line outdented by an inch would start left of the rectangle.
  const auto document =
      tessel_test::LoadDocument("{\\rtf1\\fs72\\fi-1440 WWWWWWWWWWWWWWWWWWWW WWWWWWWWWWWWWWW}");
  QImage page = WhitePage(600, 600);
  QPainter painter(&page);
  painter.fillRect(QRect(0, 0, 600, 600), Qt::white);
  const TRect rect{100, 100, 400, 300};
  RenderRichText(painter, *document, rect, 100, 100, 0);
  painter.end();
  const QRect ink = InkBounds(page);
  ASSERT_FALSE(ink.isEmpty());
  EXPECT_EQ(ink.left(), 100);  // cut at the rectangle's edge
  EXPECT_GE(ink.top(), 100);
  EXPECT_LT(ink.right(), 400);
  EXPECT_LT(ink.bottom(), 300);
}

TEST(RenderRichText, ColoursAndAutomaticBlack) {
  const auto document = tessel_test::LoadDocument(
      "{\\rtf1{\\colortbl;\\red255\\green0\\blue0;}\\fs144 \\cf1 MMMM\\par\\cf0 MMMM}");
  QImage page = WhitePage(500, 300);
  QPainter painter(&page);
  painter.setPen(Qt::green);  // whatever the caller left must not colour the text
  RenderRichText(painter, *document, TRect{0, 0, 500, 300}, 100, 100, 0);
  painter.end();
  // Counts pixels in rows from top up to but not including bottom, across the whole width, that
  // match the predicate.
  const auto countColour = [&](int top, int bottom, auto predicate) {
    int count = 0;
    for (int y = top; y < bottom; ++y) {
      for (int x = 0; x < page.width(); ++x) count += predicate(page.pixel(x, y)) ? 1 : 0;
    }
    return count;
  };
  const auto red = [](QRgb p) { return qRed(p) > 200 && qGreen(p) < 60 && qBlue(p) < 60; };
  const auto black = [](QRgb p) { return qRed(p) < 60 && qGreen(p) < 60 && qBlue(p) < 60; };
  const auto green = [](QRgb p) { return qGreen(p) > 200 && qRed(p) < 60 && qBlue(p) < 60; };
  EXPECT_GT(countColour(0, 100, red), 500);
  EXPECT_EQ(countColour(0, 100, black), 0);
  EXPECT_GT(countColour(120, 230, black), 500);
  EXPECT_EQ(countColour(120, 230, red), 0);
  EXPECT_EQ(countColour(0, 300, green), 0);
}

std::vector<std::string> SampleParagraphs() {
  std::vector<std::string> paragraphs;
  // Sixty paragraphs, each ending in a varying number i * 7919 % 1000: for i = 2 that is 15838 %
  // 1000 = 838.
  for (int i = 0; i < 60; ++i) {
    paragraphs.push_back("Paragraph " + std::to_string(i) +
                         " holds words enough to wrap over two or three lines of the page,"
                         " with a number " + std::to_string(i * 7919 % 1000) + " at its end.");
  }
  return paragraphs;
}

TEST(RenderRichText, PagesCoverTheWholeTextWithoutOverlapOrLoss) {
  RichTextDocument document;
  AddLines(document, TFont{"ARIAL", 11, 0, 0}, SampleParagraphs());
  const TRect rect{50, 100, 50 + 300, 100 + 250};  // 3 by 2.5 inches at 100 ppi
  // No word is longer than a line, so every line breaks between words.
  std::set<QString> words;
  for (const std::string& paragraph : SampleParagraphs()) {
    for (const QString& word : QString::fromStdString(paragraph).split(' ')) words.insert(word);
  }
  std::string drawn;
  int32_t position = 0;
  int pages = 0;
  // Each page starts where the previous one stopped. A page must advance and draw something, and
  // its lines must lie inside the rectangle. Every word must be a whole source word, so none was
  // split. Joined without whitespace, the drawn text must equal the document text, with nothing
  // dropped or drawn twice.
  while (position < document.CharacterCount()) {
    const Rendered page = RecordRender(document, rect, 100, position);
    ASSERT_GT(page.next, position) << "a page that draws nothing would loop";
    ASSERT_FALSE(page.lines.empty());
    for (const auto& line : page.lines) {
      EXPECT_GE(line.origin.y(), rect.Top);
      EXPECT_LE(line.origin.y(), rect.Bottom);
      drawn += Squeezed(line.text);
      for (const QString& word : line.text.split(' ', Qt::SkipEmptyParts)) {
        EXPECT_TRUE(words.contains(word)) << word.toStdString();
      }
    }
    position = page.next;
    ++pages;
  }
  EXPECT_EQ(position, document.CharacterCount());
  EXPECT_GT(pages, 5);
  EXPECT_EQ(drawn, Squeezed(QString::fromStdString(document.PlainText())));
}

TEST(RenderRichText, LineBreaksDoNotDependOnTheResolution) {
  RichTextDocument document;
  AddLines(document, TFont{"ARIAL", 10, 0, 0}, SampleParagraphs());
  // The 600-ppi rectangle is the 100-ppi one scaled by 6, offsets included (10 to 60, width 250 to
  // 1500). So each origin y must be 6 times the low one, and texts and next must match: line
  // breaks do not depend on the device.
  const Rendered low = RecordRender(document, TRect{10, 10, 10 + 250, 10 + 1000}, 100, 0);
  const Rendered high = RecordRender(document, TRect{60, 60, 60 + 1500, 60 + 6000}, 600, 0);
  ASSERT_GT(low.lines.size(), 20u);
  EXPECT_EQ(low.next, high.next);
  ASSERT_EQ(low.lines.size(), high.lines.size());
  for (size_t i = 0; i < low.lines.size(); ++i) {
    EXPECT_EQ(low.lines[i].text, high.lines[i].text) << "line " << i;
    EXPECT_NEAR(high.lines[i].origin.y(), 6 * low.lines[i].origin.y(), 0.01);
  }
  // Pages cut at the same places too.
  for (int inches = 1; inches <= 6; ++inches) {
    QImage lowPage = WhitePage(300, 100 * inches + 20);
    QImage highPage = WhitePage(1600, 600 * inches + 100);
    QPainter lowPainter(&lowPage);
    QPainter highPainter(&highPage);
    int32_t lowNext = 0;
    int32_t highNext = 0;
    // Three successive pages at each height from 1 to 6 inches must end at the same positions at
    // both resolutions.
    for (int page = 0; page < 3; ++page) {
      lowNext = RenderRichText(lowPainter, document, TRect{10, 10, 260, 10 + 100 * inches}, 100,
                               100, lowNext);
      highNext = RenderRichText(highPainter, document, TRect{60, 60, 1560, 60 + 600 * inches},
                                600, 600, highNext);
      EXPECT_EQ(lowNext, highNext) << inches << " inches, page " << page;
    }
  }
}

TEST(RenderRichText, TextWidthIsTheRectangleWidth) {
  RichTextDocument document;
  AddLines(document, TFont{"ARIAL", 10, 0, 0}, SampleParagraphs());
  const Rendered narrow = RecordRender(document, TRect{0, 0, 200, 5000}, 100, 0);
  const Rendered wide = RecordRender(document, TRect{0, 0, 600, 5000}, 100, 0);
  // A rectangle a third as wide must take more than 1.5 times as many lines; rendering the narrow
  // one again gives the same count, so the wider layout in between does not carry over.
  EXPECT_GT(narrow.lines.size(), wide.lines.size() * 3 / 2);
  // The same document can be rendered again at another width.
  const Rendered narrowAgain = RecordRender(document, TRect{0, 0, 200, 5000}, 100, 0);
  EXPECT_EQ(narrowAgain.lines.size(), narrow.lines.size());
}

TEST(RenderRichText, AlignmentPlacesLinesInTheWidth) {
  const auto document = tessel_test::LoadDocument(
      "{\\rtf1\\fs24 \\ql left\\par\\qr right\\par\\qc centre\\par\\pard\\li1440 indented}");
  // \ql starts at the left edge, 100. \qr ends near 500, so its start lies past 400. \qc centres
  // on 300, so its start falls between 250 and 300. \pard resets the alignment, and \li1440
  // indents one inch, 100 pixels.
  const Rendered page = RecordRender(*document, TRect{100, 0, 500, 400}, 100, 0);
  ASSERT_EQ(page.lines.size(), 4u);
  EXPECT_NEAR(page.lines[0].origin.x(), 100, 1);
  EXPECT_GT(page.lines[1].origin.x(), 400);
  EXPECT_GT(page.lines[2].origin.x(), 250);
  EXPECT_LT(page.lines[2].origin.x(), 300);
  EXPECT_NEAR(page.lines[3].origin.x(), 200, 1);  // one inch in
}

}  // namespace
