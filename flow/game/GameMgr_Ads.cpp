// GameMgr: the interstitial gate, the remote rules, banners and rewarded ads with their wait.
#include <memory>
#include <string>

#include "base/Format.h"
#include "flow/game/GameAds.h"
#include "flow/game/GameMgr.h"
#include "flow/game/GameScreens.h"
#include "flow/levels/GameProgressMgr.h"
#include "flow/shared/FlowHost.h"
#include "flow/shared/GameUtility.h"
#include "flow/shared/OutsideServices.h"
#include "framework/eventing/EnumEventSystem.h"
#include "framework/eventing/EventID.h"
#include "framework/eventing/Timer.h"
#include "framework/logging/Log.h"
#include "playerdata/FeatureServices.h"
#include "playerdata/GameData.h"
#include "playerdata/PropMgr.h"
#include "playerdata/SaveDataMgr.h"
#include "presentation/localisation/I18NMgr.h"
#include "presentation/panels/FloatMessagePanel.h"
#include "services/EventReportMgr.h"

namespace MainGame {

using TesselFramework::Log;

namespace {

// DailyTaskMgr's task kind of a paid-out rewarded ad (CompleteTaskType).
constexpr int32_t kTaskWatchRewardVideos = 7;

// ShowInterstitial compares its scene name with this one to decide whether to send the two
// app_return events.
constexpr const char* kPauseBackInter = "pauseBackInter";

GameData& Data() {
  return SaveDataMgr::S().GetGameData();
}

// Either source is enough: the saved flag or at least one RemoveAd prop. Interstitials and banners
// ask this; the rewarded path below does not.
bool HasNoAds() {
  return Data().noAd || PropMgr::S().GetPropCount(PropEnum::RemoveAd) > 0;
}

// A language value without a member name gives null, and a std::string must not be built from
// null, so the result is empty text instead.
std::string LanguageName() {
  const char* name = EnumMemberName(TesselFramework::I18NMgr::S().language());
  return name ? name : "";
}

}  // namespace

// The first match wins, in the order written. An empty result means none of the four countries,
// and the rules are asked without one.
std::optional<InterstitialRules::Country> GameMgr::RuleCountry() const {
  const FlowHost& host = FlowHost::Current();
  using Country = InterstitialRules::Country;
  if (host.CheckIsBrazil()) return Country::Brazil;
  if (host.CheckIsMexico()) return Country::Mexico;
  if (host.CheckIsIndonesia()) return Country::Indonesia;
  if (host.CheckIsAmerica()) return Country::America;
  return std::nullopt;
}

// Rule 1 is asked first, so a player for whom both tests hold gets Rules1.
InterstitialRules::ListKind GameMgr::RuleList() const {
  if (GameUtility::IsTestInterRule1()) return InterstitialRules::ListKind::Rules1;
  if (GameUtility::IsTestInterRule2()) return InterstitialRules::ListKind::Rules2;
  return InterstitialRules::ListKind::Default;
}

// The value is a spacing in seconds: ShowInterstitial compares it with a difference of
// MonotonicSeconds.
int32_t GameMgr::GetInterCaps() const {
  return m_InterRules.GetInterCaps(RuleCountry(), RuleList());
}

bool GameMgr::IsInterLevel(int32_t finishLevel) const {
  return m_InterRules.IsInterLevel(RuleCountry(), RuleList(), finishLevel, Data().interAdTestLevel);
}

// An empty remote value leaves the rules as they are, so a key that is not set does not wipe them.
void GameMgr::GetInterCloudConfig(const std::string& key) {
  const std::string text = RemoteConfigHost::Current().RemoteConfigValue(key);
  if (text.empty()) return;
  m_InterRules.ApplyCloudConfig(text);
}

// Callers put their next step in the callback, not after the call. Each refusal below runs it at
// once and returns false; past the checks the ad layer takes it over. The return value tells only
// whether an ad was shown.
bool GameMgr::ShowInterstitial(std::function<void()> callback, const std::string& sceneName,
                               int32_t adScene) {
  // 1. No-ads players.
  if (HasNoAds()) {
    if (callback) callback();
    Log::Log_Game("removed ad");
    return false;
  }
  // 2 .. 4. The spacing, then the level rule.
  GameData& data = Data();
  // In the finish chain OnCleanLevel has already raised this count, so the level rule sees a
  // number that includes the win just made, except for a replayed past level.
  const int32_t n = data.playCount;
  Log::Log_Game("ShowInters:" + std::to_string(n));
  const int32_t caps = GetInterCaps();
  const double elapsed = m_LastShowInterTime ? MonotonicSeconds() - *m_LastShowInterTime : 1e12;
  Log::Log_Game(base::Format("inters cap:{0}, ad cap:{1}", static_cast<int64_t>(elapsed), caps));
  if (elapsed < caps) {
    if (callback) callback();
    return false;
  }
  const bool ok = IsInterLevel(n);
  Log::Log_Game(base::Format("inters level ready:{0},playlevel{1}", ok ? "True" : "False", n));
  if (!ok) {
    if (callback) callback();
    return false;
  }
  // 5 .. 7. Due: the bookkeeping and the prepare events.
  if (!data.canShowInterAd) data.SetCanShowInterAd(true);
  EventReportMgr& report = EventReportMgr::S();
  if (sceneName == kPauseBackInter) report.ReportEvent("app_return_inters_prepare");
  Log::i("before show", Log::AD);
  // Cleared first so that no key of the previous ad stays in the data.
  interAdData.clear();
  interAdData["level"] = currentFinishLevel;
  interAdData["language"] = LanguageName();
  interAdData["type"] = adScene;
  if (adScene == kAdScenePastLevel) report.ReportEvent("past_level_inters_prepare");
  // 8. The ad layer calls the callback in every case.
  const bool shown = GameAds::Current().ShowInterstitial(sceneName, std::move(callback));
  Log::Log_Game(std::string("after show\xEF\xBC\x9A") + (shown ? "True" : "False"));
  // 9.
  if (shown) {
    // Only an ad that was shown restarts the spacing. After a failed attempt the old time stays,
    // so the next call can try again without a new wait.
    m_LastShowInterTime = MonotonicSeconds();
    pauseByAd = true;
    if (sceneName == kPauseBackInter) report.ReportEvent("app_return_inters_show");
  }
  return shown;
}

// No banner before the first counted level, nor for players without ads; bannerShowing is left
// untouched in those cases.
void GameMgr::ShowBanner() {
  if (HasNoAds() || Data().playCount <= 0) return;
  GameAds::Current().ShowBannerAd();
  bannerShowing = true;
}

void GameMgr::HideBanner() {
  GameAds::Current().HideBanner();
  bannerShowing = false;
}

// Records the request before it is known whether an ad exists. False does not mean that the
// callback stays silent: DoShowReward may have started a wait that calls it later.
bool GameMgr::ShowReward(std::function<void(const std::string&, bool)> callback) {
  EventReportMgr& report = EventReportMgr::S();
  report.ReportEvent("Rew_prepare_all");
  rewardAdData.clear();
  rewardAdData["level"] = GameProgressMgr::S().CurrentLevelNum();
  rewardAdData["language"] = LanguageName();
  FlowHost::Current().ReportEvent(
      "game_reward_ad_prepare",
      {{"level", GameProgressMgr::S().CurrentLevelNum()}, {"language", LanguageName()}});
  ForAnalyseData& analyse = SaveDataMgr::S().GetAnalyseData();
  analyse.AddUserDayData(2, base::DateTime::Today(), 1);
  return DoShowReward(std::move(callback));
}

// Three outcomes: the ad starts now (true), a wait of up to six ticks starts (false, the callback
// may follow), or a message says that loading failed (false, no callback).
bool GameMgr::DoShowReward(std::function<void(const std::string&, bool)> callback) {
  if (!callback) return false;
  // The caller's callback, then the daily task of a paid-out ad.
  auto done = [callback](const std::string& info, bool rewarded) {
    // The caller hears of unrewarded ads too; the daily task and its event follow only for a
    // rewarded one.
    callback(info, rewarded);
    if (!rewarded) return;
    DailyTasks::Current().CompleteTask(kTaskWatchRewardVideos, -1, -1);
    TesselFramework::EnumEventSystem::S().Send(EventID::OnCompleteWatchAdTask);
  };
  // Passed as a copy, not moved, because the wait below needs the same function again.
  if (GameAds::Current().ShowReward(done)) {
    pauseByAd = true;
    return true;
  }
  GameData& data = Data();
  // The saved count rises each time a wait ends without an ad. At 0 or 1 the player may wait; from
  // 2 on only the message is shown.
  if (data.rewardAdWaitingCount < 2) {
    GameScreens::OpenTop("WaitingPanel");
    TesselFramework::Timer* timers = TesselFramework::Timer::S();
    // An earlier wait is stopped first, or two timers would run and the id of the older one would
    // be lost.
    if (m_RewardAdTimerId >= 0) timers->Cancel(m_RewardAdTimerId);
    m_RewardAdTimerId =
        timers->Post2Scale([this, done](int tick) { OnRewardWaitTick(tick, done); }, 1, 6);
    return false;
  }
  TesselFramework::FloatMessagePanel::ShowFloatMsg(FlowHost::Current().Localise("ad_load_failed"));
  return false;
}

// Polls the ad layer on each tick of the wait. Ticks below 6 return until an ad is ready, then end
// the wait and show it.
void GameMgr::OnRewardWaitTick(int32_t tick,
                               const std::function<void(const std::string&, bool)>& done) {
  TesselFramework::Timer* timers = TesselFramework::Timer::S();
  if (tick < 6) {
    if (!GameAds::Current().IsRewardReady()) return;
    GameScreens::Close("WaitingPanel");
    timers->Cancel(m_RewardAdTimerId);
    // -1 marks that no wait is running, so the next DoShowReward has nothing to cancel.
    m_RewardAdTimerId = -1;
    GameAds::Current().ShowReward(done);
    return;
  }
  // The sixth tick gives up and grants the reward without an ad.
  Data().AddRewardAdWaitingCount();
  GameScreens::Close("WaitingPanel");
  timers->Cancel(m_RewardAdTimerId);
  m_RewardAdTimerId = -1;
  // Runs the same wrapper as a real ad, so the daily task is completed here as well.
  done("", true);
}

}  // namespace MainGame
