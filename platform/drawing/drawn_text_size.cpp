/*
 * Measures the pixel box a line of text takes when drawn, from Qt font metrics for a TFont at a
 * given resolution. The two text entry points turn their string into a QString and share SizeOf,
 * which rounds advance width and line height up to whole pixels. DrawnTextBound skips layout and
 * scales a padded widest-glyph width by the character count. All three read one cached metrics
 * object that MetricsFor rebuilds whenever font or resolution differs from the previous call.
 */
#include "platform/drawing/drawn_text_size.h"

#include <QCoreApplication>
#include <QFontMetricsF>
#include <QGuiApplication>
#include <algorithm>
#include <cmath>

#include "platform/drawing/qt_drawing_tools.h"
#include "platform/system/qt_application.h"
#include "platform/text/win1252.h"

namespace platform {

namespace {

// Reports measure thousands of texts in a handful of fonts. Kept to the end
// of the process: Qt's fonts may be gone before statics are destroyed.
const QFontMetricsF* MetricsFor(const TFont& font, int32_t pixelsPerInch) {
  // Fonts count as usable when EnsureApplication succeeds or a QGuiApplication already exists;
  // otherwise callers get nullptr and report (0, 0).
  const bool fontsUsable = EnsureApplication() ||
                           qobject_cast<QGuiApplication*>(QCoreApplication::instance()) != nullptr;
  if (!fontsUsable || pixelsPerInch <= 0) return nullptr;
  struct Cached {
    TFont font;
    int32_t pixelsPerInch = 0;
    QFontMetricsF metrics{QFont()};
  };
  static Cached* cached = new Cached;
  // A single entry: a call with another font or resolution overwrites the metrics in place, so a
  // pointer handed out earlier then shows the new font.
  if (cached->pixelsPerInch != pixelsPerInch || !(cached->font == font)) {
    cached->metrics = QFontMetricsF(ToQFont(font, pixelsPerInch));
    cached->font = font;
    cached->pixelsPerInch = pixelsPerInch;
  }
  return &cached->metrics;
}

TPoint SizeOf(const TFont& font, const QString& text, int32_t pixelsPerInch) {
  if (text.isEmpty()) return {0, 0};
  const QFontMetricsF* metrics = MetricsFor(font, pixelsPerInch);
  if (metrics == nullptr) return {0, 0};
  return {static_cast<int32_t>(std::ceil(metrics->horizontalAdvance(text))),
          static_cast<int32_t>(std::ceil(metrics->height()))};
}

}  // namespace

TPoint DrawnTextSize(const TFont& font, const std::string& ansiText, int32_t pixelsPerInch) {
  return SizeOf(font, QString::fromStdString(Win1252ToUtf8(ansiText)), pixelsPerInch);
}

TPoint DrawnUnicodeTextSize(const TFont& font, const std::string& utf8Text, int32_t pixelsPerInch) {
  return SizeOf(font, QString::fromUtf8(utf8Text.data(), static_cast<qsizetype>(utf8Text.size())),
                pixelsPerInch);
}

TPoint DrawnTextBound(const TFont& font, size_t characters, int32_t pixelsPerInch) {
  if (characters == 0) return {0, 0};
  const QFontMetricsF* metrics = MetricsFor(font, pixelsPerInch);
  if (metrics == nullptr) return {0, 0};
  // Italic overhang and the like: a few pixels more than the widest glyph.
  const double widest = metrics->maxWidth() + metrics->height() / 4;
  // Capped so the cast to int32_t stays in range; e.g. maxWidth 10 and height 10 give 12.5 per
  // character, and 8 characters give 100.
  const double width = std::min(widest * static_cast<double>(characters), 1e9);
  return {static_cast<int32_t>(std::ceil(width)), static_cast<int32_t>(std::ceil(metrics->height()))};
}

}  // namespace platform
