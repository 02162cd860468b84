/*
 * Checks the table that says where each event is reported. One test walks all rows and sorts them
 * into three groups by token and platform list, with fixed counts. The other looks up single names
 * to pin down exact matching and the result for a miss.
 */
#include "config/EventDataConfig.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace MainGame {
namespace {

// Accepts exactly six characters, each a lowercase letter or a digit; an empty token fails on its
// length.
bool IsTokenText(const std::string& token) {
  if (token.size() != 6) return false;
  for (char c : token) {
    if (!((c >= 'a' && c <= 'z') || (c >= '0' && c <= '9'))) return false;
  }
  return true;
}

TEST(EventDataConfigTest, CompositionAndOrder) {
  EventDataConfig events;
  ASSERT_EQ(events.data().size(), 323u);
  EXPECT_EQ(events.data().at(0).first, "thanksgive_event_start");
  EXPECT_EQ(events.data().at(322).first, "Pre_push_click_yes");
  // Each row raises one of these counters, so together they must give the table size: 250 + 72 + 1
  // = 323.
  int analyticsOnly = 0, withToken = 0, bothWithout = 0;
  for (const auto& [name, row] : events.data()) {
    SCOPED_TRACE(name);
    EXPECT_EQ(row.eventName, name);
    if (!row.attributionToken.empty()) {
      EXPECT_TRUE(IsTokenText(row.attributionToken));
      // A row with a token must list both platforms; only rows without one may list platform 1
      // alone.
      EXPECT_EQ(row.platform, (std::vector<int32_t>{1, 2}));
      ++withToken;
    } else if (row.platform == std::vector<int32_t>{1}) {
      ++analyticsOnly;
    } else {
      EXPECT_EQ(row.platform, (std::vector<int32_t>{1, 2}));
      ++bothWithout;
    }
  }
  EXPECT_EQ(analyticsOnly, 250);
  EXPECT_EQ(withToken, 72);
  // This one row is search_succeed, which the lookups below find on both platforms without a
  // token.
  EXPECT_EQ(bothWithout, 1);
}

TEST(EventDataConfigTest, LookupsAreExact) {
  EventDataConfig events;
  struct Case {
    std::string name;
    bool found;
    bool hasToken;
    std::vector<int32_t> platform;
  };
  // Names match letter by letter, including spelling: "flash_enent_reward_claim" is in the table
  // and "flash_event_reward_claim" is not.
  const Case cases[] = {
      {"Christmas_event_start", true, false, {1}},
      {"christmas_event_start", false, false, {}},  // case matters
      {"flash_enent_reward_claim", true, false, {1}},
      {"flash_event_reward_claim", false, false, {}},
      {"search_succeed", true, false, {1, 2}},
      {"User_pass_level_2000", true, true, {1, 2}},
      {"User_pass_level_650", false, false, {}},
      {"Day3_Value_11", false, false, {}},
      {"Day3_Value_38", true, true, {1, 2}},
      {"Combine_3day15_3dayTop30", true, true, {1, 2}},
      {"Combine_3day15_3dayTop40", false, false, {}},
      {"app_time", true, false, {1}},
      {"D0_APP_Time_15", true, true, {1, 2}},
      {"D0_APP_Time_50", true, true, {1, 2}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    // Starts as null so that the check after a miss shows the lookup did not set it.
    const EventDataConfigClass* row = nullptr;
    ASSERT_EQ(events.CheckAndGet(c.name, row), c.found);
    if (!c.found) {
      EXPECT_EQ(row, nullptr);
      continue;
    }
    EXPECT_EQ(!row->attributionToken.empty(), c.hasToken);
    EXPECT_EQ(row->platform, c.platform);
  }
}

}  // namespace
}  // namespace MainGame
