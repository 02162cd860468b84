// The stamp rules: when the weekly activity runs, the week's theme, tickets and box prices, the
// draws by rarity, the duplicate trade's pick and the period start's announcement.
#include <gtest/gtest.h>

#include "platform/Clock.h"
#include "playerdata/PropMgr.h"
#include "playerdata/records/StampCalendar.h"
#include "tests/collections/CollectionsFixture.h"

namespace MainGame::testing {
namespace {

class StampRulesTest : public CollectionsFixture {};

TEST_F(StampRulesTest, TheActivityRunsMondayToThursdayOnceUnlocked) {
  stampRecord().activityUnlock = true;
  struct Day {
    int day;  // March 2026: the 9th is a Monday
    bool active;
  };
  for (const Day& d :
       {Day{9, true}, Day{12, true}, Day{13, false}, Day{14, false}, Day{15, false}}) {
    SetNow(2026, 3, d.day, 12);
    EXPECT_EQ(stamps_->IsActiveStamp(), d.active) << d.day;
  }
  // The clock still stands on Sunday the 15th, so the flag overrides the weekday. It does not
  // override the lock, as the last check shows.
  stamps_->GMOPENACTIVTY = true;
  EXPECT_TRUE(stamps_->IsActiveStamp());
  stampRecord().activityUnlock = false;
  EXPECT_FALSE(stamps_->IsActiveStamp());
}

// Weeks run from Sunday 2023-08-06 and three themes take turns: August 13 is one week on and gives
// theme 2, August 27 is three weeks on and gives theme 1 again. In Berlin, November 4 at 23:30 is
// 90 calendar days on, still week 12 and theme 1. Counting elapsed hours would add the extra hour
// of the clock change and reach week 13 too early.
TEST_F(StampRulesTest, TheWeeksThemeIsCountedFromTheFirstSunday) {
  struct Case {
    const char* zone;
    int month, day, hour, minute;
    int32_t theme;
  };
  for (const Case& c :
       {Case{"UTC", 8, 6, 0, 0, 1}, Case{"UTC", 8, 7, 12, 0, 1}, Case{"UTC", 8, 13, 12, 0, 2},
        Case{"UTC", 8, 27, 12, 0, 1},
        // Clocks went back on 2023-10-29: the Saturday night still belongs to
        // the week that began that Sunday, the next Sunday begins another.
        Case{"Europe/Berlin", 11, 4, 23, 30, 1}, Case{"Europe/Berlin", 11, 5, 0, 30, 2}}) {
    platform::Clock::SetTimeZone(c.zone);
    SetNow(2023, c.month, c.day, c.hour, c.minute);
    // The theme is worked out from the clock here, so this call has to follow SetNow.
    stamps_->SetCurActivityThemeId();
    EXPECT_EQ(stamps_->GetCurThemeId(), c.theme)
        << c.zone << " " << c.month << "-" << c.day << " " << c.hour << ":" << c.minute;
  }
}

TEST_F(StampRulesTest, TicketsAndBoxPrices) {
  random_->units = {0.69, 0.7};
  EXPECT_EQ(stamps_->CreateTicketCount(), 3);  // the first level of the activity
  EXPECT_EQ(stamps_->CreateTicketCount(), 2);
  EXPECT_EQ(stamps_->CreateTicketCount(), 3);
  EXPECT_EQ(stamps_->StampNeedTicketCount(), 3);

  struct Case {
    bool firstStamp;
    int32_t tickets;
    int32_t boxes;
  };
  // The first box costs 3 tickets and later ones 10. With 12 tickets, 9 remain after the first
  // box, too few for another; 13 leave exactly 10 and make two. Without the first-stamp price, 25
  // tickets buy two.
  for (const Case& c : {Case{true, 2, 0}, Case{true, 3, 1}, Case{true, 12, 1}, Case{true, 13, 2},
                        Case{false, 25, 2}}) {
    stampRecord().firstStamp = c.firstStamp;
    props().SetProp(PropEnum::Ticket, c.tickets);
    EXPECT_EQ(stamps_->GetCurCanGetStampCount(), c.boxes) << c.tickets;
  }
  EXPECT_EQ(stamps_->StampNeedTicketCount(), 10);
}

TEST_F(StampRulesTest, DrawsPickARarityThenAStampOfIt) {
  // Forest: 1001, 1003, 1005, 1007 copper; 1002, 1006, 1008 silver; 1004, 1009 gold.
  struct Case {
    double v;
    int32_t album;   // 0.5 / 0.3 / 0.2
    int32_t weekly;  // 0.6 / 0.3 / 0.1
  };
  for (const Case& c :
       {Case{0.49, 1, 1}, Case{0.5, 2, 1}, Case{0.79, 2, 2}, Case{0.8, 3, 2}, Case{0.9, 3, 3}}) {
    // Two copies of the value, one for each of the two draws below. No integer is queued, so the
    // pick within a rarity falls to the lowest index. A value on a boundary belongs to the rarer
    // side: 0.5 is already silver for the album.
    random_->units = {c.v, c.v};
    EXPECT_EQ(stamps_->UnlockStampByRate(1)->level, c.album) << c.v;
    EXPECT_EQ(stamps_->GetStampConfigById(stamps_->RandGetStampInTheme(1))->level, c.weekly) << c.v;
  }
  random_->units = {0.95};
  // 0.95 selects gold and index 1 selects the second gold stamp, 1009. The queues are then empty
  // and a further draw would give copper, so three equal ids show that a single draw filled all
  // three places.
  random_->ints = {1};
  EXPECT_EQ(stamps_->RandGetStampInTheme(1, 3, true), (std::vector<int32_t>{1009, 1009, 1009}));
  // Each call has its own answer for an unknown theme: null, -1 or an empty list.
  EXPECT_EQ(stamps_->UnlockStampByRate(99), nullptr);
  EXPECT_EQ(stamps_->RandGetStampInTheme(99), -1);
  EXPECT_TRUE(stamps_->RandGetStampInTheme(99, 3, false).empty());
}

TEST_F(StampRulesTest, TheTradePicksTheStampNearestToComplete) {
  StampSaveData& r = stampRecord();
  // A stamp is complete at 3 pieces. With 2 against 1, stamp 1002 is nearest; one more piece
  // completes it, which leaves 1001 as the pick.
  r.CollectStamp(1001, 1);
  r.CollectStamp(1002, 2);
  EXPECT_EQ(stamps_->GetStampForDuplicates(1), 1002);
  r.CollectStamp(1002, 1);
  EXPECT_EQ(stamps_->GetStampForDuplicates(1), 1001);
  for (int32_t id = 1001; id <= 1009; ++id)
    r.stampState[id] = 3;
  EXPECT_EQ(stamps_->GetStampForDuplicates(1), -1);
  EXPECT_TRUE(stamps_->IsThemeCollected(1));
}

TEST_F(StampRulesTest, ThePeriodStartIsAnnouncedOncePerPeriodAfterTheFirst) {
  WeeklyVariant();
  StampSaveData& r = stampRecord();
  // The unlock and the finished guides are set up front, so that the dates alone decide the
  // results below.
  r.activityUnlock = true;
  r.ticketGuideFinish = true;
  r.stampPeriodGuideFinish = true;
  r.avatarGuideFinish = true;
  SetNow(2026, 3, 10, 12);  // the player's first period
  r.SetPeriodEndTime();
  // Marks the current period's end as the player's first, so it follows SetPeriodEndTime; no
  // announcement is due in that period.
  r.SetFirstEndTime();
  EXPECT_FALSE(stamps_->TryShowStampPeriodTip());
  SetNow(2026, 3, 17, 12);  // the next week
  r.SetPeriodEndTime();
  props().SetProp(PropEnum::Ticket, 5);
  EXPECT_TRUE(stamps_->TryShowStampPeriodTip());
  // The announcement also takes away the tickets left from the period before, here all 5.
  EXPECT_EQ(props().GetPropCount(PropEnum::Ticket), 0);
  EXPECT_FALSE(stamps_->TryShowStampPeriodTip());
  SetNow(2026, 3, 24, 12);
  r.SetPeriodEndTime();
  EXPECT_TRUE(stamps_->TryShowStampPeriodTip());
}

// No pieces and a complete stamp both show at full opacity; only a partly collected one is faded.
TEST_F(StampRulesTest, StampPicturesFadeByTheirPieces) {
  EXPECT_FLOAT_EQ(StampActivityMgr::GetStampAlpha(0), 1.0f);
  EXPECT_FLOAT_EQ(StampActivityMgr::GetStampAlpha(1.0f / 3), 0.3f);
  EXPECT_FLOAT_EQ(StampActivityMgr::GetStampAlpha(2.0f / 3), 0.6f);
  EXPECT_FLOAT_EQ(StampActivityMgr::GetStampAlpha(1), 1.0f);
}

}  // namespace
}  // namespace MainGame::testing
