#pragma once
// What the game flow's shared helpers (GameUtility, RewardCoins), the feature unlocks
// (FunctionMgr), the user groups (GameVersionMgr) and the level content need of the subsystems
// around them that sit above the flow or are not built yet: the localisation and location
// managers, the game manager's server time and level state, remote configuration and the other
// outside services, the tournament, daily tasks, daily challenge, skins, side modes and the
// panels. The game connects its own host at start-up (Install); until then this base class
// answers with stand-ins, which are what the game does before those subsystems are up, so the
// game plays offline and these classes work on their own:
//
//   language, texts, server time   the player data's host (PlayerDataHost): one answer for the
//                                  whole game, so the level record in use and the language tests
//                                  always agree
//   country                        LocationMgr's (the geolocation answer, else the device's),
//                                  upper-cased
//   remote configuration           the built-in defaults (RemoteConfigDefault)
//   the level in play              the current language's level record, no special mode (no
//                                  challenge, topic, past or feature level), online
//   seasonal and stamp events      Christmas items on 2 words, one stamp ticket, no tester's
//                                  stamp event
//   tournament, daily challenge    locked, no season, no month loaded
//   skins                          the answers for a missing skin
//   panels and native calls        nothing opens; a dialog whose close continues the game (the
//                                  surprise gift) calls its close action at once
//
//   if (FlowHost::Current().IsIn()) ...;
//   FlowHost::Install(std::make_shared<MyHost>());   // the game, or a test
//
// The language and country tests are not virtual: they follow CurrentLanguage and CountryCode,
// so a host overrides those two. Main thread only.
#include <any>
#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <utility>
#include <variant>
#include <vector>

#include "base/DateTime.h"
#include "engine/Color.h"
#include "engine/MathTypes.h"
#include "playerdata/Define.h"
#include "playerdata/PropItem.h"
#include "presentation/localisation/AllLanguage.h"
#include "presentation/localisation/UniversalTest.h"

namespace engine {
class GameObject;
}

namespace MainGame {

class FlowHost {
 public:
  virtual ~FlowHost() = default;

  // The host in use: the installed one, else the stand-in.
  static FlowHost& Current();
  // Replaces the host (null puts the stand-in back).
  static void Install(std::shared_ptr<FlowHost> host);

  // --- Localisation (I18NMgr) ---

  virtual AllLanguage CurrentLanguage() const;
  // The key's text in the current language; "no_" + key when missing.
  virtual std::string Localise(const std::string& key) const;

  // --- Location (LocationMgr): the current game language and the detected country ---

  bool IsEs() const { return CurrentLanguage() == AllLanguage::Spanish; }
  bool IsIn() const { return CurrentLanguage() == AllLanguage::Indonesian; }
  bool IsPt() const { return CurrentLanguage() == AllLanguage::Portuguese; }
  bool IsFr() const { return CurrentLanguage() == AllLanguage::French; }
  bool IsMs() const { return CurrentLanguage() == AllLanguage::Malaysia; }
  bool IsTr() const { return CurrentLanguage() == AllLanguage::Turkish; }
  bool IsRu() const { return CurrentLanguage() == AllLanguage::Russian; }
  bool IsPl() const { return CurrentLanguage() == AllLanguage::Polish; }
  bool IsUk() const { return CurrentLanguage() == AllLanguage::Ukrainian; }
  bool IsDe() const { return CurrentLanguage() == AllLanguage::German; }
  bool IsRo() const { return CurrentLanguage() == AllLanguage::Romanian; }
  bool IsBg() const { return CurrentLanguage() == AllLanguage::Bulgarian; }
  bool IsIt() const { return CurrentLanguage() == AllLanguage::Italian; }
  // None of the flags above holds: English, and also Vietnamese, Thai and an unknown language.
  bool IsEn() const;

  // The detected country code, upper-case ("US"); empty when none is known.
  virtual std::string CountryCode() const;
  // These four also answer yes for the testers' override (UniversalTest::country 1 .. 4).
  bool CheckIsAmerica() const { return CountryCode() == "US" || UniversalTest::country == 4; }
  bool CheckIsBrazil() const { return CountryCode() == "BR" || UniversalTest::country == 1; }
  bool CheckIsMexico() const { return CountryCode() == "MX" || UniversalTest::country == 2; }
  bool CheckIsIndonesia() const { return CountryCode() == "ID" || UniversalTest::country == 3; }
  bool CheckIsSpainAndChile() const;
  bool IsPtBr() const { return IsPt() && CheckIsBrazil(); }
  bool IsEsEs() const { return IsEs() && CheckIsSpainAndChile(); }
  bool IsEsUs() const { return IsEs() && CheckIsAmerica(); }
  bool IsEsAl() const { return IsEs() && !CheckIsSpainAndChile() && !CheckIsAmerica(); }

  // --- Time (GameMgr.serverTime) ---

  // The server's clock in the local zone (local kind); the device clock until it has arrived.
  virtual base::DateTime ServerTime() const;

  // --- Outside services ---

  // RemoteConfigMgr.GetValue: the key's text; empty when there is none.
  virtual std::string RemoteConfigValue(const std::string& key) const;
  // The built-in default of a remote configuration key ("level_clean_coins_config"); empty for
  // a key without one.
  static std::string RemoteConfigDefault(const std::string& key);
  // EventReportMgr.ReportEventByConfig: an event of the analytics event table, to the services
  // its row lists. The stand-in sends it to the main analytics service.
  virtual void ReportEventByConfig(const std::string& eventName, bool single, bool isLog);
  // An event with several parameters (integers or texts), to the main analytics service.
  using EventParameter = std::pair<std::string, std::variant<int32_t, std::string>>;
  virtual void ReportEvent(const std::string& eventName,
                           const std::vector<EventParameter>& parameters);
  // The attribution service's token of a milestone event ("day_2_open", "second_day_retention"),
  // a setting of the attribution account; empty when not configured (nothing is sent).
  virtual std::string AttributionToken(const std::string& /*eventName*/) const { return {}; }
  // NativeMgr.SaveProperty / ClearProperty: the app's native key-value store, read by the
  // notification code.
  virtual void SaveNativeProperty(const std::string& /*key*/, const std::string& /*value*/) {}
  virtual void ClearNativeProperty(const std::string& /*key*/) {}
  // AndroidNativeHelper.ShareToApp: hands the message to the share sheet (empty package: any
  // target); false when sharing is unavailable.
  virtual bool ShareToApp(const std::string& /*package*/, const std::string& /*message*/) {
    return false;
  }
  // The app's store page link, a setting of the app.
  virtual std::string StorePageLink() const { return {}; }
  // AudioMgr.isMusicEnable.
  virtual void SetMusicEnable(bool /*enable*/) {}

  // --- The game manager and the level in play ---

  // GameProgressMgr.m_CurrentLevelNum; the stand-in reads the current language's level record.
  virtual int32_t CurrentLevelNum() const;
  virtual bool IsInChallenge() const { return false; }
  virtual bool IsInThemeLevel() const { return false; }
  // GameMgr.isOldLevelMode (a past level is replayed), isFunctionLevelMode with
  // functionLevelMode (a feature's own level; the FunctionMgr feature id).
  virtual bool IsOldLevelMode() const { return false; }
  virtual bool IsFunctionLevelMode() const { return false; }
  virtual int32_t FunctionLevelMode() const { return 0; }
  // GameMgr.PlayUpAnim: the rising count of `count` items of `prop` over a word-line object.
  virtual void PlayUpAnim(PropEnum /*prop*/, int32_t /*count*/, engine::GameObject* /*over*/) {}
  // GameMgr.curGuidePropType: the booster the tutorial is teaching.
  virtual Define::PropType CurGuidePropType() const { return Define::PropType::Normal; }
  // GameMgr.onLineState (the last network check) and GameMgr.CheckOnline (asks now).
  virtual bool IsOnline() const { return true; }
  virtual bool CheckOnline() const { return true; }
  // GameMgr.pauseByShare := true, so the return from the share target shows no interstitial.
  virtual void SetPauseByShare() {}

  // --- Other subsystems ---

  // ThemeMgr.m_CurrentTheme.color: the current theme's colour set (1 .. 7); the stand-in reads
  // the current language's level record, 1 when it has no theme.
  virtual int32_t CurrentThemeColor() const;

  // TournamentMgr.
  virtual bool IsTournamentActive() const { return false; }
  // Unlocks the tournament; the stand-in sets the player record's flag.
  virtual void TournamentOnUnlock();
  virtual int32_t GetCurSeasonId() const { return -1; }
  virtual base::DateTime GetSeasonStartTime(int32_t /*seasonId*/) const {
    return base::DateTime::MinValue();
  }
  // TournamentSaveData.UpNewTour: an old player's tournament record moves to the new rules.
  virtual void UpNewTour() {}
  // DailyTaskMgr.UnlockDailyTask, and the task-button guide of the in-level screen.
  virtual void UnlockDailyTask() {}
  virtual void ShowTaskGuide() {}
  // ChristmasMgr.GetChristmasCount: the words that get Christmas items in a new level (2 or 3).
  virtual int32_t GetChristmasCount() const { return 2; }
  // StampActivityMgr.CreateTicketCount (tickets of a new level in the stamp-period test) and
  // GMOPENACTIVTY (a tester opened the stamp event on a weekend).
  virtual int32_t CreateStampTicketCount() const { return 1; }
  virtual bool IsStampActivityGmOpen() const { return false; }
  // DCConfigMgr.GetDcNetInfo(yearMonth) exists: the month's daily challenge is loaded.
  virtual bool HasDcNetInfo(const std::string& /*yearMonth*/) const { return false; }
  // SearchGameSystem.OnUnlock: the word-search mode's first unlock.
  virtual void OnSearchGameUnlock() {}

  // SkinsSystem: the tile skins. The stand-ins are its answers for a missing skin.
  virtual std::string GetSkinsName(int32_t id) const { return "no_" + std::to_string(id); }
  virtual engine::Color GetSkinsTextColor(int32_t /*id*/) const { return engine::Color::white(); }
  virtual engine::Vector2 GetSkinsWordOffset(int32_t /*id*/) const { return {}; }
  virtual engine::Vector2 GetSkinsOffset(int32_t /*id*/) const { return {}; }
  virtual engine::Vector2 GetSkinsPivot(int32_t /*id*/) const { return {0.5f, 0.5f}; }
  virtual int32_t GetStickerPrice(int32_t /*id*/) const { return 0; }

  // --- Panels (UIMgr) ---

  // TopRatePanel (3), opened at once.
  virtual void OpenReviewPanel() {}
  // SurpriseGiftsPopPanel (13), queued; `onClose` runs when it closes. The stand-in runs it at
  // once, so the level's end goes on.
  virtual void QueueSurpriseGiftsPanel(std::function<void()> onClose);
  // SplashUnlockDialogPanel (29), queued.
  virtual void QueueSplashUnlockDialog() {}
  // CoinVaultShopDialogPanel (27), at once on top, with its opening animation.
  virtual void OpenVaultShopDialog() {}
  // RewardCommonDialogPanel on top with the rewards; `from` is the screen that granted them
  // (0: none); `nextFrame` opens it on the next frame.
  virtual void OpenRewardCommonDialog(const std::vector<PropItem>& /*rewards*/, int32_t /*from*/,
                                      bool /*nextFrame*/) {}
  // DictionaryDialogPanel with [scene, word] and WordCheckerDialogPanel with [scene], queued.
  virtual void QueueDictionaryDialog(int32_t /*scene*/, const std::string& /*word*/) {}
  virtual void QueueWordCheckerDialog(int32_t /*scene*/) {}
  // NewMissionFinishTipPanel (16), opened at once.
  virtual void OpenNewMissionFinishTipPanel() {}
  // CongratulationDialogPanel with the rewards, opened at once.
  virtual void OpenCongratulationDialog(const std::vector<PropItem>& /*rewards*/) {}
  // FloatMessagePanel.ShowFloatMsg.
  virtual void ShowFloatMsg(const std::string& /*text*/) {}
  // LevelThemeNewPanel (60) when `newPanel`, else LevelThemePanel (53).
  virtual void OpenLevelThemePanel(bool /*newPanel*/, const std::vector<std::any>& /*args*/) {}
  virtual void CloseLevelThemePanel(bool /*newPanel*/) {}
};

}  // namespace MainGame
