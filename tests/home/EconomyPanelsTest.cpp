// The economy's screens on the game's own templates, driven the way a player drives them: the
// store's tip, list and leaving offer, the free-coin dialogs' paid videos, the coin vault's offer,
// purchase and opening, and the bonus dialogs' single press and grants.
#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "base/Service.h"
#include "engine/GameObject.h"
#include "engine/Instantiate.h"
#include "engine/RectTransform.h"
#include "engine/ui/Button.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Image.h"
#include "engine/ui/Material.h"
#include "engine/ui/Text.h"
#include "engine/ui/UITemplate.h"
#include "framework/extensions/DateHelper.h"
#include "platform/Clock.h"
#include "playerdata/economy/BonusDialogs.h"
#include "playerdata/economy/CoinVaultDialogs.h"
#include "playerdata/economy/FreeCoinsDialogs.h"
#include "playerdata/economy/StorePanel.h"
#include "playerdata/economy/TimeLeftItem.h"
#include "playerdata/economy/VaultRules.h"
#include "playerdata/economy/VaultStateIcon.h"
#include "playerdata/records/IAPData.h"
#include "playerdata/rewards/RewardDialogPanel.h"
#include "presentation/panels/PanelTemplateSource.h"
#include "tests/fixtures/playerdata/EconomyStandIns.h"
#include "tests/home/HomeFixture.h"

namespace MainGame::testing {
namespace {

using TesselFramework::UIID;

// A player-data host whose rewarded video waits until the test ends it.
class VideoHost : public RecordingHost {
 public:
  // The callback of the video now waiting, or null when there is none; tests also read it to show
  // that a press asked for no video.
  std::function<void(bool)> video;
  // Accepts the request at once, but the outcome arrives only when the test calls EndVideo, which
  // leaves room to press other buttons in between.
  bool ShowRewardVideo(std::function<void(bool)> callback) override {
    video = std::move(callback);
    return true;
  }
  void EndVideo(bool earned) {
    // The slot is emptied before the callback runs, so a callback that requests another video
    // keeps its new one, and a second EndVideo does nothing.
    if (auto v = std::exchange(video, nullptr)) v(earned);
  }
};

class EconomyPanelsTest : public HomeFixture {
 protected:
  // The members are already built when the constructor's body runs, so the host handed over here
  // exists.
  EconomyPanelsTest() { UseHost(videos); }

  int Coins() { return PropMgr::S().GetPropCount(PropEnum::Coin); }
  void SetCoins(int32_t n) { PropMgr::S().SetProp(PropEnum::Coin, n); }
  bool IsOpen(UIID id) { return mgr().FindPanel(id) != nullptr; }
  // A missing text reads as empty instead of crashing, so an expected empty string also passes
  // when the template has no such text.
  static std::string TextOf(const engine::Ref<engine::Text>& t) { return t ? t->text() : ""; }
  // Lets open and close animations and the coin bursts run out.
  void Settle() { Frames(180); }

  std::shared_ptr<VideoHost> videos = std::make_shared<VideoHost>();
  std::shared_ptr<StandInEconomyHost> economy = std::make_shared<StandInEconomyHost>();
  // Must stay below economy: members are initialised in declaration order, and this one registers
  // that object.
  base::ScopedService<EconomyHost> economyWired_{economy};
};

// Each row opens the store, checks scene, tip and list position, then closes it and checks whether
// the free-coin popup follows. Of the four rows, only the coin shortage under the test ends with
// the popup.
TEST_F(EconomyPanelsTest, TheStoreShowsTheShortageOfItsSceneAndItsClosingFollowsTheTests) {
  struct Case {
    const char* what;
    // Without a value the panel is opened with no arguments at all, and its scene id is then
    // expected to be -1.
    std::optional<StoreArgs> args;
    int iapGroup4;
    bool pressFreeItem;
    std::string tip;  // a part of the tip's text; empty: no tip
    // The list sits at 0 without a tip and at -78 when a tip is shown.
    float listY;
    bool popup;
  };
  const Case cases[] = {
      {"no arguments, no store test", std::nullopt, 0, false, "", 0, false},
      {"a ruby shortage of 12 under test 4", StoreArgs{.scene = 1, .needValue = 12}, 1, false, "12",
       -78, false},
      {"a coin shortage of 35, test 4, first close", StoreArgs{.scene = 0, .needValue = 35}, 1,
       false, "35", -78, true},
      {"the free item pressed, then closed", std::nullopt, 1, true, "", 0, false},
  };
  for (const Case& c : cases) {
    GameData& data = gameData();
    // The rows share one GameData, so the fields are set afresh for each. The popup of the third
    // row would otherwise leave its showing counted for the fourth.
    data.testIapGroup4 = c.iapGroup4;
    data.freeAdShowCount = 0;
    data.clickFreeAd = false;
    if (c.args) {
      mgr().OpenPanel<StorePanel>(*c.args);
    } else {
      mgr().OpenPanel<StorePanel>();
    }
    Frames(2);
    StorePanel* store = mgr().FindPanel<StorePanel>();
    ASSERT_NE(store, nullptr) << c.what;
    EXPECT_EQ(store->sceneId(), c.args ? c.args->scene : -1) << c.what;
    const std::string tip = TextOf(store->tipText);
    if (c.tip.empty()) {
      EXPECT_EQ(tip, "") << c.what;
    } else {
      EXPECT_NE(tip.find(c.tip), std::string::npos) << c.what << ": " << tip;
    }
    EXPECT_FLOAT_EQ(store->storeViewPortRect->anchoredPosition().y, c.listY) << c.what;
    EXPECT_EQ(TextOf(store->freeCoinText), "x100") << c.what;
    if (c.pressFreeItem) {
      store->freeCoinAdBtn->onClick().Invoke();
      // The video ends unpaid, so this row covers a press that earned nothing; it also leaves no
      // callback waiting for later.
      videos->EndVideo(false);
    }
    store->closeBtn->onClick().Invoke();
    Frames(3);
    EXPECT_EQ(IsOpen(UIID::AdFreeCoinPanel), c.popup) << c.what;
    // Run for every row, so that a popup opened by one cannot be mistaken for the next one's.
    mgr().ClosePanelAsUIID(UIID::AdFreeCoinPanel);
    Frames(30);
  }
}

TEST_F(EconomyPanelsTest, TheStoresFreeItemPaysEveryVideoAndCountsTheCounterUp) {
  SetCoins(10);
  mgr().OpenPanel<StorePanel>();
  Frames(2);
  StorePanel* store = mgr().FindPanel<StorePanel>();
  ASSERT_NE(store, nullptr);
  for (int round = 1; round <= 2; ++round) {
    store->freeCoinAdBtn->onClick().Invoke();
    videos->EndVideo(true);
    Settle();
    // Each paid video adds 100 to the starting 10, giving 110 and then 210. The shown counter is
    // compared only after Settle() because it counts up over several frames.
    EXPECT_EQ(Coins(), 10 + 100 * round);
    EXPECT_EQ(TextOf(store->coinText), std::to_string(10 + 100 * round));
  }
  EXPECT_TRUE(store->clickAd());
}

TEST_F(EconomyPanelsTest, AFreeCoinDialogClosesAndPaysOnlyWhenTheVideoPays) {
  // Both dialogs must follow the same rule, though their classes and button members differ. The
  // balance is reset for each, so the final 100 is that dialog's own payment.
  for (UIID id : {UIID::FreeCoinsDialogPanel, UIID::AdFreeCoinPanel}) {
    SetCoins(0);
    mgr().OpenDialogPanel(id, TesselFramework::UIMgr::DialogShowType::ShowNew);
    Settle();
    // The cast that matches the panel's class gives a pointer and the other gives null, which
    // picks the button to press below.
    auto* free = dynamic_cast<FreeCoinsDialogPanel*>(mgr().FindPanel(id));
    auto* popup = dynamic_cast<AdFreeCoinPanel*>(mgr().FindPanel(id));
    ASSERT_TRUE(free || popup) << static_cast<int>(id);
    engine::Button* watch = free ? free->adBtn.get() : popup->watchBtn.get();
    watch->onClick().Invoke();
    videos->EndVideo(false);  // not watched to the end: nothing, the dialog stays
    Frames(2);
    EXPECT_TRUE(IsOpen(id));
    EXPECT_EQ(Coins(), 0);
    // The same button is pressed again, which shows that an unpaid video leaves the dialog usable.
    watch->onClick().Invoke();
    videos->EndVideo(true);
    Frames(2);
    // The dialog is gone two frames after the paid video; the balance is read only after Settle().
    EXPECT_FALSE(IsOpen(id));
    Settle();
    EXPECT_EQ(Coins(), 100) << static_cast<int>(id);
  }
  // The popup counted its showing and its watch button for the store's leaving rule.
  EXPECT_EQ(gameData().freeAdShowCount, 1);
  EXPECT_TRUE(gameData().clickFreeAd);
}

TEST_F(EconomyPanelsTest, TheFreeCoinDialogsDailyGiftButtonFollowsTodaysCollection) {
  mgr().OpenDialogPanel(UIID::FreeCoinsDialogPanel,
                        TesselFramework::UIMgr::DialogShowType::ShowNew);
  Settle();
  auto* free = dynamic_cast<FreeCoinsDialogPanel*>(mgr().FindPanel(UIID::FreeCoinsDialogPanel));
  ASSERT_NE(free, nullptr);
  ASSERT_TRUE(free->dailyRewardTipObj);
  free->RefreshNewDailyCollectState();
  EXPECT_EQ(TextOf(free->dailyRewardBtnText), "Claim");
  EXPECT_TRUE(free->dailyRewardTipObj->activeSelf());
  // Pressed once in each state, because the click reports claim or open depending on whether
  // today's gift is already collected.
  free->OnClickDailyRewardBtn();

  GameData& data = gameData();
  // Adding today's index to the collected list is what marks the gift as taken; the refresh after
  // it brings that to the text and the tip.
  data.newDailyRewardCollectedDayIndex.push_back(data.GetNewDailyRewardDayIndex());
  free->RefreshNewDailyCollectState();
  EXPECT_EQ(TextOf(free->dailyRewardBtnText), "Open");
  EXPECT_FALSE(free->dailyRewardTipObj->activeSelf());
  free->OnClickDailyRewardBtn();
  const auto& reports = videos->reports;
  const auto claim = std::find(reports.begin(), reports.end(), "click_store_DG_claim");
  EXPECT_NE(claim, reports.end());
  // The search starts at the claim report, so it also proves the order: an open report that came
  // only before the claim would not be found. If the claim is missing, this fails too.
  EXPECT_NE(std::find(claim, reports.end(), "click_store_DG_open"), reports.end());
}

TEST_F(EconomyPanelsTest, TheVaultIsBoughtWhenThePlayerCanPayAndOpensIntoTheBalance) {
  GameData& data = gameData();
  // Starts the two-day offer before the dialog opens. The few seconds that Settle() takes are
  // enough for the remaining time to read 1d 23hr instead of two full days.
  data.SetVaultFirstShowTime();
  mgr().OpenDialogPanel(UIID::CoinVaultShopDialogPanel,
                        TesselFramework::UIMgr::DialogShowType::ShowNew);
  Settle();
  auto* shop =
      dynamic_cast<CoinVaultShopDialogPanel*>(mgr().FindPanel(UIID::CoinVaultShopDialogPanel));
  ASSERT_NE(shop, nullptr);
  EXPECT_EQ(TextOf(shop->costCoinText), "400");
  EXPECT_NE(TextOf(shop->leftTimeText).find("1d 23hr"), std::string::npos)
      << TextOf(shop->leftTimeText);
  EXPECT_NE(shop->timerId(), -1);

  // One coin short of the price of 400: nothing is taken, the vault is not marked as bought and
  // its dialog does not open.
  SetCoins(399);
  shop->OnBuyBtnClick();
  Frames(2);
  EXPECT_EQ(Coins(), 399);
  EXPECT_FALSE(data.gotVault);
  EXPECT_FALSE(IsOpen(UIID::CoinVaultStateDialogPanel));

  // Exactly the price is enough and leaves a balance of 0.
  SetCoins(400);
  shop->OnBuyBtnClick();
  Frames(2);
  EXPECT_EQ(Coins(), 0);
  EXPECT_TRUE(data.gotVault);
  EXPECT_TRUE(IsOpen(UIID::CoinVaultShopDialogPanel));  // it stays until the player closes it
  shop->closeBtn->onClick().Invoke();
  Settle();
  auto* vault =
      dynamic_cast<CoinVaultStateDialogPanel*>(mgr().FindPanel(UIID::CoinVaultStateDialogPanel));
  ASSERT_NE(vault, nullptr);

  // Below the need the button sends the player to play; at 57 of 50 it opens the vault.
  EXPECT_EQ(TextOf(vault->btnText), "PLAY");
  // Changes only the saved data, so the open dialog is refreshed by hand before its texts are
  // read.
  data.AddVaultCoin(57);
  vault->RefreshUI();
  EXPECT_EQ(TextOf(vault->btnText), "OPEN");
  EXPECT_EQ(TextOf(vault->vaultCoinsText), "57");
  vault->OnBtnClick();
  Settle();
  // Opening pays out everything collected, 57 and not just the 50 needed. The current count
  // returns to 0, while the lifetime total keeps the 57 and the draw count becomes 1.
  EXPECT_EQ(Coins(), 57);
  EXPECT_EQ(data.vaultCoinCount, 0);
  EXPECT_EQ(data.vaultLifeCoinCount, 57);
  EXPECT_EQ(data.vaultDrawCount, 1);
  EXPECT_EQ(TextOf(vault->btnText), "PLAY");
  EXPECT_EQ(videos->reports.back(), "collect_vault_coins coins=57");
  // The vault is empty again, so the same button now closes the dialog and starts a level.
  vault->OnBtnClick();
  Settle();
  EXPECT_FALSE(IsOpen(UIID::CoinVaultStateDialogPanel));
  EXPECT_EQ(economy->calls.back(), "start level");
}

TEST_F(EconomyPanelsTest, TheLimitedTimeRowPays95CoinsADayAndComesBackAtMidnight) {
  // The clock is fixed ten seconds before midnight, and this must come before the row opens, since
  // its remaining time is measured from it.
  platform::Clock::SetManual(
      TesselFramework::DateHelper::GetTimeStampMil(base::DateTime(2026, 3, 10, 23, 59, 50)));
  SetCoins(0);
  mgr().OpenPanel<StorePanel>();
  Frames(2);
  StorePanel* store = mgr().FindPanel<StorePanel>();
  ASSERT_NE(store, nullptr);
  // No screen of the game carries the row; a store template that does hosts it like this.
  std::shared_ptr<engine::UITemplate> row =
      TesselFramework::PanelTemplateSource::Load("UI/Widgets/TimeLeftItem");
  ASSERT_NE(row, nullptr);
  auto* item = engine::Instantiate(*row, store->transform())->GetComponent<TimeLeftItem>();
  ASSERT_NE(item, nullptr);
  // The row was added by hand, so the test also gives it the open call here and the matching close
  // call at the end.
  item->OnPanelOpen(store);
  EXPECT_NEAR(item->leftSeconds(), 10, 1);  // the frames so far moved the clock on
  EXPECT_EQ(item->searchGrayMat()->GetInt("_UseUIGrayScale"), 1);  // 250 coins short

  item->OnCoinBtnClick();  // free
  // No video is waiting, which shows that the first press was free; the two after it each need one
  // to be ended as earned.
  EXPECT_EQ(videos->video, nullptr);
  item->OnCoinBtnClick();  // a video each
  videos->EndVideo(true);
  item->OnCoinBtnClick();
  videos->EndVideo(true);
  Frames(120);
  // One free press and two videos give 25 + 30 + 40 = 95 coins, after which the finished mark
  // replaces the button.
  EXPECT_EQ(Coins(), 25 + 30 + 40);
  EXPECT_TRUE(item->finishObj[0]->activeSelf());
  EXPECT_FALSE(item->coinBtn->gameObject()->activeSelf());

  // The tick that reaches midnight brings the day's offers back and counts the next day.
  Frames(65, 0.2);
  // The 65 steps of 0.2 s move the clock 13 s, more than the ten that were left, so the day has
  // changed and all three counts are full again.
  const IAPData& offers = SaveDataMgr::S().GetIAPData();
  EXPECT_EQ(offers.coinBuyLeftCount, 3);
  EXPECT_EQ(offers.searchBuyLeftCount, 1);
  EXPECT_EQ(offers.tipBuyLeftCount, 1);
  // The tolerance allows for the seconds that ran after midnight.
  EXPECT_NEAR(item->leftSeconds(), 86400, 5);
  EXPECT_TRUE(item->coinBtn->gameObject()->activeSelf());
  item->OnClose();
}

// Needs no fixture or clock: the rules take the saved data, the coins needed (50 here) and the
// current time as arguments.
TEST(VaultRules, TheOfferLastsTwoDaysAndTheBoughtVaultFillsAndBlinks) {
  GameData data;
  const base::DateTime day1(2026, 3, 10, 10, 0, 0);
  EXPECT_EQ(VaultRules::StateOf(data, 50, day1), VaultState::NotOffered);
  data.vaultFirstShowTime = TesselFramework::DateHelper::GetTimeStampMil(day1);
  EXPECT_EQ(VaultRules::StateOf(data, 50, day1), VaultState::Offered);
  // The end of the window is exclusive: one second before 48 hours the offer still stands, at
  // exactly 48 hours it has expired.
  EXPECT_EQ(VaultRules::StateOf(data, 50, day1.AddDays(2).AddSeconds(-1)), VaultState::Offered);
  EXPECT_EQ(VaultRules::StateOf(data, 50, day1.AddDays(2)), VaultState::Expired);
  EXPECT_EQ(VaultRules::StateOf(data, 50, day1.AddDays(30)), VaultState::Expired);
  EXPECT_NEAR(VaultRules::OfferSecondsLeft(data, day1), 2 * 86400.0, 1e-6);

  data.gotVault = true;  // bought: the window no longer matters
  EXPECT_EQ(VaultRules::StateOf(data, 50, day1.AddDays(30)), VaultState::Filling);
  // Reaching the need exactly is enough for the vault to be ready.
  data.vaultCoinCount = 50;
  EXPECT_EQ(VaultRules::StateOf(data, 50, day1.AddDays(30)), VaultState::Ready);

  // The ready blink: coin face on the second tick of four, open face on the fourth.
  std::vector<std::optional<VaultFace>> faces;
  int32_t counter = 0;
  for (int tick = 0; tick < 8; ++tick) {
    const VaultRules::Blink b = VaultRules::BlinkTick(counter);
    // The rule keeps no state of its own, so the caller must pass the returned counter into the
    // next tick. Eight ticks cover the cycle of four twice and so include the wrap back to its
    // start.
    counter = b.counter;
    faces.push_back(b.face);
  }
  const std::vector<std::optional<VaultFace>> expected = {
      std::nullopt, VaultFace::Coin, std::nullopt, VaultFace::Open,
      std::nullopt, VaultFace::Coin, std::nullopt, VaultFace::Open};
  EXPECT_EQ(faces, expected);
}

TEST_F(EconomyPanelsTest, TheBonusTakesOnePressAndGrantsOnceOrFiveTimes) {
  struct Case {
    const char* what;
    bool ad;
    bool earned;
    // The gift is 3 coins: a press on Get pays them once, a watched video pays 3 x 5 = 15, and a
    // failed video falls back to the plain 3.
    int coins;
  };
  const Case cases[] = {
      {"Get", false, false, 3},
      {"a watched video", true, true, 15},
      {"a video that failed", true, false, 3},
  };
  for (const Case& c : cases) {
    SetCoins(0);
    mgr().OpenPanel<CongratulationDialogPanel>(CongratulationArgs(PropItem(PropEnum::Coin, 3)));
    Settle();
    auto* bonus = mgr().FindPanel<CongratulationDialogPanel>();
    ASSERT_NE(bonus, nullptr) << c.what;
    // The two bytes are the multiplication sign in UTF-8. The literal is split because a hex
    // escape runs on through following hex digits and would swallow the 3.
    EXPECT_EQ(TextOf(bonus->num),
              "\xC3\x97"
              "3");
    // The two branches press the same buttons in opposite order, so each button is shown to lock
    // out the other.
    if (c.ad) {
      bonus->OnAdClick();
      bonus->OnGetClick();  // a second quick press does nothing
      videos->EndVideo(c.earned);
    } else {
      bonus->OnGetClick();
      bonus->OnAdClick();
      EXPECT_EQ(videos->video, nullptr) << c.what;
    }
    Settle();
    auto* rewards = mgr().FindPanel<RewardDialogPanel>();
    ASSERT_NE(rewards, nullptr) << c.what;
    // The bonus only hands its prize to the reward dialog; the test takes it there before it reads
    // the balance.
    rewards->GetReward();
    Settle();
    EXPECT_EQ(Coins(), c.coins) << c.what;
    EXPECT_EQ(mgr().FindPanel<CongratulationDialogPanel>(), nullptr) << c.what;
  }
  // Two of the three were taken without a video.
  EXPECT_EQ(gameData().AdRewardInGameCount, 2);
  // The first report comes from the first row, so reordering the rows would change it.
  EXPECT_EQ(economy->tableReports.front(), "coin_bonus_click_get");
}

TEST_F(EconomyPanelsTest, ATapWhileTheSurpriseGiftPopsInIsIgnoredAndTheNextOneClaims) {
  SetCoins(0);
  int continued = 0;
  // The callback counts how often the game is told to go on: not at all after the ignored tap, and
  // once after the claim.
  mgr().OpenPanel<SurpriseGiftsPopPanel>(SurpriseGiftsArgs{[&continued] { ++continued; }});
  Frames(2);  // still popping in
  auto* gift = mgr().FindPanel<SurpriseGiftsPopPanel>();
  ASSERT_NE(gift, nullptr);
  gift->btn->onClick().Invoke();
  Settle();
  // Looked up again instead of reusing the old pointer, which would be stale if the early tap had
  // closed the panel.
  gift = mgr().FindPanel<SurpriseGiftsPopPanel>();
  ASSERT_NE(gift, nullptr) << "the early tap closed the gift";
  EXPECT_EQ(continued, 0);

  gift->btn->onClick().Invoke();
  Settle();
  EXPECT_EQ(mgr().FindPanel<SurpriseGiftsPopPanel>(), nullptr);
  EXPECT_EQ(Coins(), 200);
  EXPECT_EQ(continued, 1);
}

TEST_F(EconomyPanelsTest, TheBeeBonusAddsItsBeesAtOnceAndItsCoinsWhenItCloses) {
  SetCoins(0);
  // The bees are compared with what the player already held, while the coins start from a known 0.
  const int32_t bees = PropMgr::S().GetPropCount(PropEnum::Bee);
  mgr().OpenPanel<BeeRewardsDialogPanel>(BeeRewardsArgs{.coinNums = 50, .beeNums = 2});
  Settle();
  auto* dialog = mgr().FindPanel<BeeRewardsDialogPanel>();
  ASSERT_NE(dialog, nullptr);
  EXPECT_EQ(PropMgr::S().GetPropCount(PropEnum::Bee), bees + 2);
  // A gift with both bees and coins uses the combined layout, and the one for bees alone stays
  // hidden.
  EXPECT_TRUE(dialog->BeeAndCoins->activeSelf());
  EXPECT_FALSE(dialog->OnlyBee->activeSelf());
  EXPECT_EQ(TextOf(dialog->CoinNums),
            "\xC3\x97"
            "50");
  // The bees are already counted while the dialog is open, but the 50 coins arrive only after its
  // button closes it.
  EXPECT_EQ(Coins(), 0);
  dialog->GotItBtn->onClick().Invoke();
  Settle();
  EXPECT_EQ(Coins(), 50);
}

TEST(BeeProgressIcon, EveryFillStaysBetweenEmptyAndFull) {
  struct Case {
    int progress;
    float start;
    float end;
  };
  // Five steps fill the icon, so 3 ends at 3 / 5 = 0.6. Values outside the range are clamped: 7
  // ends at 1 and -4 at 0. The fill starts from 0 in every row.
  const Case cases[] = {{0, 0, 0}, {1, 0, 0.2f}, {3, 0, 0.6f}, {5, 0, 1}, {7, 0, 1}, {-4, 0, 0}};
  for (const Case& c : cases) {
    EXPECT_FLOAT_EQ(BeeProgressIcon::StartFill(c.progress), c.start) << c.progress;
    EXPECT_FLOAT_EQ(BeeProgressIcon::EndFill(c.progress), c.end) << c.progress;
  }
}

}  // namespace
}  // namespace MainGame::testing
