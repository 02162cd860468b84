// The game manager's boosters into the level screen's buttons (the store's booster offers call
// it): over the open screen they fly from its middle to their button and are counted when they
// land; without the screen the level starts first and they fly once its play has begun; a grant
// that no flight can show is still added. Also the lookups and hooks the game manager offers.
#include <gtest/gtest.h>

#include <algorithm>
#include <memory>
#include <string>
#include <vector>

#include "app/services/GameFlowPanels.h"
#include "base/DebugLog.h"
#include "base/Service.h"
#include "engine/GameObject.h"
#include "engine/ui/Text.h"
#include "flow/game/GameMgr.h"
#include "flow/game/GameScreens.h"
#include "framework/architecture/PlayerArchitecture.h"
#include "playerdata/PropMgr.h"
#include "playerdata/rewards/RewardFlyEffects.h"
#include "presentation/widgets/EffectMgr.h"
#include "presentation/widgets/RewardAnims.h"
#include "puzzle/board/BoardHost.h"
#include "puzzle/model/BoardCreator.h"
#include "puzzle/screen/LevelScreenHost.h"
#include "puzzle/screen/MainGamePanel.h"
#include "puzzle/screen/PropButton.h"
#include "puzzle/screen/ScreenComponents.h"
#include "tests/fixtures/flow/WordGameHost.h"
#include "tests/fixtures/puzzle/LevelStandIns.h"
#include "tests/home/HomeFixture.h"

namespace MainGame::testing {
namespace {

// The level screen's host counting the boosters the way the game's does: from the inventory.
class InventoryLevelHost : public LevelScreenStandIn {
 public:
  int32_t PropCount(int32_t prop) const override { return PropMgr::S().GetPropCount(prop); }
};

class BoosterFlightTest : public HomeFixture {
 protected:
  BoosterFlightTest() : game(GameMgr::ResetInstance()) {
    RegisterScreenPanels();
    WireLevelScreenHost(level);
    auto progress = std::make_shared<Model::LevelProgress>();
    progress->level = 3;
    progress->words = {"CAT", "DOG"};
    progress->board = Utility::BoardCreator::Create(false, progress->words, 4, 4, 7);
    board->SetLevelProgress(progress);
    previousRecorder_ =
        GameScreens::SetRecorder([this](const std::string& a) { screens.push_back(a); });
  }
  ~BoosterFlightTest() override {
    GameScreens::SetRecorder(std::move(previousRecorder_));
    if (MainGamePanel* screen = MainGamePanel::Current()) mgr().ClosePanel(screen);
    Frames(2);
    WireLevelScreenHost(nullptr);
  }

  // The level screen, opened the way the game opens it; play has begun when `play` is set.
  MainGamePanel* OpenLevel(bool play = true) {
    mgr().OpenPanel<MainGamePanel>();
    Frame();
    MainGamePanel* screen = MainGamePanel::Current();
    for (int i = 0; play && screen && !screen->started() && i < 600; ++i)
      Frame();
    return screen;
  }
  int32_t Held(PropEnum prop) const { return PropMgr::S().GetPropCount(prop); }
  static std::string Shown(PropButton* button) { return button->countNumber->text(); }

  GameMgr& game;
  std::shared_ptr<InventoryLevelHost> level = std::make_shared<InventoryLevelHost>();
  std::shared_ptr<UI::Board::BoardStandIn> board = std::make_shared<UI::Board::BoardStandIn>();
  base::ScopedService<UI::Board::BoardHost> boardWired{board};
  // The level start reads the level's bonus words.
  base::ScopedService<WordFeatureHost> wordsWired{std::make_shared<NoDailyTasksWordHost>()};
  std::vector<std::string> screens;

 private:
  GameScreens::Recorder previousRecorder_;
};

TEST_F(BoosterFlightTest, OverTheLevelScreenTheBoostersFlyToTheirButtonAndCountWhenTheyLand) {
  MainGamePanel* screen = OpenLevel();
  ASSERT_NE(screen, nullptr);
  ASSERT_TRUE(screen->started());
  PropButton* search = screen->searchPropBtn.get();
  ASSERT_NE(search, nullptr);
  const int32_t before = Held(PropEnum::Search);
  const std::string shownBefore = Shown(search);

  game.ShowGetPropAnim(PropEnum::Search, 5);
  Frame();
  const engine::Ref<FlyPropItem> flying(engine::GameObject::FindObjectOfType<FlyPropItem>());
  ASSERT_TRUE(flying);
  EXPECT_EQ(flying->propItem.propEnum, PropEnum::Search);
  EXPECT_EQ(flying->propItem.count, 5);
  EXPECT_LT((flying->endPos - search->transform()->position()).magnitude(), 1);
  EXPECT_EQ(Held(PropEnum::Search), before);  // not before they land
  EXPECT_EQ(Shown(search), shownBefore);

  Frames(150);  // the 1.2 s flight and the 0.8 s landing
  EXPECT_EQ(Held(PropEnum::Search), before + 5);
  EXPECT_EQ(Shown(search), std::to_string(before + 5));
  // The flight's icons went back to the effects, not left in the scene.
  EXPECT_TRUE(!flying || !flying->gameObject()->activeInHierarchy());
}

TEST_F(BoosterFlightTest, WithoutTheLevelScreenTheLevelStartsAndTheBoostersFlyOncePlayBegins) {
  const int32_t before = Held(PropEnum::Tip);
  game.ShowGetPropAnim(PropEnum::Tip, 3);
  EXPECT_NE(std::find(screens.begin(), screens.end(), "open MainGamePanel"), screens.end());
  Frame();
  MainGamePanel* screen = MainGamePanel::Current();
  ASSERT_NE(screen, nullptr);
  EXPECT_EQ(Held(PropEnum::Tip), before);
  Frames(600);
  ASSERT_TRUE(screen->started());
  EXPECT_EQ(Held(PropEnum::Tip), before + 3);
  EXPECT_EQ(Shown(screen->tipsPropBtn.get()), std::to_string(before + 3));
}

TEST_F(BoosterFlightTest, BoostersTheLevelScreenCannotShowAreStillAdded) {
  const int32_t before = Held(PropEnum::Search);
  game.ShowGetPropAnim(PropEnum::Search, 5);
  Frames(5);
  // The player leaves the level before its play begins.
  MainGamePanel* screen = MainGamePanel::Current();
  ASSERT_NE(screen, nullptr);
  ASSERT_FALSE(screen->started());
  mgr().ClosePanel(screen);
  Frames(5);
  ASSERT_EQ(MainGamePanel::Current(), nullptr);
  EXPECT_EQ(Held(PropEnum::Search), before);
  Frames(60);  // past the second the level has to open
  EXPECT_EQ(Held(PropEnum::Search), before + 5);
}

TEST_F(BoosterFlightTest, TheLookupsFindBadgesTexturesAndKeptEffects) {
  // The badge picture named after its prop and level; a name that is no picture gives none.
  EXPECT_EQ(game.GetBadgeSprite(PropEnum::Pumpkin, 987654), nullptr);
  base::ScopedLogCapture log;
  EXPECT_EQ(game.GetTextureByName("no_such_texture"), nullptr);
  EXPECT_TRUE(log.Contains("load sprite no_such_texture error !"));
  EXPECT_EQ(game.CreateRewardTrail("NoSuchTrail", nullptr), nullptr);
  EXPECT_EQ(game.GetEffects("NoSuchEffect"), nullptr);
  game.HideEffects("NoSuchEffect");  // nothing kept: nothing to do

  const std::string name = TesselFramework::EffectMgr::EffectPath("PropFlyEffect");
  engine::GameObject* effect = game.GetEffects(name);
  ASSERT_NE(effect, nullptr);
  EXPECT_FALSE(effect->activeSelf());
  EXPECT_EQ(game.GetEffects(name), effect);  // kept for the run
  effect->SetActive(true);
  game.HideEffects(name);
  EXPECT_FALSE(effect->activeSelf());
  EXPECT_EQ(effect->transform()->position(), GameMgr::hideEffectPosition);
  engine::Destroy(effect);
  Frame();
  game.HideEffects(name);  // forgets the destroyed one
  engine::GameObject* again = game.GetEffects(name);
  ASSERT_NE(again, nullptr);
  EXPECT_NE(again, effect);

  // No top bar: the coin counter's place is zero; the architecture is the game's one object.
  EXPECT_EQ(game.GetTopCoinPos(), engine::Vector3{});
  EXPECT_EQ(&game.GetArchitecture(), &PlayerArchitecture::Interface());
}

TEST_F(BoosterFlightTest, ACollectedObjectsCountRisesOverItOnTheLevelScreenOnly) {
  app::GameFlowPanels panels;
  engine::GameObject* word = engine::GameObject::Create("word");
  panels.PlayUpAnim(PropEnum::Christmas, 2, word);  // no level screen: nothing
  MainGamePanel* screen = OpenLevel();
  ASSERT_NE(screen, nullptr);
  engine::Transform* effects = screen->uiEffectRoot.get();
  const int before = effects->childCount();
  panels.PlayUpAnim(PropEnum::Christmas, 2, word);
  ASSERT_EQ(effects->childCount(), before + 1);
  engine::GameObject* label = effects->GetChild(before)->gameObject();
  auto* anim = label->GetComponent<TesselFramework::WordObjUpAnim>();
  ASSERT_NE(anim, nullptr);
  EXPECT_EQ(anim->text->text(), "+2");
  const engine::Vector3 above = word->transform()->position() + engine::Vector3{0, 62, 0};
  EXPECT_EQ(label->transform()->position(), above);
  // It rises, fades and goes.
  Frames(120);
  EXPECT_EQ(effects->childCount(), before);
  engine::Destroy(word);
}

TEST_F(BoosterFlightTest, TheMissionsDialogIsDueAfterTwoWholeDaysWithMissionsOnOnceARun) {
  const base::DateTime lastOpen(2026, 3, 10, 23, 50, 0);
  EXPECT_FALSE(
      GameMgr::IsMissionDialogDue(lastOpen, base::DateTime(2026, 3, 11, 23, 59, 0), true, false));
  EXPECT_TRUE(
      GameMgr::IsMissionDialogDue(lastOpen, base::DateTime(2026, 3, 12, 0, 1, 0), true, false));
  EXPECT_FALSE(GameMgr::IsMissionDialogDue(lastOpen, base::DateTime(2026, 3, 12, 0, 1, 0), false,
                                           false));  // missions off, as in this build
  EXPECT_FALSE(GameMgr::IsMissionDialogDue(lastOpen, base::DateTime(2026, 3, 20, 0, 1, 0), true,
                                           true));  // already shown this run
  // At the start of play with missions off nothing opens.
  ASSERT_NE(OpenLevel(), nullptr);
  game.Check2DaysShowMissionDialog();
  EXPECT_TRUE(std::find(screens.begin(), screens.end(), "dialog MissionAndBadgesDialogPanel") ==
              screens.end());
}

}  // namespace
}  // namespace MainGame::testing
