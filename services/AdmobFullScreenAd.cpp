/*
 * Takes one full-screen ad unit through its cycle: request, load, show, paid and close notices,
 * and the next request. Load, show, reward and close notices enter through handlers that log or
 * report and then pass on to the public overrides, which call the listeners; the paid notice goes
 * to AdsMgr instead. Three fields steer the cycle: m_LoadedTime tells whether the held ad still
 * counts as fresh, retryCount how much of the retry budget is spent, and scene which cause the
 * reports name. Init must set the unit before the first load.
 */
#include "services/AdmobFullScreenAd.h"

#include <cmath>
#include <exception>
#include <utility>
#include <vector>

#include "base/Format.h"
#include "framework/eventing/EventPayload.h"
#include "framework/eventing/Timer.h"
#include "framework/logging/Log.h"
#include "services/AdsHost.h"
#include "services/AdsMgr.h"
#include "services/EventReportMgr.h"
#include "services/NewAdMgr.h"
#include "services/SDKEvent.h"

namespace SdkAdapter {
namespace {

using MainGame::EventParameter;
using Log = TesselFramework::Log;
using Network = platform::AdNetworkSdk;

AdsMgr& Ads() {
  return AdsMgr::S();
}

void Report(const char* name, std::vector<EventParameter> params) {
  MainGame::EventReportMgr::S().ReportEvent(name, params);
}

// The interstitial reports its format as "Reward" while it stands in for a rewarded ad.
bool ShownForReward() {
  return AdsHost::Current().IsTestRewShow() && NewAdMgr::S().rewFormat == 1;
}

}  // namespace

void AdmobFullScreenAd::Init(const std::string& adUnit) {
  m_AdUnit = adUnit;
  Ads().Log(base::Format("init ad config:adType={0},adUnit={1}", className(), m_AdUnit));
  m_Ad.reset();
  // The smaller budget goes with the growing waits in TryAdReload: 3 retries wait 2 + 4 + 8 = 14 s
  // in all, while the default 6 at 0.5 s wait 3 s.
  if (AdsHost::Current().IsTestAdRetry()) m_TryReloadMax = 3;
}

void AdmobFullScreenAd::PreloadAd() {
  // Scene 1 marks a preload in the reports; TryLoadWhenShowFailed sets 2 and the reload after a
  // close sets 3. Retries leave the field alone, so their events carry the scene last set.
  scene = 1;
  LoadAd();
}

void AdmobFullScreenAd::LoadAd() {
  // 1 .. 2. A held ad goes; nothing is ready while the new one loads.
  if (m_Ad) m_Ad->Destroy();
  m_Ad.reset();
  m_LoadedTime = base::DateTime::MinValue();
  m_RequestTime = base::DateTime::Now();
  // 3.
  const double valueCal = averageValue;
  if (rewarded())
    Report("ad_request", {{"format", std::string("Reward")},
                          {"id", m_AdUnit},
                          {"layer", layer},
                          {"value_cal", valueCal},
                          {"scene", scene}});
  else
    Report("ad_request", {{"id", m_AdUnit},
                          {"layer", layer},
                          {"format", std::string("Interstitial")},
                          {"value_cal", valueCal},
                          {"scene", scene}});
  // 4 .. 5.
  requestTime = base::DateTime::Now();
  Network::FullScreenAd::Load(
      rewarded() ? Network::Format::Rewarded : Network::Format::Interstitial, m_AdUnit,
      OnMain([this](std::shared_ptr<Network::FullScreenAd> ad,
                    std::optional<Network::AdError> error) { OnAdLoad(std::move(ad), error); }));
  // 6 .. 8.
  Ads().Log(base::Format("load ad config:adType={0},adUnit={1}", className(), m_AdUnit));
  // Retries come through LoadAd too, so these listeners and the payload below announce each
  // attempt, not just the first.
  m_OnAdToLoad(this);
  TesselFramework::SendPayload(SDKEvent::OnAdToLoad,
                               MainGame::SdkAdEvent{static_cast<int32_t>(m_Type)});
}

void AdmobFullScreenAd::OnAdLoad(std::shared_ptr<Network::FullScreenAd> ad,
                                 const std::optional<Network::AdError>& error) {
  // An error wins even when an ad comes with it. A missing ad without an error gets a substitute
  // one, so the failure path has a message and a code to pass on.
  if (!ad || error) {
    OnAdFailedToLoad(error.value_or(Network::AdError{"no ad", Network::kErrorInternal}));
    return;
  }
  // 1. Hold it and hear its notices (each handed to the main thread).
  m_Ad = std::move(ad);
  // The handlers are attached before OnAdLoaded calls the success listeners, because a listener
  // may show the ad at once and its notices would otherwise find no handler.
  m_Ad->OnAdPaid = OnMain([this](const Network::AdValue& value) { OnPaidEvent(value); });
  m_Ad->OnAdImpressionRecorded = OnMain([this] { OnAdOpening(); });
  m_Ad->OnAdFullScreenContentFailed =
      OnMain([this](const Network::AdError& e) { OnAdFailedToShow(e); });
  m_Ad->OnAdFullScreenContentClosed = OnMain([this] { OnAdClosed(); });
  // 2 .. 4.
  const base::DateTime since = rewarded() ? requestTime : m_RequestTime;
  // Seconds since the latest LoadAd, which stamps both times anew. After a failed attempt and a
  // retry that loads in 3.5 s this is 3.5, without the earlier attempt or the wait.
  const double interval = (base::DateTime::Now() - since).TotalSeconds();
  const double valueCal = averageValue;
  if (rewarded())
    Report("ad_loaded", {{"format", std::string("Reward")},
                         {"id", m_AdUnit},
                         {"layer", layer},
                         {"time_interval", interval},
                         {"value_cal", valueCal},
                         {"scene", scene},
                         {"retry_count", retryCount}});
  else
    Report("ad_loaded", {{"format", std::string("Interstitial")},
                         {"id", m_AdUnit},
                         {"layer", layer},
                         {"time_interval", interval},
                         {"scene", scene}});
  Ads().Log(std::string("admob ") + word() + " ad " + m_Ad->MediationAdapterClassName() +
            " load success:" + m_AdUnit);
  OnAdLoaded();
}

// The load time is stamped before the listeners run: until then it is MinValue, and a listener
// that asks AdReady would be told the new ad is stale.
void AdmobFullScreenAd::OnAdLoaded() {
  m_LoadedTime = base::DateTime::Now();
  ResetTryReloadCount();
  OnAdLoadSuccess("");
}

void AdmobFullScreenAd::OnAdLoadSuccess(const std::string&) {
  m_OnAdLoadSuccess(this);
}

void AdmobFullScreenAd::OnAdFailedToLoad(const Network::AdError& error) {
  Log::ErrorLog_AD(std::string("admob_") + word() + " ad=" + m_AdUnit +
                   " load failed:" + error.message);
  const double valueCal = averageValue;
  if (rewarded())
    Report("ad_load_failed", {{"platform", std::string("admob")},
                              {"type", std::string("reward")},
                              {"msg", error.message},
                              {"scene", scene},
                              {"value_cal", valueCal}});
  else
    Report("ad_load_failed", {{"platform", std::string("admob")},
                              {"format", std::string("Interstitial")},
                              {"msg", error.message},
                              {"scene", scene},
                              {"value_cal", valueCal}});
  OnAdLoadFailed(m_AdUnit, error.message, error.code);
}

// The listeners hear of each failed attempt, also when a retry follows. They run before
// TryAdReload counts it, so they still see the retryCount of the failed request.
void AdmobFullScreenAd::OnAdLoadFailed(const std::string&, const std::string& msg, int32_t code) {
  m_OnAdLoadFailed(this, msg, code);
  TryAdReload();
}

// Spends one retry of the budget. With the retry test on, the first failure finds count 0, raises
// it to 1 and waits 2^1 = 2 s; the third waits 2^3 = 8 s; the fourth finds 3 >= 3 and stops. After
// that this path loads nothing until ResetTryReloadCount has cleared the count.
void AdmobFullScreenAd::TryAdReload() {
  if (retryCount >= m_TryReloadMax) return;
  Ads().Log(base::Format(rewarded() ? "try reload reward ad {0} reload count {1}"
                                    : "try reload inter ad {0} reload count {1}",
                         m_AdUnit, retryCount));
  // Raised before the delay is computed, so the exponent starts at 1; otherwise the first wait
  // would be 2^0 = 1 s.
  retryCount += 1;
  const float delay =
      AdsHost::Current().IsTestAdRetry() ? static_cast<float>(std::pow(2.0, retryCount)) : 0.5f;
  // Game time: the retry waits while the game stands still.
  TesselFramework::Timer::S()->Post2Scale(TesselFramework::Run<int>(Guarded([this](int) {
                                            // Another request may have brought an ad in during the
                                            // wait. LoadAd destroys the held ad first, so loading
                                            // regardless would throw a usable one away.
                                            if (AdReady())
                                              ResetTryReloadCount();
                                            else
                                              LoadAd();
                                          })),
                                          delay);
}

// Clears only a used-up budget; a lower count stays. One failure followed by a success leaves 1,
// so two retries of a budget of 3 remain.
void AdmobFullScreenAd::ResetTryReloadCount() {
  Ads().Log(std::string("reset ") + word() + " ad reload count:" + std::to_string(retryCount));
  if (retryCount >= m_TryReloadMax) retryCount = 0;
}

// The checks stop at the first that fails: without a held ad, or with one the network cannot show,
// IsAdValid neither runs nor logs.
bool AdmobFullScreenAd::AdReady() {
  const bool ready = m_Ad && m_Ad->CanShowAd() && IsAdValid();
  Ads().Log(std::string("admob ") + word() + " ready:" + BoolText(ready));
  return ready;
}

// An ad loaded 54 minutes ago passes, one at exactly 55 does not. The MinValue that LoadAd and
// ShowAd store gives an age far beyond the limit, so it serves as the mark for "nothing fresh".
bool AdmobFullScreenAd::IsAdValid() {
  const bool valid = (base::DateTime::Now() - m_LoadedTime).TotalMinutes() < kValidMinutes;
  Ads().Log(base::Format(rewarded() ? "admob reward loaded time={0} valid:{1}"
                                    : "admob inter loaded time={0} valid:{1}",
                         m_LoadedTime.ToString(), BoolText(valid)));
  return valid;
}

// Without a held ad this returns and no listener hears of it, and the ad's age is not checked
// either. A caller has to ask AdReady first.
void AdmobFullScreenAd::ShowAd() {
  if (!m_Ad) return;
  if (rewarded()) {
    // Cleared before the show, so that a reward earned in an earlier show cannot count for this
    // one.
    m_CanReward = false;
    m_Ad->Show(OnMain([this] { OnUserEarnedReward(); }));
  } else {
    m_Ad->Show();
  }
  // Marks the ad as spent: AdReady answers false from here on, although m_Ad stays held until the
  // close or the next load.
  m_LoadedTime = base::DateTime::MinValue();
  Ads().Log(base::Format("show ad :adType={0},adUnit={1}", className(), m_AdUnit));
}

void AdmobFullScreenAd::OnAdOpening() {
  Ads().Log(std::string("admob ") + word() + " ad " +
            (m_Ad ? m_Ad->MediationAdapterClassName() : std::string("default")) +
            " show:" + m_AdUnit);
  // 2 .. 4. The game flow's parameters of the shown format.
  const bool asReward = rewarded() || ShownForReward();
  // The event name follows the role, format_show the real kind. An interstitial standing in for a
  // rewarded ad is reported as game_reward_ad_show and asks for format_show "Interstitial".
  const char* formatShow = rewarded() ? "Reward" : "Interstitial";
  std::vector<EventParameter> params = AdsHost::Current().AdShowParams(asReward, formatShow);
  Report(asReward ? "game_reward_ad_show" : "game_interstitial_ad_show", std::move(params));
  // 5 .. 6.
  TesselFramework::SendPayload(SDKEvent::OnAdShow,
                               MainGame::SdkAdEvent{static_cast<int32_t>(m_Type)});
  OnAdShow("");
}

// Only a real rewarded unit raises the player's daily count; an interstitial standing in for one
// does not.
void AdmobFullScreenAd::OnAdShow(const std::string&) {
  m_OnAdShow(this);
  if (rewarded()) AdsHost::Current().AddUserDayRewardAdShow();
}

// The network's value is in millionths of the currency: 12500 becomes 0.0125. A value of zero or
// less drops the whole notice, with neither an ad_show event nor revenue. The adapter name has a
// fallback for the case that m_Ad is already empty when the notice runs.
void AdmobFullScreenAd::OnPaidEvent(const Network::AdValue& adValue) {
  const std::string adapter = m_Ad ? m_Ad->MediationAdapterClassName() : std::string("default");
  if (adValue.Value <= 0) return;
  // Single precision, as the network's value is converted.
  const double value =
      static_cast<double>(static_cast<float>(adValue.Value) / static_cast<float>(1000000));
  const double valueCal = averageValue;
  if (rewarded())
    Report("ad_show", {{"id", m_AdUnit},
                       {"format", std::string("Reward")},
                       {"layer", layer},
                       {"value", value},
                       {"layer_seriall", loadId},
                       {"scene", scene},
                       {"value_cal", valueCal},
                       {"format_show", std::string("Reward")}});
  else
    Report("ad_show", {{"format", std::string(ShownForReward() ? "Reward" : "Interstitial")},
                       {"id", m_AdUnit},
                       {"layer", layer},
                       {"value", value},
                       {"format_show", std::string("Interstitial")},
                       {"scene", scene},
                       {"value_cal", valueCal}});
  const char* format = rewarded() ? "Reward" : "Interstitial";
  // The unit's own type and format are passed even while it stands in for a rewarded ad; AdsMgr
  // works out the role itself from rewFormat.
  Ads().OnAdRevenue(m_Type, value, adValue.CurrencyCode, "admob", "admob_" + adapter,
                    Network::PrecisionName(adValue.Precision), format, m_AdUnit);
  const std::string line =
      base::Format("{0} imp:{1},{2}", className(), adValue.Value, adValue.CurrencyCode);
  if (rewarded())
    Ads().Log(line);
  else
    Log::i(line, Log::Normal);
}

void AdmobFullScreenAd::OnAdFailedToShow(const Network::AdError& error) {
  Log::ErrorLog_AD(std::string("admob_") + word() + ":" + m_AdUnit +
                   " show failed:" + error.message);
  const double valueCal = averageValue;
  if (rewarded())
    Report("ad_show_failed", {{"platform", std::string("admob")},
                              {"type", std::string("reward")},
                              {"msg", error.message},
                              {"scene", scene},
                              {"value_cal", valueCal}});
  else
    Report("ad_show_failed", {{"platform", std::string("admob")},
                              {"type", std::string("interstitial")},
                              {"msg", error.message},
                              {"value_cal", valueCal},
                              {"scene", scene}});
  OnAdShowFailed(error.message);
}

// Unlike a close, this leaves the lifetime listeners uncalled and starts no reload timer. The
// one-time listeners are taken out before the call, so one that is registered during the call is
// kept for the next show.
void AdmobFullScreenAd::OnAdShowFailed(const std::string&) {
  // No close follows a failed show: whoever waits for this show's close hears it failed.
  AdCloseAction once = std::exchange(m_OnAdClose, nullptr);
  try {
    once(this, false);
  } catch (const std::exception& e) {
    Log::e(e.what());
  }
}

void AdmobFullScreenAd::OnUserEarnedReward() {
  Ads().Log("admob reward earned");
  OnAdReward("");
}

// The flag is set before the listeners run, and OnAdClose hands it on as the earned flag. The
// reward notice must therefore run before the close notice for the show to count as earned.
void AdmobFullScreenAd::OnAdReward(const std::string&) {
  if (rewarded()) m_CanReward = true;
  m_OnAdReward(this);
}

// A rewarded unit keeps its click listeners for later clicks; an interstitial's are one-time and
// are emptied before they run.
void AdmobFullScreenAd::OnAdClick(const std::string&) {
  if (rewarded()) {
    m_OnAdClick(this);
    return;
  }
  AdAction click = std::exchange(m_OnAdClick, nullptr);
  click(this);
}

void AdmobFullScreenAd::OnAdClosed() {
  if (rewarded()) {
    Ads().Log("admob reward close :" + m_AdUnit);
  } else {
    Ads().Log("admob inter ad close");
    NewAdMgr::S().rewFormat = 0;
  }
  DestroyAd();
  OnAdClose("");
}

void AdmobFullScreenAd::DestroyAd() {
  ResetTryReloadCount();
  if (m_Ad) m_Ad->Destroy();
  m_Ad.reset();
}

void AdmobFullScreenAd::RunCloseListeners(bool earned) {
  // Emptied before they run, so that a throwing listener leaves no stale one-time listener.
  AdCloseAction once = std::exchange(m_OnAdClose, nullptr);
  try {
    once(this, earned);
    m_LifeCloseAction(this, earned);
  } catch (const std::exception& e) {
    Log::e(e.what());
  }
}

void AdmobFullScreenAd::OnAdClose(const std::string&) {
  // 1. The listeners.
  bool earned = false;
  if (rewarded()) {
    Ads().Log(base::Format("admob reward ad close reward state: {0}", BoolText(m_CanReward)));
    earned = m_CanReward;
  }
  RunCloseListeners(earned);
  if (rewarded()) m_CanReward = false;
  // 2. The older path's units reload themselves a second of real time later.
  if (rewarded() || !stopAutoLoad) {
    // The layer is checked when the timer fires, not at the close. stopAutoLoad holds back
    // interstitials only; a rewarded unit starts the timer regardless and relies on the layer
    // check to leave serial units alone.
    TesselFramework::Timer::S()->Post2Really(TesselFramework::Run<int>(Guarded([this](int) {
                                               if (layer > 0) return;
                                               scene = 3;
                                               LoadAd();
                                             })),
                                             kReloadAfterCloseSeconds);
  }
  // 3.
  TesselFramework::SendPayload(SDKEvent::OnAdClose,
                               MainGame::SdkAdEvent{static_cast<int32_t>(m_Type)});
}

// Starts over only when the retry budget is used up and no ad is ready. With a budget of 6 and a
// count of 4 it returns and leaves loading to the retries. The count is cleared before LoadAd, so
// that a failure of this load gets a full budget again.
void AdmobFullScreenAd::TryLoadWhenShowFailed() {
  Ads().Log(std::string("admob ") + word() +
            " try load when show failed:" + std::to_string(retryCount));
  if (retryCount < m_TryReloadMax || AdReady()) return;
  Ads().Log(std::string("admob ") + word() + " load when show failed");
  MainGame::EventReportMgr::S().ReportEvent(
      "ad_reload_failed_max",
      std::vector<EventParameter>{{"platform", std::string("admob")},
                                  {"type", std::string(rewarded() ? "reward" : "interstitial")}});
  ResetTryReloadCount();
  scene = 2;
  LoadAd();
}

}  // namespace SdkAdapter
