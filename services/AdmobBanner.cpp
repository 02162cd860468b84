/*
 * Drives one banner ad unit, from request to revenue report. LoadAd asks the network through
 * m_BannerView; the answer comes back through the handlers set in InitBanner, which report events
 * and then call the registered listeners, such as those of the serial loader. ShowAd and HideAd
 * only switch the view's visibility, while impressions and payments arrive as separate notices.
 * m_Loading and m_RequestTime link a request to its answer, and DestroyAd drops the view until the
 * next LoadAd builds another.
 */
#include "services/AdmobBanner.h"

#include <map>
#include <vector>

#include "base/Format.h"
#include "base/Guid.h"
#include "framework/eventing/EventPayload.h"
#include "framework/logging/Log.h"
#include "services/AdsHost.h"
#include "services/AdsMgr.h"
#include "services/EventReportMgr.h"
#include "services/SDKEvent.h"

namespace SdkAdapter {
namespace {

using MainGame::EventParameter;
using Log = TesselFramework::Log;

AdsMgr& Ads() {
  return AdsMgr::S();
}

}  // namespace

// The unit id has to be stored first, as InitBanner hands it to the new view.
void AdmobBanner::Init(const std::string& adUnit) {
  m_AdUnit = adUnit;
  InitBanner();
}

// Also called by LoadAd when the view is gone. The handlers are set before any load can start, and
// the view begins hidden, so a loaded banner appears only once ShowAd is called.
void AdmobBanner::InitBanner() {
  Ads().Log("banner_size:" + std::to_string(kBannerHeightPx));
  m_BannerView = std::make_shared<platform::AdNetworkSdk::BannerView>(m_AdUnit, kBannerHeightPx);
  // OnMain passes the notice to the main thread, where the listeners must run. The view may be
  // gone by the time a notice is handled, which is why handlers that use it check it first.
  m_BannerView->OnBannerAdLoaded = OnMain([this] { OnBannerLoad(); });
  m_BannerView->OnBannerAdLoadFailed =
      OnMain([this](const platform::AdNetworkSdk::AdError& error) { OnAdFailedToLoad(error); });
  m_BannerView->OnAdImpressionRecorded = OnMain([this] { OnBannerShow(); });
  m_BannerView->OnAdPaid =
      OnMain([this](const platform::AdNetworkSdk::AdValue& value) { OnPaidEvent(value); });
  m_BannerView->Hide();
  Ads().Log(base::Format("init ad config:adType={0},adUnit={1}", kClassName, m_AdUnit));
}

// The scene is set before the load because LoadAd sends it with its request event; the serial
// loader sets 3 after an ad closes.
void AdmobBanner::PreloadAd() {
  scene = 1;
  LoadAd();
}

void AdmobBanner::LoadAd() {
  // Stays false until OnBannerLoad, so a failed load leaves the unit not ready.
  m_Ready = false;
  std::map<std::string, std::string> extras;
  if (collapsibleAd) {
    extras["collapsible"] = "bottom";
    extras["collapsible_request_id"] = base::Guid::NewGuid().ToString();
  }
  if (!m_BannerView) InitBanner();
  // Flag and time are set before the network is asked, so that the answer finds both in place.
  m_Loading = true;
  m_RequestTime = base::DateTime::Now();
  MainGame::EventReportMgr::S().ReportEvent(
      "ad_request", std::vector<EventParameter>{{"format", std::string("Banner")},
                                                {"id", m_AdUnit},
                                                {"layer", layer},
                                                {"collapse", collapsibleAd ? 1 : 0},
                                                {"value_cal", static_cast<double>(averageValue)},
                                                {"scene", scene}});
  m_BannerView->LoadAd(extras);
  m_OnAdToLoad(this);
  TesselFramework::SendPayload(SDKEvent::OnAdToLoad,
                               MainGame::SdkAdEvent{static_cast<int32_t>(AdType::Banner)});
  Ads().Log(base::Format(collapsibleAd
                             ? "load collapse ad config:adType={0},adUnit={1} bannerview:{2}"
                             : "load ad config:adType={0},adUnit={1} bannerview:{2}",
                         kClassName, m_AdUnit, BoolText(m_BannerView != nullptr)));
}

void AdmobBanner::OnBannerLoad() {
  if (!m_BannerView) return;
  m_Ready = true;
  // What the network actually served, as opposed to collapsibleAd, which is what was asked for:
  // "ad_request" reports the wish, "ad_loaded" the result.
  isCollapse = m_BannerView->IsCollapsible();
  const std::string adapter = m_BannerView->MediationAdapterClassName();
  Ads().Log(collapsibleAd ? "admob collapse banner ad " + adapter + " load success:" + m_AdUnit +
                                " is collapse:" + BoolText(isCollapse)
                          : "admob banner ad " + adapter + " load success:" + m_AdUnit);
  // Reports only the first load notice after a LoadAd. A banner can refresh by itself, and such a
  // notice finds the flag down: no "ad_loaded" is sent, but the listeners below still hear of it.
  // A request at 10.0 s answered at 12.5 s gives a time_interval of 2.5.
  if (m_Loading) {
    m_Loading = false;
    const double interval = (base::DateTime::Now() - m_RequestTime).TotalSeconds();
    MainGame::EventReportMgr::S().ReportEvent(
        "ad_loaded", std::vector<EventParameter>{{"id", m_AdUnit},
                                                 {"format", std::string("Banner")},
                                                 {"layer", layer},
                                                 {"time_interval", interval},
                                                 {"collapse", isCollapse ? 1 : 0},
                                                 {"value_cal", static_cast<double>(averageValue)},
                                                 {"scene", scene},
                                                 {"retry_count", 0}});
  }
  OnAdLoadSuccess("");
}

void AdmobBanner::OnAdLoadSuccess(const std::string&) {
  m_OnAdLoadSuccess(this);
}

// The flag is cleared before the listeners run, so a load started from one of them keeps its own
// flag.
void AdmobBanner::OnAdFailedToLoad(const platform::AdNetworkSdk::AdError& error) {
  m_Loading = false;
  OnAdLoadFailed(m_AdUnit, error.message, error.code);
}

// In the serial loader this call is what moves the pass on to the next unit.
void AdmobBanner::OnAdLoadFailed(const std::string&, const std::string& msg, int32_t code) {
  Log::ErrorLog_AD("admob banner load failed:" + msg);
  m_OnAdLoadFailed(this, msg, code);
}

void AdmobBanner::OnBannerShow() {
  if (!m_BannerView) return;
  Ads().Log("admob banner ad " + m_BannerView->MediationAdapterClassName() + " show:" + m_AdUnit);
  OnAdShow("");
}

// Reached from the network's impression notice, not from ShowAd, so the host counts recorded
// impressions rather than calls to show.
void AdmobBanner::OnAdShow(const std::string&) {
  m_OnAdShow(this);
  AdsHost::Current().AddBannerAdCount();
}

// The network's value is in millionths of the currency: 2,500,000 becomes 2.5. Without a view the
// adapter reads "default", so revenue is still reported, under "admob_default". A value of zero or
// less reports nothing.
void AdmobBanner::OnPaidEvent(const platform::AdNetworkSdk::AdValue& adValue) {
  const std::string adapter =
      m_BannerView ? m_BannerView->MediationAdapterClassName() : std::string("default");
  if (adValue.Value <= 0) return;
  // Single precision, as the network's value is converted.
  const double value =
      static_cast<double>(static_cast<float>(adValue.Value) / static_cast<float>(1000000));
  MainGame::EventReportMgr::S().ReportEvent(
      "ad_show", std::vector<EventParameter>{{"id", m_AdUnit},
                                             {"format", std::string("Banner")},
                                             {"layer", layer},
                                             {"value", value},
                                             {"value_cal", static_cast<double>(averageValue)},
                                             {"scene", scene}});
  Ads().OnAdRevenue(AdType::Banner, value, adValue.CurrencyCode, "admob", "admob_" + adapter,
                    platform::AdNetworkSdk::PrecisionName(adValue.Precision), "Banner", m_AdUnit);
  Ads().Log(base::Format("{0} imp:{1},{2}", kClassName, adValue.Value, adValue.CurrencyCode));
}

// Starts no load; without a view it only writes the log line.
void AdmobBanner::ShowAd() {
  Ads().Log(base::Format("show ad :adType={0},adUnit={1}", kClassName, m_AdUnit));
  if (m_BannerView) m_BannerView->Show();
}

// The view and its ad are kept, so ShowAd can bring the banner back. The close payload goes out
// even when there is no view, but the unit's own close listeners are not called, so hiding starts
// no new loading pass through them.
void AdmobBanner::HideAd() {
  Ads().Log(base::Format("hide ad :adType={0},adUnit={1}", kClassName, m_AdUnit));
  if (m_BannerView) m_BannerView->Hide();
  TesselFramework::SendPayload(SDKEvent::OnAdClose,
                               MainGame::SdkAdEvent{static_cast<int32_t>(AdType::Banner)});
}

// A second call does nothing. Once the view is reset, late load and impression notices are dropped
// by their handlers.
void AdmobBanner::DestroyAd() {
  if (!m_BannerView) return;
  m_BannerView->Destroy();
  m_BannerView.reset();
}

}  // namespace SdkAdapter
