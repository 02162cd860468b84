#pragma once
// BaseAd: one ad unit of the ad network as an object. It loads, tells whether it is ready, shows,
// hides and destroys its ad, and tells its owners of each step through listener lists. The
// concrete wrappers are AdmobBanner, AdmobInterstitial and AdmobReward; the older platform
// adapter and the serial layer share them.
//
// Listener contract (what the serial load handler and the adapter rely on):
//  1. each load request runs the to-load list once, right after the request is issued;
//  2. a load runs the success list once, or the failure list once with the network's message
//     and code;
//  3. a recorded impression runs the show list once;
//  4. a full-screen close runs the one-time close list (then empty) and then the lifetime close
//     list, both with the earned flag (false for interstitials); a banner never closes.
// Lists are base::Delegate lists: adding twice runs twice, removing takes out the last equal
// listener, a throwing listener stops the rest of its list.
//
// Scene codes in `scene`: 0 none yet, 1 first load, 2 a show found nothing ready after the
// retries were spent, 3 reload after a close, 4 periodic reload.
//
// Threads: the network's notices arrive on its own thread; every wrapper hands them to the main
// thread (OnMain) before a listener, record or revenue step runs. So everything here, listeners
// included, runs on the main thread.
#include <cstdint>
#include <memory>
#include <string>
#include <utility>

#include "base/DateTime.h"
#include "base/Delegate.h"
#include "framework/threading/ThreadMgr.h"

namespace SdkAdapter {

class BaseAd {
 public:
  using AdAction = base::Delegate<void(BaseAd*)>;
  using AdFailedAction = base::Delegate<void(BaseAd*, const std::string& msg, int32_t code)>;
  using AdCloseAction = base::Delegate<void(BaseAd*, bool earned)>;

  virtual ~BaseAd() = default;

  // Slots, in the ad layer's order.
  virtual void Init(const std::string& adUnit) = 0;
  virtual void PreloadAd() = 0;
  virtual void LoadAd() = 0;
  virtual bool AdReady() = 0;
  virtual void ShowAd() = 0;
  virtual void HideAd() = 0;
  virtual void DestroyAd() = 0;
  virtual void TryLoadWhenShowFailed() = 0;
  virtual void OnAdLoadSuccess(const std::string& info) = 0;
  virtual void OnAdLoadFailed(const std::string& adUnit, const std::string& msg, int32_t code) = 0;
  virtual void OnAdShow(const std::string& info) = 0;
  virtual void OnAdShowFailed(const std::string& info) = 0;
  virtual void OnAdReward(const std::string& info) = 0;
  virtual void OnAdClick(const std::string& info) = 0;
  virtual void OnAdClose(const std::string& info) = 0;

  const std::string& AdUnit() const { return m_AdUnit; }
  void SetAdScene(const std::string& scene) { m_AdScene = scene; }
  bool IsSelfAd(const std::string& unit) const { return unit == m_AdUnit; }

  void RegisterAdToLoad(const AdAction& a) { m_OnAdToLoad += a; }
  void UnRegisterAdToLoad(const AdAction& a) { m_OnAdToLoad -= a; }
  void RegisterAdLoadSuccess(const AdAction& a) { m_OnAdLoadSuccess += a; }
  void UnRegisterAdLoadSuccess(const AdAction& a) { m_OnAdLoadSuccess -= a; }
  void RegisterAdLoadFailed(const AdFailedAction& a) { m_OnAdLoadFailed += a; }
  void UnRegisterAdLoadFailed(const AdFailedAction& a) { m_OnAdLoadFailed -= a; }
  void RegisterAdShow(const AdAction& a) { m_OnAdShow += a; }
  void UnRegisterAdShow(const AdAction& a) { m_OnAdShow -= a; }
  void RegisterAdClose(const AdCloseAction& a) { m_OnAdClose += a; }
  void UnRegisterAdClose(const AdCloseAction& a) { m_OnAdClose -= a; }
  void RegisterAdLifeClose(const AdCloseAction& a) { m_LifeCloseAction += a; }
  void UnRegisterAdLifeClose(const AdCloseAction& a) { m_LifeCloseAction -= a; }

  std::string m_AdUnit;
  std::string m_AdScene;
  bool m_CanReward = false;
  AdAction m_OnAdToLoad;
  AdAction m_OnAdLoadSuccess;
  AdFailedAction m_OnAdLoadFailed;
  AdAction m_OnAdShow;
  AdAction m_OnAdReward;
  AdAction m_OnAdClick;
  AdCloseAction m_OnAdClose;
  AdCloseAction m_LifeCloseAction;
  base::DateTime requestTime = base::DateTime::MinValue();
  // 1001, 1002 ... in the serial layer (0 for its last banner); 0 on the older path. A
  // full-screen wrapper of layer 0 or less reloads itself after each close.
  int32_t layer = 0;
  int32_t loadId = 0;  // 1-based place in its serial list; 0 on the older path
  bool stopAutoLoad = false;
  base::DateTime m_RequestTime = base::DateTime::MinValue();
  int32_t scene = 0;
  float averageValue = 0;
  int32_t retryCount = 0;

 protected:
  // Wraps a network notice handler: the call goes to the main thread and is dropped there when
  // this wrapper is gone by then.
  template <class F>
  auto OnMain(F handler) {
    std::weak_ptr<int> alive = m_Alive;
    return [alive, handler](auto... args) {
      TesselFramework::ThreadMgr::RunOnHalvarThread([alive, handler, args...] {
        if (alive.lock()) handler(args...);
      });
    };
  }

  // Wraps a main-thread callback (a timer's) so that it does nothing once this wrapper is gone.
  template <class F>
  auto Guarded(F handler) {
    std::weak_ptr<int> alive = m_Alive;
    return [alive, handler](auto... args) {
      if (alive.lock()) handler(args...);
    };
  }

 private:
  std::shared_ptr<int> m_Alive = std::make_shared<int>(0);
};

// "True" / "False", as the ad layer's log lines print a flag.
inline const char* BoolText(bool value) {
  return value ? "True" : "False";
}

}  // namespace SdkAdapter
