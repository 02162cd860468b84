// The store's rules without its screen: the tip by scene, what closing the store leads to under
// each store A/B test, the limited-time row's coin tiers and its countdown, and the daily offer
// counts of the store's record.
#include <gtest/gtest.h>

#include <string>

#include "base/DateTime.h"
#include "playerdata/GameData.h"
#include "playerdata/economy/StoreRules.h"
#include "playerdata/records/IAPData.h"

namespace MainGame::testing {
namespace {

// A tip and a moved list go together: the coin scenes 0 and 3 and the ruby scene 1 give a text and
// shift the list to -78, while every other row gives an empty key and leaves the list at 0. Scene
// 7 gets the same answer as -1, so a number without a tip of its own needs no special care from
// the caller.
TEST(StoreRules, TheTipAndTheListFollowTheScene) {
  struct Case {
    int scene;
    std::string key;
    float listY;
  };
  const Case cases[] = {
      {-1, "", 0}, {0, "You need x more coins", -78}, {1, "You need x more rubies", -78},
      {2, "", 0},  {3, "You need x more coins", -78}, {4, "", 0},
      {7, "", 0},
  };
  for (const Case& c : cases) {
    const StoreTip tip = StoreRules::TipFor(c.scene);
    EXPECT_EQ(tip.key, c.key) << "scene " << c.scene;
    EXPECT_FLOAT_EQ(tip.listPos.x, 0) << "scene " << c.scene;
    EXPECT_FLOAT_EQ(tip.listPos.y, c.listY) << "scene " << c.scene;
  }
}

// The two results are decided apart from each other. Under test 5 a pressed free item stops the
// popup but still marks the shortage, the hard-mode hint marks without a popup, and a popup
// already shown today stops both. Test 3 allows three popups a day: counts 0 and 2 pass, 3 does
// not. Test 4 gives the second close a popup when the first one was watched, and the third close
// none.
TEST(StoreRules, ClosingTheStoreQueuesTheAdCoinPopupByItsTestAndMarksShortagesUnderTest5) {
  enum Test { None, Iap3, Iap4, Iap5 };
  struct Case {
    const char* what;
    Test test;
    int scene;
    bool clickedAd;
    int shownToday;
    bool watchedToday;
    bool popup;
    bool mark;
  };
  const Case cases[] = {
      {"no store test", None, -1, false, 0, false, false, false},
      {"test 3, plain store", Iap3, -1, false, 0, false, true, false},
      {"test 3, third popup today", Iap3, -1, false, 2, false, true, false},
      {"test 3, fourth popup today", Iap3, -1, false, 3, false, false, false},
      {"test 3, free item pressed", Iap3, -1, true, 0, false, false, false},
      {"test 3, ruby shortage", Iap3, 1, false, 0, false, false, false},
      {"test 3, stamp rubies", Iap3, 2, false, 0, false, false, false},
      {"test 3, hard-mode hint", Iap3, 3, false, 0, false, false, false},
      {"test 3, account page", Iap3, 4, false, 0, false, false, false},
      {"test 4, first close of the day", Iap4, -1, false, 0, false, true, false},
      {"test 4, second close, popup left alone", Iap4, -1, false, 1, false, false, false},
      {"test 4, second close, popup watched", Iap4, -1, false, 1, true, true, false},
      {"test 4, third close", Iap4, -1, false, 2, true, false, false},
      {"test 5, coin shortage", Iap5, 0, false, 0, false, true, true},
      {"test 5, hard-mode hint", Iap5, 3, false, 0, false, false, true},
      {"test 5, coin shortage after the free item", Iap5, 0, true, 0, false, false, true},
      {"test 5, coin shortage, already shown", Iap5, 0, false, 1, false, false, false},
      {"test 5, plain store", Iap5, -1, false, 0, false, true, false},
  };
  for (const Case& c : cases) {
    // A fresh record for each row, so no mark or count from one row can change the next.
    GameData data;
    // A row puts the player in one test at most, so its result can be put down to that test alone.
    data.testIapGroup3 = c.test == Iap3 ? 1 : 0;
    data.testIapGroup4 = c.test == Iap4 ? 1 : 0;
    data.testIapGroup5 = c.test == Iap5 ? 1 : 0;
    // This is the count before the close being tested: 2 here means that the coming popup is the
    // third.
    data.freeAdShowCount = c.shownToday;
    data.clickFreeAd = c.watchedToday;
    const StoreCloseOutcome out = StoreRules::OnClose(data, c.scene, c.clickedAd);
    EXPECT_EQ(out.queueAdFreeCoinPanel, c.popup) << c.what;
    EXPECT_EQ(out.markNotPurchase, c.mark) << c.what;
  }
}

// Group 2 of the first test opens the test store without opening test 3, so being in one test does
// not imply being in the next.
TEST(StoreRules, TheStoreTestsNestAndTheMarkedShortageGoesToThePopup) {
  GameData data;
  EXPECT_FALSE(StoreRules::IsTestStore(data));  // undrawn groups
  data.testIAPGroup = 2;
  EXPECT_TRUE(StoreRules::IsTestStore(data));
  EXPECT_FALSE(StoreRules::IsTestIap3(data));
  // Back to 0, so that the old-player flag alone has to carry all four checks.
  data.testIAPGroup = 0;
  data.oldUserIAP = 1;  // an old player is in every test
  EXPECT_TRUE(StoreRules::IsTestStore(data) && StoreRules::IsTestIap3(data) &&
              StoreRules::IsTestIap4(data) && StoreRules::IsTestIAP5(data));

  // The player already counts as being in every test here, so the missing mark is what makes this
  // false. Once marked, the coin scenes 0 and 3 lead to the popup, and rubies and the plain store
  // still do not.
  EXPECT_FALSE(StoreRules::GoToStoreShowsAdFreeCoin(data, 0));  // not marked yet
  data.SetNotPurchaseInTogoStore();
  EXPECT_TRUE(StoreRules::GoToStoreShowsAdFreeCoin(data, 0));
  EXPECT_TRUE(StoreRules::GoToStoreShowsAdFreeCoin(data, 3));
  EXPECT_FALSE(StoreRules::GoToStoreShowsAdFreeCoin(data, 1));
  EXPECT_FALSE(StoreRules::GoToStoreShowsAdFreeCoin(data, -1));
}

TEST(StoreRules, TheCoinOfferPays25ThenThirtyThenFortyAndTheRecordCountsTheDaysOffers) {
  IAPData record;
  record.InitWithDefaultData();
  int32_t coins = 0;
  int32_t paid = 0;
  for (int i = 0; i < 3; ++i) {
    // The amount is read before the purchase lowers the count: 3, 2 and 1 left pay 25, 30 and 40.
    // Buying first would shift the tiers by one.
    coins = StoreRules::CoinOfferCoins(record.coinBuyLeftCount, coins);
    paid += coins;
    record.CoinBuy();
  }
  EXPECT_EQ(paid, 25 + 30 + 40);
  EXPECT_EQ(record.coinBuyLeftCount, 0);
  EXPECT_EQ(StoreRules::CoinOfferCoins(record.coinBuyLeftCount, coins), 40);  // the done mark's
  EXPECT_EQ(StoreRules::CoinOfferCoins(7, 30), 30);  // an unknown count keeps the shown amount

  // Cleared so that the dirty check below speaks for these four purchases and not for the three
  // above.
  record.ResetDataDirty();
  record.CoinBuy();
  record.SearchBuy();
  record.SearchBuy();
  record.TipBuy();
  EXPECT_EQ(record.coinBuyLeftCount, 0);  // nothing below 0
  EXPECT_EQ(record.searchBuyLeftCount, 0);
  EXPECT_EQ(record.tipBuyLeftCount, 0);
  EXPECT_TRUE(record.isDirty());

  record.RefreshDataByDay();  // the midnight tick and the day change
  EXPECT_EQ(record.coinBuyLeftCount, 3);
  EXPECT_EQ(record.searchBuyLeftCount, 1);
  EXPECT_EQ(record.tipBuyLeftCount, 1);
}

// At midnight itself the answer is a full day, not 0, so a countdown started on the tick runs to
// the following midnight. A little past noon leaves just under 43200 seconds, which is cut down to
// 43199 and not rounded.
TEST(StoreRules, TheCountdownRunsToTheNextLocalMidnight) {
  const base::DateTime late(2026, 3, 10, 23, 59, 59);
  EXPECT_EQ(StoreRules::SecondsToMidnight(late), 1);
  const base::DateTime midnight(2026, 3, 11, 0, 0, 0);
  EXPECT_EQ(StoreRules::SecondsToMidnight(midnight), 86400);
  const base::DateTime noon(2026, 3, 10, 12, 0, 0, 500);
  EXPECT_EQ(StoreRules::SecondsToMidnight(noon), 43199);  // truncated
}

}  // namespace
}  // namespace MainGame::testing
