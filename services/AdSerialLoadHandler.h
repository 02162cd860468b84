#pragma once
// AdSerialLoadHandler<T>: keeps one ordered list of ad units of one format loaded by trying them
// one after another (a waterfall). A pass asks unit 0 to load and waits for its answer or its
// time-out (KorvelCloudData::GetTimeOut for the player's country and the format, 30 s of game time
// by default); a failure or a time-out moves on to the next unit, the first unit that is ready or
// loads ends the pass. A pass starts only with StartLoad or the close of any unit of the list, and
// always from unit 0; a start while a pass runs changes nothing. A late answer of a unit that is
// not the one being tried is ignored; any answer while idle ends a pass that is not running
// (Finish), which for banners re-shows the wanted banner.
//
//   handler.Init(AdType::Interstitial, units);  handler.StartLoad();
//   if (AdmobInterstitial* ready = handler.ReadyAd()) ...
//
// Every log line is "[ads_korvel]:" + text. Main thread only: the units hand the network's notices
// over before they run their listeners (BaseAd.h). T derives from BaseAd.
#include <cstdint>
#include <functional>
#include <string>
#include <vector>

#include "base/Format.h"
#include "framework/eventing/Timer.h"
#include "framework/logging/Log.h"
#include "services/AdType.h"
#include "services/AdsHost.h"
#include "services/BaseAd.h"
#include "services/EventReportMgr.h"
#include "services/KorvelCloudData.h"

namespace SdkAdapter {

template <class T>
class AdSerialLoadHandler {
 public:
  // The settings whose time-outs the passes use (the serial manager's).
  explicit AdSerialLoadHandler(const KorvelCloudData* settings) : m_Settings(settings) {}
  ~AdSerialLoadHandler() { CancelTimer(); }
  AdSerialLoadHandler(const AdSerialLoadHandler&) = delete;
  AdSerialLoadHandler& operator=(const AdSerialLoadHandler&) = delete;

  void Init(AdType type, std::vector<T*> list) {
    adsQueue = std::move(list);
    adType = type;
    for (T* unit : adsQueue) {
      Listen(unit);
      Log(base::Format("init {0} serial ad:{1}", AdTypeName(adType), unit->m_AdUnit));
    }
  }

  void StartLoad() {
    if (m_Loading) return;
    m_Loading = true;
    m_LoadIndex = 0;
    DoLoad();
  }

  // The first ready unit in list order, or none.
  T* ReadyAd() {
    for (T* unit : adsQueue) {
      if (!unit->AdReady()) continue;
      Log(base::Format("{0} {1} ad ready {2}", AdTypeName(adType), unit->layer, unit->m_AdUnit),
          TesselFramework::Log::Normal);
      return unit;
    }
    return nullptr;
  }

  bool ShowAd() {
    T* unit = ReadyAd();
    if (!unit) return false;
    Log(base::Format("{0} {1} ad show {2}", AdTypeName(adType), unit->layer, unit->m_AdUnit));
    unit->ShowAd();
    return true;
  }

  // Replaces the list: units in both keep their listeners, the others lose them and are
  // destroyed, new ones get them.
  void ChangeAd(const std::vector<T*>& newList) {
    m_TempSameAds.clear();
    for (T* unit : adsQueue) {
      if (Contains(newList, unit)) {
        m_TempSameAds.push_back(unit);
      } else {
        Unlisten(unit);
        unit->DestroyAd();
      }
    }
    adsQueue = newList;
    for (T* unit : adsQueue) {
      if (Contains(m_TempSameAds, unit)) continue;
      Listen(unit);
      Log("change ad:" + unit->m_AdUnit, TesselFramework::Log::Normal);
    }
  }

  void OnRetryTimerTick(int) {
    if (m_TimerId >= 0) TesselFramework::Timer::S()->Cancel(m_TimerId);
    m_RetryTimerId = -1;
    for (T* unit : adsQueue)
      unit->retryCount = m_RetryCount;
    StartLoad();
    Log(base::Format("retry {0} ad {1} times", AdTypeName(adType), m_RetryCount),
        TesselFramework::Log::Normal);
  }

  bool loading() const { return m_Loading; }
  int32_t loadIndex() const { return m_LoadIndex; }

  AdType adType = AdType::Banner;
  std::vector<T*> adsQueue;

 private:
  static bool Contains(const std::vector<T*>& list, T* unit) {
    for (T* item : list)
      if (item == unit) return true;
    return false;
  }

  static void Log(const std::string& text,
                  TesselFramework::Log::LogFlag flag = TesselFramework::Log::AD) {
    TesselFramework::Log::i("[ads_korvel]:" + text, flag);
  }

  void Listen(T* unit) {
    unit->RegisterAdToLoad({this, &AdSerialLoadHandler::OnAdStartLoad});
    unit->RegisterAdLoadSuccess({this, &AdSerialLoadHandler::OnAdLoadSuc});
    unit->RegisterAdLoadFailed({this, &AdSerialLoadHandler::OnAdLoadFailed});
    unit->RegisterAdShow({this, &AdSerialLoadHandler::OnAdShow});
    unit->RegisterAdLifeClose({this, &AdSerialLoadHandler::OnAdClose});
  }
  void Unlisten(T* unit) {
    unit->UnRegisterAdToLoad({this, &AdSerialLoadHandler::OnAdStartLoad});
    unit->UnRegisterAdLoadSuccess({this, &AdSerialLoadHandler::OnAdLoadSuc});
    unit->UnRegisterAdLoadFailed({this, &AdSerialLoadHandler::OnAdLoadFailed});
    unit->UnRegisterAdShow({this, &AdSerialLoadHandler::OnAdShow});
    unit->UnRegisterAdLifeClose({this, &AdSerialLoadHandler::OnAdClose});
  }

  void CancelTimer() {
    if (m_TimerId < 0) return;
    // None while the app quits: its timers go with it.
    if (TesselFramework::Timer* timers = TesselFramework::Timer::S()) timers->Cancel(m_TimerId);
    m_TimerId = -1;
  }

  void DoLoad() {
    Log("start serial load " + std::string(AdTypeName(adType)) +
        " ad index:" + std::to_string(m_LoadIndex));
    if (m_LoadIndex >= 0 && m_LoadIndex < static_cast<int32_t>(adsQueue.size())) {
      T* unit = adsQueue[static_cast<size_t>(m_LoadIndex)];
      Log("start serial load " + std::string(AdTypeName(adType)) +
          " ad layer:" + std::to_string(unit->layer));
      if (unit->AdReady()) {
        Finish();
      } else {
        Log(base::Format("do load {0} ad index:", AdTypeName(adType)) +
            std::to_string(m_LoadIndex));
        m_LoadLayer = unit->layer;
        unit->LoadAd();
        CancelTimer();
        const int32_t seconds =
            m_Settings ? m_Settings->GetTimeOut(AdsHost::Current().CountryCode(), adType)
                       : KorvelCloudData::kDefaultTimeOut;
        m_TimerId = TesselFramework::Timer::S()->Post2Scale(
            {this, &AdSerialLoadHandler::OnTimerTick}, static_cast<float>(seconds));
      }
    }
    if (m_LoadIndex >= static_cast<int32_t>(adsQueue.size())) Finish();
  }

  void OnTimerTick(int) {
    m_TimerId = -1;
    TryNextLoad();
  }

  void TryNextLoad() {
    if (!m_Loading) return;
    m_LoadIndex += 1;
    Log(base::Format("try next load {0} ad index:", AdTypeName(adType)) +
            std::to_string(m_LoadIndex),
        TesselFramework::Log::Normal);
    if (m_LoadIndex < static_cast<int32_t>(adsQueue.size()))
      DoLoad();
    else
      Finish();
  }

  void Finish() {
    Log(base::Format("serial {0} ad finish", AdTypeName(adType)));
    m_Loading = false;
    m_LoadIndex = -1;
    CancelTimer();
    if (adType == AdType::Banner && AdsHost::Current().BannerWanted())
      AdsHost::Current().ShowBanner();
  }

  void OnAdLoadFinish(BaseAd* unit, bool success) {
    Log(base::Format("serial {0} ad load finish level:", AdTypeName(adType)) +
        std::to_string(unit->layer) + " suc:" + BoolText(success) +
        " current level:" + std::to_string(m_LoadIndex));
    if (!m_Loading) {
      Finish();
      return;
    }
    if (unit->layer != m_LoadLayer) return;
    CancelTimer();
    if (success)
      Finish();
    else
      TryNextLoad();
  }

  // "korvel_<ban|int|rew>_ad_<step>", none for another format.
  std::string EventName(const char* step) const {
    const char* format = adType == AdType::Banner         ? "ban"
                         : adType == AdType::Interstitial ? "int"
                         : adType == AdType::Reward       ? "rew"
                                                          : nullptr;
    if (!format) return "";
    return std::string("korvel_") + format + "_ad_" + step;
  }
  void SendEvent(const char* step, BaseAd* unit) const {
    const std::string name = EventName(step);
    if (name.empty()) return;
    MainGame::EventReportMgr::S().ReportEvent(name, "id", unit->m_AdUnit,
                                              MainGame::EventPlatform::Firebase, false);
  }

  void OnAdStartLoad(BaseAd* unit) { SendEvent("request", unit); }
  void OnAdLoadSuc(BaseAd* unit) {
    SendEvent("loaded", unit);
    OnAdLoadFinish(unit, true);
  }
  void OnAdLoadFailed(BaseAd* unit, const std::string&, int32_t) { OnAdLoadFinish(unit, false); }
  void OnAdShow(BaseAd* unit) { SendEvent("show", unit); }
  void OnAdClose(BaseAd*, bool) {
    for (T* unit : adsQueue)
      unit->scene = 3;
    if (!m_Loading) StartLoad();
  }

  const KorvelCloudData* m_Settings;
  bool m_Loading = false;
  int32_t m_LoadIndex = -1;
  int32_t m_LoadLayer = 0;
  int32_t m_TimerId = -1;
  std::vector<T*> m_TempSameAds;
  int32_t m_RetryCount = 0;
  int32_t m_RetryInterval = 5;  // kept with the retry fields; nothing reads it
  int32_t m_RetryTimerId = -1;
};

}  // namespace SdkAdapter
