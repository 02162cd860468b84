// GameUtility, section 2: reward order and rows, prices and fixed amounts, the coin vault,
// tile skins and sprite names.
#include <algorithm>
#include <cmath>

#include "flow/shared/FlowHost.h"
#include "flow/shared/FlowPanels.h"
#include "flow/shared/GameUtility.h"
#include "flow/shared/SkinsHost.h"
#include "framework/extensions/DateHelper.h"
#include "platform/Preferences.h"
#include "playerdata/PropMgr.h"
#include "playerdata/SaveDataMgr.h"
#include "puzzle/screen/SideFeatureRules.h"

namespace MainGame {
namespace {

bool IsInOrMs() {
  const FlowHost& host = FlowHost::Current();
  return host.IsIn() || host.IsMs();
}

constexpr int32_t Id(PropEnum prop) {
  return static_cast<int32_t>(prop);
}

}  // namespace

// The position in this list is the rank, and other code counts on it: IsStarOrCoin takes the ranks
// below 2, and IsRewardGroup1 those below 6, which is Star to Bee. Inserting or moving an entry
// shifts both groups as well as the display order.
const std::vector<int32_t> GameUtility::m_SortRewardIndex = {
    Id(PropEnum::Star),   Id(PropEnum::Coin),    Id(PropEnum::Shuffle),  Id(PropEnum::Tip),
    Id(PropEnum::Search), Id(PropEnum::Bee),     Id(PropEnum::Head),     Id(PropEnum::Gems),
    Id(PropEnum::Ticket), Id(PropEnum::Diamond), Id(PropEnum::SunLight), Id(PropEnum::Sticker)};

int32_t GameUtility::GetRewardSortIndex(PropEnum prop) {
  auto found = std::find(m_SortRewardIndex.begin(), m_SortRewardIndex.end(), Id(prop));
  // With -1, a prop missing from the list sorts ahead of Star in SortRewards.
  if (found == m_SortRewardIndex.end()) return -1;
  return static_cast<int32_t>(found - m_SortRewardIndex.begin());
}

void GameUtility::SortRewards(std::vector<PropItem>& rewards) {
  // A stable sort keeps rewards of equal rank, such as two coin entries, in the order they were
  // given.
  std::stable_sort(rewards.begin(), rewards.end(), [](const PropItem& a, const PropItem& b) {
    return GetRewardSortIndex(a.propEnum) < GetRewardSortIndex(b.propEnum);
  });
}

// Takes its own copy, so the caller's list keeps its order. Up to three rewards stay in one row,
// and an empty list gives one empty row.
std::vector<std::vector<PropItem>> GameUtility::GetRewardRows(std::vector<PropItem> rewards) {
  SortRewards(rewards);
  if (rewards.size() < 4) return {std::move(rewards)};
  // The first row gets the extra item of an odd count: 5 rewards give ceil(2.5) = 3 and 2.
  const auto first = static_cast<size_t>(std::ceil(static_cast<double>(rewards.size()) * 0.5));
  // The tail must be copied before the resize below cuts it off.
  std::vector<PropItem> second(rewards.begin() + static_cast<std::ptrdiff_t>(first), rewards.end());
  rewards.resize(first);
  return {std::move(rewards), std::move(second)};
}

// The skin id goes into the PropItem argument that holds the amount for coins.
void GameUtility::GetSkinReward(int32_t skinId, int32_t from) {
  FlowPanels::Current().OpenRewardCommonDialog({PropItem(PropEnum::BlockSkin, skinId)}, from,
                                               false);
}

bool GameUtility::IsRewardGroup1(PropEnum prop) {
  const int32_t place = GetRewardSortIndex(prop);
  return place < 6;  // -1 (not in the order) included
}

bool GameUtility::IsStarOrCoin(PropEnum prop) {
  return GetRewardSortIndex(prop) < 2;
}

int32_t GameUtility::GetNeedBonusWords() {
  return Data().hasGetBonusBee ? 20 : 10;
}

// Boxes 0, 1 and 2 pay 100, 200 and 300, or twice that under IsInOrMs(). Any other index pays a
// flat 10.
int32_t GameUtility::GetRankBoxRewardCoins(int32_t index) {
  if (index < 0 || index > 2) return 10;
  return (index + 1) * (IsInOrMs() ? 200 : 100);
}

// The order of the tests is the priority: position groups beat the reward groups. A player with
// coinRewardPosGroup2 2 and coinRewardNewGroup 1 gets 32, not 5. Groups other than 1 and 2 fall
// through to 0.
float GameUtility::GetGameCoinRewardGetPosY() {
  const GameData& d = Data();
  if (d.coinRewardPosGroup2 == 1 || d.ou_coinRewardPosGroup2 == 1) return 16;
  if (d.coinRewardPosGroup2 == 2 || d.ou_coinRewardPosGroup2 == 2) return 32;
  if (d.coinRewardNewGroup == 1 || d.ouCoinRewardNewGroup == 1) return 5;
  if (d.coinRewardNewGroup == 2 || d.ouCoinRewardNewGroup == 2) return 10;
  return 0;
}

// This is the coin balance that TryShowVaultFirstPop waits for.
int32_t GameUtility::VaultUnlockNeedCoin() {
  return IsInOrMs() ? 800 : 600;
}

int32_t GameUtility::VaultCostCoin() {
  return IsInOrMs() ? 600 : 400;
}

int32_t GameUtility::VaultLevelRewardCoin() {
  return IsInOrMs() ? 15 : 10;
}

// The need grows by 20 after every third draw, up to the cap. With 7 draws, 7 / 3 is 2, so it is
// 50 + 40 = 90, or 115 under IsInOrMs(). The base cap of 150 is reached at 15 draws. The lower
// bound of 0 catches negative counts.
int32_t GameUtility::GetVaultDrawNeed() {
  const int32_t base = IsInOrMs() ? 75 : 50;
  const int32_t cap = IsInOrMs() ? 225 : 150;
  // In 64 bits: a damaged draw count must not overflow the product.
  const int64_t need = base + 20 * static_cast<int64_t>(Data().vaultDrawCount / 3);
  return static_cast<int32_t>(std::clamp<int64_t>(need, 0, cap));
}

bool GameUtility::IsGotVault() {
  return Data().gotVault;
}

bool GameUtility::IsVaultTimeOut() {
  const GameData& d = Data();
  // A time of 0 or less means the vault has not been shown yet, so no limit is running; a vault
  // already taken cannot time out.
  if (d.vaultFirstShowTime <= 0 || d.gotVault) return false;
  const base::DateTime shown =
      TesselFramework::DateHelper::GetLocalZoneDateTimeFromStampMil(d.vaultFirstShowTime);
  // Counts elapsed time, not calendar days: false at 47 hours, true from 48 hours on.
  return (base::DateTime::Now() - shown).TotalDays() >= 2.0;
}

// The stored flag is set after all checks have passed, so a call with too few coins leaves the
// single showing for later. SetVaultFirstShowTime then gives IsVaultTimeOut its starting point.
bool GameUtility::TryShowVaultFirstPop() {
  if (Data().coinVaultTestGroup <= 0) return false;
  if (PropMgr::S().GetPropCount(PropEnum::Coin) < VaultUnlockNeedCoin()) return false;
  platform::Preferences& prefs = platform::Preferences::S();
  if (prefs.GetInt("vault_first") != 0) return false;
  prefs.SetInt("vault_first", 1);
  FlowPanels::Current().OpenVaultShopDialog();
  Data().SetVaultFirstShowTime();
  return true;
}

std::string GameUtility::GetSkinName(int32_t id) {
  // GetCurBlockSkinId can answer -1, so negative ids are raised to 0 before the lookup.
  return SkinsHost::Current().GetSkinsName(std::max(id, 0));
}

engine::Color GameUtility::GetBlockSkinTextColor(int32_t id) {
  return SkinsHost::Current().GetSkinsTextColor(id);
}

engine::Vector2 GameUtility::GetBlockWordLocalPos(int32_t id) {
  if (id <= 0) return {0, -12};
  return SkinsHost::Current().GetSkinsWordOffset(id);
}

engine::Vector2 GameUtility::GetBlockSkinRectOffset(int32_t id) {
  return SkinsHost::Current().GetSkinsOffset(id);
}

engine::Vector2 GameUtility::GetBlockSkinPivot(int32_t id) {
  return SkinsHost::Current().GetSkinsPivot(id);
}

int32_t GameUtility::GetBuyBlockSkinCostSticker(int32_t id) {
  return SkinsHost::Current().GetStickerPrice(std::max(id, 0));
}

// A skin in the player's own save wins over the one chosen for the topics. -1 is returned when
// there is no topic data to ask, so callers must accept ids that are not positive.
int32_t GameUtility::GetCurBlockSkinId() {
  if (Data().blockSkinId > 0) return Data().blockSkinId;
  if (const ThemeSaveData* topics = SaveDataMgr::S().GetThemeLevelData()) {
    return topics->selectTopicSkinId;
  }
  return -1;
}

// Without a skin the name follows the theme color and light has no effect. Id 3 with light gives
// "block_skin_3_on"; id 0 with color 2 gives "_block_2".
std::string GameUtility::GetTopicBlockSpriteName(int32_t id, bool light) {
  if (id <= 0) return "_block_" + std::to_string(Host().CurrentThemeColor());
  return "block_skin_" + std::to_string(id) + (light ? "_on" : "");
}

std::string GameUtility::GetTaskBoxSpriteName(int32_t boxId, bool open) {
  return std::string("img_box_") + (open ? "open" : "close") + "_" + std::to_string(boxId);
}

std::optional<std::string> GameUtility::GetWordLineSpriteName(int32_t type) {
  // The level screen names the same sprites for the pop-up of a taken collectible.
  return SideFeatureRules::WordLineSpriteName(type);
}

std::string GameUtility::GetBoardSpriteName(int32_t level) {
  if (level == 3) return "stamp_frame_gold";
  if (level == 2) return "stamp_frame_silver";
  return "stamp_frame_copper";
}

std::string GameUtility::GetStampBgSpriteName(int32_t level) {
  if (level == 3) return "stamp_bg3";
  if (level == 2) return "stamp_bg2";
  return "stamp_bg1";
}

// The upper bounds belong to the lower theme: 2000 gives 1, 2001 to 3000 give 2, and 3001 gives 3.
int32_t GameUtility::GetThemeIdByStampId(int32_t stampId) {
  if (stampId > 3000) return 3;
  if (stampId <= 2000) return 1;
  return 2;
}

std::string GameUtility::GetAchieveRewardHeadBoard(int32_t id) {
  return "achieve_head_board_" + std::to_string(id);
}

std::string GameUtility::GetRomanNum(int32_t num) {
  static const char* const kNumerals[] = {"II", "III", "IV", "V", "VI"};
  if (num < 2 || num > 6) return "I";
  // The table starts at 2, hence the offset: 4 reads entry 2, "IV". 1 and numbers outside the
  // table were answered with "I" above.
  return kNumerals[num - 2];
}

std::string GameUtility::GetDailyTaskType(int32_t type) {
  if (type < 1 || type > 8) return "empty";
  // Types 1 to 8 become the letters A to H; type 3 is 'A' + 2, "C".
  return std::string(1, static_cast<char>('A' + type - 1));
}

}  // namespace MainGame
