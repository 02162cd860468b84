#pragma once
// The game's broadcast events on EnumEventSystem. Senders and listeners do not know each other:
// a listener registers for an id and reads what the sender sent. An event of the landed screens
// that carries something carries one typed struct, named in the member's comment
// (EventPayload.h); the other comments list the arguments of their Parts' senders by position
// ("no arguments" sends an empty array).
//
//   TesselFramework::SendPayload(EventID::OnAdCoin, CoinsGot{.count = 50});
//
// The numbers are fixed: numbers without a member (6, 21, 24, 25, 28, 52) stay free so that the
// others keep theirs. The framework's own events (EngineEventID) start at 1000000.
//
// Kept at the bottom of the game folders so that every one of them can send and listen. Tables
// name events by member name ("OnCoinRefresh"); EventIDFromName turns such a name into its id.
#include <cstdint>
#include <optional>
#include <string_view>

namespace MainGame {

enum class EventID : int32_t {
  None = -1,
  OnCoinRefresh = 0,                   // no arguments
  OnPropRefresh = 1,                   // no arguments
  OnRewardDialogPanelClose = 2,        // no arguments
  OnSelectedWordUpdate = 3,            // no arguments
  OnThemeChange = 4,                   // no arguments
  OnTileMoveFinish = 5,                // no arguments
  OnNewMissionFirstUnlock = 7,         // no arguments
  OnNewMissionNextStage = 8,           // no arguments
  OnDoShare = 9,                       // no arguments
  OnWheelPanelClose = 10,              // no arguments
  OnAccountChange = 11,                // no arguments
  OnVaultStateChange = 12,             // no arguments
  OnDailyTaskAndAchieveComplete = 13,  // no arguments
  OnDailyTaskPanelClose = 14,          // no arguments
  OnStampTicketCollected = 15,         // UI::StampTicketCollected (the line's ticket picture)
  OnCollectNewStamp = 16,              // stamp id (int)
  OnShowDivideStamp = 17,             // duplicate count minus one (int), stamp theme row, stamp row
  OnShowGetDiamondPanel = 18,         // rubies gained (int)
  OnGetStamp = 19,                    // no arguments
  OnCompleteWatchAdTask = 20,         // no arguments
  OnPlayAddCoinAni = 22,              // AddCoinAnimation (coin count before, coins added)
  OnStoreClose = 23,                  // one flag from the store
  OnBeeGuideDialogPanelClose = 26,    // no arguments
  OnBeeRewardDialogPanelClose = 27,   // no arguments
  OnNetStateChange = 29,              // no arguments
  OnLocalDataUploadSuccess = 30,      // the record key (text)
  OnChangeGameLanguage = 31,          // no arguments
  OnWordDicInfoDownSuccess = 32,      // no arguments
  OnModeClose = 33,                   // no arguments
  OnTourBadgeRefresh = 34,            // world position of the collected badge (3D vector)
  OnSelfWeekRankChange = 35,          // no arguments
  OnActivityPopFinish = 36,           // no arguments
  OnDailyBoxClick = 37,               // box index (int; -1 for a click elsewhere)
  OnRewardCommonOpenBox = 38,         // no arguments
  OnHomePanelClick = 39,              // no arguments
  OnStampAvatarItemStateChange = 40,  // no arguments
  OnHeadChange = 41,                  // picture name (text)
  OnLevelPass = 42,                   // no arguments
  OnAdCoin = 43,                      // CoinsGot (coins gained from an ad)
  OnNewAchieveBoard = 44,  // an int (-1 when sent for the frame being worn), the item's transform
  OnAchieveGuide = 45,     // no arguments
  OnNextDay = 46,          // no arguments
  OnBlockSkinChange = 47,  // skin id (int)
  OnThemeItemClick = 48,   // the clicked background cell
  OnCollectWordLineObj = 49,       // WordLineObjData (the word-line object's data)
  OnGetServerTime = 50,            // no arguments
  OnCandyRefresh = 51,             // no arguments
  OnHalloweenGuideClose = 53,      // no arguments
  OnHalloweenStart = 54,           // no arguments
  OnHalloweenStop = 55,            // no arguments
  OnGetBlockSkin = 56,             // no arguments
  OnStickersRefresh = 57,          // no arguments
  FunctionChange = 58,             // no arguments
  FunctionUnlock = 59,             // no arguments
  HomeRedRefresh = 60,             // no arguments
  HomeRefreshUI = 61,              // no arguments
  OnGameThemePanelClose = 62,      // no arguments
  AllFlyFinish = 63,               // no arguments
  PauseGameFinishCheck = 64,       // no arguments
  FeedBackUIRefresh = 65,          // no arguments
  WordCheckRefresh = 66,           // no arguments
  HideMainGameDicGuide = 67,       // no arguments
  GardenMissionClaimReward = 68,   // no arguments
  GardenMissionRobotRefresh = 69,  // no arguments
  OnFbSignIn = 70,                 // none (same account), or one flag false (another account)
  OnFbSignOut = 71,                // no arguments
  OnFbNetIdGet = 72,               // no arguments
  OnCmpShow = 73,                  // no arguments
  OnCmpFailed = 74,                // no arguments
  OnFRCGet = 75,                   // no arguments
  OnNextCrown = 76,  // next crown number (int), crown count (int), remaining animation time (float)
  RefreshAchievePanel = 77,     // no arguments
  PlayAchieveReward = 78,       // the reward (PropItem), its world position (3D vector)
  OnVerticalDrag = 79,          // the pointer event
  TEST = 80,                    // no arguments
  TESTClaim = 81,               // one value
  OnPetStateChange = 82,        // no arguments
  RefreshPetMainPanel = 83,     // no arguments
  BeanStalkUpLevel = 84,        // no arguments
  BeanStalkOpenCard = 85,       // no arguments
  BeanStalkGuideClose = 86,     // no arguments
  SunLightBtItemClick = 87,     // no arguments
  OnAppResume = 88,             // no arguments
  FlashEventClaimReward = 89,   // no arguments
  OnClickEffectGroupItem = 90,  // item index (int)
  OnBgVideoLoaded = 91,         // no arguments
  OnGetWordPassReward = 92,     // no arguments
  OnClickKey = 93,              // the letter (character), the result of the key press (flag)
  OnHangmanUseProp = 94,  // the booster (PropEnum: Search or Tip), an array from the hangman system
  OnThxRewardPanelClose = 95,  // no arguments
  OnBotCountChange = 96,       // change of the count (int)
  OnDeepLink = 97,             // no arguments
};

namespace detail {
struct EventIDName {
  EventID id;
  std::string_view name;
};
// Every member but None, in the order of their values.
inline constexpr EventIDName kEventIDNames[] = {
    {EventID::OnCoinRefresh, "OnCoinRefresh"},
    {EventID::OnPropRefresh, "OnPropRefresh"},
    {EventID::OnRewardDialogPanelClose, "OnRewardDialogPanelClose"},
    {EventID::OnSelectedWordUpdate, "OnSelectedWordUpdate"},
    {EventID::OnThemeChange, "OnThemeChange"},
    {EventID::OnTileMoveFinish, "OnTileMoveFinish"},
    {EventID::OnNewMissionFirstUnlock, "OnNewMissionFirstUnlock"},
    {EventID::OnNewMissionNextStage, "OnNewMissionNextStage"},
    {EventID::OnDoShare, "OnDoShare"},
    {EventID::OnWheelPanelClose, "OnWheelPanelClose"},
    {EventID::OnAccountChange, "OnAccountChange"},
    {EventID::OnVaultStateChange, "OnVaultStateChange"},
    {EventID::OnDailyTaskAndAchieveComplete, "OnDailyTaskAndAchieveComplete"},
    {EventID::OnDailyTaskPanelClose, "OnDailyTaskPanelClose"},
    {EventID::OnStampTicketCollected, "OnStampTicketCollected"},
    {EventID::OnCollectNewStamp, "OnCollectNewStamp"},
    {EventID::OnShowDivideStamp, "OnShowDivideStamp"},
    {EventID::OnShowGetDiamondPanel, "OnShowGetDiamondPanel"},
    {EventID::OnGetStamp, "OnGetStamp"},
    {EventID::OnCompleteWatchAdTask, "OnCompleteWatchAdTask"},
    {EventID::OnPlayAddCoinAni, "OnPlayAddCoinAni"},
    {EventID::OnStoreClose, "OnStoreClose"},
    {EventID::OnBeeGuideDialogPanelClose, "OnBeeGuideDialogPanelClose"},
    {EventID::OnBeeRewardDialogPanelClose, "OnBeeRewardDialogPanelClose"},
    {EventID::OnNetStateChange, "OnNetStateChange"},
    {EventID::OnLocalDataUploadSuccess, "OnLocalDataUploadSuccess"},
    {EventID::OnChangeGameLanguage, "OnChangeGameLanguage"},
    {EventID::OnWordDicInfoDownSuccess, "OnWordDicInfoDownSuccess"},
    {EventID::OnModeClose, "OnModeClose"},
    {EventID::OnTourBadgeRefresh, "OnTourBadgeRefresh"},
    {EventID::OnSelfWeekRankChange, "OnSelfWeekRankChange"},
    {EventID::OnActivityPopFinish, "OnActivityPopFinish"},
    {EventID::OnDailyBoxClick, "OnDailyBoxClick"},
    {EventID::OnRewardCommonOpenBox, "OnRewardCommonOpenBox"},
    {EventID::OnHomePanelClick, "OnHomePanelClick"},
    {EventID::OnStampAvatarItemStateChange, "OnStampAvatarItemStateChange"},
    {EventID::OnHeadChange, "OnHeadChange"},
    {EventID::OnLevelPass, "OnLevelPass"},
    {EventID::OnAdCoin, "OnAdCoin"},
    {EventID::OnNewAchieveBoard, "OnNewAchieveBoard"},
    {EventID::OnAchieveGuide, "OnAchieveGuide"},
    {EventID::OnNextDay, "OnNextDay"},
    {EventID::OnBlockSkinChange, "OnBlockSkinChange"},
    {EventID::OnThemeItemClick, "OnThemeItemClick"},
    {EventID::OnCollectWordLineObj, "OnCollectWordLineObj"},
    {EventID::OnGetServerTime, "OnGetServerTime"},
    {EventID::OnCandyRefresh, "OnCandyRefresh"},
    {EventID::OnHalloweenGuideClose, "OnHalloweenGuideClose"},
    {EventID::OnHalloweenStart, "OnHalloweenStart"},
    {EventID::OnHalloweenStop, "OnHalloweenStop"},
    {EventID::OnGetBlockSkin, "OnGetBlockSkin"},
    {EventID::OnStickersRefresh, "OnStickersRefresh"},
    {EventID::FunctionChange, "FunctionChange"},
    {EventID::FunctionUnlock, "FunctionUnlock"},
    {EventID::HomeRedRefresh, "HomeRedRefresh"},
    {EventID::HomeRefreshUI, "HomeRefreshUI"},
    {EventID::OnGameThemePanelClose, "OnGameThemePanelClose"},
    {EventID::AllFlyFinish, "AllFlyFinish"},
    {EventID::PauseGameFinishCheck, "PauseGameFinishCheck"},
    {EventID::FeedBackUIRefresh, "FeedBackUIRefresh"},
    {EventID::WordCheckRefresh, "WordCheckRefresh"},
    {EventID::HideMainGameDicGuide, "HideMainGameDicGuide"},
    {EventID::GardenMissionClaimReward, "GardenMissionClaimReward"},
    {EventID::GardenMissionRobotRefresh, "GardenMissionRobotRefresh"},
    {EventID::OnFbSignIn, "OnFbSignIn"},
    {EventID::OnFbSignOut, "OnFbSignOut"},
    {EventID::OnFbNetIdGet, "OnFbNetIdGet"},
    {EventID::OnCmpShow, "OnCmpShow"},
    {EventID::OnCmpFailed, "OnCmpFailed"},
    {EventID::OnFRCGet, "OnFRCGet"},
    {EventID::OnNextCrown, "OnNextCrown"},
    {EventID::RefreshAchievePanel, "RefreshAchievePanel"},
    {EventID::PlayAchieveReward, "PlayAchieveReward"},
    {EventID::OnVerticalDrag, "OnVerticalDrag"},
    {EventID::TEST, "TEST"},
    {EventID::TESTClaim, "TESTClaim"},
    {EventID::OnPetStateChange, "OnPetStateChange"},
    {EventID::RefreshPetMainPanel, "RefreshPetMainPanel"},
    {EventID::BeanStalkUpLevel, "BeanStalkUpLevel"},
    {EventID::BeanStalkOpenCard, "BeanStalkOpenCard"},
    {EventID::BeanStalkGuideClose, "BeanStalkGuideClose"},
    {EventID::SunLightBtItemClick, "SunLightBtItemClick"},
    {EventID::OnAppResume, "OnAppResume"},
    {EventID::FlashEventClaimReward, "FlashEventClaimReward"},
    {EventID::OnClickEffectGroupItem, "OnClickEffectGroupItem"},
    {EventID::OnBgVideoLoaded, "OnBgVideoLoaded"},
    {EventID::OnGetWordPassReward, "OnGetWordPassReward"},
    {EventID::OnClickKey, "OnClickKey"},
    {EventID::OnHangmanUseProp, "OnHangmanUseProp"},
    {EventID::OnThxRewardPanelClose, "OnThxRewardPanelClose"},
    {EventID::OnBotCountChange, "OnBotCountChange"},
    {EventID::OnDeepLink, "OnDeepLink"},
};
}  // namespace detail

// The member's name; nullptr for None and for a number without a member.
constexpr const char* EnumMemberName(EventID id) {
  for (const detail::EventIDName& entry : detail::kEventIDNames) {
    if (entry.id == id) return entry.name.data();
  }
  return nullptr;
}

// The member of that exact name (case matters); none for "None" and for unknown names.
constexpr std::optional<EventID> EventIDFromName(std::string_view name) {
  for (const detail::EventIDName& entry : detail::kEventIDNames) {
    if (entry.name == name) return entry.id;
  }
  return std::nullopt;
}

}  // namespace MainGame
