/*
 * Defines the numeric panel ids, their name tables, and the concept that lets callers pass either
 * enumeration or a plain integer as a key. UIKeyValue reduces all of these to one int32_t, so both
 * enumerations and the hashed ids of UIInfoConfigAttribute share a single number space in the
 * registry. The names count as much as the numbers, because registration by member takes the
 * template name from the name table.
 */
#pragma once
// The panel identifiers: UIID, the game's panels (each member is named exactly like its panel
// class and template), and EngineUI, the framework's own. Their name tables (EnumNames) serve the
// registry, the by-name opens and log lines.
#include <cstdint>
#include <type_traits>

#include "base/EnumNames.h"

namespace TesselFramework {

// Values are written out and have gaps (14, and 45 to 47), so the ids can't be walked as a range,
// and the highest value does not give the number of members. Keep each value unique: UIDataTable
// keeps only the first entry registered for an id, so a second panel with the same number would be
// dropped with a log line.
enum class UIID : int32_t {
  // 0 is a real panel id, so it can't stand for "no panel"; PanelEntry uses an empty optional for
  // that.
  LogoPanel = 0,
  UIParticlePanel = 1,
  LevelPassPanel = 2,
  TopRatePanel = 3,
  BgSelectPanel = 4,
  OfflineVideoPanel = 5,
  ExtraDialogPanel = 6,
  FreeCoinsDialogPanel = 7,
  SettingDialogPanel = 8,
  DCUnlockDialogPanel = 9,
  DCRewardDialogPanel = 10,
  DCGuideDialogPanel = 11,
  DCLevelPopDialogPanel = 12,
  SurpriseGiftsPopPanel = 13,
  AdLoadingPanel = 15,
  NewMissionFinishTipPanel = 16,
  ExtraTipPanel = 17,
  NewDailyRewardDialogPanel = 18,
  ShareDialogPanel = 19,
  BadgeCollectPanel = 20,
  BrillianceTipPanel = 21,
  AccountPanel = 22,
  RankPanel = 23,
  SnowFlakeDialogPanel = 24,
  RankBoxRewardDialogPanel = 25,
  NewPortraitDialogPanel = 26,
  CoinVaultShopDialogPanel = 27,
  CoinVaultStateDialogPanel = 28,
  SplashUnlockDialogPanel = 29,
  NativeAdPanel = 30,
  MissionAndBadgesDialogPanel = 31,
  DailyTaskDialogPanel = 32,
  DailyTaskCompleteHintPanel = 33,
  StampPanel = 34,
  StampFirstUnlockGuidePanel = 35,
  TopTicketsHintPanel = 36,
  AvatarUnlockedPanel = 37,
  GetNewStampPanel = 38,
  GetMoreRubiesDialogPanel = 39,
  InsufficientRubiesDialogPanel = 40,
  AccountStampPanel = 41,
  WaitingPanel = 42,
  StorePanel = 43,
  NoticeDialogPanel = 44,
  // Because the values are explicit, adding a member in a gap such as this one shifts no other id.
  TopDiamondPanel = 48,
  BeeGuideDialogPanel = 49,
  BeeRewardsDialogPanel = 50,
  StampNoNetTipPanel = 51,
  DailyTaskStarPanel = 52,
  LevelThemePanel = 53,
  AdFreeCoinPanel = 54,
  TournamentGuideDialogPanel = 55,
  TournamentRewardDialogPanel = 56,
  MessageTipPanel = 57,
  StampEventPanel = 58,
  StampStartDialogPanel = 59,
  LevelThemeNewPanel = 60,
  AchieveRewardDialogPanel = 61,
  CollectionsPanel = 62,
  TopicLevelPassPanel = 63,
  LevelSelectPanel = 64,
  StickerTipDialogPanel = 65,
};

// The unnamed parameter only selects the overload for this enumeration; its value is not used. The
// strings are separate from the members, so a new panel needs a row here as well, and a renamed
// member needs its string changed too, or the registry would go on using the old template name.
constexpr auto EnumNames(UIID) {
  using enum UIID;
  return base::EnumTable<UIID>({
      {LogoPanel, "LogoPanel"},
      {UIParticlePanel, "UIParticlePanel"},
      {LevelPassPanel, "LevelPassPanel"},
      {TopRatePanel, "TopRatePanel"},
      {BgSelectPanel, "BgSelectPanel"},
      {OfflineVideoPanel, "OfflineVideoPanel"},
      {ExtraDialogPanel, "ExtraDialogPanel"},
      {FreeCoinsDialogPanel, "FreeCoinsDialogPanel"},
      {SettingDialogPanel, "SettingDialogPanel"},
      {DCUnlockDialogPanel, "DCUnlockDialogPanel"},
      {DCRewardDialogPanel, "DCRewardDialogPanel"},
      {DCGuideDialogPanel, "DCGuideDialogPanel"},
      {DCLevelPopDialogPanel, "DCLevelPopDialogPanel"},
      {SurpriseGiftsPopPanel, "SurpriseGiftsPopPanel"},
      {AdLoadingPanel, "AdLoadingPanel"},
      {NewMissionFinishTipPanel, "NewMissionFinishTipPanel"},
      {ExtraTipPanel, "ExtraTipPanel"},
      {NewDailyRewardDialogPanel, "NewDailyRewardDialogPanel"},
      {ShareDialogPanel, "ShareDialogPanel"},
      {BadgeCollectPanel, "BadgeCollectPanel"},
      {BrillianceTipPanel, "BrillianceTipPanel"},
      {AccountPanel, "AccountPanel"},
      {RankPanel, "RankPanel"},
      {SnowFlakeDialogPanel, "SnowFlakeDialogPanel"},
      {RankBoxRewardDialogPanel, "RankBoxRewardDialogPanel"},
      {NewPortraitDialogPanel, "NewPortraitDialogPanel"},
      {CoinVaultShopDialogPanel, "CoinVaultShopDialogPanel"},
      {CoinVaultStateDialogPanel, "CoinVaultStateDialogPanel"},
      {SplashUnlockDialogPanel, "SplashUnlockDialogPanel"},
      {NativeAdPanel, "NativeAdPanel"},
      {MissionAndBadgesDialogPanel, "MissionAndBadgesDialogPanel"},
      {DailyTaskDialogPanel, "DailyTaskDialogPanel"},
      {DailyTaskCompleteHintPanel, "DailyTaskCompleteHintPanel"},
      {StampPanel, "StampPanel"},
      {StampFirstUnlockGuidePanel, "StampFirstUnlockGuidePanel"},
      {TopTicketsHintPanel, "TopTicketsHintPanel"},
      {AvatarUnlockedPanel, "AvatarUnlockedPanel"},
      {GetNewStampPanel, "GetNewStampPanel"},
      {GetMoreRubiesDialogPanel, "GetMoreRubiesDialogPanel"},
      {InsufficientRubiesDialogPanel, "InsufficientRubiesDialogPanel"},
      {AccountStampPanel, "AccountStampPanel"},
      {WaitingPanel, "WaitingPanel"},
      {StorePanel, "StorePanel"},
      {NoticeDialogPanel, "NoticeDialogPanel"},
      {TopDiamondPanel, "TopDiamondPanel"},
      {BeeGuideDialogPanel, "BeeGuideDialogPanel"},
      {BeeRewardsDialogPanel, "BeeRewardsDialogPanel"},
      {StampNoNetTipPanel, "StampNoNetTipPanel"},
      {DailyTaskStarPanel, "DailyTaskStarPanel"},
      {LevelThemePanel, "LevelThemePanel"},
      {AdFreeCoinPanel, "AdFreeCoinPanel"},
      {TournamentGuideDialogPanel, "TournamentGuideDialogPanel"},
      {TournamentRewardDialogPanel, "TournamentRewardDialogPanel"},
      {MessageTipPanel, "MessageTipPanel"},
      {StampEventPanel, "StampEventPanel"},
      {StampStartDialogPanel, "StampStartDialogPanel"},
      {LevelThemeNewPanel, "LevelThemeNewPanel"},
      {AchieveRewardDialogPanel, "AchieveRewardDialogPanel"},
      {CollectionsPanel, "CollectionsPanel"},
      {TopicLevelPassPanel, "TopicLevelPassPanel"},
      {LevelSelectPanel, "LevelSelectPanel"},
      {StickerTipDialogPanel, "StickerTipDialogPanel"},
  });
}

// The configured cache count of a UIID member at start-up (closed instances kept for reuse).
constexpr int32_t UIIDCacheCount(UIID id) {
  // The comparisons and the || are evaluated before the ?:, so either of the two panels gives 1
  // and any other gives 0: LevelPassPanel yields 1, StorePanel yields 0.
  return id == UIID::LevelPassPanel || id == UIID::OfflineVideoPanel ? 1 : 0;
}

// The framework's own panels. Only FloatMessagePanel and MaskPanel are registered; the others
// are identifiers without registry entries.
enum class EngineUI : int32_t {
  // Starting at 100000 keeps these ids clear of UIID, whose highest value is 65, so members of
  // both can be keys of the same map.
  Engine = 100000,
  LogoPanel = 100001,
  FloatMessagePanel = 100002,
  TransitionPanel = 100003,
  MaskPanel = 100004,
};

constexpr auto EnumNames(EngineUI) {
  using enum EngineUI;
  // LogoPanel here is EngineUI's 100001, because the using enum is local to this function; the
  // UIID member of the same name is 0.
  return base::EnumTable<EngineUI>({{Engine, "Engine"},
                                    {LogoPanel, "LogoPanel"},
                                    {FloatMessagePanel, "FloatMessagePanel"},
                                    {TransitionPanel, "TransitionPanel"},
                                    {MaskPanel, "MaskPanel"}});
}

// A panel identifier as the manager takes it: either enumeration or a plain integer.
template <class K>
concept UIKey = std::is_same_v<K, UIID> || std::is_same_v<K, EngineUI> || std::is_integral_v<K>;

template <UIKey K>
constexpr int32_t UIKeyValue(K key) {
  // UIID::RankPanel gives 23 and EngineUI::MaskPanel gives 100004. A wider integer is cut to 32
  // bits without notice, so callers must pass a value that fits: 4294967298 would come out as 2,
  // the id of LevelPassPanel.
  return static_cast<int32_t>(key);
}

}  // namespace TesselFramework
