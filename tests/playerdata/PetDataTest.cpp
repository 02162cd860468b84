// The pet record's feeding clock across a restart, its state events, the early finish and the
// copies, on the manual clock and a fresh data folder.
#include <gtest/gtest.h>

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "playerdata/records/PetData.h"
#include "services/EventReportMgr.h"
#include "tests/playerdata/PlayerDataFixture.h"

namespace MainGame {
namespace {

// Collects the names of the reported analytics events and, once a test listens, the game events.
// The reporter is in place before StartRegistry, so reports sent during the load are caught too.
class PetDataTest : public testing::PlayerDataFixture {
 protected:
  PetDataTest() {
    // Every pet event is in the analytics table.
    EventReportMgr::S().SetEventTable([](std::string_view) {
      return std::optional<EventReportMgr::EventRoute>(EventReportMgr::EventRoute{"", {1}});
    });
    // SetReporter hands back the reporter it replaces. The new one holds this fixture's pointer,
    // so the destructor must put the old one back before the fixture is gone.
    previous_ = EventReportMgr::SetReporter(
        [this](const EventReportMgr::Report& r) { reported_.push_back(r.eventName); });
  }
  ~PetDataTest() override {
    EventReportMgr::SetReporter(std::move(previous_));
    EventReportMgr::S().SetEventTable(nullptr);
  }

  // A saved hamster (one copy: a 1 hour feeding) whose feeding started `agoSecs` before now.
  void SaveFeedingHamster(int64_t agoSecs) {
    // Times are in milliseconds. A negative agoSecs puts the start ahead of the clock.
    const int64_t start = platform::Clock::NowUnixMs() - agoSecs * 1000;
    WriteSaveFile("pet_data", R"({"currentPetId":1,"startEatTime":)" + std::to_string(start) +
                                  R"(,"petCount":{"1":1}})");
  }
  int Count(const std::string& name) const {
    return static_cast<int>(std::count(reported_.begin(), reported_.end(), name));
  }
  int StateEvents() const {
    return static_cast<int>(
        std::count(events_.ids().begin(), events_.ids().end(), EventID::OnPetStateChange));
  }

  testing::EventRecorder events_;
  std::vector<std::string> reported_;
  EventReportMgr::Reporter previous_;
};

TEST_F(PetDataTest, AFeedingResumesAfterARestartWithTheTimeItHadLeft) {
  // Started 30 min before closing, reopened 20 min later: 10 of the 60 minutes left.
  SaveFeedingHamster(50 * 60);
  // Listening starts before the registry, because the state event counted below is sent while the
  // record loads.
  events_.Listen({EventID::OnPetStateChange});
  PetData& pets = StartRegistry().GetPetData();
  EXPECT_EQ(pets.GetState(), PetState::Feeding);
  EXPECT_EQ(pets.GetLeftTime(), 600);
  EXPECT_EQ(StateEvents(), 1);
  // The countdown runs on game time, a tick a second (each strictly after its second).
  Frames(40, 0.1);
  // 40 frames of 0.1 s make 4 s. The ticks after seconds 1, 2 and 3 have run, the fourth comes
  // just past 4 s, so 600 - 3 = 597.
  EXPECT_EQ(pets.GetLeftTime(), 597);
  EXPECT_EQ(StateEvents(), 1);
}

TEST_F(PetDataTest, AFeedingPastItsTimeIsFinishedAndReportsAtEveryEvaluation) {
  SaveFeedingHamster(2 * 3600);
  events_.Listen({EventID::OnPetStateChange});
  PetData& pets = StartRegistry().GetPetData();
  EXPECT_EQ(pets.GetState(), PetState::FeedEnd);
  EXPECT_EQ(Count("complete_eating"), 1);
  // The direct check and the server time event each evaluate the state again and report once more,
  // 1 + 2 = 3. The state itself does not change, so the state event stays at one.
  pets.CheckState(false);
  TesselFramework::EnumEventSystem::S().Send(EventID::OnGetServerTime);
  EXPECT_EQ(Count("complete_eating"), 3);
  EXPECT_EQ(StateEvents(), 1);
}

TEST_F(PetDataTest, AClockSetBackGivesNoMoreThanAWholeFeeding) {
  SaveFeedingHamster(-2 * 3600);  // the start lies two hours ahead of the clock
  PetData& pets = StartRegistry().GetPetData();
  EXPECT_EQ(pets.GetState(), PetState::Feeding);
  // Counted from the start, 7200 + 3600 = 10800 seconds would be left; the time is capped at one
  // feeding.
  EXPECT_EQ(pets.GetLeftTime(), 3600);
}

TEST_F(PetDataTest, FinishingEarlyEndsTheFeedingAtOnceAndTheOldCountdownStaysQuiet) {
  SaveFeedingHamster(60);
  PetData& pets = StartRegistry().GetPetData();
  ASSERT_EQ(pets.GetState(), PetState::Feeding);
  // Listening begins only after the load, so the one event expected below is that of the early
  // finish.
  events_.Listen({EventID::OnPetStateChange});
  pets.SetNoFree();
  pets.CompleteFeed();
  EXPECT_EQ(pets.GetState(), PetState::FeedEnd);
  EXPECT_EQ(StateEvents(), 1);
  // Three seconds of frames give a countdown still running time to tick; no second state event may
  // come from it.
  Frames(30, 0.1);
  EXPECT_EQ(StateEvents(), 1);
  EXPECT_FALSE(pets.freeComplete);
  pets.ResetPetState();
  EXPECT_EQ(pets.GetState(), PetState::NeedFeed);
}

TEST_F(PetDataTest, CopiesAreCountedOncePerCallAndTheReindeerIsFlagged) {
  PetData& pets = StartRegistry().GetPetData();
  host_->calls.clear();
  // A count of zero or less must not even create an entry for the pet.
  pets.AddPet(PetTypeEnum::Husky, 0);
  pets.AddPet(PetTypeEnum::Husky, -2);
  EXPECT_TRUE(pets.petCount.empty());
  pets.AddPet(PetTypeEnum::Reindeer, 5);
  EXPECT_EQ(pets.CopiesOf(PetTypeEnum::Reindeer), 5);
  EXPECT_TRUE(pets.firstUnlockReindeer);
  pets.AddPet(PetTypeEnum::Reindeer, 1);
  // Five copies in one call are one first collection; the later single copy is the duplicate. The
  // daily task is also called once per adding call, not once per copy.
  EXPECT_EQ(Count("collect_pet"), 1);
  EXPECT_EQ(Count("collect_pet_duplicate"), 1);
  EXPECT_EQ(host_->calls, (std::vector<std::string>{"task 10 -1 -1", "task 10 -1 -1"}));
  pets.AddClaimReward(3);
  pets.AddClaimReward(3);
  EXPECT_EQ(pets.claimRewards, std::vector<int32_t>{3});
}

TEST_F(PetDataTest, ResetKeepsTheChristmasCountersAndSendsNothing) {
  PetData& pets = StartRegistry().GetPetData();
  pets.AddPet(PetTypeEnum::Hamster, 1);
  pets.SetCurrentPetId(PetTypeEnum::Hamster);
  pets.AddGingerBread(40);
  pets.UseFreeCount();
  // The recorder starts after the pet was added and chosen, so it would see only events sent by
  // the reset.
  events_.Listen({EventID::OnPetStateChange});
  pets.Reset();
  EXPECT_EQ(pets.GetState(), PetState::None);
  EXPECT_TRUE(pets.petCount.empty());
  EXPECT_EQ(pets.allGingerBreads, 40);
  // One free use took the count from 3 to 2. The reset leaves it there, and only the day refresh
  // brings back 3.
  EXPECT_EQ(pets.freeCount, 2);
  EXPECT_EQ(StateEvents(), 0);
  pets.RefreshDataByDay();
  EXPECT_EQ(pets.freeCount, 3);
}

}  // namespace
}  // namespace MainGame
