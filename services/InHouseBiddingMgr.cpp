/*
 * Keeps the banner's stand and current eCPM figures, drives the banner bidding request, and builds
 * the auction's URL and request body. Init loads the cloud rows, posts the banner timer and
 * registers for events; from then on timer ticks, banner loads and bid closes ask for bids, while
 * paid ads refresh the current eCPM. The figures are derived in a fixed order, defaults first,
 * because the stand and current ones fall back on them. The calculations here fill slot 0 of the
 * shared static arrays, the banner's.
 */
#include "services/InHouseBiddingMgr.h"

#include <exception>
#include <utility>

#include "base/CaseMap.h"
#include "base/DateTime.h"
#include "base/Format.h"
#include "base/Guid.h"
#include "base/Json.h"
#include "base/NumberText.h"
#include "base/Text.h"
#include "framework/eventing/EnumEventSystem.h"
#include "framework/eventing/EventID.h"
#include "framework/eventing/EventPayload.h"
#include "framework/eventing/Timer.h"
#include "framework/logging/Log.h"
#include "platform/Device.h"
#include "platform/Settings.h"
#include "services/AdsHost.h"
#include "services/AdsMgr.h"
#include "services/EventReportMgr.h"
#include "services/FBAdMgr.h"
#include "services/FirebaseMgr.h"
#include "services/FirebaseRemoteConfigMgr.h"
#include "services/SDKEvent.h"

namespace SdkAdapter {
namespace {

using Log = TesselFramework::Log;

// The words starting with # are placeholders that GetRequestStr fills in. The head ends with a
// comma inside the open "imp" object, so each ad type's part must follow as complete members.
constexpr const char* kHead =
    R"({"id":"#uuid","test":#test,"app":{"ver":"#app_ver","bundle":"#app_bundle"},)"
    R"("device":{"ifa":"#ifa","ua":"","dnt":0,"lmt":0,"ip":"","ipv6":"","make":"","js":0},)"
    R"("imp":[{"id":"#uuid","tagid":"#ad_unit",)";
// Continues that same "imp" object, which is why every part passed to Template has to end with a
// comma.
constexpr const char* kTail =
    R"("ext":{"prebid":{"bidder":{"audienceNetwork":{"placementId":"#ad_unit"}}}}}],)"
    R"("user":{"ext":{"prebid":{"buyeruids":{"audienceNetwork":"#fb_token"}}}},"tmax":500})";

std::string Template(const char* part) {
  return std::string(kHead) + part + kTail;
}

int Index(AdType type) {
  return static_cast<int>(type);
}

std::string ArrayText(const std::array<float, 3>& values) {
  return base::Format("[{0},{1},{2}]", values[0], values[1], values[2]);
}

}  // namespace

const std::string InHouseBiddingMgr::bannerRequestStr =
    Template(R"("banner":{"w":0,"h":50,"format":[{"w":0,"h":50}]},)");
const std::string InHouseBiddingMgr::interRequestStr = Template(R"("banner":{},"instl":1,)");
const std::string InHouseBiddingMgr::rewardRequestStr = Template(
    R"("video":{"format":[{"w":0,"h":0}],"ext":{"videotype":"rewarded"},"mimes":["video/mp4"]},)");
int32_t InHouseBiddingMgr::test = 0;
bool InHouseBiddingMgr::dontRefreshCurrentEcpm = false;
std::array<float, 3> InHouseBiddingMgr::m_StandEcpm{};
std::array<float, 3> InHouseBiddingMgr::m_CurrentEcpm{};
std::array<float, 3> InHouseBiddingMgr::m_StandDefaultEcpm{};
std::array<float, 3> InHouseBiddingMgr::m_PresentDefaultEcpm{};

InHouseBiddingMgr::InHouseBiddingMgr() = default;

InHouseBiddingMgr::~InHouseBiddingMgr() {
  // The timer and the event system hold callbacks bound to this object, so both must be released
  // before it goes away.
  CancelBannerTimer();
  // Set only at the end of RegisterEvent, so an object that was never initialised has nothing to
  // unregister. The handlers are named by the same object and method pairs as at registration.
  if (m_Registered) {
    TesselFramework::EnumEventSystem& events = TesselFramework::EnumEventSystem::S();
    for (SDKEvent id : {SDKEvent::OnAdRevenue, SDKEvent::OnAdToLoad, SDKEvent::OnBidAdClose})
      events.UnRegister(id, TesselFramework::OnEvent(this, &InHouseBiddingMgr::HandleSDKEvent));
    events.UnRegister(MainGame::EventID::OnFRCGet,
                      TesselFramework::OnEvent(this, &InHouseBiddingMgr::HandleEvent));
  }
}

void InHouseBiddingMgr::Init() {
  // The request must know its ad type before the timer or an event can start bidding with it.
  m_BannerBiddingRequest.requestAdType = AdType::Banner;
  FetchCloudConfig();
  RequestBannerByTime();
  RegisterEvent();
}

// Called once from Init and again when the remote values arrive. If the text is missing or does
// not parse, the previous m_BidCloudData stays in use; the eCPM figures are recomputed either way.
void InHouseBiddingMgr::FetchCloudConfig() {
  const std::string text =
      MainGame::FirebaseRemoteConfigMgr::S().GetValue("bid_config").value_or("");
  int32_t source = 0;
  if (!text.empty()) {
    if (std::optional<BidCloudData> parsed = base::FromJson<BidCloudData>(text)) {
      m_BidCloudData = std::move(*parsed);
      Log::i(std::string(TAG) + "fetch cloud config:" + m_BidCloudData.ToString());
      // The reported source is 0 when no configuration was parsed, 1 when one was parsed before
      // OnFRCGet arrived, and 2 after it.
      source = m_IsCloudConfigReady ? 2 : 1;
    }
  }
  MainGame::EventReportMgr::S().ReportEvent("Prebid_config", "source", source);
  CalcDefaultEcpm();
  CalcStandEcpm();
  CalcCurrentEcpm(0);
}

void InHouseBiddingMgr::RequestBannerByTime() {
  // Only the timer depends on this test; Init registers the event handlers in either case.
  if (AdsHost::Current().HasNoAds()) return;
  m_BannerTimerId = TesselFramework::Timer::S()->Post2Scale(
      {this, &InHouseBiddingMgr::OnBannerRequestTimerTick}, kRebidSeconds, -1);
}

void InHouseBiddingMgr::OnBannerRequestTimerTick(int) {
  // The state is cleared first so that each tick starts a new round instead of continuing the last
  // one.
  m_BannerBiddingRequest.ResetState();
  m_BannerBiddingRequest.RequestBidding();
}

void InHouseBiddingMgr::CancelBannerTimer() {
  // A negative id means that no timer is pending, so repeated calls do nothing.
  if (m_BannerTimerId < 0) return;
  // The timer service is checked for null because this also runs from the destructor, when the
  // service may already be gone.
  if (TesselFramework::Timer* timers = TesselFramework::Timer::S()) timers->Cancel(m_BannerTimerId);
  m_BannerTimerId = -1;
}

void InHouseBiddingMgr::RegisterEvent() {
  TesselFramework::EnumEventSystem& events = TesselFramework::EnumEventSystem::S();
  for (SDKEvent id : {SDKEvent::OnAdRevenue, SDKEvent::OnAdToLoad, SDKEvent::OnBidAdClose})
    events.Register(id, TesselFramework::OnEvent(this, &InHouseBiddingMgr::HandleSDKEvent));
  events.Register(MainGame::EventID::OnFRCGet,
                  TesselFramework::OnEvent(this, &InHouseBiddingMgr::HandleEvent));
  m_Registered = true;
}

void InHouseBiddingMgr::HandleEvent(int32_t id, TesselFramework::EventArgs&) {
  if (id != static_cast<int32_t>(MainGame::EventID::OnFRCGet)) return;
  // Must be set before the fetch, which reads it to report source 2 instead of 1.
  m_IsCloudConfigReady = true;
  FetchCloudConfig();
}

// Serves three events with two payload types: a paid ad carries SdkAdRevenue, the others
// SdkAdEvent. An event without the expected payload is ignored.
void InHouseBiddingMgr::HandleSDKEvent(int32_t id, TesselFramework::EventArgs& args) {
  try {
    if (id == static_cast<int32_t>(SDKEvent::OnAdRevenue)) {
      const auto* paid = TesselFramework::PayloadOf<MainGame::SdkAdRevenue>(args);
      // Revenue from bid ads is left out, so they do not trigger a recalculation.
      if (!paid || paid->isBid) return;
      // The code is the ad type plus one, keeping 0 free for a full recalculation: type 0 gives
      // code 1 and is computed, type 1 gives 2 and CalcCurrentEcpm returns at once. The flag holds
      // back only this refresh; a configuration fetch or ReCalcEcpm still updates the figure.
      if (!dontRefreshCurrentEcpm) CalcCurrentEcpm(paid->type + 1);
      if (paid->type == static_cast<int32_t>(AdType::Banner))
        m_BannerBiddingRequest.CheckCurrentEcpm();
      return;
    }
    const auto* ad = TesselFramework::PayloadOf<MainGame::SdkAdEvent>(args);
    if (!ad || ad->type != static_cast<int32_t>(AdType::Banner)) return;
    // A closed bid ad is used up, so its state is cleared before the next request. A load event
    // asks for bids without clearing anything.
    if (id == static_cast<int32_t>(SDKEvent::OnBidAdClose)) m_BannerBiddingRequest.ResetState();
    if (id == static_cast<int32_t>(SDKEvent::OnBidAdClose) ||
        id == static_cast<int32_t>(SDKEvent::OnAdToLoad))
      m_BannerBiddingRequest.RequestBidding();
  } catch (const std::exception& e) {
    // An ad event must never break the event system's dispatch; the crash log keeps the cause.
    Log::e(std::string(TAG) + e.what());
    MainGame::FirebaseMgr::S().FirebaseLog(e.what());
  }
}

// Returns false with nothing changed when no bid is ready. Otherwise the regular banner is hidden
// first, so the two are not shown together.
bool InHouseBiddingMgr::ShowBidBanner() {
  if (!m_BannerBiddingRequest.readyShow()) return false;
  AdsMgr::S().HideBanner();
  FBAdMgr::S()->ShowBanner();
  return true;
}

std::string InHouseBiddingMgr::AuctionUrl() {
  const std::optional<std::string> host = platform::Settings::Get(kHostSetting);
  // A host that is unset or only blanks gives an empty URL.
  if (!host || base::Trim(*host).empty()) return "";
  const std::string name = base::Trim(*host);
  // A loopback host (a local auction for testing) speaks plain HTTP.
  const bool local = name.rfind("127.", 0) == 0 || name.rfind("localhost", 0) == 0;
  return std::string(local ? "http://" : "https://") + name + kAuctionPath;
}

std::optional<std::string> InHouseBiddingMgr::GetRequestStr(AdType type) {
  const std::string* text = type == AdType::Banner         ? &bannerRequestStr
                            : type == AdType::Interstitial ? &interRequestStr
                            : type == AdType::Reward       ? &rewardRequestStr
                                                           : nullptr;
  // Only banner, interstitial and rewarded ads have a template; other types have no request.
  if (!text) return std::nullopt;
  // The identifier is cached once it is non-empty; while it is still empty, each request asks the
  // host again.
  if (m_Ifa.empty()) m_Ifa = AdsHost::Current().AdvertisingId();
  // Works on a copy, so the shared template keeps its placeholders for the next request. No
  // placeholder is the beginning of another, so none of these replacements can cut into a longer
  // one.
  std::string body = *text;
  body = base::Replace(body, "#uuid", base::Guid::NewGuid().ToString());
  body = base::Replace(body, "#test", std::to_string(test));
  body = base::Replace(body, "#app_ver", platform::Device::versionName());
  body = base::Replace(body, "#app_bundle", AdsHost::Current().AppBundle());
  body = base::Replace(body, "#ifa", m_Ifa);
  body = base::Replace(body, "#ad_unit", FBAdMgr::PlacementId(type));
  body = base::Replace(body, "#fb_token", FBAdMgr::S()->GetFbToken());
  return body;
}

float InHouseBiddingMgr::GetStandEcpm(AdType type) {
  // Native ads get a fixed figure and never index the three-slot array; every other type must have
  // an index from 0 to 2.
  return type == AdType::NativeAd ? 9999 : m_StandEcpm[static_cast<size_t>(Index(type))];
}

float InHouseBiddingMgr::GetCurrentEcpm(AdType type) {
  return type == AdType::NativeAd ? 9999 : m_CurrentEcpm[static_cast<size_t>(Index(type))];
}

const CountryEcpm& InHouseBiddingMgr::CurrentCountryEcpm() {
  return m_BidCloudData.GetCountryEcpm(AdsHost::Current().CountryCode());
}

// Repeats the derivation from the rows already held, without reading the remote configuration
// again. The order matters: the second and third steps may copy what the first one wrote.
void InHouseBiddingMgr::ReCalcEcpm() {
  CalcDefaultEcpm();
  CalcStandEcpm();
  CalcCurrentEcpm(0);
}

void InHouseBiddingMgr::CalcDefaultEcpm() {
  const CountryEcpm& row = CurrentCountryEcpm();
  // The rates are in thousandths: a default of 2 with a rate of 1500 gives 2 * 1500 / 1000 = 3.
  // Both lines start from the same base value but use different rates.
  m_StandDefaultEcpm[0] = row.defaultBannerEcpm * row.defaultBannerEcpmRate / 1000;
  m_PresentDefaultEcpm[0] = row.defaultBannerEcpm * row.defaultBannerEcpmRate1 / 1000;
  Log::i(std::string(TAG) + "stand default ecmp " + ArrayText(m_StandDefaultEcpm) +
         "\r\n present default ecpm" + ArrayText(m_PresentDefaultEcpm));
}

void InHouseBiddingMgr::CalcStandEcpm() {
  const CountryEcpm& row = CurrentCountryEcpm();
  const double average = Get3DayAverageRevenue(AdType::Banner);
  // An average of 0 also stands for too few ads in the window, so this test covers both a missing
  // history and a history without revenue.
  if (average > 0) {
    m_StandEcpm[0] = row.standBannerEcmpRate * static_cast<float>(average);
    isDefaultStandEcpm[0] = false;
    Log::i(std::string(TAG) + "calc stand banner ecpm:" + base::Format("{0}", m_StandEcpm[0]));
  } else {
    m_StandEcpm[0] = m_StandDefaultEcpm[0];
    isDefaultStandEcpm[0] = true;
  }
  Log::i(std::string(TAG) + "stand ecmp " + ArrayText(m_StandEcpm));
}

void InHouseBiddingMgr::CalcCurrentEcpm(int32_t code) {
  // 0 is the full recalculation and 1 a paid banner; both compute the banner, and other codes
  // leave the figures untouched.
  if (code != 0 && code != 1) return;
  const CountryEcpm& row = CurrentCountryEcpm();
  const double today = GetTodayDayAverageRevenue(AdType::Banner);
  const double history = Get3DayAverageRevenue(AdType::Banner);
  Log::i(std::string(TAG) +
         base::Format("banner todayRevenue={0},historyRevenue={1}", today, history));
  // Prefers today's average, then the three-day one, then the configured default, and records the
  // choice as 2, 1 or 0. With no average today and a history of 4, a rate1 of 0.5 gives 2 and the
  // mark 1.
  if (today > 0) {
    m_CurrentEcpm[0] = row.presentBannerEcpmRate * static_cast<float>(today);
    isDefaultCurrentEcmp[0] = 2;
    Log::i(std::string(TAG) + "calc current banner ecpm:" + base::Format("{0}", m_CurrentEcpm[0]));
  } else if (history > 0) {
    m_CurrentEcpm[0] = row.presentBannerEcpmRate1 * static_cast<float>(history);
    isDefaultCurrentEcmp[0] = 1;
    Log::i(std::string(TAG) +
           "calc yesterday current banner ecpm:" + base::Format("{0}", m_CurrentEcpm[0]));
  } else {
    m_CurrentEcpm[0] = m_PresentDefaultEcpm[0];
    isDefaultCurrentEcmp[0] = 0;
  }
  Log::i(std::string(TAG) + "current ecmp " + ArrayText(m_CurrentEcpm));
}

double InHouseBiddingMgr::Get3DayAverageRevenue(AdType type) const {
  if (type == AdType::NativeAd) return 0;
  const base::DateTime today = base::DateTime::Today();
  int32_t count = 0;
  // The window starts three days back at midnight and has today's midnight as its end. The host
  // returns the sum and writes the number of ads to count.
  const double sum = AdsHost::Current().RevenueHistory(type, today.AddDays(-3), today, count);
  // Below the required number of ads the average is reported as 0, which callers read as no usable
  // history.
  return count < m_Check3DayAdCount ? 0 : sum / count;
}

double InHouseBiddingMgr::GetTodayDayAverageRevenue(AdType type) const {
  if (type == AdType::NativeAd) return 0;
  const base::DateTime today = base::DateTime::Today();
  int32_t count = 0;
  const double sum = AdsHost::Current().RevenueHistory(type, today, today.AddDays(1), count);
  // Uses its own minimum count, separate from the three-day one.
  return count < m_CheckTodayAdCount ? 0 : sum / count;
}

double InHouseBiddingMgr::GetBidEcpm(AdType type) const {
  // Only the banner has a bidding request here, so other types report 0.
  return type == AdType::Banner ? m_BannerBiddingRequest.ecpm : 0;
}

float InHouseBiddingMgr::GetUserBidRate(AdType type) {
  float rate = 1;
  if (type == AdType::Interstitial) rate = CurrentCountryEcpm().userInterRate;
  if (type == AdType::Reward) rate = CurrentCountryEcpm().userRewardRate;
  // A rate of zero or less becomes 1, so a missing or bad row leaves a multiplied price unchanged.
  if (rate <= 0) rate = 1;
  Log::i(std::string(TAG) + "user bid rate:" + base::Format("{0}", rate) +
         " adType:" + AdTypeName(type));
  return rate;
}

// Finds the layer whose value range holds the first bid ad value, among the rows for the player's
// country and this ad type. Countries without their own configuration use the ID rows.
std::optional<UserBidLayer> InHouseBiddingMgr::GetCurUserBidConfig(AdType type) {
  std::string country = base::ToUpperInvariant(AdsHost::Current().CountryCode());
  // The code was upper-cased above, so "us" is accepted as "US".
  if (country != "US" && country != "MX" && country != "BR" && country != "ID") {
    country = "ID";
    Log::i(std::string(TAG) + "force user bid ID config");
  }
  for (const UserBidLayer& row : AdsHost::Current().UserBidLayers()) {
    if (row.country != country || row.adType != static_cast<int32_t>(type)) continue;
    const double first = AdsHost::Current().FirstBidAdValue(type);
    // Tested on the first matching row and ends the search at once: with no first value, or for a
    // type without layers, no later row could fit.
    if ((type != AdType::Reward && type != AdType::Interstitial) || first == 0) {
      Log::e(std::string(TAG) + "not set layer");
      return std::nullopt;
    }
    // The range includes its minimum but not its maximum, so adjoining rows do not overlap. With
    // rows 0 to 0.5 and 0.5 to 2, a value of 0.5 takes the second.
    if (row.minValue <= first && first < row.maxValue) {
      Log::i(std::string(TAG) + "set user bid config:" + AdTypeName(type) + " min" +
             base::Format("{0}", row.minValue) + " max:" + base::Format("{0}", row.maxValue) +
             " layer:" + row.useLevel);
      return row;
    }
  }
  Log::e(std::string(TAG) + "no user bid config:" + AdTypeName(type));
  return std::nullopt;
}

// A piece that is not a number becomes 0 instead of being dropped, so later values keep their
// positions: "0.5|x|2" gives 0.5, 0, 2.
std::vector<double> InHouseBiddingMgr::ParseUserBidValue(const std::string& text) {
  std::vector<double> values;
  for (const std::string& piece : base::Split(text, '|'))
    values.push_back(base::ParseDouble(piece).value_or(0));
  return values;
}

bool InHouseBiddingMgr::BidCountReady(AdType type) {
  const int32_t count = AdsHost::Current().BidCount(type);
  // Both ends count: 2, 3 and 4 are ready, 1 and 5 are not.
  const bool ready = count >= 2 && count <= 4;
  Log::i(std::string(TAG) + base::Format("bidcount:{0} ready:{1}", count, ready));
  return ready;
}

}  // namespace SdkAdapter
