/*
 * Tests the locale settings under real locales chosen through LC_ALL: the short date and long time
 * follow each locale's own way of writing, the long time never keeps a time zone, formats and a
 * decimal separator set by the program win until ResetLocaleSettings, and the clock behind Now can
 * be replaced. Each change of LC_ALL is followed by a reset, so the texts that follow come from
 * the new locale.
 */
#include "platform/system/locale_settings.h"

#include <gtest/gtest.h>

#include <QDateTime>
#include <QLocale>

#include <algorithm>
#include <array>
#include <cstdlib>
#include <optional>
#include <string>

namespace {

// Saves LC_ALL at construction and restores or unsets it in TearDown, so one test's locale does
// not reach the next.
class LocaleSettingsTest : public ::testing::Test {
 protected:
  // LC_ALL, which outranks LC_TIME and LANG, is put back before the settings
  // are read again.
  void TearDown() override {
    (void)(savedAll_ ? setenv("LC_ALL", savedAll_->c_str(), 1) : unsetenv("LC_ALL"));
    platform::ResetLocaleSettings();
  }
  static void UseLocale(const std::string& name) {
    setenv("LC_ALL", name.c_str(), 1);
    platform::ResetLocaleSettings();
  }

  // Holds nullopt when LC_ALL was unset, so TearDown removes it instead of setting it to an empty
  // value.
  std::optional<std::string> savedAll_ =
      std::getenv("LC_ALL") ? std::optional<std::string>(std::getenv("LC_ALL")) : std::nullopt;
};

// 2026-12-12 16:06:47 as each locale writes its short date and long time:
// every letter and digit of its own, nothing of a time zone in brackets.
TEST_F(LocaleSettingsTest, DatesAndTimesAreWrittenAsTheLocaleWritesThem) {
  const std::array<const char*, 3> rows[] = {
      {"es_ES.UTF-8", "12/12/26", "16:06:47"},
      {"fa_IR.UTF-8", "\u06F2\u06F0\u06F2\u06F6/\u06F1\u06F2/\u06F1\u06F2",
       "\u06F1\u06F6:\u06F0\u06F6:\u06F4\u06F7"},
      {"zh_TW.UTF-8", "2026/12/12", "\u4E0B\u53484:06:47"},
      {"ja_JP.UTF-8", "2026/12/12", "16\u664206\u520647\u79D2"},
      {"ko_KR.UTF-8", "26. 12. 12.", "\uC624\uD6C4 4\uC2DC 6\uBD84 47\uCD08"},
      {"ar_EG.UTF-8", "\u0661\u0662\u200F/\u0661\u0662\u200F/\u0662\u0660\u0662\u0666",
       "\u0664:\u0660\u0666:\u0664\u0667 \u0645"},
      {"bn_BD.UTF-8", "\u09E7\u09E8/\u09E7\u09E8/\u09E8\u09EC", "\u09EA:\u09E6\u09EC:\u09EA\u09ED PM"},
      {"el_GR.UTF-8", "12/12/26", "4:06:47 \u03BC.\u03BC."},
  };
  for (const auto& [locale, date, time] : rows) {
    UseLocale(locale);
    // The fields run year, month, day, hour, minute, second; hour 16 is what the twelve-hour
    // locales write with their afternoon word.
    EXPECT_EQ(platform::ShortDateText({2026, 12, 12, 16, 6, 47, 0}), date) << locale;
    EXPECT_EQ(platform::LongTimeText({2026, 12, 12, 16, 6, 47, 0}), time) << locale;
  }
}

// Every locale Qt knows: the time keeps its digits, in whatever script, and
// the locale's own day-period words, and loses the zone, its brackets and comma.
TEST_F(LocaleSettingsTest, NoLocaleLeavesATraceOfTheTimeZone) {
  const std::string zone = QDateTime::currentDateTime().timeZoneAbbreviation().toStdString();
  for (const QLocale& locale :
       QLocale::matchingLocales(QLocale::AnyLanguage, QLocale::AnyScript, QLocale::AnyTerritory)) {
    if (QLocale(locale.name()) != locale) continue;  // hi_Latn_IN is named "hi_IN", which is Devanagari
    UseLocale(locale.name().toStdString() + ".UTF-8");
    const std::string text = platform::LongTimeText({2026, 12, 12, 16, 6, 47, 0});
    const QList<uint> letters = QString::fromStdString(text).toUcs4();
    // QChar::isDigit counts decimal digits of any script, so at least four must survive in every
    // locale.
    EXPECT_GE(std::count_if(letters.begin(), letters.end(), [](uint c) { return QChar::isDigit(c); }), 4) << text;
    EXPECT_EQ(text.find_first_of("()[]?"), std::string::npos) << locale.name().toStdString() << ": " << text;
    // An empty zone would be found at position 0 of any text, so ? is searched for instead, which
    // the line above already forbids.
    for (const std::string& trace : {std::string("\uFF08"), std::string("\uFF09"), zone.empty() ? "?" : zone}) {
      EXPECT_EQ(text.find(trace), std::string::npos) << locale.name().toStdString() << ": " << text;
    }
    // Taking the zone out must leave no space at either end and no trailing separator.
    EXPECT_EQ(QString::fromStdString(text), QString::fromStdString(text).trimmed());
    EXPECT_FALSE(text.ends_with(',') || text.ends_with(';')) << text;
    // Only for locales whose long format has AP: hour 16 must show the PM text and hour 5 the AM
    // text.
    if (locale.timeFormat(QLocale::LongFormat).contains(u"AP")) {
      const std::string morning = platform::LongTimeText({2026, 12, 12, 5, 6, 47, 0});
      EXPECT_TRUE(QString::fromStdString(text).contains(locale.pmText())) << text;
      EXPECT_TRUE(QString::fromStdString(morning).contains(locale.amText())) << morning;
    }
  }
}

TEST_F(LocaleSettingsTest, SeparatorCanBeSetAndReset) {
  // Kept so that the reset can be checked to bring back the locale's own separator.
  const char system = platform::DecimalSeparator();
  platform::SetDecimalSeparator(',');
  EXPECT_EQ(platform::DecimalSeparator(), ',');
  platform::SetDecimalSeparator('.');
  EXPECT_EQ(platform::DecimalSeparator(), '.');
  platform::ResetLocaleSettings();
  EXPECT_EQ(platform::DecimalSeparator(), system);
}

TEST_F(LocaleSettingsTest, DateAndTimeTextsFollowTheFormats) {
  platform::SetDateTimeFormats("dd.MM.yyyy", "HH:mm:ss");
  const platform::LocalDateTime when{2024, 3, 7, 9, 5, 2, 250};
  // dd and MM pad to 07 and 03; with M/d/yy the same date is 3/7/24, and h with AP turns hour 21
  // into 9 PM.
  EXPECT_EQ(platform::ShortDateText(when), "07.03.2024");
  EXPECT_EQ(platform::LongTimeText(when), "09:05:02");
  platform::SetDateTimeFormats("M/d/yy", "h:mm:ss AP");
  EXPECT_EQ(platform::ShortDateText(when), "3/7/24");
  EXPECT_EQ(platform::LongTimeText(platform::LocalDateTime{2024, 3, 7, 21, 5, 2, 0}), "9:05:02 PM");
}

TEST_F(LocaleSettingsTest, SystemLongTimeCarriesNoTimeZone) {
  const QString zone = QDateTime::currentDateTime().timeZoneAbbreviation();
  const std::string text = platform::LongTimeText(platform::LocalDateTime{2024, 3, 7, 13, 5, 9, 0});
  // Minute 5 must show as 05; the zone check runs only when the system names a zone.
  EXPECT_NE(text.find("05"), std::string::npos) << text;
  if (!zone.isEmpty()) {
    EXPECT_EQ(text.find(zone.toStdString()), std::string::npos) << text;
  }
}

TEST_F(LocaleSettingsTest, ClockCanBeReplacedAndRestored) {
  // The replacement's value comes back from Now unchanged; an empty function puts the system clock
  // back, which is seen only as a recent year.
  platform::SetClock([] { return platform::LocalDateTime{1999, 12, 31, 23, 59, 58, 0}; });
  const platform::LocalDateTime fixed = platform::Now();
  EXPECT_EQ(fixed.year, 1999);
  EXPECT_EQ(fixed.second, 58);
  platform::SetClock({});
  EXPECT_GE(platform::Now().year, 2024);
}

}  // namespace
