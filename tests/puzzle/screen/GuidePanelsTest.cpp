// The hard-level dialogs and the pointing guide opened through the panel manager: the notice
// closes either way, the no-moves offer follows what the player can pay with, and the guide
// lifts its target, points at it and always gives it back.
#include <gtest/gtest.h>

#include "engine/RectTransform.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Text.h"
#include "presentation/panels/Buttons.h"
#include "puzzle/screen/GameGuidePanel.h"
#include "puzzle/screen/HardModeDialogs.h"
#include "tests/puzzle/screen/DialogFixture.h"

namespace screentest {
namespace {

using MainGame::GameGuidePanel;
using MainGame::HardModeGuideDialogPanel;
using MainGame::HardModeHintDialogPanel;

// A rewarded ad that pays when `pays`.
class AdHost : public TestHost {
 public:
  void ShowReward(const std::string& scene, std::function<void(bool)> done) override {
    Note("reward " + scene);
    if (done) done(pays);
  }
  bool pays = false;
};

class GuidePanelsTest : public DialogFixture {
 protected:
  GuidePanelsTest() {
    ads = std::make_shared<AdHost>();
    host = ads;
    MainGame::WireLevelScreenHost(host);
    Level({"CAT", "DOG"}, {});
  }
  static void Click(const engine::Ref<UI::MyButton>& b) { b->onClick().Invoke(); }

  std::shared_ptr<AdHost> ads;
};

TEST_F(GuidePanelsTest, TheHardLevelNoticeClosesByEitherButton) {
  for (bool gotIt : {false, true}) {
    auto* notice = Open<HardModeGuideDialogPanel>("HardModeGuideDialogPanel");
    ASSERT_TRUE(notice);
    Click(gotIt ? notice->_gotitbtn : notice->_closebtn);
    Frames(30);  // its closing animation
    EXPECT_FALSE(IsOpen("HardModeGuideDialogPanel")) << gotIt;
  }
}

TEST_F(GuidePanelsTest, TheNoMovesOfferShufflesWhenThePlayerCanPayAndOffersAnAdOtherwise) {
  struct Case {
    MainGame::BoosterType guide;
    int32_t owned, coins;
    bool shuffle;
  };
  for (const Case& c : {Case{MainGame::BoosterType::Shuffle, 0, 0, true},  // free in this level
                        Case{MainGame::BoosterType::Normal, 1, 0, true},
                        Case{MainGame::BoosterType::Normal, 0, 40, true},
                        Case{MainGame::BoosterType::Normal, 0, 39, false}}) {
    ads = std::make_shared<AdHost>();
    host = ads;
    MainGame::WireLevelScreenHost(host);
    host->SetCurGuidePropType(c.guide);
    host->SetStandInPlayer(5, c.coins);
    host->AddProp(4, c.owned);
    auto* offer = Open<HardModeHintDialogPanel>("HardModeHintDialogPanel");
    ASSERT_TRUE(offer);
    EXPECT_EQ(offer->offersShuffle(), c.shuffle) << c.coins;
    EXPECT_EQ(offer->_contentDes->text(),
              c.shuffle ? "No more words can be made. Shuffle the board to go on!"
                        : "No more words can be made. Watch a video for a free shuffle!");
    EXPECT_EQ(offer->_confirmBtnDes->text(), "Shuffle");
    EXPECT_TRUE(offer->_shuffleIcon->activeSelf());
    EXPECT_EQ(offer->_adIcon->activeSelf(), !c.shuffle);
    EXPECT_TRUE(host->HasEvent("board_dead_popup level=1"));

    Click(offer->_confirmBtn);
    Frames(2);
    if (c.shuffle) {
      EXPECT_TRUE(host->HasEvent("board_dead_popup_click_shuffle"));
      EXPECT_FALSE(IsOpen("HardModeHintDialogPanel"));  // at once, without its animation
      EXPECT_FALSE(host->HasCall("reward board_dead_popup"));
    } else {
      // The ad was not watched to the end: nothing is given and the offer stays.
      EXPECT_TRUE(host->HasEvent("board_dead_popup_click_reward"));
      EXPECT_TRUE(host->HasCall("reward board_dead_popup"));
      EXPECT_TRUE(IsOpen("HardModeHintDialogPanel"));
      EXPECT_EQ(host->PropCount(4), 0);
      ads->pays = true;
      Click(offer->_confirmBtn);
      Frames(2);
      EXPECT_TRUE(host->HasEvent("board_dead_popup_reward_show"));
      EXPECT_EQ(host->PropCount(4), 1);
      EXPECT_TRUE(host->HasEvent("board_dead_popup_click_shuffle"));
      EXPECT_FALSE(IsOpen("HardModeHintDialogPanel"));
    }
  }
}

TEST_F(GuidePanelsTest, TheNoMovesOfferCanLeaveTheLevel) {
  auto* offer = Open<HardModeHintDialogPanel>("HardModeHintDialogPanel");
  ASSERT_TRUE(offer);
  Click(offer->_backBtn);
  Frames(30);
  EXPECT_TRUE(host->HasCall("home"));
  EXPECT_FALSE(IsOpen("HardModeHintDialogPanel"));
}

class GameGuideTest : public GuidePanelsTest {
 protected:
  GameGuideTest() {
    row = engine::GameObject::CreateUI("Row");
    row->AddComponent<engine::Canvas>();
    engine::GameObject::CreateUI("Before", row->transform());
    target = engine::GameObject::CreateUI("Target", row->transform());
    engine::GameObject::CreateUI("After", row->transform());
    target->rectTransform()->set_sizeDelta({200, 100});
    target->rectTransform()->set_anchoredPosition({-150, 300});
    target->transform()->set_localScale({1.5f, 1.5f, 1});
    Frame();
  }
  engine::GameObject* row = nullptr;
  engine::GameObject* target = nullptr;
};

TEST_F(GameGuideTest, TheGuideLiftsItsTargetPointsAtItAndItsButtonPutsItBack) {
  const engine::Vector3 world = target->transform()->position();
  auto* guide = Open<GameGuidePanel>(
      "GameGuidePanel", TesselFramework::PanelArgs(MainGame::GameGuideArgs{.target = target}));
  ASSERT_TRUE(guide);
  EXPECT_EQ(target->transform()->parent(), guide->transform());
  EXPECT_LT(std::abs(target->transform()->position().x - world.x), 0.01f);
  // The arrow sits half the target's scaled width to the right and 120 below, and bobs up to 50
  // higher; the text stands 160 below the arrow's start.
  const engine::Vector3 at = target->transform()->localPosition();
  const float arrowY = at.y - 120;
  EXPECT_FLOAT_EQ(guide->arrowImg->localPosition().x, at.x + 200 * 0.5f * 1.5f);
  EXPECT_GT(guide->arrowImg->localPosition().y, arrowY);  // half a second into its first rise
  EXPECT_LE(guide->arrowImg->localPosition().y, arrowY + 50);
  EXPECT_FLOAT_EQ(guide->contentTransform->localPosition().y, arrowY - 160);

  guide->btn->onClick().Invoke();
  Frames(2);
  EXPECT_FALSE(IsOpen("GameGuidePanel"));
  EXPECT_EQ(target->transform()->parent(), row->transform());
  EXPECT_EQ(target->transform()->GetSiblingIndex(), 2);  // it comes back as the last child
  EXPECT_LT(std::abs(target->transform()->position().y - world.y), 0.01f);
}

TEST_F(GameGuideTest, AGuideClosedAnotherWayStillGivesItsTargetBackAndAScriptNamesIt) {
  auto* guide = Open<GameGuidePanel>(
      "GameGuidePanel", TesselFramework::PanelArgs(MainGame::GameGuideArgs{.path = "Row/Target"}));
  ASSERT_TRUE(guide);
  ASSERT_EQ(guide->target(), target);
  TesselFramework::UIMgr::S()->ClosePanel(guide);
  Frames(2);
  EXPECT_EQ(target->transform()->parent(), row->transform());
  Frames(5);
  EXPECT_TRUE(target->activeInHierarchy());  // not destroyed with the guide

  // Without a target only the mask shows; nothing is moved.
  ASSERT_TRUE(Open<GameGuidePanel>("GameGuidePanel"));
  EXPECT_EQ(target->transform()->parent(), row->transform());
}

}  // namespace
}  // namespace screentest
