#include "flow/features/WordLineObjCtrl.h"

#include <gtest/gtest.h>

#include "base/Service.h"
#include "flow/features/BonusRewardDialog.h"
#include "playerdata/PropMgr.h"
#include "tests/flow/levels/LevelFixture.h"

namespace MainGame::testing {
namespace {

// The bonus dialog, open until the test closes it (or answering "not shown" at once).
class DialogStandIn : public BonusRewardDialog {
 public:
  // Writes each reward as prop number x count, for example "1x5". The text is recorded before the
  // refusal is looked at, so a dialog that was asked for but not shown is listed too. Otherwise
  // the callback is kept, and the test chooses when to close.
  void Show(const std::vector<PropItem>& rewards, std::function<void(bool)> closed) override {
    std::string text = "bonus dialog";
    for (const PropItem& item : rewards)
      text += " " + std::to_string(static_cast<int32_t>(item.propEnum)) + "x" +
              std::to_string(item.count);
    shown.push_back(text);
    if (notShown) {
      closed(false);
      return;
    }
    close = std::move(closed);
  }
  std::vector<std::string> shown;
  std::function<void(bool)> close;
  bool notShown = false;
};

class WordLineObjCtrlTest : public LevelFixture {
 protected:
  WordLineObjCtrlTest() {
    Data().coinRewardNewGroup = 1;  // the in-level coin reward is on
    // 31 is the lowest level that gets a bonus; at 30 there is none.
    progress->level = 31;
    progress->words = {"HORSE", "CAT", "DOG"};
  }

  // The words carrying objects of the type, one entry per object.
  std::vector<std::string> Carriers(int32_t type) const {
    std::vector<std::string> words;
    for (const WordLineObjData& obj : progress->wordLineObjs)
      if (obj.type == type) words.push_back(obj.word);
    return words;
  }

  std::shared_ptr<Model::LevelProgress> progress = std::make_shared<Model::LevelProgress>();
  // Shares the progress pointer, so a test can edit the progress directly and the controller sees
  // it. progress must stay declared before it.
  WordLineObjCtrl ctrl{progress};
  std::shared_ptr<DialogStandIn> dialog = std::make_shared<DialogStandIn>();
  base::ScopedService<BonusRewardDialog> wiredDialog{dialog};
};

TEST_F(WordLineObjCtrlTest, TheBonusIsNothingACoinOrARubyByTheDrawAgainstNoAdRatio) {
  struct Case {
    float p;
    double r;
    int32_t type;  // 0: nothing
  };
  // The draws fit this split: nothing up to p, a coin in the lower half of the rest, a ruby above.
  // With p 0.6 the rest is 0.4 wide, so coins run to 0.80 and 0.81 is a ruby. With p 0 the split
  // is at 0.5, and a draw of exactly 0 still gives nothing. With p 1 nothing is left to win.
  const Case cases[] = {
      {0.6f, 0.60, 0}, {0.6f, 0.61, 4}, {0.6f, 0.80, 4}, {0.6f, 0.81, 5}, {0.6f, 1.0, 5},
      {0.0f, 0.0, 0},  {0.0f, 0.3, 4},  {0.0f, 0.51, 5}, {1.0f, 1.0, 0},
  };
  for (const Case& c : cases) {
    // Progress and recorded calls outlive a pass of the loop, so both are emptied, and the draws
    // are set afresh for each case.
    progress->wordLineObjs.clear();
    host->calls.clear();
    GameScriptableData::SetRunNoAdRatio(c.p);
    random->doubles = {c.r};
    random->ints = {0};  // HORSE is drawn first
    ctrl.TryCreateAdReward();
    if (c.type == 0) {
      EXPECT_TRUE(progress->wordLineObjs.empty()) << c.p << " " << c.r;
      EXPECT_TRUE(host->calls.empty());
      continue;
    }
    // When the count for the type equals the total, no object of another type was placed.
    EXPECT_EQ(Carriers(c.type).size(), progress->wordLineObjs.size()) << c.p << " " << c.r;
    ASSERT_FALSE(progress->wordLineObjs.empty());
    const std::string word = progress->wordLineObjs.front().word;
    EXPECT_EQ(progress->wordLineObjs.size(), word.size());  // every letter
    EXPECT_EQ(host->calls, std::vector<std::string>{c.type == 4 ? "table coin_bonus_show"
                                                                : "table ruby_bonus_show"});
  }
}

TEST_F(WordLineObjCtrlTest, NoBonusUpToLevelThirtyAfterThreeAdRewardsOrInAFeatureLevel) {
  // With ratio 0 a draw of 0.9 wins a bonus, so a result of 0 below can only come from the
  // condition under test.
  GameScriptableData::SetRunNoAdRatio(0.0f);
  // Puts all four conditions back to values that allow a bonus, and only then applies the one
  // change, so the cases do not depend on their order.
  auto tryWith = [&](auto setUp) {
    progress->level = 31;
    Data().AdRewardInGameCount = 0;
    Data().coinRewardNewGroup = 1;
    host->functionLevelMode = false;
    setUp();
    progress->wordLineObjs.clear();
    random->doubles = {0.9};
    ctrl.TryCreateAdReward();
    return progress->wordLineObjs.size();
  };
  EXPECT_GT(tryWith([] {}), 0u);
  EXPECT_EQ(tryWith([&] { progress->level = 30; }), 0u);
  EXPECT_EQ(tryWith([&] { Data().AdRewardInGameCount = 3; }), 0u);
  EXPECT_GT(tryWith([&] { Data().AdRewardInGameCount = 2; }), 0u);
  EXPECT_EQ(tryWith([&] { Data().coinRewardNewGroup = 0; }), 0u);
  EXPECT_EQ(tryWith([&] { host->functionLevelMode = true; }), 0u);
}

TEST_F(WordLineObjCtrlTest, AWordCarriesObjectsOnceAndTheTicketWordNone) {
  progress->stampTicket = WordLineObjData{0, "HORSE", 1};
  progress->wordLineObjs = WordLineObjCtrl::CreateWords("CAT", 3, 2);
  // HORSE holds the ticket and CAT already has objects, which leaves DOG for the one word asked
  // for. The count -1 means every letter, hence three entries.
  ctrl.CreateWordLineData(4, 1, -1);
  EXPECT_EQ(Carriers(4), (std::vector<std::string>{"DOG", "DOG", "DOG"}));
  const size_t placed = progress->wordLineObjs.size();
  ctrl.CreateWordLineData(5, 1, -1);  // no candidate left
  EXPECT_EQ(progress->wordLineObjs.size(), placed);
}

TEST_F(WordLineObjCtrlTest, ObjectsGoOnDistinctLetters) {
  EXPECT_EQ(WordLineObjCtrl::CreateWords("OX", 3, 2).size(), 2u);
  EXPECT_TRUE(WordLineObjCtrl::CreateWords("", 3, 2).empty());
  // The first draw takes letter 1; the second draws 1 again and moves on to 2; the third takes 3.
  random->ints = {1, 1, 3};
  std::vector<int32_t> indexes;
  for (const WordLineObjData& obj : WordLineObjCtrl::CreateWords("WORD", 3, 3))
    indexes.push_back(obj.index);
  EXPECT_EQ(indexes, (std::vector<int32_t>{1, 2, 3}));  // a taken letter moves to the next
}

TEST_F(WordLineObjCtrlTest, CollectingPaysByTheKindOfTheWordsObjects) {
  EventRecorder events;
  events.Listen({EventID::PauseGameFinishCheck});
  // Each letter's object pays one: HORSE gives five of prop 1, CAT three of prop 19.
  WordLineObjCtrl::CollectLineObj(WordLineObjCtrl::CreateWords("HORSE", 4, -1), nullptr);
  WordLineObjCtrl::CollectLineObj(WordLineObjCtrl::CreateWords("CAT", 5, -1), nullptr);
  EXPECT_EQ(dialog->shown, (std::vector<std::string>{"bonus dialog 1x5", "bonus dialog 19x3"}));
  EXPECT_EQ(events.ids().size(), 2u);

  const int32_t before = PropMgr::S().GetPropCount(PropEnum::Christmas);
  const auto items = WordLineObjCtrl::CreateWords("DOG", 3, -1);
  WordLineObjCtrl::CollectLineObj(items, nullptr);  // no positions: nothing
  EXPECT_EQ(PropMgr::S().GetPropCount(PropEnum::Christmas), before);
  WordLineObjCtrl::ObjectPositions positions;
  // One position, and an empty reference at that, for three objects: the payout of 3 follows the
  // objects, not the positions.
  positions[2] = engine::Ref<engine::GameObject>();
  WordLineObjCtrl::CollectLineObj(items, &positions);
  EXPECT_EQ(PropMgr::S().GetPropCount(PropEnum::Christmas), before + 3);
  // The list is compared whole, so neither the dialogs nor the call without positions left an
  // entry.
  EXPECT_EQ(host->calls, std::vector<std::string>{"up anim 30x2"});
}

TEST_F(WordLineObjCtrlTest, TheFinishCheckWaitsOnlyWhileTheBonusDialogIsOpen) {
  EventRecorder events;
  events.Listen({EventID::PauseGameFinishCheck, EventID::AllFlyFinish});
  // Open: the check waits, and resumes when the dialog is gone.
  WordLineObjCtrl::CollectLineObj(WordLineObjCtrl::CreateWords("HORSE", 4, -1), nullptr);
  EXPECT_EQ(events.ids(), std::vector<EventID>{EventID::PauseGameFinishCheck});
  dialog->close(true);
  EXPECT_EQ(events.ids(),
            (std::vector<EventID>{EventID::PauseGameFinishCheck, EventID::AllFlyFinish}));

  // Not shown: the check never waits, so the level still ends.
  dialog->notShown = true;
  WordLineObjCtrl::CollectLineObj(WordLineObjCtrl::CreateWords("CAT", 5, -1), nullptr);
  EXPECT_EQ(events.ids().size(), 2u);
  // The refused dialog was asked for as well; it is the pause that was left out.
  EXPECT_EQ(dialog->shown.size(), 2u);
}

TEST_F(WordLineObjCtrlTest, NoAdRatioComesFromTheDataAssetOrItsDefault) {
  EXPECT_FLOAT_EQ(GameScriptableData::noAdRatio(), 0.6f);
  WriteContent("Config/GameData.json", R"({"noAdRatio":0.25})");
  EXPECT_FLOAT_EQ(GameScriptableData::noAdRatio(), 0.25f);
  // The value set for the run wins over the data asset, and 0 counts as a real value, not as
  // unset.
  GameScriptableData::SetRunNoAdRatio(0.0f);
  EXPECT_FLOAT_EQ(GameScriptableData::noAdRatio(), 0.0f);
}

}  // namespace
}  // namespace MainGame::testing
