#include "platform/system/locale_settings.h"

#include <QDate>
#include <QDateTime>
#include <QLocale>
#include <QString>
#include <QTime>

#include <utility>

#include "platform/text/win1252.h"

namespace platform {
namespace {

struct Settings {
  char decimalSeparator = '.';
  QLocale timeLocale;
  QString shortDateFormat;
  QString longTimeFormat;
  std::function<LocalDateTime()> clock;
};

char SeparatorOf(const QLocale& locale) {
  const std::string ansi = Utf8ToWin1252(locale.decimalPoint().toStdString());
  return ansi.size() == 1 && ansi[0] != '?' ? ansi[0] : '.';
}

// The locale whose dates and times the user reads, found as the C library
// finds the one of LC_TIME. Read anew on every reset, where Qt's system
// locale keeps what it found at start-up.
QLocale TimeLocale() {
  for (const char* variable : {"LC_ALL", "LC_TIME", "LANG"}) {
    const QString name = qEnvironmentVariable(variable);
    if (!name.isEmpty()) return QLocale(name);
  }
  return QLocale::system();
}

void SkipSpaces(const QString& format, qsizetype& i) {
  while (i < format.size() && format[i].isSpace()) ++i;
}

void ChopSpaces(QString& out) {
  while (!out.isEmpty() && out.back().isSpace()) out.chop(1);
}

// The long time format of many locales names the time zone ("t"), some of
// them in brackets ("H:mm:ss (t)", "Bh:mm:ss [t]") or after a comma
// ("HH:mm:ss, t"); the original's time texts never carried one, so the zone
// goes with its brackets, the separator and the blank before it. Qt's "AP"
// forces the day-period word into capitals ("P.M." for Canada's "p.m.",
// "Μ.Μ." for Greek's "μ.μ."); "Ap" keeps the locale's own spelling. CLDR's
// day period "B" is no pattern letter of Qt's, which would print the letter
// itself: the locale's AM/PM words stand in for it.
QString PrintableTimeFormat(const QString& format) {
  static const QString kOpening = QStringLiteral("([{\uFF08\uFF3B");
  static const QString kClosing = QStringLiteral(")]}\uFF09\uFF3D");
  static const QString kSeparators = QStringLiteral(",;\u060C\u3001\uFF0C");
  QString out;
  bool quoted = false;
  for (qsizetype i = 0; i < format.size(); ++i) {
    const QChar c = format[i];
    if (c == u'\'') quoted = !quoted;
    if (quoted || (c != u't' && c != u'B' && c.toLower() != u'a')) {
      out.append(c);
      continue;
    }
    if (c.toLower() == u'a') {
      if (i + 1 < format.size() && format[i + 1].toLower() == u'p') ++i;
      out.append(u"Ap");
      continue;
    }
    while (i + 1 < format.size() && format[i + 1] == c) ++i;
    if (c == u'B') {
      out.append(u"Ap");
      continue;
    }
    ChopSpaces(out);
    qsizetype after = i + 1;
    SkipSpaces(format, after);
    const qsizetype bracket = out.isEmpty() ? -1 : kOpening.indexOf(out.back());
    if (bracket >= 0 && after < format.size() && format[after] == kClosing[bracket]) {
      out.chop(1);
      ChopSpaces(out);
      i = after;
    }
    if (!out.isEmpty() && kSeparators.contains(out.back())) {
      out.chop(1);
      ChopSpaces(out);
    }
  }
  return out.trimmed();
}

Settings SystemSettings() {
  const QLocale system = QLocale::system();
  Settings settings;
  settings.decimalSeparator = SeparatorOf(system);
  settings.timeLocale = TimeLocale();
  settings.shortDateFormat = settings.timeLocale.dateFormat(QLocale::ShortFormat);
  settings.longTimeFormat = PrintableTimeFormat(settings.timeLocale.timeFormat(QLocale::LongFormat));
  return settings;
}

Settings& Current() {
  static Settings settings = SystemSettings();
  return settings;
}

LocalDateTime SystemNow() {
  const QDateTime now = QDateTime::currentDateTime();
  const QDate date = now.date();
  const QTime time = now.time();
  return LocalDateTime{date.year(), date.month(), date.day(),
                       time.hour(), time.minute(), time.second(), time.msec()};
}

}  // namespace

char DecimalSeparator() { return Current().decimalSeparator; }

void SetDecimalSeparator(char separator) { Current().decimalSeparator = separator; }

std::string ShortDateText(const LocalDateTime& when) {
  const QDate date(when.year, when.month, when.day);
  return Current().timeLocale.toString(date, Current().shortDateFormat).toStdString();
}

std::string LongTimeText(const LocalDateTime& when) {
  const QTime time(when.hour, when.minute, when.second, when.millisecond);
  return Current().timeLocale.toString(time, Current().longTimeFormat).toStdString();
}

void SetDateTimeFormats(std::string shortDateFormat, std::string longTimeFormat) {
  Current().shortDateFormat = QString::fromStdString(shortDateFormat);
  Current().longTimeFormat = QString::fromStdString(longTimeFormat);
}

LocalDateTime Now() {
  const std::function<LocalDateTime()> clock = Current().clock;
  return clock ? clock() : SystemNow();
}

void SetClock(std::function<LocalDateTime()> clock) { Current().clock = std::move(clock); }

void ResetLocaleSettings() { Current() = SystemSettings(); }

}  // namespace platform
