/*
 * Exercises the prop inventory through a registry the fixture starts, checking stored counts, the
 * order of events, cloud upload requests, timed expiry and the static helpers for reward lists.
 * AddProp and CostProp change the game data record, and the tests read that record back both
 * through PropMgr and directly. The event recorder and the upload counter run on through a test,
 * so a test clears the first or notes the second before the step it measures. Timed props depend
 * on the platform clock, which must be moved by frames for the expiry checks to run.
 */
#include "framework/eventing/EventPayload.h"
#include "playerdata/PropMgr.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <any>
#include <cmath>

#include "tests/playerdata/PlayerDataFixture.h"

namespace MainGame {
namespace {

using testing::EventRecorder;

class PropMgrTest : public testing::PlayerDataFixture {
 protected:
  PropMgrTest() {
    StartRegistry();
    // Only these four ids reach the recorder, so an empty ids() says nothing about other events.
    // Listening starts after StartRegistry, and tests still clear the recorder before the calls
    // they check.
    events_.Listen({EventID::OnCoinRefresh, EventID::OnPropRefresh, EventID::OnAdCoin,
                    EventID::OnStickersRefresh});
  }

  // The prop clock stands at the platform clock, which the frames move.
  static base::DateTime Now() { return base::DateTime::Now(); }
  // Game time moves at most a third of a second a frame, as on a device running frames.
  void PassGameTime(double seconds) {
    // Rounding up keeps each step at or below a third of a second: 2.5 seconds gives ceil(7.5) = 8
    // frames of 0.3125. The argument must be above 0, as the step is a division by the frame
    // count.
    const int frames = static_cast<int>(std::ceil(seconds * 3));
    Frames(frames, seconds / frames);
  }

  EventRecorder events_;
};

TEST_F(PropMgrTest, CoinsComeWithTheirEventsAndGoWithoutTheAdCoinEvent) {
  props().SetProp(PropEnum::Coin, 100);
  gameData().SetFbUserId("10001");  // uploads need a signed-in player
  NetSaveDataMgr::S().SetCanUpLoad(true);
  // Both baselines are read after the setup, so the checks count only what the steps below add.
  const int32_t uploads = NetSaveDataMgr::S().uploadPassRequests();
  const int32_t lifetime = gameData().allGetCoins;
  events_.Clear();

  props().AddProp(PropEnum::Coin, 50, true);
  EXPECT_EQ(props().GetPropCount(PropEnum::Coin), 150);
  EXPECT_EQ(gameData().allGetCoins, lifetime + 50);
  // OnAdCoin must come first, because the payload below is taken from the first recorded argument.
  // It carries the amount gained, 50, and not the new total of 150.
  EXPECT_EQ(events_.ids(), (std::vector<EventID>{EventID::OnAdCoin, EventID::OnPropRefresh,
                                                 EventID::OnCoinRefresh}));
  const auto* got = TesselFramework::PayloadOf<CoinsGot>(events_.args()[0]);
  ASSERT_NE(got, nullptr);
  EXPECT_EQ(got->count, 50);

  events_.Clear();
  EXPECT_TRUE(props().CostProp(PropEnum::Coin, 30, true));
  EXPECT_EQ(props().GetPropCount(PropEnum::Coin), 120);
  EXPECT_EQ(events_.ids(), (std::vector<EventID>{EventID::OnPropRefresh, EventID::OnCoinRefresh}));
  // The spending is also booked per day in the analysis record. The map is ordered by date, so
  // begin() is the earliest day it holds.
  EXPECT_EQ(registry_->GetAnalyseData().userDayDic.begin()->second.userCostCoinCount, 30);
  // The gain and the spending make one request each. The loss at the end brings the third, which
  // leaves none for the refused costs in between.
  EXPECT_EQ(NetSaveDataMgr::S().uploadPassRequests(), uploads + 2);

  // Spending more than held, a negative cost and a cost of 0 change nothing.
  events_.Clear();
  // 121 is one more than the 120 held, the smallest cost that must fail. A cost of 0 counts as
  // paid and returns true, yet sends no event.
  EXPECT_FALSE(props().CostProp(PropEnum::Coin, 121, true));
  EXPECT_FALSE(props().CostProp(PropEnum::Coin, -50, true));
  EXPECT_TRUE(props().CostProp(PropEnum::Coin, 0, true));
  EXPECT_EQ(props().GetPropCount(PropEnum::Coin), 120);
  EXPECT_TRUE(events_.ids().empty());
  EXPECT_EQ(registry_->GetAnalyseData().userDayDic.begin()->second.userCostCoinCount, 30);

  // A loss larger than the coins held leaves 0 and still tells the cloud save.
  props().AddProp(PropEnum::Coin, -500, false);
  // 120 - 500 would be -380, but a count never goes below 0 here. CostProp refuses such an amount,
  // while a negative AddProp takes what there is.
  EXPECT_EQ(props().GetPropCount(PropEnum::Coin), 0);
  EXPECT_EQ(NetSaveDataMgr::S().uploadPassRequests(), uploads + 3);
}

TEST_F(PropMgrTest, CountsStayWithinTheirBounds) {
  struct Case {
    PropEnum prop;
    int32_t held;
    int32_t added;
    int32_t stored;
  };
  // Tip stops at 999, so 998 + 5 = 1003 is stored as 999. Search has no such cap and reaches 1 +
  // 1500 = 1501. The rows that would go negative end at 0.
  const Case cases[] = {
      {PropEnum::Tip, 998, 5, 999},  {PropEnum::Tip, 0, 1500, 999},     {PropEnum::Tip, 3, -5, 0},
      {PropEnum::Shuffle, 2, -5, 0}, {PropEnum::Search, 1, 1500, 1501}, {PropEnum::Star, 0, -1, 0},
  };
  for (const Case& c : cases) {
    // Removing the entry makes each row start from nothing, whatever a new player is given or an
    // earlier row of the same prop left behind.
    gameData().propsData.erase(static_cast<int32_t>(c.prop));
    if (c.held != 0) props().AddProp(c.prop, c.held, false);
    props().AddProp(c.prop, c.added, false);
    EXPECT_EQ(props().GetPropCount(c.prop), c.stored)
        << PropEnumName(c.prop) << " " << c.held << " + " << c.added;
  }
  // Search still holds the 1501 of the table above, less than the 3000 asked for.
  EXPECT_FALSE(props().CostProp(PropEnum::Search, 3000, true));
  // Counts from a restored record near the top of the range stay there instead of turning round.
  props().AddProp(PropEnum::Coin, INT32_MAX, false);
  // The second addition would pass the 32-bit range. Both the count and the lifetime total have to
  // stop at INT32_MAX; a plain sum would overflow.
  props().AddProp(PropEnum::Coin, INT32_MAX, false);
  EXPECT_EQ(props().GetPropCount(PropEnum::Coin), INT32_MAX);
  EXPECT_EQ(gameData().allGetCoins, INT32_MAX);
}

TEST_F(PropMgrTest, RowEventsFollowInEventOrder) {
  events_.Clear();
  props().AddProp(PropEnum::Search, 1, true);
  props().AddProp(PropEnum::Sticker, 2, true);
  props().AddProp(PropEnum::Diamond, 2, true);
  props().AddProp(PropEnum::Sticker, 2, false);
  // One flat sequence over the four calls, so it fixes the order between calls as well as within
  // one. Six events from four calls means that some calls send more than one.
  EXPECT_EQ(events_.ids(), (std::vector<EventID>{EventID::OnPropRefresh, EventID::OnPropRefresh,
                                                 EventID::OnPropRefresh, EventID::OnStickersRefresh,
                                                 EventID::OnPropRefresh, EventID::OnPropRefresh}));
  // Id 1 is Coin. Its own list names only OnCoinRefresh, although a coin gain also sends OnAdCoin
  // and OnPropRefresh, so those two do not come from this list. Ids without events give an empty
  // list and not a failure.
  EXPECT_EQ(props().GetEvents(1), std::vector<EventID>{EventID::OnCoinRefresh});
  EXPECT_TRUE(props().GetEvents(19).empty());
  EXPECT_TRUE(props().GetEvents(777).empty());
}

TEST_F(PropMgrTest, CompoundPropsAreStoredUnderTheirRealProp) {
  // Id 31 is only a way to ask for prop 1000. The count is kept under 1000 and asking for 31 gives
  // 0, so code that looks up a compound prop has to go through RealPropId first.
  props().AddProp(static_cast<PropEnum>(31), 1, false);
  EXPECT_EQ(props().GetPropCount(1000), 1);
  EXPECT_EQ(props().GetPropCount(31), 0);
  EXPECT_EQ(props().GetPropType(31), PropTypeEnum::Compound);
  EXPECT_EQ(props().GetRealPropIcon(31), "head_christmas_bell");
  EXPECT_EQ(PropItem(static_cast<PropEnum>(31), 1).RealPropId(), 1000);
  // The zero value of the type serves both None and a real prop such as Bottle, so it does not
  // prove that a prop is missing.
  EXPECT_EQ(props().GetPropType(PropEnum::Bottle), PropTypeEnum{});
  EXPECT_EQ(props().GetPropType(PropEnum::None), PropTypeEnum{});
  EXPECT_EQ(props().GetAllPropEnumByType(PropTypeEnum::BlockEffect),
            (std::vector<PropEnum>{PropEnum::DefaultEffect, PropEnum::LeavesEffect,
                                   PropEnum::SnowEffect}));
  EXPECT_EQ(props().GetAllPropEnumByType(PropTypeEnum::Time),
            (std::vector<PropEnum>{PropEnum::CloverGain, PropEnum::TimeBee}));
  EXPECT_TRUE(PropItem(PropEnum::None, 0).CheckType(PropTypeEnum{}));
  EXPECT_TRUE(PropItem(PropEnum::Pumpkin, 1).CheckType(PropTypeEnum::Badge));
}

TEST_F(PropMgrTest, GemsGoToTheTournamentAndGingerbreadAlsoToThePet) {
  // A copy and not a reference, as otherwise the size check would compare the map with itself.
  const auto before = gameData().propsData;
  events_.Clear();
  props().AddProp(PropEnum::Gems, 7, true);
  // Gems are handed to the host and leave no entry in the inventory and no recorded event, even
  // though the last argument is true. Gingerbread is counted twice over, in the pet record and in
  // the inventory.
  EXPECT_EQ(host_->gems, std::vector<int32_t>{7});
  EXPECT_EQ(gameData().propsData.size(), before.size());
  EXPECT_TRUE(events_.ids().empty());

  props().AddProp(PropEnum::GingerBread, 5, false);
  EXPECT_EQ(registry_->GetPetData().allGingerBreads, 5);
  EXPECT_EQ(props().GetPropCount(PropEnum::GingerBread), 5);
}

TEST_F(PropMgrTest, BadgesAreKeptOnceEach) {
  gameData().SetHasNewBadge(false);
  // For a badge the second argument is the badge's number, not an amount: adding 3 stores badge 3
  // and the prop count stays 0.
  props().AddProp(PropEnum::Pumpkin, 3, true);
  EXPECT_TRUE(gameData().hasNewBadge);
  // Lowering the flag between the two calls shows that a badge already held does not raise it
  // again.
  gameData().SetHasNewBadge(false);
  props().AddProp(PropEnum::Pumpkin, 3, true);
  EXPECT_FALSE(gameData().hasNewBadge);
  EXPECT_EQ(props().GetBadges(PropEnum::Pumpkin), std::vector<int32_t>{3});
  EXPECT_EQ(props().GetPropCount(PropEnum::Pumpkin), 0);
  EXPECT_EQ(gameData().getBadges, std::vector<std::string>{"5_3"});
  // A prop without badges gives no value at all, which callers must tell apart from an empty list.
  EXPECT_FALSE(props().GetBadges(PropEnum::Rose).has_value());
}

TEST_F(PropMgrTest, TimedPropsAddUpFromTheirFirstStartAndExpireOnTime) {
  // No frame runs between this reading and the first AddProp, so the stored start equals it
  // exactly.
  const base::DateTime t = Now();
  props().AddProp(PropEnum::CloverGain, 2, false);
  const GameData::PropData& clover = gameData().propsData.at(42);
  EXPECT_EQ(clover.count, 2);
  EXPECT_EQ(clover.lastGetTime, t);
  EXPECT_EQ(props().GetTimePropLeftTime(PropEnum::CloverGain), 20 * 60);

  PassGameTime(5 * 60);
  props().AddProp(PropEnum::CloverGain, 1, false);
  EXPECT_EQ(gameData().propsData.at(42).count, 3);
  EXPECT_EQ(gameData().propsData.at(42).lastGetTime, t);
  // Three clovers of 10 minutes last 30 minutes from the first start, and 5 have passed. If the
  // second AddProp moved the start, 30 minutes would be left instead of 25.
  EXPECT_EQ(props().GetTimePropLeftTime(PropEnum::CloverGain), 25 * 60);
  ASSERT_TRUE(props().propTimers().contains(42));

  props().AddProp(PropEnum::TimeBee, 2, false);
  // Brings the clock to T + 29:59, one second before the clovers run out. The next call takes it
  // to T + 30:01.
  PassGameTime(25 * 60 - 1);
  EXPECT_EQ(props().GetPropCount(PropEnum::CloverGain), 3);
  PassGameTime(2);  // the check fires at T + 30 min
  EXPECT_EQ(props().GetPropCount(PropEnum::CloverGain), 0);
  EXPECT_FALSE(gameData().propsData.contains(42));
  EXPECT_FALSE(props().propTimers().contains(42));

  // Two bees from T + 5 min last until T + 125 min.
  EXPECT_EQ(props().GetPropCount(PropEnum::TimeBee), 2);
  // From T + 30:01 this reaches T + 124:59, one second before the bees' end.
  PassGameTime(95 * 60 - 2);
  EXPECT_EQ(props().GetPropCount(PropEnum::TimeBee), 2);
  PassGameTime(2);
  EXPECT_EQ(props().GetPropCount(PropEnum::TimeBee), 0);
}

TEST_F(PropMgrTest, AnExpiryPassedWhileClosedIsFoundAfterStartUp) {
  props().AddProp(PropEnum::TimeBee, 2, false);
  const base::DateTime start = gameData().propsData.at(48).lastGetTime;
  // The frame writes the record to disk; after the restart only what is in the file comes back.
  Frame();
  // The app closes and opens again 121 minutes later, without the server time yet.
  Restart();
  platform::Clock::Advance(121 * 60'000);
  PropMgr::ResetInstance();
  StartRegistry();
  EXPECT_EQ(gameData().propsData.at(48).lastGetTime, start);
  props().Init();
  EXPECT_EQ(props().GetPropCount(PropEnum::TimeBee), 2);  // not yet checked
  // Two bees last 120 minutes and 121 have passed. The time left stops at 0 and does not turn
  // negative, while the count stays until a check removes the entry.
  EXPECT_EQ(props().GetTimePropLeftTime(PropEnum::TimeBee), 0);
  PassGameTime(2.5);
  EXPECT_EQ(props().GetPropCount(PropEnum::TimeBee), 0);

  // With the server time known, the check runs at once; and again on every resume.
  host_->serverTimeValid = true;
  // One bee lasts 60 minutes, so a start 61 minutes ago has expired. Writing the entry straight
  // into the record avoids AddProp, which would start it now.
  gameData().propsData[48] = GameData::PropData(1, Now().AddMinutes(-61));
  PropMgr::ResetInstance().Init();
  EXPECT_EQ(props().GetPropCount(PropEnum::TimeBee), 0);
  // The check above removed the entry, so it is planted again; this time the resume event alone
  // has to find it.
  gameData().propsData[48] = GameData::PropData(1, Now().AddMinutes(-61));
  TesselFramework::EnumEventSystem::S().Send(EventID::OnAppResume);
  EXPECT_EQ(props().GetPropCount(PropEnum::TimeBee), 0);
}

TEST_F(PropMgrTest, RewardListsMergeAndGroup) {
  const std::vector<PropItem> rewards = {
      {PropEnum::Coin, 10}, {PropEnum::Tip, 1}, {PropEnum::Coin, 5}};
  // A repeated prop is added to its first occurrence, which keeps its place: 10 + 5 = 15 stays
  // ahead of the tip.
  EXPECT_EQ(PropMgr::MergePropItems(rewards),
            (std::vector<PropItem>{{PropEnum::Coin, 15}, {PropEnum::Tip, 1}}));
  const std::vector<PropInfo> infos = {{1, 10}, {2, 1}, {1, 5}};
  EXPECT_EQ(PropMgr::MergePropItems(infos), (std::vector<PropInfo>{{1, 15}, {2, 1}}));

  std::vector<PropItem> four = {
      {PropEnum::Coin, 10}, {PropEnum::Sticker, 1}, {PropEnum::Diamond, 2}, {PropEnum::Tip, 1}};
  // Sorts the list in place and returns groups of indexes into the sorted list, not the old one.
  // The diamond and the sticker each get a group, and {2, 3} are the coin and the tip.
  auto groups = PropMgr::TrySortPropItems(&four);
  EXPECT_EQ(four, (std::vector<PropItem>{{PropEnum::Diamond, 2},
                                         {PropEnum::Sticker, 1},
                                         {PropEnum::Coin, 10},
                                         {PropEnum::Tip, 1}}));
  EXPECT_EQ(groups, (std::vector<std::vector<int32_t>>{{0}, {1}, {2, 3}}));

  std::vector<PropItem> three = {{PropEnum::Coin, 10}, {PropEnum::Sticker, 1}, {PropEnum::Gems, 2}};
  // Three items stay in one group and the coin keeps its first place. A null list gives no value.
  EXPECT_EQ(PropMgr::TrySortPropItems(&three), (std::vector<std::vector<int32_t>>{{0, 1, 2}}));
  EXPECT_EQ(three[0].propEnum, PropEnum::Coin);
  EXPECT_FALSE(PropMgr::TrySortPropItems(nullptr).has_value());

  // The row {3} names a prop without a count and is skipped.
  EXPECT_EQ(PropMgr::CreatePropItems({{1, 20}, {27, 5}, {3}}),
            (std::vector<PropItem>{{PropEnum::Coin, 20}, {PropEnum::Sticker, 5}}));
  const PropEnum kinds[] = {PropEnum::Tip, PropEnum::Search, PropEnum::Shuffle};
  const int32_t counts[] = {1, 2};
  // Three kinds meet two counts. Pairing stops at the shorter list, so Shuffle is left out.
  EXPECT_EQ(PropMgr::CreatePropItems(kinds, counts),
            (std::vector<PropItem>{{PropEnum::Tip, 1}, {PropEnum::Search, 2}}));
  EXPECT_EQ(
      props().GetPropEnumsByPropType(
          std::vector<PropItem>{{PropEnum::Rose, 1}, {PropEnum::Coin, 1}, {PropEnum::Rose, 2}},
          PropTypeEnum::Badge),
      (std::vector<PropEnum>{PropEnum::Rose, PropEnum::Rose}));
}

TEST_F(PropMgrTest, RandomPicksAreDistinct) {
  base::ScopedGlobalRandom fixed(std::make_shared<base::Random>(5));
  // The first argument is how many to pick, the second how many there are. Asking for 10 of 4
  // gives each index from 0 to 3 once, and a choice of 0 gives an empty list.
  std::vector<int32_t> picks = PropMgr::GetRandomReward(10, 4);
  std::sort(picks.begin(), picks.end());
  EXPECT_EQ(picks, (std::vector<int32_t>{0, 1, 2, 3}));
  EXPECT_EQ(PropMgr::GetRandomReward(2, 6).size(), 2u);
  EXPECT_TRUE(PropMgr::GetRandomReward(3, 0).empty());
  std::vector<int32_t> shuffled = PropMgr::RandomSortList(std::vector<int32_t>{1, 2, 3, 4, 5});
  std::sort(shuffled.begin(), shuffled.end());
  EXPECT_EQ(shuffled, (std::vector<int32_t>{1, 2, 3, 4, 5}));
}

}  // namespace
}  // namespace MainGame
