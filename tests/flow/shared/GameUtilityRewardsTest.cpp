/*
 * Pins the values that GameUtility hands out for reward rows, the coin vault, bonus words, sprite
 * names and small lookups. Each test builds its input inline or writes the language, the coin
 * count or a field of the player record, then calls the static function and compares its answer
 * with literals. The functions take their state from that shared record, so the order of the
 * writes inside a test matters: later expectations build on what earlier lines left there. The two
 * table-driven tests repeat the same calls per language, because several amounts depend on it.
 */
#include <gtest/gtest.h>

#include "flow/shared/GameUtility.h"
#include "playerdata/PropMgr.h"
#include "tests/flow/shared/FlowFixture.h"

namespace MainGame {
namespace {

class GameUtilityRewardsTest : public testing::FlowFixture {};

// Keeps the order of the list, so a test can hand over props unsorted and see what the sorting
// does; each item is built with the number 1.
std::vector<PropItem> Items(std::initializer_list<PropEnum> props) {
  std::vector<PropItem> items;
  for (PropEnum prop : props)
    items.emplace_back(prop, 1);
  return items;
}

// Reduces the rows to their lengths, so a split can be compared at once as {3, 2} before single
// items are looked at.
std::vector<size_t> RowSizes(const std::vector<std::vector<PropItem>>& rows) {
  std::vector<size_t> sizes;
  for (const auto& row : rows)
    sizes.push_back(row.size());
  return sizes;
}

TEST_F(GameUtilityRewardsTest, RewardRowsSplitAtFourAndSortByTheRewardOrder) {
  using P = PropEnum;
  EXPECT_EQ(RowSizes(GameUtility::GetRewardRows(Items({P::Coin, P::Tip, P::Bee}))),
            (std::vector<size_t>{3}));
  // Four is the first count that splits: three props stay on one row, four become 2 and 2, and
  // five become 3 and 2, so an odd prop goes to the upper row.
  EXPECT_EQ(RowSizes(GameUtility::GetRewardRows(Items({P::Coin, P::Tip, P::Bee, P::Gems}))),
            (std::vector<size_t>{2, 2}));
  // The input is deliberately out of order. Sorting comes before the split: the whole list becomes
  // Pickaxes, Star, Coin, Tip, Sticker, and the first three of that make up row 0.
  const auto five =
      GameUtility::GetRewardRows(Items({P::Sticker, P::Coin, P::Pickaxes, P::Star, P::Tip}));
  // Stops the test on a wrong split, since the lines below index straight into both rows.
  ASSERT_EQ(RowSizes(five), (std::vector<size_t>{3, 2}));
  // Props outside the order first, then Star before Coin.
  EXPECT_EQ(five[0][0].propEnum, P::Pickaxes);
  EXPECT_EQ(five[0][1].propEnum, P::Star);
  EXPECT_EQ(five[0][2].propEnum, P::Coin);
  EXPECT_EQ(five[1][0].propEnum, P::Tip);
  EXPECT_EQ(five[1][1].propEnum, P::Sticker);

  EXPECT_TRUE(GameUtility::IsStarOrCoin(P::Star));
  EXPECT_FALSE(GameUtility::IsStarOrCoin(P::Shuffle));
  EXPECT_TRUE(GameUtility::IsRewardGroup1(P::Bee));
  EXPECT_FALSE(GameUtility::IsRewardGroup1(P::Head));
  EXPECT_TRUE(GameUtility::IsRewardGroup1(P::Pickaxes));  // not in the order
}

TEST_F(GameUtilityRewardsTest, AmountsByLanguage) {
  struct Case {
    AllLanguage language;
    int32_t rankBox2, unlockNeed, cost, perLevel;
  };
  // Indonesian and Malaysia share one set of amounts, and English and Portuguese the other; a
  // language moved between the sets shows up in all four columns.
  for (const Case& c : {Case{AllLanguage::Indonesian, 600, 800, 600, 15},
                        Case{AllLanguage::Malaysia, 600, 800, 600, 15},
                        Case{AllLanguage::English, 300, 600, 400, 10},
                        Case{AllLanguage::Portuguese, 300, 600, 400, 10}}) {
    SetLanguage(c.language);
    EXPECT_EQ(GameUtility::GetRankBoxRewardCoins(2), c.rankBox2);
    // Box 3 and the negative box -1 both get 10 in each of these languages, so here only box 2
    // depends on the language.
    EXPECT_EQ(GameUtility::GetRankBoxRewardCoins(3), 10);
    EXPECT_EQ(GameUtility::GetRankBoxRewardCoins(-1), 10);
    EXPECT_EQ(GameUtility::VaultUnlockNeedCoin(), c.unlockNeed);
    EXPECT_EQ(GameUtility::VaultCostCoin(), c.cost);
    EXPECT_EQ(GameUtility::VaultLevelRewardCoin(), c.perLevel);
  }
}

TEST_F(GameUtilityRewardsTest, VaultDrawNeedGrowsEveryThreeDrawsUpToItsCap) {
  struct Case {
    AllLanguage language;
    int32_t draws, need;
  };
  // The need grows by 20 for each full three draws. English starts at 50: 3 and 5 draws are both
  // one step, 70, while 30 draws would be 50 + 10 * 20 = 250 and are held at 150. Indonesian and
  // Malaysia start at 75, so 3 draws give 95, and their cap is 225. With two billion draws the
  // uncapped sum would not fit in 32 bits, yet the answer must still be the cap.
  for (const Case& c :
       {Case{AllLanguage::English, 0, 50}, Case{AllLanguage::English, 3, 70},
        Case{AllLanguage::English, 5, 70}, Case{AllLanguage::English, 30, 150},
        Case{AllLanguage::English, 2'000'000'000, 150}, Case{AllLanguage::Indonesian, 0, 75},
        Case{AllLanguage::Malaysia, 3, 95}, Case{AllLanguage::Indonesian, 30, 225}}) {
    SetLanguage(c.language);
    gameData().vaultDrawCount = c.draws;
    EXPECT_EQ(GameUtility::GetVaultDrawNeed(), c.need) << c.draws;
  }
}

TEST_F(GameUtilityRewardsTest, TheVaultIsOfferedOnceAndTimesOutAfterTwoDays) {
  gameData().coinVaultTestGroup = 1;
  // One coin short of the 600 that AmountsByLanguage expects as the English unlock need; the next
  // try has exactly 600, so the limit itself counts as enough.
  PropMgr::S().SetProp(PropEnum::Coin, 599);
  EXPECT_FALSE(GameUtility::TryShowVaultFirstPop());
  PropMgr::S().SetProp(PropEnum::Coin, 600);
  EXPECT_TRUE(GameUtility::TryShowVaultFirstPop());
  // The coins still suffice here, so the refusal comes from the offer already made. The single
  // entry in the call list shows that neither refused call opened the dialog.
  EXPECT_FALSE(GameUtility::TryShowVaultFirstPop());
  EXPECT_EQ(flow_->calls, std::vector<std::string>{"vault dialog"});
  EXPECT_EQ(gameData().vaultFirstShowTime, platform::Clock::NowUnixMs());

  EXPECT_FALSE(GameUtility::IsVaultTimeOut());
  // A day is 86,400,000 ms. One millisecond before two full days the vault is still open, and at
  // exactly 172,800,000 ms it has timed out, so the limit is inclusive.
  platform::Clock::Advance(2 * 86'400'000 - 1);
  EXPECT_FALSE(GameUtility::IsVaultTimeOut());
  platform::Clock::Advance(1);
  EXPECT_TRUE(GameUtility::IsVaultTimeOut());
  // No time passes here: a vault that has been got no longer reports a time-out, however old its
  // first show is.
  gameData().SetGetVault();
  EXPECT_FALSE(GameUtility::IsVaultTimeOut());
}

TEST_F(GameUtilityRewardsTest, PricesOffsetsAndNames) {
  EXPECT_EQ(GameUtility::GetNeedBonusWords(), 10);
  // Reads like a question but changes the record: after this call the bonus needs 20 words instead
  // of 10.
  gameData().HasGetBonusBee();
  EXPECT_EQ(GameUtility::GetNeedBonusWords(), 20);

  // The four fields are set one after another and never cleared, so each step also shows which
  // field wins. With ouCoinRewardNewGroup still 2, setting coinRewardNewGroup turns 10 into 5, and
  // the PosGroup2 fields then override both. Reordering these lines changes the expected numbers.
  GameData& d = gameData();
  EXPECT_EQ(GameUtility::GetGameCoinRewardGetPosY(), 0);
  d.ouCoinRewardNewGroup = 2;
  EXPECT_EQ(GameUtility::GetGameCoinRewardGetPosY(), 10);
  d.coinRewardNewGroup = 1;
  EXPECT_EQ(GameUtility::GetGameCoinRewardGetPosY(), 5);
  d.ou_coinRewardPosGroup2 = 2;
  EXPECT_EQ(GameUtility::GetGameCoinRewardGetPosY(), 32);
  d.coinRewardPosGroup2 = 1;
  EXPECT_EQ(GameUtility::GetGameCoinRewardGetPosY(), 16);

  EXPECT_EQ(GameUtility::GetBlockWordLocalPos(0).y, -12);
  EXPECT_EQ(GameUtility::GetSkinName(-3), "no_0");
  EXPECT_EQ(GameUtility::GetCurBlockSkinId(), 0);  // the English topic record's choice
  SetLanguage(AllLanguage::French);
  EXPECT_EQ(GameUtility::GetCurBlockSkinId(), -1);  // no topic record
  // An id set by hand fills the gap that gave -1 above, for the language now in use.
  d.SetBlockSkinId(12);
  EXPECT_EQ(GameUtility::GetCurBlockSkinId(), 12);

  EXPECT_EQ(GameUtility::GetTopicBlockSpriteName(0, false), "_block_1");
  EXPECT_EQ(GameUtility::GetTopicBlockSpriteName(7, true), "block_skin_7_on");
  EXPECT_EQ(GameUtility::GetTaskBoxSpriteName(3, true), "img_box_open_3");
  EXPECT_EQ(GameUtility::GetWordLineSpriteName(4), "reward_coin");
  // A number without a sprite gives no value rather than an empty name, so callers have to test
  // the result before using it.
  EXPECT_EQ(GameUtility::GetWordLineSpriteName(6), std::nullopt);
  EXPECT_EQ(GameUtility::GetBoardSpriteName(0), "stamp_frame_copper");
  // The round thousand still belongs to the lower theme: 2000 is in theme 1 and 2001 opens theme
  // 2.
  EXPECT_EQ(GameUtility::GetThemeIdByStampId(2000), 1);
  EXPECT_EQ(GameUtility::GetThemeIdByStampId(2001), 2);
  EXPECT_EQ(GameUtility::GetThemeIdByStampId(3001), 3);
  EXPECT_EQ(GameUtility::GetRomanNum(4), "IV");
  // 7 answers "I", so a result of "I" does not prove that the number was 1.
  EXPECT_EQ(GameUtility::GetRomanNum(7), "I");
  EXPECT_EQ(GameUtility::GetDailyTaskType(8), "H");
  EXPECT_EQ(GameUtility::GetDailyTaskType(9), "empty");
  // A local type cannot be named by the header, so GetStampToDiamonds has to be a template that
  // finds these members by name; their spelling is part of what it requires. The three values
  // differ, so the 2 returned for kind 2 tells that the middle one was read.
  struct Stamp {
    int32_t copperToDiamond = 1, sliver_convert = 2, goldToDiamond = 3;
  };
  EXPECT_EQ(GameUtility::GetStampToDiamonds(Stamp{}, 2), 2);
}

}  // namespace
}  // namespace MainGame
