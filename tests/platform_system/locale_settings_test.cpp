#include "platform/system/locale_settings.h"

#include <gtest/gtest.h>

#include <QDateTime>
#include <QLocale>

#include <algorithm>
#include <cstdlib>
#include <optional>
#include <string>
#include <vector>

namespace {

constexpr const char* kLocaleVariables[] = {"LC_ALL", "LC_TIME", "LANG"};

class LocaleSettingsTest : public ::testing::Test {
 protected:
  LocaleSettingsTest() {
    for (const char* name : kLocaleVariables) {
      const char* value = std::getenv(name);
      saved_.push_back(value ? std::optional<std::string>(value) : std::nullopt);
    }
  }
  // The process's own locale variables back before the settings are read
  // again for the next test.
  void TearDown() override {
    for (size_t i = 0; i < saved_.size(); ++i) {
      if (saved_[i]) {
        setenv(kLocaleVariables[i], saved_[i]->c_str(), 1);
      } else {
        unsetenv(kLocaleVariables[i]);
      }
    }
    platform::ResetLocaleSettings();
  }

  // The user's locale named by LANG alone, as a login shell sets it.
  static void UseLang(const std::string& name) {
    unsetenv("LC_ALL");
    unsetenv("LC_TIME");
    setenv("LANG", name.c_str(), 1);
    platform::ResetLocaleSettings();
  }

  std::vector<std::optional<std::string>> saved_;
};

// 2026-12-12 16:06:47 as each locale writes its short date and long time:
// every letter and digit of the locale's own, and nothing of the time zone
// that some of them name in brackets.
TEST_F(LocaleSettingsTest, DatesAndTimesAreWrittenInTheLocaleOfLang) {
  struct Row {
    const char* lang;
    const char* date;
    const char* time;
  };
  const Row rows[] = {
      {"es_ES.UTF-8", "12/12/26", "16:06:47"},
      {"ca_ES.UTF-8", "12/12/26", "16:06:47"},
      {"eu_ES.UTF-8", "26/12/12", "16:06:47"},
      {"fa_IR.UTF-8", "\u06F2\u06F0\u06F2\u06F6/\u06F1\u06F2/\u06F1\u06F2", "\u06F1\u06F6:\u06F0\u06F6:\u06F4\u06F7"},
      {"zh_TW.UTF-8", "2026/12/12", "\u4E0B\u53484:06:47"},
      {"zh_CN.UTF-8", "2026/12/12", "16:06:47"},
      {"ja_JP.UTF-8", "2026/12/12", "16\u664206\u520647\u79D2"},
      {"ko_KR.UTF-8", "26. 12. 12.", "\uC624\uD6C4 4\uC2DC 6\uBD84 47\uCD08"},
      {"ar_EG.UTF-8", "\u0661\u0662\u200F/\u0661\u0662\u200F/\u0662\u0660\u0662\u0666",
       "\u0664:\u0660\u0666:\u0664\u0667 \u0645"},
      {"bn_BD.UTF-8", "\u09E7\u09E8/\u09E7\u09E8/\u09E8\u09EC", "\u09EA:\u09E6\u09EC:\u09EA\u09ED PM"},
      {"th_TH.UTF-8", "12/12/26", "16 \u0E19\u0E32\u0E2C\u0E34\u0E01\u0E32 06 \u0E19\u0E32\u0E17\u0E35 47 "
                                  "\u0E27\u0E34\u0E19\u0E32\u0E17\u0E35"},
      {"el_GR.UTF-8", "12/12/26", "4:06:47 \u039C.\u039C."},
      {"de_DE.UTF-8", "12.12.26", "16:06:47"},
      {"en_US.UTF-8", "12/12/26", "4:06:47 PM"},
  };
  const platform::LocalDateTime when{2026, 12, 12, 16, 6, 47, 0};
  for (const Row& row : rows) {
    UseLang(row.lang);
    EXPECT_EQ(platform::ShortDateText(when), row.date) << row.lang;
    EXPECT_EQ(platform::LongTimeText(when), row.time) << row.lang;
  }
}

// Every locale Qt knows: the time keeps its digits, whatever script they are
// in, and loses the zone with whatever held it.
TEST_F(LocaleSettingsTest, NoLocaleLeavesATraceOfTheTimeZone) {
  const std::string zone = QDateTime::currentDateTime().timeZoneAbbreviation().toStdString();
  const QList<QLocale> locales =
      QLocale::matchingLocales(QLocale::AnyLanguage, QLocale::AnyScript, QLocale::AnyTerritory);
  ASSERT_GT(locales.size(), 300);
  for (const QLocale& locale : locales) {
    UseLang(locale.name().toStdString() + ".UTF-8");
    const std::string text = platform::LongTimeText(platform::LocalDateTime{2026, 12, 12, 16, 6, 47, 0});
    const std::string name = locale.name().toStdString();
    const QString shown = QString::fromStdString(text);
    const QList<uint> letters = shown.toUcs4();
    EXPECT_GE(std::count_if(letters.begin(), letters.end(), [](uint c) { return QChar::isDigit(c); }), 4)
        << name << ": " << text;
    for (const char* trace : {"()", "[]", "( )", "\uFF08\uFF09", "?"}) {
      EXPECT_EQ(text.find(trace), std::string::npos) << name << ": " << text;
    }
    if (!zone.empty()) {
      EXPECT_EQ(text.find(zone), std::string::npos) << name << ": " << text;
    }
    EXPECT_EQ(shown, shown.trimmed()) << name;
  }
}

TEST_F(LocaleSettingsTest, SeparatorCanBeSetAndReset) {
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
  EXPECT_EQ(platform::ShortDateText(when), "07.03.2024");
  EXPECT_EQ(platform::LongTimeText(when), "09:05:02");
  platform::SetDateTimeFormats("M/d/yy", "h:mm:ss AP");
  EXPECT_EQ(platform::ShortDateText(when), "3/7/24");
  EXPECT_EQ(platform::LongTimeText(platform::LocalDateTime{2024, 3, 7, 21, 5, 2, 0}), "9:05:02 PM");
}

TEST_F(LocaleSettingsTest, SystemLongTimeCarriesNoTimeZone) {
  const QString zone = QDateTime::currentDateTime().timeZoneAbbreviation();
  const std::string text = platform::LongTimeText(platform::LocalDateTime{2024, 3, 7, 13, 5, 9, 0});
  EXPECT_NE(text.find("05"), std::string::npos) << text;
  if (!zone.isEmpty()) {
    EXPECT_EQ(text.find(zone.toStdString()), std::string::npos) << text;
  }
}

TEST_F(LocaleSettingsTest, ClockCanBeReplacedAndRestored) {
  platform::SetClock([] { return platform::LocalDateTime{1999, 12, 31, 23, 59, 58, 0}; });
  const platform::LocalDateTime fixed = platform::Now();
  EXPECT_EQ(fixed.year, 1999);
  EXPECT_EQ(fixed.second, 58);
  platform::SetClock({});
  EXPECT_GE(platform::Now().year, 2024);
}

}  // namespace
