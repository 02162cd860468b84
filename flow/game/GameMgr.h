#pragma once
// GameMgr: the game's central controller. It brings the managers up in a fixed order (PreLoad,
// run by the start-up chain), enters the word game (the home screen, or level 1 for a player who
// has not won a level yet), starts levels in every mode, runs the level finish chain that leads to
// each mode's result, paces interstitials, keeps the server time, the network state, the play time
// and the day, plays the day and night music, and acts on the start argument.
//
// Sections and their source files:
//   boot, entry into the word game, level starts and mode exits     GameMgr.cpp
//   interstitial gate, return ad, banners, rewarded ads             GameMgr_Ads.cpp
//   pause and quit, server time, network, play time, days, music    GameMgr_Time.cpp
//   the level finish chain                                          GameMgr_Finish.cpp
//   start arguments, coin rewards, ad revenue milestones            GameMgr_Services.cpp
//   coin flights and boosters flying into the level screen          GameMgr_Coins.cpp
//   the in-level hooks of tutorials and dialogs                     GameMgr_LevelHooks.cpp
//   badge pictures, reward trails, textures, kept effects           GameMgr_Lookups.cpp
//
// Screens are opened by name through GameScreens, so a screen this build does not have is logged
// and the flow goes on; ads go through GameAds, whose stand-in has none (every callback still
// runs). The server time advances with the monotonic clock, so it keeps counting while the game
// is paused or in the background. Main thread only; the manager lives for the whole run.
#include <any>
#include <cstdint>
#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "base/DateTime.h"
#include "config/PropEnum.h"
#include "engine/MathTypes.h"
#include "engine/Ref.h"
#include "engine/Routine.h"
#include "flow/features/FunctionMgr.h"
#include "flow/game/InterstitialRules.h"
#include "framework/app/TSingleton.h"
#include "framework/eventing/OnEvent.h"
#include "playerdata/Define.h"
#include "services/SDKEvent.h"

namespace engine {
class GameObject;
class Sprite;
class Texture;
class Transform;
}  // namespace engine

namespace TesselFramework {
class IArchitecture;
class KeyCodeTracker;
class ResLoader;
}  // namespace TesselFramework

namespace MainGame {

// The payloads of the ad service's events (GameMgr::kSdkAdRevenue, kSdkAdShow, kSdkAdPrepare)
// are SdkAdRevenue and SdkAdEvent (services/SDKEvent.h).

class TrailReward;

class GameMgr : public TesselFramework::TSingleton<GameMgr> {
 public:
  // Ad scenes of ShowInterstitial.
  static constexpr int32_t kAdSceneNormal = 0;
  static constexpr int32_t kAdScenePastLevel = 1;
  static constexpr int32_t kAdSceneWordSearch = 1001;
  // The ad service's events on the event system (revenue, ad shown, ad prepared).
  static constexpr int32_t kSdkAdRevenue = 10000;  // payload SdkAdRevenue
  static constexpr int32_t kSdkAdShow = 10001;     // payload SdkAdEvent, as is kSdkAdPrepare
  static constexpr int32_t kSdkAdPrepare = 10002;
  // Seconds of the day clip and of the night clip after which the music may switch. The loops
  // are shorter than that, so the time counted is the clip's total play time since it started,
  // not its position in the loop.
  // How long a finished main level shows before the level-complete screen covers it (real
  // seconds): the player sees the whole word list written out.
  static constexpr float kFinishedLevelSeconds = 0.8f;
  static constexpr float kDayToNightSeconds = 63;
  static constexpr float kNightToDaySeconds = 97;

  GameMgr();
  ~GameMgr() override;

  // ===== Boot and entry (GameMgr.cpp) =====
  engine::Routine PreLoad();
  void StartGame();
  void StartWordGame();
  // Number of main levels finished (GameData.playCount).
  int32_t GetPlayLevelCount() const;
  // Now in epoch ms minus levelStartTime.
  int64_t GetLevelPassTime() const;

  // ===== Level starts and exits (GameMgr.cpp) =====
  void StartGameLevel();
  void OpenMainGame();
  void CloseMainGame();
  void StartNextLevel() { StartGameLevel(); }
  // Skips the level in play: no play count, no events, no rewards.
  void ForceStartGame();
  void PlayOldLevel(int32_t level);
  void BackToHome(int32_t from);
  void StartDailyChallenge();
  // Plays a day of the month's challenge: offline the "dc_no_net_tip" toast; online the day's
  // level (saved or built from the month's configuration) starts. True when it started.
  bool TryToPlayDailyChallenge(const std::string& yearMonth, int32_t day);
  // Leaves the challenge level for home; the first time ever with the "dc_first_quit_tip" toast.
  void StopDailyChallenge();

  // ===== Special topics (GameMgr_Topics.cpp) =====
  // Loads the topic level (its saved board, else level `level` of the topic's file) and starts
  // it, closing the topic list; false, with the list left open, when there is no such level.
  bool TryStartThemeLevel(int32_t themeId, int32_t level);
  void StartThemeLevel();
  // Leaves the topic level for the topic list (args as the list's opening arguments).
  void BackToLevelThemePanel(const std::vector<std::any>& args);
  // The end of a topic level outside the topic-skin group; `win` grants the new-topic group's
  // coins first.
  void StopThemeLevel(bool win);
  // The topics unlock once for every topic language: topic 1, and 2 and 3 unless the new-topic
  // group is on without topic skins.
  void UnlockTopicTheme();
  // After a main level: unlocks the topics once the level reaches Define.topicUnlockLevel.
  void TryUnlockTopicTheme();
  void OnCleanThemeLevel();
  void DoThemeLevelClean();

  // ===== Level finish chain (GameMgr_Finish.cpp) =====
  void CheckLevelFinish();
  void CheckTestClassifyPlayer();
  void DoLevelFinish();
  void OnCleanLevel();
  void DoLevelClean();
  void DoLevelPassReward(int32_t level, const std::string& title);
  void ShowLevelPass(int32_t level, const std::string& title);
  void OnMissionRewardFinish();

  // ===== Coin and prop effects (GameMgr_Coins.cpp) =====
  // The add-coins burst into the top bar's coin counter (PropMgr::OldAddCoinsAnim): adds the
  // coins unless isOnlyEffect; finished runs when the burst ends, at once without a top bar.
  engine::GameObject* PlayAddCoinsAnim(int32_t addCoinsNum, std::function<void()> finished,
                                       bool isOnlyEffect);
  // Coins fly from where they were won to position (a counter) under root
  // (PropMgr::AddCoinsFlyAnimWithPos); the coins are added at once. Null without a root.
  engine::GameObject* PlayAddCoinsFlyAnimWithPos(int32_t addCoinsNum, engine::Transform* root,
                                                 engine::Vector3 position, int32_t sortOrder,
                                                 std::function<void()> finished);
  // Boosters granted outside a level's own flow (the store, a timed reward) fly into the level
  // screen's buttons: with the screen open at once (PlayGetPropAnim), otherwise the level in play
  // starts first and they fly once its play has begun. A grant no flight can show is added at
  // once.
  void ShowGetPropAnim(PropEnum prop, int32_t count);
  // With the level screen open: the props fly from the screen's middle to their button
  // (GetPropPos) for kPropFlySeconds, land kPropLandSeconds after the last icon set off (added
  // without the prop events) and the tips or search button counts them. Without the screen they
  // are added at once.
  void PlayGetPropAnim(PropEnum prop, int32_t count);
  static constexpr float kPropFlySeconds = 1.2f;
  static constexpr float kPropLandSeconds = 0.8f;
  static constexpr float kLevelOpenWaitSeconds = 1;  // game time after StartGameLevel
  void OnFindGameWord() {}
  int32_t CalcBrillianceScore(int64_t timeMs) const;
  void SetEsAlSplitLevel();
  void SetPtBrSplitLevel();
  void TryUnlockActivityNextLevel();

  // ===== In-level hooks (GameMgr_LevelHooks.cpp): nothing while the level screen is not open =====
  // After a bonus word's flight to the bonus button: the bonus tip the first time
  // (ExtraTipPanel on the button), then the button's counter.
  void UpdateFindExtra();
  // The booster guides' and the hard-mode hint's taps: the screen's booster of that name.
  void OnGuideClickSearch();
  void OnGuideClickShuffle();
  void OnGuideClickTips();
  // The lightning's first unlock on the screen (MainGamePanel::UnlockSplashTool).
  void FirstUnlockSplash();
  // At the start of play: the missions dialog once a run, when the last open lies two whole
  // days or more before the server's date and word missions are on (never in this build).
  void Check2DaysShowMissionDialog();
  static bool IsMissionDialogDue(const base::DateTime& lastOpen, const base::DateTime& now,
                                 bool missionsOn, bool shown);

  // ===== Lookups (GameMgr_Lookups.cpp) =====
  // The loader of the lookups below is made on first use ("texture_loader") and kept for the run.
  // The badge prop's picture of that level: BadgeSpriteName through the sprite loader.
  std::shared_ptr<engine::Sprite> GetBadgeSprite(PropEnum badge, int32_t level) const;
  // The reward-trail template `name` under parent (none: a root); null when it is missing.
  TrailReward* CreateRewardTrail(const std::string& name, engine::Transform* parent);
  // A built-in texture by name; null, with the error "load sprite <name> error !", when there is
  // none.
  std::shared_ptr<engine::Texture> GetTextureByName(const std::string& name);
  // The background effect `name`, made hidden on first use and kept for the run (made again
  // when it was destroyed); null when the template is missing.
  engine::GameObject* GetEffects(const std::string& name);
  // Parks the kept effect under the resource manager at hideEffectPosition, hidden; forgets one
  // that was destroyed.
  void HideEffects(const std::string& name);
  static constexpr engine::Vector3 hideEffectPosition{10000, 10000, 10000};
  // Where the top bar's coin counter is (the coin flights' target); zero while it is closed.
  engine::Vector3 GetTopCoinPos() const;
  // The game's architecture object, through which the systems of the side modes are reached.
  TesselFramework::IArchitecture& GetArchitecture() const;

  // ===== Ads (GameMgr_Ads.cpp) =====
  // The interstitial gate; the callback runs whether or not an ad shows.
  bool ShowInterstitial(std::function<void()> callback, const std::string& sceneName,
                        int32_t adScene);
  int32_t GetInterCaps() const;
  bool IsInterLevel(int32_t finishLevel) const;
  void GetInterCloudConfig(const std::string& key);
  void ShowBanner();
  void HideBanner();
  // (info, rewarded) when the ad closes, or after the wait; false when no ad showed at once.
  bool ShowReward(std::function<void(const std::string&, bool)> callback);
  const InterstitialRules& interRules() const { return m_InterRules; }

  // ===== Pause, time, network, days, music (GameMgr_Time.cpp) =====
  void OnAppPause(bool paused);
  void OnAppQuit();
  void LogAppHideEvent(int32_t type);
  base::DateTime serverTime() const;
  bool IsServerTimeValid() const { return m_ServerTime != base::DateTime::MinValue(); }
  void SetServerTime(const base::DateTime& time);
  void TryGetServerTime();
  bool CheckOnline();
  void UpdateCheckNet();
  bool IsOfflineIn8Min() const { return m_OfflineSecs < m_OfflineMax; }
  void CheckPlayNextDay();
  void TryReportPlayTime();
  void CheckNextDay();
  void StartNextDayCheck();
  void ReportCurrentLanguage();
  void HandleEngineEvent(int32_t id, TesselFramework::EventArgs& args);
  void PlayBgm();
  void StopBgm();
  // The screen shown has the night sky (the level screen) or a day picture (home): the music
  // follows it, the night loop under the night sky.
  void ShowSky(bool night);
  // The loop for the sky shown now (night_bgm under the night sky).
  std::string SkyBgm() const;
  void SetGameAudio(bool pause);
  // The music the day/night timer is playing ("day_bgm1", "night_bgm"); empty when none.
  const std::string& bgmClip() const { return m_BgmClip; }

  // ===== Start argument, rewards, ad revenue (GameMgr_Services.cpp) =====
  void HandleAndroidArgs();
  void RefreshCoins(int32_t add);
  void HandleSDKEvent(int32_t id, TesselFramework::EventArgs& args);
  void CheckReportFirstDayRevenue();
  void CheckReportDaily03Revenue();
  void CheckReportDaily06Revenue();
  void CheckReportDailyAdRevenue();
  double GetAdRevenueThreshold(int32_t percent) const;
  double GetAdRevenueThreshold03(int32_t percent) const;
  // The level win's event (GameReportEvents) from the level, the player's record and ads:
  // "game_succeed" with its milestones, and the network-state milestone.
  void ReportWin(int64_t time) const;
  double GetAdRevenueThreshold06(int32_t dayIndex, int32_t percent,
                                 const std::string& country) const;
  void TryReportAdEvent();
  void CheckAdCount(int32_t count);

  // ===== Run-time state read by the screens =====
  bool start = false;
  bool readyToClick = false;
  int64_t levelStartTime = 0;  // epoch ms
  int32_t errorCount = 0;
  bool levelFinish = false;
  int32_t currentFinishLevel = 0;
  std::string currentFinishLevelTitle;
  int32_t currentFinishLevelWordsCount = 0;
  bool showThemeTip = false;
  bool pauseByShare = false;
  bool pauseByFb = false;
  Define::PropType curGuidePropType = Define::PropType::Normal;
  bool inPropGuide = false;
  bool pauseByAd = false;
  int32_t completeThemeId = -1;
  int32_t playingThemeId = -1;
  bool m_DcFirstFinish = false;
  std::string m_FinishDcYearMonth;
  int32_t m_FinishDay = 0;
  int32_t brillianceScore = 0;
  bool m_AddDc = false;
  bool onLineState = false;
  bool isInChallenge = false;
  bool isInThemeLevel = false;
  bool isOldLevelMode = false;
  bool isFunctionLevelMode = false;
  FunctionMgr::FunctionEnum functionLevelMode{};
  bool isHomePanelShow = false;
  int32_t wordPassDelta = 0;
  bool bannerShowing = false;
  std::map<std::string, std::any> interAdData;
  std::map<std::string, std::any> rewardAdData;

 private:
  friend class GameMgrTestAccess;

  void Update();
  void OnPlayTimer(int32_t tick);
  void OnNetTimer(int32_t tick);
  void OnBgmTimer(int32_t tick);
  void OnRewardWaitTick(int32_t tick, const std::function<void(const std::string&, bool)>& done);
  bool DoShowReward(std::function<void(const std::string&, bool)> callback);
  void HoldRes();
  void AddDcFinishDay();
  void OnCleanMainLevel(int64_t timeMs);
  // The number of the level just won (still the current level's info during the chain).
  int32_t FinishedLevelNumber() const;
  InterstitialRules::ListKind RuleList() const;
  std::optional<InterstitialRules::Country> RuleCountry() const;
  // Monotonic seconds (unaffected by pauses and the game's time scale).
  static double MonotonicSeconds();

  base::DateTime m_ServerTime = base::DateTime::MinValue();
  double m_TimeOffset = 0;  // monotonic seconds at which m_ServerTime arrived
  std::unique_ptr<TesselFramework::KeyCodeTracker> m_KeyCodeTracker;
  bool m_WaitToNextLevel = false;
  int32_t m_PlayTimerId = -1;
  int32_t m_NetTimerId = -1;
  int32_t m_DayTimerId = -1;
  int32_t m_OfflineSecs = 0;
  int32_t m_Interval = 10;
  int32_t m_OfflineMax = 480;
  int32_t m_Offline5min = 300;
  int32_t m_BgmAudioId = -1;
  bool m_BgmPlaying = false;
  int32_t m_EnvAudioId = -1;
  int32_t m_BgmChangeTimerId = -1;
  std::string m_BgmClip;
  bool m_NightSky = false;    // ShowSky
  double m_BgmClipStart = 0;  // monotonic seconds at which m_BgmClip started
  bool m_MissionShowed = false;
  TesselFramework::ResLoader& ResourceLoader();
  std::shared_ptr<TesselFramework::ResLoader> m_ResLoader;
  std::map<std::string, std::shared_ptr<engine::Texture>> m_DixTextures;  // nothing fills it
  std::map<std::string, engine::Ref<engine::GameObject>> _bgEffects;
  // Monotonic seconds of the last interstitial; none before the first of the run.
  std::optional<double> m_LastShowInterTime;
  int32_t m_RewardAdTimerId = -1;
  InterstitialRules m_InterRules;
  bool m_Started = false;
};

}  // namespace MainGame
