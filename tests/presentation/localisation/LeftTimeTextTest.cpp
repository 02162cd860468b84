// Count-downs count as DateHelper::FormatLeftTimeTwo does, in the units of the player's language.
#include "presentation/localisation/LeftTimeText.h"

#include <gtest/gtest.h>

#include <string>

#include "tests/presentation/localisation/LocalisationFixture.h"

namespace presentationtest {
namespace {

// Writes English and Russian tables that differ only in their unit letters, then compares
// LeftTimeText with expected strings for the same seconds in both languages. The tables are
// written in the constructor because Start, called by the test, makes the manager that reads them.
class LeftTimeTextTest : public LocalisationFixture {
 protected:
  LeftTimeTextTest() {
    WriteTable(AllLanguage::English, {{"time_left_days", "{0}d {1}h"},
                                      {"time_left_hours", "{0}h {1}m"},
                                      {"time_left_minutes", "{0}m {1}s"}});
    WriteTable(AllLanguage::Russian, {{"time_left_days", "{0} д {1} ч"},
                                      {"time_left_hours", "{0} ч {1} мин"},
                                      {"time_left_minutes", "{0} мин {1} с"}});
  }
};

TEST_F(LeftTimeTextTest, TheTwoLargestUnitsInThePlayersLanguage) {
  Start();
  struct Case {
    int seconds;
    const char* english;
    const char* russian;
  };
  // Smaller units are cut off, not rounded: 86399 s is 23 h 59 m 59 s and shows 23h 59m. 90061 s
  // passes a day, so it shows days and hours. Negative time counts as zero.
  const Case cases[] = {
      {0, "0m 0s", "0 мин 0 с"},         {61, "1m 1s", "1 мин 1 с"},
      {3661, "1h 1m", "1 ч 1 мин"},      {75960, "21h 6m", "21 ч 6 мин"},
      {86399, "23h 59m", "23 ч 59 мин"}, {86400 + 3661, "1d 1h", "1 д 1 ч"},
      {-5, "0m 0s", "0 мин 0 с"},
  };
  for (const Case& c : cases)
    EXPECT_EQ(TesselFramework::LeftTimeText(c.seconds), c.english) << c.seconds;
  I18NMgr::S().ChangeLanguage(AllLanguage::Russian);
  for (const Case& c : cases)
    EXPECT_EQ(TesselFramework::LeftTimeText(c.seconds), c.russian) << c.seconds;
}

}  // namespace
}  // namespace presentationtest
