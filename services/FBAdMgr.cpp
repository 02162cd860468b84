/*
 * Drives bid-won banner, interstitial and rewarded ads by calling a native helper class by method
 * name, and takes its answers through handlers registered under a callback class. Init comes
 * first, since it installs those handlers. Load keeps the payload and starts a request; the answer
 * arrives later in OnAdLoadSuccess or OnAdLoadFailed, and a failure goes through RetryLoadAd to
 * DoReloadAd with the kept payload. Each format has its own loading, loaded, retry, payload and
 * time fields, picked by conditional chains on AdType whose last branch is the banner.
 */
#include "services/FBAdMgr.h"

#include <any>
#include <vector>

#include "base/Text.h"
#include "framework/eventing/EventPayload.h"
#include "framework/eventing/Timer.h"
#include "framework/logging/Log.h"
#include "framework/threading/ThreadMgr.h"
#include "platform/NativeBridge.h"
#include "platform/Settings.h"
#include "services/AdsHost.h"
#include "services/AdsMgr.h"
#include "services/EventReportMgr.h"
#include "services/InHouseBiddingMgr.h"
#include "services/NewAdMgr.h"
#include "services/SDKEvent.h"

namespace SdkAdapter {
namespace {

using Log = TesselFramework::Log;
using platform::NativeBridge;

void FbLog(const std::string& text, Log::LogFlag flag = Log::AD) {
  Log::i(std::string(FBAdMgr::m_Tag) + text, flag);
}

// "Banner", "Interstitial", "Reward"; anything else is logged and counts as a banner.
AdType ParseType(const std::string& text) {
  if (text == "Banner") return AdType::Banner;
  if (text == "Interstitial") return AdType::Interstitial;
  if (text == "Reward") return AdType::Reward;
  Log::e("ad type error:" + text);
  return AdType::Banner;
}

// The pointer form of any_cast gives null instead of throwing, so a missing argument and one that
// is not a std::string both come back as "". ParseType then logs that text as an error and takes
// it as a banner.
std::string Arg(const platform::NativeArgs& args, size_t i) {
  if (i >= args.size()) return "";
  if (const auto* text = std::any_cast<std::string>(&args[i])) return *text;
  return "";
}

// The callback object's methods: the helper calls them by name, from its own thread.
void RegisterInterface() {
  NativeBridge& bridge = NativeBridge::S();
  // The manager is looked up when the queued call runs, not when it is queued, so a call that
  // finds no instance is dropped. Handlers read their arguments before queueing and capture
  // copies, because the argument list is only a reference into the helper's call.
  auto onMain = [](std::function<void(FBAdMgr&)> call) {
    TesselFramework::ThreadMgr::RunOnHalvarThread([call] {
      if (FBAdMgr* mgr = FBAdMgr::S()) call(*mgr);
    });
  };
  // Arguments after the object itself (CallOn puts it first).
  bridge.Register(FBAdMgr::kInterfaceClass, "OnAdLoadSuccess", [onMain](const auto& a) {
    const AdType type = ParseType(Arg(a, 1));
    onMain([type](FBAdMgr& m) { m.OnAdLoadSuccess(type); });
    return std::any();
  });
  bridge.Register(FBAdMgr::kInterfaceClass, "OnAdLoadFailed", [onMain](const auto& a) {
    const AdType type = ParseType(Arg(a, 1));
    const std::string err = Arg(a, 2);
    onMain([type, err](FBAdMgr& m) { m.OnAdLoadFailed(type, err); });
    return std::any();
  });
  // Showing needs no action here; what gets reported is the impression, in OnAdImp.
  bridge.Register(FBAdMgr::kInterfaceClass, "OnAdShow", [](const auto&) { return std::any(); });
  bridge.Register(FBAdMgr::kInterfaceClass, "OnAdImp", [onMain](const auto& a) {
    const AdType type = ParseType(Arg(a, 1));
    onMain([type](FBAdMgr& m) { m.OnAdImp(type); });
    return std::any();
  });
  bridge.Register(FBAdMgr::kInterfaceClass, "OnAdClose", [onMain](const auto& a) {
    const AdType type = ParseType(Arg(a, 1));
    onMain([type](FBAdMgr& m) { m.OnAdClose(type); });
    return std::any();
  });
  bridge.Register(FBAdMgr::kInterfaceClass, "OnAdClick", [onMain](const auto& a) {
    const AdType type = ParseType(Arg(a, 1));
    onMain([type](FBAdMgr& m) { m.OnAdClick(type); });
    return std::any();
  });
  // This callback takes no format, as only rewarded ads lead to it.
  bridge.Register(FBAdMgr::kInterfaceClass, "OnAdReward", [onMain](const auto&) {
    onMain([](FBAdMgr& m) { m.OnAdReward(); });
    return std::any();
  });
}

// Shared by Load and DoReloadAd, so a retry uses the same helper method as the first attempt.
const char* LoadMethod(AdType type) {
  return type == AdType::Interstitial ? "loadInterBid"
         : type == AdType::Reward     ? "loadRewardBid"
                                      : "loadBannerBid";
}

}  // namespace

std::string FBAdMgr::PlacementId(AdType type) {
  const char* key = type == AdType::Interstitial ? "bidding.placements.interstitial"
                    : type == AdType::Reward     ? "bidding.placements.reward"
                                                 : "bidding.placements.banner";
  // A missing setting gives an empty optional and so an empty id, which is still handed to the
  // helper as it is.
  const std::optional<std::string> id = platform::Settings::Get(key);
  return id ? base::Trim(*id) : std::string();
}

void FBAdMgr::OnDestroy() {
  // The handlers are registered only by Init, so without it there is nothing to remove.
  if (m_Inited) NativeBridge::S().Unregister(kInterfaceClass);
}

void FBAdMgr::Init() {
  NativeBridge& bridge = NativeBridge::S();
  bridge.Call(kHelperClass, "initialize", {std::any(NativeBridge::Activity())});
  // The handlers go in before the helper is given the callback class, so they are in place when
  // its first callback comes.
  RegisterInterface();
  bridge.Call(kHelperClass, "HalvarSetFbAdInterface",
              {std::any(platform::NativeObject{kInterfaceClass, nullptr})});
  // Set last, so GetFbToken returns "" until the helper is initialized and has its callback class.
  m_Inited = true;
  FbLog("init", Log::Normal);
}

std::string FBAdMgr::GetFbToken() {
  if (!m_Inited) return "";
  return NativeBridge::S().Call<std::string>(kHelperClass, "getToken",
                                             {std::any(NativeBridge::Activity())});
}

// Sends one event with the format's name. With withTime it adds the seconds since Load accepted
// the request, not since the latest retry: accepted at 0 s, failed at 1 s, reloaded at 4 s and
// loaded at 6 s gives 6. The err parameter is left out when empty.
void FBAdMgr::Report(const char* event, AdType type, bool withTime, const std::string& err) {
  std::vector<MainGame::EventParameter> params{{"format", std::string(AdTypeName(type))}};
  if (withTime) {
    const base::DateTime since = type == AdType::Interstitial ? m_InterLoadTime
                                 : type == AdType::Reward     ? m_RewardLoadTime
                                                              : m_BannerLoadTime;
    params.emplace_back("time", (base::DateTime::Now() - since).TotalSeconds());
  }
  if (!err.empty()) params.emplace_back("err", err);
  MainGame::EventReportMgr::S().ReportEvent(event, params);
}

void FBAdMgr::LoadBanner(const std::string& payload) {
  Load(AdType::Banner, payload);
}
void FBAdMgr::LoadInter(const std::string& payload) {
  Load(AdType::Interstitial, payload);
}
void FBAdMgr::LoadReward(const std::string& payload) {
  Load(AdType::Reward, payload);
}

// Starts a fresh request for one format: keeps the payload for retries, clears the loaded flag,
// refills the retry counter and restarts the clock that Report reads. An empty payload is refused
// before any state changes.
void FBAdMgr::Load(AdType type, const std::string& payload) {
  if (payload.empty()) {
    Log::e("payload is null");
    return;
  }
  // Logged ahead of the check below, so a reward load that is turned away still leaves a trace of
  // why.
  if (type == AdType::Reward)
    FbLog(std::string("load reward loading:") + BoolText(m_RewardLoading));
  // A reference, so the assignment further down sets the chosen format's own flag.
  bool& loading = type == AdType::Interstitial ? m_InterLoading
                  : type == AdType::Reward     ? m_RewardLoading
                                               : m_BannerLoading;
  // While a request is under way a second one is ignored along with its payload; the fields of the
  // running request stay untouched.
  if (loading) return;
  (type == AdType::Interstitial ? m_InterPayload
   : type == AdType::Reward     ? m_RewardPayload
                                : m_BannerPayload) = payload;
  (type == AdType::Interstitial ? m_InterLoaded
   : type == AdType::Reward     ? m_RewardLoaded
                                : m_BannerLoaded) = false;
  (type == AdType::Interstitial ? m_InterLoadRetry
   : type == AdType::Reward     ? m_RewardLoadRetry
                                : m_BannerLoadRetry) = kLoadRetries;
  (type == AdType::Interstitial ? m_InterLoadTime
   : type == AdType::Reward     ? m_RewardLoadTime
                                : m_BannerLoadTime) = base::DateTime::Now();
  loading = true;
  NativeBridge::S().Call(kHelperClass, LoadMethod(type),
                         {std::any(PlacementId(type)), std::any(payload)});
  Report("Prebid_Load_Request", type, false);
  FbLog(std::string(type == AdType::Interstitial ? "load inter payLoad:"
                    : type == AdType::Reward     ? "load reward payload:"
                                                 : "load banner payLoad:") +
        payload);
}

// Closes the request and marks the ad ready. Interstitial and rewarded ads then wait for ShowInter
// or ShowReward, while a banner goes straight on to replace the serial one.
void FBAdMgr::OnAdLoadSuccess(AdType type) {
  FbLog(std::string(AdTypeName(type)) + " ad loaded");
  if (type == AdType::Interstitial) {
    m_InterLoaded = true;
    m_InterLoading = false;
  } else if (type == AdType::Reward) {
    m_RewardLoaded = true;
    m_RewardLoading = false;
  } else {
    m_BannerLoaded = true;
    m_BannerLoading = false;
  }
  Report("Prebid_Load_Suc", type, true);
  if (type == AdType::Banner) {
    // Set even if ChangeBanner finds that no banner is wanted, so that a later HideBanner passes
    // its check and reaches the helper.
    m_IsShowing = true;
    ChangeBanner(true);
  }
}

// The loading flag is cleared before the retry is planned, so the format counts as idle during the
// wait.
void FBAdMgr::OnAdLoadFailed(AdType type, const std::string& err) {
  FbLog(std::string(AdTypeName(type)) + " ad failed to load with error: " + err);
  if (type == AdType::Interstitial) {
    m_InterLoading = false;
    m_InterLoaded = false;
  } else if (type == AdType::Reward) {
    m_RewardLoading = false;
    m_RewardLoaded = false;
  } else {
    m_BannerLoading = false;
  }
  // Runs for each failed attempt, whereas the request event is sent only by Load. One request that
  // fails throughout therefore gives one request event and four failure events.
  Report("Prebid_Load_Fail", type, true, err);
  RetryLoadAd(type);
}

// Uses up one retry per failure. With the counter at 3, the first three failures lower it to 2, 1
// and 0 and each plans a reload; the fourth finds 0 and gives up, after four attempts in all.
void FBAdMgr::RetryLoadAd(AdType type) {
  int32_t& left = type == AdType::Interstitial ? m_InterLoadRetry
                  : type == AdType::Reward     ? m_RewardLoadRetry
                                               : m_BannerLoadRetry;
  if (left > 0) {
    left -= 1;
    // Only the format is captured. DoReloadAd reads the payload when the timer fires, and the
    // manager is looked up again then because it may be gone.
    TesselFramework::Timer::S()->Post2Scale(TesselFramework::Run<int>([type](int) {
                                              if (FBAdMgr* mgr = FBAdMgr::S())
                                                mgr->DoReloadAd(type);
                                            }),
                                            kRetrySeconds);
    return;
  }
  // Out of retries: a banner hands its place back to the serial banner, while the other formats
  // just stay not loaded.
  if (type == AdType::Banner) ChangeBanner(false);
}

// Repeats the helper call with the kept payload. Unlike Load it leaves the retry counter and load
// time alone, otherwise the retries would never run out and the reported time would restart.
void FBAdMgr::DoReloadAd(AdType type) {
  const std::string& payload = type == AdType::Interstitial ? m_InterPayload
                               : type == AdType::Reward     ? m_RewardPayload
                                                            : m_BannerPayload;
  (type == AdType::Interstitial ? m_InterLoading
   : type == AdType::Reward     ? m_RewardLoading
                                : m_BannerLoading) = true;
  NativeBridge::S().Call(kHelperClass, LoadMethod(type),
                         {std::any(PlacementId(type)), std::any(payload)});
  // Already lowered by RetryLoadAd, so the first reload logs 2.
  const int32_t left = type == AdType::Interstitial ? m_InterLoadRetry
                       : type == AdType::Reward     ? m_RewardLoadRetry
                                                    : m_BannerLoadRetry;
  FbLog(std::string(AdTypeName(type)) + " reload:" + std::to_string(left));
}

// Switches between the bid banner (true) and the serial one (false). Either is shown only while
// the host wants a banner, but the bid banner is taken down on false in any case.
void FBAdMgr::ChangeBanner(bool bid) {
  FbLog(std::string("change banner:") + BoolText(bid));
  AdsHost& host = AdsHost::Current();
  if (!bid) {
    HideBanner();
    DestroyBanner();
    if (host.BannerWanted()) AdsMgr::S().ShowBannerAd();
    return;
  }
  if (host.BannerWanted()) {
    // The serial banner is hidden first, so the two are not on screen together.
    AdsMgr::S().HideBanner();
    ShowBanner();
  }
}

void FBAdMgr::ShowBanner() {
  m_IsShowing = true;
  NativeBridge::S().Call(kHelperClass, "showBanner");
  FbLog("show banner");
}

void FBAdMgr::HideBanner() {
  // Makes repeated hides harmless: only the first one after a show reaches the helper.
  if (!m_IsShowing) return;
  m_IsShowing = false;
  NativeBridge::S().Call(kHelperClass, "hideBanner");
  FbLog("hide banner");
}

// Leaves m_IsShowing alone, so ChangeBanner calls HideBanner before it.
void FBAdMgr::DestroyBanner() {
  m_BannerLoaded = false;
  NativeBridge::S().Call(kHelperClass, "destroyBanner");
  FbLog("destroy banner");
}

void FBAdMgr::ShowInter() {
  if (!m_InterLoaded) return;
  NativeBridge::S().Call(kHelperClass, "showInter");
  FbLog("show inter");
}

// Without a loaded ad the callback is neither kept nor called, so callers should test
// IsRewardAdReady first. Otherwise it is held until OnAdClose.
void FBAdMgr::ShowReward(RewardCallback callback) {
  if (!m_RewardLoaded) return;
  m_RewardCallback = std::move(callback);
  // Cleared before showing, so a reward from an earlier ad cannot count for this one.
  m_Reward = false;
  NativeBridge::S().Call(kHelperClass, "showReward");
  FbLog("show reward");
}

// Only forgets that a banner is ready. It makes no helper call and leaves the loading flag, unlike
// the two resets below.
void FBAdMgr::ResetBannerLoad() {
  m_BannerLoaded = false;
  FbLog("reset banner");
}

// Clears both flags, so Load accepts a new request, and has the helper destroy its ad.
void FBAdMgr::ResetInterLoad() {
  m_InterLoading = false;
  m_InterLoaded = false;
  NativeBridge::S().Call(kHelperClass, "destroyInter");
  FbLog("reset inter");
}

void FBAdMgr::ResetRewardLoad() {
  m_RewardLoaded = false;
  m_RewardLoading = false;
  NativeBridge::S().Call(kHelperClass, "destroyReward");
  FbLog("reset reward");
}

void FBAdMgr::OnAdImp(AdType type) {
  FbLog(std::string(AdTypeName(type)) + " ad logged impression.");
  Report("Prebid_Load_IMP", type, false);
  // Only a banner carries a price here, taken from the current in-house banner bid; the other
  // formats report 0.
  const double value =
      type == AdType::Banner ? InHouseBiddingMgr::S().GetBannerBiddingRequest().ecpm : 0;
  AdsMgr::S().OnBidAdRevenue(type, value, "USD", "bid", "bid", "precision", AdTypeName(type),
                             PlacementId(type));
}

void FBAdMgr::OnAdClick(AdType type) {
  FbLog(std::string(AdTypeName(type)) + " ad clicked.");
  Report("Prebid_Load_Click", type, false);
}

// Ends an interstitial or rewarded ad and announces it with the format as a number. A banner's
// close changes nothing.
void FBAdMgr::OnAdClose(AdType type) {
  if (type == AdType::Interstitial) {
    FbLog("Interstitial ad did close.");
    m_InterLoading = false;
    TesselFramework::SendPayload(SDKEvent::OnBidAdClose,
                                 MainGame::SdkAdEvent{static_cast<int32_t>(AdType::Interstitial)});
  } else if (type == AdType::Reward) {
    FbLog("Reward ad did close.");
    // The result is whatever OnAdReward has recorded by now: true if it came before the close,
    // false if the ad was closed without it.
    if (m_RewardCallback) m_RewardCallback("", m_Reward);
    m_Reward = false;
    TesselFramework::SendPayload(SDKEvent::OnBidAdClose,
                                 MainGame::SdkAdEvent{static_cast<int32_t>(AdType::Reward)});
  }
}

// Only notes that the reward was earned; the caller hears of it when the ad closes.
void FBAdMgr::OnAdReward() {
  FbLog("Reward ad did complete.");
  m_Reward = true;
  m_RewardLoading = false;
}

}  // namespace SdkAdapter
