/*
 * Builds the ad setup from a configuration file, routes ready and show requests, and books paid
 * impressions. Init loads the configuration, creates the adapters, preloads them and then
 * NewAdMgr, and reads the stored lifetime value, spread over several frames. Requests go to
 * NewAdMgr first and to m_PlatformAdapters only when it has nothing, except for the methods ending
 * in New, which go straight to the adapters. Revenue enters through OnAdRevenue or OnBidAdRevenue,
 * fans out to the reports, and ends in StoreLifeTimeValue, which saves the running total.
 */
#include "services/AdsMgr.h"

#include <utility>

#include "base/DateTime.h"
#include "base/DebugLog.h"
#include "base/Format.h"
#include "base/Json.h"
#include "base/Text.h"
#include "framework/eventing/EventPayload.h"
#include "framework/extensions/CustomExtensions_Values.h"
#include "framework/logging/Log.h"
#include "framework/threading/ThreadMgr.h"
#include "platform/AdNetworkSdk.h"
#include "platform/Preferences.h"
#include "platform/Settings.h"
#include "platform/SocialSdk.h"
#include "presentation/localisation/BuiltInText.h"
#include "services/AdNetworkView.h"
#include "services/AdsHost.h"
#include "services/EventReportAdapters.h"
#include "services/EventReportMgr.h"
#include "services/NewAdMgr.h"
#include "services/SDKEvent.h"

namespace SdkAdapter {
namespace {

using MainGame::EventParameter;
using MainGame::EventPlatform;
using MainGame::EventReportMgr;

// A missing key and a value that is not a string both give an empty string. For a type or platform
// name that means no match later, so the entry is skipped rather than failing the file.
std::string StringMember(const base::Json& object, const char* key) {
  const auto it = object.find(key);
  return it != object.end() && it->is_string() ? it->get<std::string>() : std::string();
}

// The configuration file's array, or none when it is no JSON array of entries.
std::optional<std::vector<AdPlatformConfig>> ParseConfigs(const std::string& text) {
  std::optional<base::Json> json = base::ParseJson(text);
  // Only text that is not a JSON array counts as a failure. An empty array is a valid
  // configuration without platforms, and entries of the wrong kind are skipped one by one.
  if (!json || !json->is_array()) return std::nullopt;
  std::vector<AdPlatformConfig> configs;
  for (const base::Json& entry : *json) {
    if (!entry.is_object()) continue;
    AdPlatformConfig config;
    const auto enable = entry.find("enable");
    // Only the JSON value true enables a platform; a missing key, 1 or "true" in quotes leaves it
    // off.
    config.enable = enable != entry.end() && enable->is_boolean() && enable->get<bool>();
    config.platformName = StringMember(entry, "platformName");
    config.appId = StringMember(entry, "appId");
    const auto units = entry.find("adConfigs");
    if (units != entry.end() && units->is_array()) {
      for (const base::Json& unit : *units) {
        if (!unit.is_object()) continue;
        AdConfig ad;
        ad.platformName = StringMember(unit, "platformName");
        ad.adTypeName = StringMember(unit, "adTypeName");
        ad.sceneName = StringMember(unit, "sceneName");
        ad.adUnit = StringMember(unit, "adUnit");
        const auto priority = unit.find("priority");
        // Anything but a whole number, such as 1.5 or "2" in quotes, leaves the default priority
        // in place.
        if (priority != unit.end() && priority->is_number_integer())
          ad.priority = priority->get<int32_t>();
        config.adConfigs.push_back(std::move(ad));
      }
    }
    configs.push_back(std::move(config));
  }
  return configs;
}

std::vector<EventParameter> RevenueParams(double value, const std::string& currency,
                                          const std::string& mediation,
                                          const std::string& precision, const std::string& format,
                                          const std::string& adUnit) {
  return {{"value", value},         {"currency", currency},
          {"adNetwork", mediation}, {"precisionType", precision},
          {"format", format},       {"adUnit", adUnit}};
}

// The cast gives null when no Adjust adapter is registered or it is of another class; the revenue
// then goes untracked here and the caller's other reports still run.
void TrackAttribution(const char* source, double value, const std::string& currency) {
  auto* adjust = dynamic_cast<MainGame::AdjustAdapter*>(
      EventReportMgr::S().GetEventReportAdapter(EventPlatform::Adjust));
  if (adjust) adjust->TrackAdRevenue(source, value, currency);
}

}  // namespace

// The match is exact, including case: "banner" gives no type, and CreateAdapters then leaves the
// unit out.
std::optional<AdType> AdConfig::adType() const {
  if (adTypeName == "Banner") return AdType::Banner;
  if (adTypeName == "Interstitial") return AdType::Interstitial;
  if (adTypeName == "Reward") return AdType::Reward;
  if (adTypeName == "NativeAd") return AdType::NativeAd;
  return std::nullopt;
}

std::optional<AdPlatform> AdPlatformConfig::platform() const {
  if (platformName == "Admob") return AdPlatform::Admob;
  if (platformName == "TradPlus") return AdPlatform::TradPlus;
  if (platformName == "Max") return AdPlatform::Max;
  return std::nullopt;
}

AdsMgr::AdsMgr() = default;
AdsMgr::~AdsMgr() = default;

// The name is taken by value because the coroutine goes on after the caller's statement has ended,
// when a reference could dangle. A configuration that cannot be loaded leaves m_Inited false, so a
// later call tries again.
engine::Routine AdsMgr::Init(std::string configFile) {
  // 1.
  if (m_Inited) co_return;
  if (!LoadConfig(configFile)) co_return;
  co_await engine::WaitFrame();
  // 2.
  CreateAdapters();
  co_await engine::WaitFrame();
  // 3.
  for (auto& [platform, adapter] : m_PlatformAdapters)
    adapter->AllAdPreLoad();
  co_await engine::WaitFrame();
  // 4.
  NewAdMgr::S().PreLoadAd();
  // On a first run nothing is stored, and the default "0" starts the total at zero.
  m_LifeTimeValue = TesselFramework::CustomExtensions::StrToDouble(
      base::Trim(platform::Preferences::S().GetString(m_LtvKey, "0")));
  m_Inited = true;
}

// Falls back to the default configuration only when the named text is missing. A text that is
// there but does not parse gives false, and m_AdPlatformConfigs keeps what it had.
bool AdsMgr::LoadConfig(const std::string& configFile) {
  Log("init ad config:" + configFile);
  ReadSettings();
  // The network's notices reach the game through the main-thread queue, and its ads are drawn
  // by the view: both must run from the first load on.
  TesselFramework::ThreadMgr::S();
  AdNetworkView::S();
  std::optional<std::string> text = TesselFramework::LoadBuiltInText(configFile);
  if (!text) {
    base::DebugLogError("ad config asset null");
    text = TesselFramework::LoadBuiltInText(m_DefaultAdConfig);
  }
  std::optional<std::vector<AdPlatformConfig>> configs = text ? ParseConfigs(*text) : std::nullopt;
  if (!configs) {
    base::DebugLogError("ad config is null");
    return false;
  }
  m_AdPlatformConfigs = std::move(*configs);
  return true;
}

// TradPlus and Max are known names but get no adapter here; those entries are skipped like unknown
// ones. If two enabled Admob entries exist, the units of the second are not created.
void AdsMgr::CreateAdapters() {
  for (const AdPlatformConfig& config : m_AdPlatformConfigs) {
    if (!config.enable) continue;
    if (config.platform() != AdPlatform::Admob) continue;
    if (adapter(AdPlatform::Admob)) continue;  // only the first enabled entry counts
    auto admob = std::make_unique<AdmobAdapter>();
    admob->Init(AdPlatform::Admob, config.appId);
    // The pointer stays valid after the move below: the list takes over ownership, while the
    // adapter object itself stays where it is.
    BaseAdPlatformAdapter* raw = admob.get();
    m_PlatformAdapters.emplace_back(AdPlatform::Admob, std::move(admob));
    for (const AdConfig& ad : config.adConfigs) {
      if (const std::optional<AdType> type = ad.adType())
        raw->InitAd(*type, ad.adUnit, ad.sceneName);
    }
  }
}

// Null when no adapter was created for the platform. The list keeps ownership, so the caller must
// not delete the result.
BaseAdPlatformAdapter* AdsMgr::adapter(AdPlatform platform) const {
  for (const auto& [plat, adapter] : m_PlatformAdapters)
    if (plat == platform) return adapter.get();
  return nullptr;
}

// Stores nothing: the rewarded format's outcome only picks which line is logged.
void AdsMgr::ReadSettings() {
  const platform::AdNetworkSdk::Outcomes reward =
      platform::AdNetworkSdk::OutcomesFor(platform::AdNetworkSdk::Format::Rewarded, "");
  Log(reward.fill > 0 ? "ad network: test ads fill" : "ad network: nothing fills");
}

// True when either path has an ad, matching the show methods, which try the serial layer and then
// the adapters.
bool AdsMgr::IsAdReady(AdType type) {
  if (NewAdMgr::S().IsAdReady(type)) return true;
  return IsAdReadyNew(type);
}

bool AdsMgr::IsAdReadyNew(AdType type) {
  for (auto& [platform, adapter] : m_PlatformAdapters)
    if (adapter->IsAdReady(type)) return true;
  return false;
}

bool AdsMgr::showing() const {
  AdNetworkView* view = AdNetworkView::S();
  return view && view->fullScreenShowing();
}

void AdsMgr::ShowBannerAd() {
  NewAdMgr::S().ShowBanner();
}

void AdsMgr::HideBanner() {
  NewAdMgr::S().HideBanner();
}

// When the serial layer shows nothing, the callback runs here before the adapters are tried, so
// the caller's flow goes on even if none of them shows an ad. The adapters get nullptr in its
// place, which keeps it from running twice. The result tells only whether an ad was shown.
bool AdsMgr::ShowInterstitial(std::string_view sceneName, InterstitialCallback callback) {
  EventReportMgr& report = EventReportMgr::S();
  // 1 .. 3.
  if (sceneName == "inter1") report.ReportEvent("Inters_prepare", "inters", "pass");
  if (sceneName == "pauseBackInter") report.ReportEvent("Inters_prepare", "inters", "hot");
  // The number of the interstitial about to be shown: with 4 shown today it reports 5.
  report.ReportEvent("game_interstitial_ad_prepare", "list",
                     AdsHost::Current().DailyInterAdCount() + 1);
  TesselFramework::SendPayload(SDKEvent::OnAdPrepare,
                               MainGame::SdkAdEvent{static_cast<int32_t>(AdType::Interstitial)});
  // 4. The serial layer runs the callback itself when it shows one.
  if (NewAdMgr::S().ShowInter(callback, std::string(sceneName))) return true;
  // 5 .. 7.
  if (callback) callback();
  for (auto& [platform, adapter] : m_PlatformAdapters)
    if (adapter->ShowInterstitialAd(std::string(sceneName), nullptr)) return true;
  report.ReportEvent("ad_all_show_failed", "type", "interstitial");
  return false;
}

// Skips the serial layer. As in the fallback of ShowInterstitial, the callback runs before the
// adapters are tried and whether or not one shows an ad.
bool AdsMgr::ShowInterNew(InterstitialCallback callback) {
  EventReportMgr& report = EventReportMgr::S();
  report.ReportEvent("Inters_prepare");
  report.ReportEvent("game_interstitial_ad_prepare", AdsHost::Current().AdShowParams(false, ""));
  TesselFramework::SendPayload(SDKEvent::OnAdPrepare,
                               MainGame::SdkAdEvent{static_cast<int32_t>(AdType::Interstitial)});
  if (callback) callback();
  for (auto& [platform, adapter] : m_PlatformAdapters)
    if (adapter->ShowInterstitialAd("", nullptr)) return true;
  report.ReportEvent("ad_all_show_failed", "type", "interstitial");
  return false;
}

// Unlike the interstitial callback, this one is not run here when nothing is shown; false is then
// the caller's only sign. It is moved only in the last call, since the first attempt must leave it
// intact.
bool AdsMgr::ShowReward(std::string_view sceneName, RewardCallback callback) {
  // The serial layer keeps the callback only when it shows an ad.
  if (NewAdMgr::S().ShowReward(callback)) return true;
  return ShowRewardNew(sceneName, std::move(callback));
}

// The callback is passed on without a move, because an adapter that shows nothing must leave it
// usable for the next one.
bool AdsMgr::ShowRewardNew(std::string_view sceneName, RewardCallback callback) {
  for (auto& [platform, adapter] : m_PlatformAdapters)
    if (adapter->ShowRewardAd(std::string(sceneName), callback)) return true;
  EventReportMgr::S().ReportEvent("ad_all_show_failed", "type", "reward");
  return false;
}

void AdsMgr::OnAdRevenue(AdType adType, double value, const std::string& currency,
                         const std::string& adPlatform, const std::string& mediation,
                         const std::string& precision, const std::string& format,
                         const std::string& adUnit) {
  EventReportMgr& report = EventReportMgr::S();
  AdsHost& host = AdsHost::Current();
  // 1. Attribution.
  TrackAttribution(adPlatform == "Max" ? "applovin_max_sdk" : "admob_sdk", value, currency);
  // 2 .. 4.
  std::vector<EventParameter> params =
      RevenueParams(value, currency, mediation, precision, format, adUnit);
  if (host.IsTestRewShow()) {
    // An interstitial counts as "Reward" here while rewFormat is 1. The interstitial's close sets
    // it back to 0, so the paid notice has to arrive before the close to be labelled that way.
    const bool asReward = adType != AdType::Interstitial || NewAdMgr::S().rewFormat == 1;
    params.emplace_back("format_show", std::string(asReward ? "Reward" : "Interstitial"));
  }
  report.ReportEvent("ad_impression_revenue", params);
  // Banner revenue stays out of Ad_New. The second call names Facebook and carries no parameters,
  // so the value is not part of it.
  if (adType != AdType::Banner) {
    report.ReportEvent("Ad_New", params);
    report.ReportEvent("Ad_New", EventPlatform::Facebook);
  }
  // 5. The social network, directly, whatever the currency.
  platform::SocialSdk::LogAppEvent("AdImpression", static_cast<double>(static_cast<float>(value)),
                                   {{"fb_currency", "USD"}});
  // Native ads are left out of the history and the statistics but still count in the attribution
  // above and the lifetime total below.
  if (adType != AdType::NativeAd) {
    // 6. The revenue history, at the local time.
    const base::DateTime now = base::DateTime::Now();
    if (adType == AdType::Interstitial) report.ReportEvent("inters_ad_impression", "value", value);
    if (adType == AdType::Reward) report.ReportEvent("reward_ad_impression", "value", value);
    host.AddRevenueHistory(adType, now, value);
    // 7. The ad statistics.
    host.AddAdRevenue(adType, value);
  }
  // 8 .. 9.
  m_LifeTimeValue += value;
  StoreLifeTimeValue(adType, value, false);
}

// The shorter path for bid revenue: the source is fixed as "mopub", and neither the revenue
// history nor the ad statistics are touched.
void AdsMgr::OnBidAdRevenue(AdType adType, double value, const std::string& currency,
                            const std::string&, const std::string& mediation,
                            const std::string& precision, const std::string& format,
                            const std::string& adUnit) {
  // A value above the limit is dropped whole, before attribution, events and the lifetime total;
  // one equal to the limit still passes.
  if (value > static_cast<double>(kBidRevenueLimit)) {
    Log(base::Format("value {0} >0.3f", value));
    return;
  }
  TrackAttribution("mopub", value, currency);
  EventReportMgr& report = EventReportMgr::S();
  const std::vector<EventParameter> params =
      RevenueParams(value, currency, mediation, precision, format, adUnit);
  report.ReportEvent("ad_impression_revenue", params);
  if (adType != AdType::Banner) {
    report.ReportEvent("Ad_New", params);
    report.ReportEvent("Ad_New", EventPlatform::Facebook);
  }
  m_LifeTimeValue += value;
  StoreLifeTimeValue(adType, value, true);
}

// Saves the total and announces the impression in a later hand-off. If 0.01 and 0.02 are added to
// 1.00 before either hand-off runs, both save 1.03, while each payload carries its own value. The
// save comes first, so a listener that reads the preference finds the new total.
void AdsMgr::StoreLifeTimeValue(AdType adType, double value, bool isBid) {
  // The value as it stands when the hand-off runs: every addition up to then.
  std::weak_ptr<int> alive = m_Alive;
  TesselFramework::ThreadMgr::RunOnHalvarThread([this, alive, adType, value, isBid] {
    // The task holds a bare this, which may be gone by the time it runs. The weak pointer tells,
    // and must be checked before any member is used.
    if (!alive.lock()) return;
    platform::Preferences::S().SetString(
        m_LtvKey, TesselFramework::CustomExtensions::DoubleToStr(m_LifeTimeValue));
    TesselFramework::SendPayload(
        SDKEvent::OnAdRevenue,
        MainGame::SdkAdRevenue{
            .revenue = value, .type = static_cast<int32_t>(adType), .isBid = isBid});
  });
}

// Inside this class the plain name Log means this method, so the framework's logger has to be
// written with its namespace.
void AdsMgr::Log(std::string_view message) const {
  TesselFramework::Log::Log_AD(std::string(m_LogTag) + ":" + std::string(message));
}

}  // namespace SdkAdapter
