#pragma once
// What the game flow's shared helpers (GameUtility, RewardCoins), the feature unlocks
// (FunctionMgr), the user groups (GameVersionMgr) and the level content need of the subsystems
// around them that sit above the flow: the localisation and location managers, the game
// manager's server time and level state, the analytics dispatch and the audio switches. The
// outside services, side modes, skins and panels have their own interfaces beside this one
// (OutsideServices.h, SideModeHosts.h, SkinsHost.h, FlowPanels.h). The program wires each in its
// composition root (base/Service.h); reading one that was never wired throws ServiceNotWired.
//
//   if (FlowHost::Current().IsIn()) ...;
//   base::Service<FlowHost>::Wire(std::make_shared<GameFlowHost>());   // the program, or a test
//
// The language and country tests are not virtual: they follow CurrentLanguage and CountryCode.
// Main thread only.
#include <cstdint>
#include <string>
#include <utility>
#include <variant>
#include <vector>

#include "base/DateTime.h"
#include "base/Service.h"
#include "playerdata/Define.h"
#include "presentation/localisation/AllLanguage.h"
#include "presentation/localisation/UniversalTest.h"

namespace MainGame {

class FlowHost {
 public:
  virtual ~FlowHost() = default;

  // The wired host (base::Service<FlowHost>).
  static FlowHost& Current() { return base::Service<FlowHost>::Get(); }

  // --- Localisation (I18NMgr) ---

  virtual AllLanguage CurrentLanguage() const = 0;
  // The key's text in the current language; "no_" + key when missing.
  virtual std::string Localise(const std::string& key) const = 0;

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
  virtual std::string CountryCode() const = 0;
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
  virtual base::DateTime ServerTime() const = 0;

  // --- Analytics and audio ---

  // EventReportMgr.ReportEventByConfig: an event of the analytics event table, to the services
  // its row lists.
  virtual void ReportEventByConfig(const std::string& eventName, bool single, bool isLog) = 0;
  // An event with several parameters (integers or texts), to the main analytics service.
  using EventParameter = std::pair<std::string, std::variant<int32_t, std::string>>;
  virtual void ReportEvent(const std::string& eventName,
                           const std::vector<EventParameter>& parameters) = 0;
  // AudioMgr.isMusicEnable.
  virtual void SetMusicEnable(bool enable) = 0;

  // --- The game manager and the level in play ---

  // GameProgressMgr.m_CurrentLevelNum (a past level while one is replayed).
  virtual int32_t CurrentLevelNum() const = 0;
  virtual bool IsInChallenge() const = 0;
  virtual bool IsInThemeLevel() const = 0;
  // GameMgr.isOldLevelMode (a past level is replayed), isFunctionLevelMode with
  // functionLevelMode (a feature's own level; the FunctionMgr feature id).
  virtual bool IsOldLevelMode() const = 0;
  virtual bool IsFunctionLevelMode() const = 0;
  virtual int32_t FunctionLevelMode() const = 0;
  // GameMgr.curGuidePropType: the booster the tutorial is teaching.
  virtual Define::PropType CurGuidePropType() const = 0;
  // GameMgr.onLineState (the last network check) and GameMgr.CheckOnline (asks now).
  virtual bool IsOnline() const = 0;
  virtual bool CheckOnline() const = 0;
  // GameMgr.pauseByShare := true, so the return from the share target shows no interstitial.
  virtual void SetPauseByShare() = 0;

  // ThemeMgr.m_CurrentTheme.color: the current theme's colour set (1 .. 7).
  virtual int32_t CurrentThemeColor() const = 0;

  // --- The bonus words (ExtraWordMgr, a feature above this layer) ---

  // The current language's bonus-word list is loaded (ExtraWordMgr.allWords is not null).
  virtual bool IsHasExtraWord() const = 0;
};

}  // namespace MainGame
