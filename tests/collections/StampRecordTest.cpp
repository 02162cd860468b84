// The stamp record's rules: copies and duplicates of album stamps, the first stamp worn as the
// avatar, tickets and the first unlock, the legacy counters and the period's wipe.
#include <gtest/gtest.h>

#include "playerdata/PropMgr.h"
#include "playerdata/records/AccountData.h"
#include "tests/collections/CollectionsFixture.h"

namespace MainGame::testing {
namespace {

class StampRecordTest : public CollectionsFixture {};

TEST_F(StampRecordTest, AStampTwiceIsTwoCopiesOneDuplicateAndOneDistinctStamp) {
  StampSaveData& r = stampRecord();
  EventRecorder events;
  events.Listen({EventID::OnGetStamp});
  r.OnGetStamp(1004);
  r.OnGetStamp(1004);
  EXPECT_EQ(r.GetStampCount(1004), 2);
  EXPECT_EQ(r.repeatStamps, std::vector<int32_t>{1004});
  EXPECT_EQ(r.GetThemeUnlockedStamps(1), 1);
  EXPECT_EQ(events.ids().size(), 2u);
  // Only the new stamp counted for the forest's event.
  EXPECT_EQ(std::count(reports.begin(), reports.end(), "get_new_forest_stamp"), 1);

  r.OnBreakDownStamp(1004);
  EXPECT_EQ(r.GetStampCount(1004), 1);
  EXPECT_FALSE(r.HasRepeatStamp());
  r.OnBreakDownStamp(2001);  // never got: nothing changes
  EXPECT_EQ(r.unlockStamps, std::vector<int32_t>{1004});
}

TEST_F(StampRecordTest, TheFirstStampBecomesTheAvatarAndLaterOnesDoNot) {
  StampSaveData& r = stampRecord();
  AccountData& account = registry_->GetAccountData();
  account.headImg = "free_head1";
  r.OnGetStamp(2005);
  EXPECT_EQ(account.headImg, "head_sea_pufferfish");
  EXPECT_EQ(r.stampHeadId, 2005);
  EXPECT_TRUE(r.homeStampHeadTip);
  EXPECT_FALSE(r.firstStamp);
  EXPECT_TRUE(r.isShowAvatarGuide);
  r.OnGetStamp(3008);
  EXPECT_EQ(account.headImg, "head_sea_pufferfish");
  EXPECT_EQ(r.stampHeadId, 2005);
}

TEST_F(StampRecordTest, TicketsRecordTheLevelAndTheFirstPositiveOneUnlocks) {
  StampSaveData& r = stampRecord();
  const int32_t held = props().GetPropCount(PropEnum::Ticket);
  r.RefreshTicket(0, 30);
  EXPECT_EQ(r.getTicketLevels, std::vector<int32_t>{30});
  EXPECT_TRUE(r.tip);
  EXPECT_FALSE(r.unlocked);
  EXPECT_TRUE(r.unlockThemes.empty());

  // Built-in themes open at levels 25, 60 and 100: level 59 opens the first two.
  r.RefreshTicket(1, 59);
  EXPECT_TRUE(r.unlocked);
  EXPECT_EQ(r.unlockThemes, (std::vector<int32_t>{1, 2}));
  EXPECT_EQ(r.newThemeUnlock, 2);
  EXPECT_EQ(props().GetPropCount(PropEnum::Ticket), held + 1);
  // Once unlocked, new tickets are the home screen's "+N".
  r.RefreshTicket(2, 61);
  EXPECT_EQ(stamps_->stampAddTickets, 2);
  EXPECT_EQ(r.unlockThemes, (std::vector<int32_t>{1, 2}));
}

TEST_F(StampRecordTest, AnOldTicketCounterMovesIntoTheInventoryOnce) {
  StampSaveData& r = stampRecord();
  const int32_t before = props().GetPropCount(PropEnum::Ticket);
  r.ticketCount = 7;
  r.OnDataLoadFinish();
  r.OnDataLoadFinish();
  EXPECT_EQ(props().GetPropCount(PropEnum::Ticket), before + 7);
  EXPECT_EQ(r.ticketCount, 0);
}

TEST_F(StampRecordTest, ThePeriodEndsOnFridayAndItsAnnouncementWipesWhatIsLeft) {
  SetNow(2026, 3, 11, 15);  // a Wednesday
  StampSaveData& r = stampRecord();
  r.SetPeriodEndTime();
  EXPECT_EQ(r.GetPeriodEndDateTime().ToString("yyyy-MM-dd HH:mm ddd"), "2026-03-13 00:00 Fri");
  props().AddProp(PropEnum::Ticket, 12, false);
  props().AddProp(PropEnum::Duplicate, 40, false);
  r.SetPreEndTime();
  EXPECT_EQ(props().GetPropCount(PropEnum::Ticket), 0);
  EXPECT_EQ(props().GetPropCount(PropEnum::Duplicate), 0);
  EXPECT_EQ(r.GetPreEndTime(), r.GetPeriodEndDateTime());
}

}  // namespace
}  // namespace MainGame::testing
