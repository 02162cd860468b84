// GameMgr: pause, resume and quit; the server time; the network check; play time and the day
// change; the day and night music.
#include <string>

#include "base/Format.h"
#include "flow/backend/WordNetHelper.h"
#include "flow/game/GameMgr.h"
#include "flow/game/Milestones.h"
#include "flow/levels/GameProgressMgr.h"
#include "flow/shared/FlowHost.h"
#include "flow/shared/GameUtility.h"
#include "flow/startup/ApplicationMgr.h"
#include "framework/app/HalvarBehaviour.h"
#include "framework/eventing/EngineEventID.h"
#include "framework/eventing/EnumEventSystem.h"
#include "framework/eventing/EventID.h"
#include "framework/eventing/Timer.h"
#include "framework/extensions/DateHelper.h"
#include "framework/logging/Log.h"
#include "platform/Clock.h"
#include "platform/NetworkReachability.h"
#include "playerdata/GameData.h"
#include "playerdata/SaveDataMgr.h"
#include "presentation/audio/AudioMgr.h"
#include "presentation/localisation/I18NMgr.h"
#include "services/EventReportMgr.h"

namespace MainGame {

using TesselFramework::EnumEventSystem;
using TesselFramework::Log;

namespace {

GameData& Data() {
  return SaveDataMgr::S().GetGameData();
}

std::string LanguageName() {
  const char* name = EnumMemberName(TesselFramework::I18NMgr::S().language());
  // A language without a member name gives an empty string; building a std::string from a null
  // pointer is undefined.
  return name ? name : "";
}

// Whole days from the install date to today's (server) date.
int32_t DaysSinceInstall() {
  const base::DateTime install = Data().GetInstallTime().Date();
  const base::DateTime today = FlowHost::Current().ServerTime().Date();
  return static_cast<int32_t>((today.Ticks() - install.Ticks()) / base::TimeSpan::TicksPerDay);
}

}  // namespace

// Has no relation to the date, so only the difference between two readings means anything. The
// server time and the music's play time are both measured with it.
double GameMgr::MonotonicSeconds() {
  return static_cast<double>(platform::Clock::MonotonicNs()) / 1e9;
}

// ----- pause and quit --------------------------------------------------------------------------

void GameMgr::OnAppPause(bool paused) {
  Log::Log_Game(std::string("game pause : ") + (paused ? "True" : "False"));
  if (paused) {
    LogAppHideEvent(1);
    return;
  }
  const bool noHotInter =
      FlowHost::Current().CheckIsIndonesia() && GameUtility::IsTestInNoHotInter();
  // The flags mark a trip out of the app that the game itself caused by an ad, a share or the
  // social login; coming back from one of those shows no interstitial.
  if (!pauseByAd && !pauseByShare && !pauseByFb && !noHotInter) {
    Log::Log_Game("show back inter ad");
    ShowInterstitial(nullptr, "pauseBackInter", kAdSceneNormal);
  }
  // Cleared on each resume after the test above has read them, so one such trip suppresses one ad
  // and not the following ones.
  pauseByAd = false;
  pauseByShare = false;
  pauseByFb = false;
  if (ApplicationMgr* app = ApplicationMgr::S()) app->TryCleanNoti();
  // The answer arrives through a handler, so the steps below must not count on a fresh server
  // time.
  TryGetServerTime();
  EnumEventSystem::S().Send(EventID::OnAppResume);
  // Comes last, so the resume event has gone out before a gift dialog or a button press changes
  // the screen.
  if (ApplicationMgr* app = ApplicationMgr::S(); app && app->androidArgs > 0) {
    HandleAndroidArgs();
  }
}

void GameMgr::OnAppQuit() {
  // Type 0 is a quit and type 1 a pause; both send the same event.
  LogAppHideEvent(0);
}

void GameMgr::LogAppHideEvent(int32_t type) {
  GameProgressMgr& progress = GameProgressMgr::S();
  const auto& info = progress.CurrentLevelInfo();
  FlowHost::Current().ReportEvent("game_exit", {{"type", type},
                                                {"time", std::to_string(GetLevelPassTime())},
                                                {"level", progress.CurrentLevelNum()},
                                                {"uniqueId", info ? info->uniqueId : 0},
                                                {"error_count", errorCount}});
}

// ----- server time -----------------------------------------------------------------------------

base::DateTime GameMgr::serverTime() const {
  // Until a server time has been set this is the device's clock. After that the device's clock
  // plays no part: 12:00:00 set at monotonic second 500 reads as 12:01:00 at second 560.
  if (!IsServerTimeValid()) return base::DateTime::Now();
  // The monotonic clock keeps counting while the game is paused or in the background.
  return m_ServerTime.AddSeconds(MonotonicSeconds() - m_TimeOffset);
}

void GameMgr::SetServerTime(const base::DateTime& time) {
  m_ServerTime = time;
  // Taken together with m_ServerTime, as serverTime() adds the seconds passed since this reading;
  // changing one without the other would shift the time.
  m_TimeOffset = MonotonicSeconds();
  Log::Log_Net("set server time:" + time.ToString());
}

void GameMgr::TryGetServerTime() {
  if (!CheckOnline()) return;
  // Registered before the request starts, so that it is in place when the answer comes.
  WordNetHelper::SetServerTimeHandler(
      [](const base::DateTime& local) { GameMgr::S().SetServerTime(local); });
  TesselFramework::HalvarBehaviour::S()->StartCoroutine(WordNetHelper::GetServerTime());
}

// ----- network ---------------------------------------------------------------------------------

bool GameMgr::CheckOnline() {
  const bool online =
      platform::Network::reachability() != platform::NetworkReachability::NotReachable;
  if (online != onLineState) {
    // Stored before the event is sent, so a listener sees the new state, and one that calls
    // CheckOnline itself does not set off a second event.
    onLineState = online;
    EnumEventSystem::S().Send(EventID::OnNetStateChange);
  }
  Log::Log_Net(std::string("net state:") + (online ? "True" : "False"));
  return online;
}

void GameMgr::UpdateCheckNet() {
  const char* net = "offline";
  switch (platform::Network::reachability()) {
    case platform::NetworkReachability::ReachableViaLocalAreaNetwork:
      net = "wifi";
      break;
    case platform::NetworkReachability::ReachableViaCarrierDataNetwork:
      net = "carrier";
      break;
    case platform::NetworkReachability::NotReachable:
      break;
  }
  EventReportMgr::S().ReportEvent("game_net_state", "net", net);
  CheckOnline();
  TesselFramework::Timer* timers = TesselFramework::Timer::S();
  // A repeated call replaces the running timer; two of them would count each offline interval
  // twice.
  if (m_NetTimerId >= 0) timers->Cancel(m_NetTimerId);
  m_NetTimerId =
      timers->Post2Really({this, &GameMgr::OnNetTimer}, static_cast<float>(m_Interval), -1);
}

void GameMgr::OnNetTimer(int32_t /*tick*/) {
  if (CheckOnline()) return;
  m_OfflineSecs += m_Interval;
  // Recorded once per start, however long it stays offline.
  if (m_OfflineSecs >= m_Offline5min) SaveDataMgr::S().GetAnalyseData().AddOfflineRecord();
}

// ----- play time and days ----------------------------------------------------------------------

void GameMgr::OnPlayTimer(int32_t /*tick*/) {
  // Each tick counts as a full minute, so the timer that calls this must keep a period of 60
  // seconds. The minute is added before the day check, so a tick just after midnight still credits
  // it to the old day.
  SaveDataMgr::S().GetAnalyseData().AddPlayDaySeconds(60);
  CheckPlayNextDay();
  TryReportPlayTime();
}

void GameMgr::CheckPlayNextDay() {
  ForAnalyseData& analyse = SaveDataMgr::S().GetAnalyseData();
  const base::DateTime today = base::DateTime::Today();
  // Tests for a different date, not a later one, so a device clock set back also starts a new play
  // date.
  if (analyse.playDate == today) return;
  analyse.SetNewPlayDate(today);
}

void GameMgr::TryReportPlayTime() {
  const int32_t seconds = SaveDataMgr::S().GetAnalyseData().dayPlaySeconds;
  // Whole minutes, rounded down: 150 seconds are sent as 2.
  EventReportMgr::S().ReportEvent("app_time", "time", seconds / 60);
  if (DaysSinceInstall() > 1) return;
  if (const auto event = Milestones::D0PlayTimeEvent(seconds)) {
    FlowHost::Current().ReportEventByConfig(*event, true, false);
  }
}

void GameMgr::CheckNextDay() {
  GameData& data = Data();
  // Today() is midnight, so a last login at 23:50 yesterday is before it and one at 08:00 today is
  // not. The test stays true until the last login time reaches today's midnight, and the check
  // runs every second.
  if (base::DateTime::Today() > data.GetLastLoginTime()) {
    data.NextDay();
    EnumEventSystem::S().Send(EventID::OnNextDay);
  }
}

void GameMgr::StartNextDayCheck() {
  TesselFramework::Timer* timers = TesselFramework::Timer::S();
  if (m_DayTimerId >= 0) timers->Cancel(m_DayTimerId);
  m_DayTimerId = timers->Post2Really([this](int) { CheckNextDay(); }, 1, -1);
}

void GameMgr::ReportCurrentLanguage() {
  EventReportMgr::S().ReportEvent("current_language", "language", LanguageName());
}

void GameMgr::HandleEngineEvent(int32_t id, TesselFramework::EventArgs& /*args*/) {
  if (id == static_cast<int32_t>(TesselFramework::EngineEventID::OnLanguageChange)) {
    ReportCurrentLanguage();
  }
}

// ----- music -----------------------------------------------------------------------------------

std::string GameMgr::SkyBgm() const {
  // The level screen's night sky has the night loop; elsewhere Portuguese players hear the loop
  // of the hour and every other player the day loop.
  if (m_NightSky) return GameUtility::GetNightBGM();
  if (!FlowHost::Current().IsPt()) return GameUtility::GetDayBGM();
  const int hour = base::DateTime::Now().Hour();
  // 19:00 to 05:59 is night and 06:00 to 18:59 is day. OnBgmTimer uses the same hours, so change
  // them together.
  return hour >= 19 || hour < 6 ? GameUtility::GetNightBGM() : GameUtility::GetDayBGM();
}

void GameMgr::PlayBgm() {
  // A second call while the music plays neither restarts the clip nor touches the timer.
  if (m_BgmPlaying) return;
  m_BgmPlaying = true;
  TesselFramework::AudioMgr* audio = TesselFramework::AudioMgr::S();
  m_BgmClip = SkyBgm();
  m_BgmAudioId = audio->PlayBg(m_BgmClip, true);
  // Other players keep one loop whatever the hour, so they need no switch timer.
  if (!FlowHost::Current().IsPt()) return;
  m_BgmClipStart = MonotonicSeconds();
  // One switch timer at a time: a play after a stop replaces the earlier one.
  if (m_BgmChangeTimerId >= 0) TesselFramework::Timer::S()->Cancel(m_BgmChangeTimerId);
  m_BgmChangeTimerId =
      TesselFramework::Timer::S()->Post2Really({this, &GameMgr::OnBgmTimer}, 1, -1);
}

// Checked every second. A switch needs the right hour and also enough play time of the present
// clip, so it can come well after 19:00 or 06:00.
void GameMgr::OnBgmTimer(int32_t /*tick*/) {
  const base::DateTime now = base::DateTime::Now();
  const int hour = now.Hour();
  std::string target;
  float after = 0;
  if (m_BgmClip == GameUtility::GetDayBGM()) {
    if (hour < 19) return;
    target = GameUtility::GetNightBGM();
    after = kDayToNightSeconds;
  } else {
    if (hour < 6 || m_NightSky) return;  // morning does not come under the night sky
    const base::DateTime lastOpen = Data().GetLastOpenTime();
    const int openHour = lastOpen.Hour();
    if (openHour >= 6 && openHour <= 18) return;
    // An evening opening holds the night loop until the date changes: opened at 19:30, it stays at
    // 21:00, while one opened at 22:00 yesterday may switch at 06:30.
    if (openHour >= 19 && lastOpen.Date() == now.Date()) return;
    target = GameUtility::GetDayBGM();
    after = kNightToDaySeconds;
  }
  // The clip's total play time: its loops are shorter than the switch point.
  if (MonotonicSeconds() - m_BgmClipStart < after) return;
  // One switch per timer: this ends it, and the -1 below tells PlayBgm that there is none to
  // cancel.
  TesselFramework::Timer::S()->Cancel(m_BgmChangeTimerId);
  m_BgmChangeTimerId = -1;
  m_BgmClip = target;
  m_BgmClipStart = MonotonicSeconds();
  TesselFramework::AudioMgr::S()->GetBGUnit().ChangeAudioClip(target);
}

void GameMgr::ShowSky(bool night) {
  if (night == m_NightSky) return;
  m_NightSky = night;
  if (!m_BgmPlaying) return;  // the music starts later (or, at home only, is off) and picks then
  const std::string target = SkyBgm();
  // The sky may change without changing the loop, as when a Portuguese player already hears the
  // night loop; playing it again would start it over.
  if (target == m_BgmClip) return;
  m_BgmClip = target;
  m_BgmClipStart = MonotonicSeconds();
  // The new id must be kept, since StopBgm and SetGameAudio reach the music through it.
  m_BgmAudioId = TesselFramework::AudioMgr::S()->PlayBg(m_BgmClip, true);
}

void GameMgr::StopBgm() {
  m_BgmPlaying = false;
  TesselFramework::AudioMgr* audio = TesselFramework::AudioMgr::S();
  if (m_BgmAudioId >= 0) audio->Stop(m_BgmAudioId);
}

void GameMgr::SetGameAudio(bool pause) {
  TesselFramework::AudioMgr* audio = TesselFramework::AudioMgr::S();
  for (int32_t id : {m_BgmAudioId, m_EnvAudioId}) {
    // A negative id means that sound has not been started, so there is nothing to pause or resume.
    if (id < 0) continue;
    if (pause) {
      audio->Pause(id);
    } else {
      audio->Resume(id);
    }
  }
}

}  // namespace MainGame
