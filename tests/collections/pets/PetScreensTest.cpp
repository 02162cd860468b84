// The pet page, the hatch screen and the pet dialogs, headless on the manual clock with the
// game's templates: what a player sees after each tap, and what is reported.
#include <gtest/gtest.h>

#include <algorithm>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "collections/pets/PetComponents.h"
#include "collections/pets/PetMgr.h"
#include "collections/pets/screens/PetHatchPanel.h"
#include "collections/pets/screens/PetInfoDialogPanel.h"
#include "collections/pets/screens/PetItems.h"
#include "collections/pets/screens/PetMainPanel.h"
#include "collections/pets/screens/PetSwapDialogPanel.h"
#include "engine/ui/Button.h"
#include "engine/ui/Text.h"
#include "services/EventReportMgr.h"
#include "tests/home/HomeFixture.h"

namespace MainGame::testing {
namespace {

// Drives the panels through the home fixture and keeps each report as one line of text, so a test
// can check what was reported by comparing strings.
class PetScreensTest : public HomeFixture {
 protected:
  PetScreensTest() {
    RegisterPetTypes();
    PetMgr::ResetInstance();
    // Any event name gets a route here, so whether an event is reported does not depend on the
    // rows of the real event table.
    EventReportMgr::S().SetEventTable([](std::string_view) {
      return std::optional<EventReportMgr::EventRoute>(EventReportMgr::EventRoute{"", {1}});
    });
    previous_ = EventReportMgr::SetReporter([this](const EventReportMgr::Report& r) {
      std::string line = r.eventName;
      // A line is the event name followed by " name=value" for each parameter in the order given,
      // such as "pet_change pet_name=Husky".
      for (const auto& [name, value] : r.params)
        line += " " + name + "=" + value;
      reported_.push_back(line);
    });
  }
  ~PetScreensTest() override {
    // The installed reporter captures this fixture, so it must be replaced before the fixture is
    // gone.
    EventReportMgr::SetReporter(std::move(previous_));
    EventReportMgr::S().SetEventTable(nullptr);
  }

  PetData& Pets() { return PetMgr::S().petData(); }
  // Counts whole lines that are equal, not prefixes: "enter_pet_page" does not count
  // "enter_pet_page_first_time", and parameters have to be spelled out.
  int Count(const std::string& line) const {
    return static_cast<int>(std::count(reported_.begin(), reported_.end(), line));
  }
  // The result is null when the page did not open, so callers assert it before use.
  PetMainPanel* OpenPage(bool guided) {
    mgr().OpenPanel<PetMainPanel>(PetMainArgs{.fromUnlockGuide = guided});
    Frames(2);
    return mgr().FindPanel<PetMainPanel>();
  }
  // A hatch of `added` copies of pet, shown to its end.
  PetHatchPanel* Hatch(PetTypeEnum pet, int32_t added) {
    // The copies go in first, since the hatch model works back from a total that already includes
    // them.
    PetMgr::S().AddPet(pet, added);
    mgr().OpenPanel<PetHatchPanel>(PetHatchArgs{.model = PetMgr::S().CreateHatchModel(pet, added)});
    // 480 frames let the hatch animation run out, so the tests read final texts and not values
    // that are still counting.
    Frames(8 * 60);
    return mgr().FindPanel<PetHatchPanel>();
  }

  std::vector<std::string> reported_;
  EventReportMgr::Reporter previous_;
};

TEST_F(PetScreensTest, TheGuidedFirstVisitGivesTheFirstEggOnceAndNoPetShowsYet) {
  PetMainPanel* page = OpenPage(true);
  ASSERT_NE(page, nullptr);
  // The gift of 300 is the price of one hatch, as the test of the first hatched pet shows by
  // spending it down to 0.
  EXPECT_EQ(PropMgr::S().GetPropCount(PropEnum::SunLight), 300);
  EXPECT_FALSE(page->hatchRed->activeSelf());
  // Checked while the delay is still running, so that the later true proves the guide waits and
  // does not open with the page.
  EXPECT_FALSE(page->StateJson()["guide"].get<bool>());
  Frames(60);  // the guide comes 0.8 s later
  EXPECT_TRUE(page->StateJson()["guide"].get<bool>());
  EXPECT_EQ(Count("enter_pet_page_first_time"), 1);
  // No current pet: the pet panel hides, every common and rare pet is a silhouette, and the
  // reindeer has no card before Christmas.
  const nlohmann::json state = page->StateJson();
  EXPECT_FALSE(state["petShown"].get<bool>());
  // Seven pets are in the table; without the reindeer six cards remain.
  ASSERT_EQ(state["cards"].size(), 6u);
  for (const auto& card : state["cards"])
    EXPECT_EQ(card["face"], "locked");
  page->CloseSelfPanel();
  Frames(2);
  OpenPage(false);
  // Still 300 after a second visit: the gift is not repeated.
  EXPECT_EQ(PropMgr::S().GetPropCount(PropEnum::SunLight), 300);
  // Both visits report the plain event, the guided one in addition to its first-time event.
  EXPECT_EQ(Count("enter_pet_page"), 2);
}

TEST_F(PetScreensTest, TheReindeerCardIsLiftedOnceAfterTheChristmasGuide) {
  // 17 is the XMas feature in the unlock table. With it unlocked the reindeer gets its card, which
  // makes seven.
  SaveDataMgr::S().GetFunctionData().UnlockFunction(17, platform::Clock::NowUnixMs(), -1);
  Pets().AddPet(PetTypeEnum::Reindeer, 1);
  // Opening the page at step 4 shows the guide and moves the step on to 5, which keeps the guide
  // from coming again.
  Pets().guideStep = 4;
  PetMainPanel* page = OpenPage(false);
  ASSERT_NE(page, nullptr);
  Frames(2);
  EXPECT_EQ(page->StateJson()["cards"].size(), 7u);
  EXPECT_TRUE(page->StateJson()["xmasGuide"].get<bool>());
  EXPECT_EQ(Pets().guideStep, 5);
  // The card is found below the guide because it is moved there while lifted. The tap has to put
  // it back under the page's own list, which the parent check at the end confirms.
  PetCardItem* reindeer = page->xmasGuide->GetComponentInChildren<PetCardItem>();
  ASSERT_NE(reindeer, nullptr);
  reindeer->OnItemClick();
  Frames(2);
  EXPECT_FALSE(page->StateJson()["xmasGuide"].get<bool>());
  EXPECT_EQ(reindeer->transform()->parent(),
            static_cast<engine::Transform*>(page->petContent.get()));
}

TEST_F(PetScreensTest, AThirdHamsterLevelsUpAndCountsItsSunlightUp) {
  // Two copies are one short of level 2, so the single hatched copy gives the level-up.
  Pets().AddPet(PetTypeEnum::Hamster, 2);
  Pets().SetCurrentPetId(PetTypeEnum::Hamster);
  // Taken before the hatch to show at the end that the rewards on the screen are only displayed
  // and not paid out.
  const int32_t coins = PropMgr::S().GetPropCount(PropEnum::Coin);
  PetHatchPanel* hatch = Hatch(PetTypeEnum::Hamster, 1);
  ASSERT_NE(hatch, nullptr);
  EXPECT_EQ(Count("event_stage_finish event_name=ChristmasPet stage=2"), 1);
  EXPECT_EQ(hatch->level->text(), "LEVEL 2");
  // 3 copies are exactly the start of level 2, so none of the 3 toward level 3 is held yet.
  EXPECT_EQ(hatch->progress->text(), "0/3");
  ASSERT_EQ(hatch->rewardItems.size(), 2u);
  // Level 1 gives 20 and 10 in the pet table; after the count-up the texts read the level 2
  // amounts, 30 and 10.
  EXPECT_EQ(hatch->rewardItems[0]->num->text(), "30");
  EXPECT_EQ(hatch->rewardItems[1]->num->text(), "10");
  EXPECT_TRUE(hatch->StateJson()["dupGuide"].get<bool>());
  // The flag is kept in the pet data, apart from the panel's own state.
  EXPECT_TRUE(Pets().isGuideDup);
  EXPECT_EQ(PropMgr::S().GetPropCount(PropEnum::Coin), coins);
}

TEST_F(PetScreensTest, FiveReindeerFromNoneFlyTheCopyAndStopAtLevelTwo) {
  Pets().AddPet(PetTypeEnum::Hamster, 1);
  Pets().SetCurrentPetId(PetTypeEnum::Hamster);
  // Another pet is already current, so this hatch brings in a new kind beside it, and five copies
  // at once pass the level 2 threshold of 3.
  PetHatchPanel* hatch = Hatch(PetTypeEnum::Reindeer, 5);
  ASSERT_NE(hatch, nullptr);
  const nlohmann::json state = hatch->StateJson();
  EXPECT_EQ(state["stageEvents"], 1);
  EXPECT_TRUE(state["copyFlew"].get<bool>());
  EXPECT_EQ(hatch->level->text(), "LEVEL 2");
  EXPECT_EQ(hatch->progress->text(), "2/3");
  // The duplicate guide stays away because the reindeer was not owned before, although several
  // copies came at once.
  EXPECT_FALSE(state["dupGuide"].get<bool>());
  EXPECT_TRUE(state["claim"].get<bool>());
  // Closing: the hamster stays current; the back key works again.
  hatch->OnClickBg();
  Frames(2);
  // A newly hatched pet takes over only when there is no current one.
  EXPECT_EQ(Pets().currentPetId, PetTypeEnum::Hamster);
  EXPECT_FALSE(TesselFramework::BackMgr::S().isPause);
}

TEST_F(PetScreensTest, TheFirstHatchedPetBecomesCurrentWhenTheScreenCloses) {
  // Exactly one hatch's worth, so the second attempt below finds nothing to spend.
  PropMgr::S().AddProp(PropEnum::SunLight, 300, false);
  PetMainPanel* page = OpenPage(false);
  ASSERT_NE(page, nullptr);
  // The pet needs no fixed draw here: with no pets owned the first egg is a hamster whatever the
  // random source gives.
  page->Hatch(false);
  Frames(5 * 60);
  PetHatchPanel* hatch = mgr().FindPanel<PetHatchPanel>();
  ASSERT_NE(hatch, nullptr);
  EXPECT_EQ(hatch->StateJson()["pet"], "Hamster");
  hatch->OnClickBg();
  Frames(2);
  EXPECT_EQ(Pets().currentPetId, PetTypeEnum::Hamster);
  EXPECT_EQ(Pets().GetState(), PetState::NeedFeed);
  // The page underneath has to pick up the new current pet by itself, without being reopened.
  EXPECT_EQ(page->StateJson()["pet"], "Hamster");
  EXPECT_EQ(PropMgr::S().GetPropCount(PropEnum::SunLight), 0);
  // Without sunlight the incubator spends nothing.
  page->Hatch(false);
  // Still the one copy from the first hatch.
  EXPECT_EQ(Pets().CopiesOf(PetTypeEnum::Hamster), 1);
}

TEST_F(PetScreensTest, ASwapWhileThePetWaitsChangesItAtOnce) {
  Pets().AddPet(PetTypeEnum::Hamster, 1);
  Pets().AddPet(PetTypeEnum::Husky, 1);
  // The hamster has not been fed, so there is no meal to finish and no second dialog has to ask
  // about it.
  Pets().SetCurrentPetId(PetTypeEnum::Hamster);
  mgr().OpenPanel<PetInfoDialogPanel>(PetInfoArgs{.pet = PetTypeEnum::Husky, .canSwap = true});
  Frames(30);
  auto* info = mgr().FindPanel<PetInfoDialogPanel>();
  ASSERT_NE(info, nullptr);
  info->OnClickSwap();
  // No frames run between the tap and these checks, so the report, the new pet and its state must
  // all be in place when OnClickSwap returns.
  EXPECT_EQ(Count("pet_change pet_name=Husky"), 1);
  EXPECT_EQ(Pets().currentPetId, PetTypeEnum::Husky);
  EXPECT_EQ(Pets().GetState(), PetState::NeedFeed);
}

TEST_F(PetScreensTest, FinishAndSwapIsGreyWithoutTheCoinsEvenWhenTheFinishIsFree) {
  Pets().AddPet(PetTypeEnum::Hamster, 1);
  Pets().AddPet(PetTypeEnum::Husky, 1);
  Pets().SetCurrentPetId(PetTypeEnum::Hamster);
  // Eating starts at this moment, so the whole hour is left and the price is the hamster's full
  // 200.
  Pets().SetStartEatTime(platform::Clock::NowUnixMs());
  // Spends the entire balance, which leaves the free finish as the only means to finish early.
  PropMgr::S().CostProp(PropEnum::Coin, PropMgr::S().GetPropCount(PropEnum::Coin), false);
  ASSERT_TRUE(Pets().freeComplete);
  mgr().OpenDialogPanel<PetSwapDialogPanel>(
      PetSwapArgs{.current = PetTypeEnum::Hamster, .chosen = PetTypeEnum::Husky});
  Frames(30);
  auto* swap = mgr().FindPanel<PetSwapDialogPanel>();
  ASSERT_NE(swap, nullptr);
  // The button goes by the coin balance against the 200 shown, not by the free finish.
  EXPECT_FALSE(swap->completeBtn->interactable());
  EXPECT_EQ(swap->compelteCostText->text(), "200");
  // The plain swap needs no coins and works in the middle of a meal; the new pet then starts out
  // waiting for food.
  swap->OnClickSwap();
  EXPECT_EQ(Pets().currentPetId, PetTypeEnum::Husky);
  EXPECT_EQ(Pets().GetState(), PetState::NeedFeed);
}

}  // namespace
}  // namespace MainGame::testing
