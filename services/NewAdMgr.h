#pragma once
// NewAdMgr: the serial ad layer, a waterfall of ad units per format: four banner units, three
// interstitial units and three rewarded units, each list kept loaded by one AdSerialLoadHandler.
// AdsMgr asks it first on every readiness question and show call; banners come from it alone.
//
// Start-up (PreLoadAd, at the end of AdsMgr's start-up, time T): the lists are built at once;
// the interstitial waterfall starts at T, the rewarded one at T + 10 s (game time), banners at
// T + 20 s, 40 s, ... (real time); the interstitial checks run every 300 s of game time from
// T + 310 s, the rewarded checks from T + 460 s. No timer is ever cancelled.
//
// Units: layers 1001, 1002, ... in list order (the last banner 0), load ids 1, 2, .... Their ids
// are configuration, the built-in "GameConfig/serial_ad_units" ({"banner": [4 ids],
// "interstitial": [3], "reward": [3]}); the shipped ids are the desktop network's test units.
//
// rewFormat is 1 while an interstitial is shown in place of a rewarded ad (the rewarded-show test
// group), back to 0 when an interstitial closes. Log lines start "[ads_korvel]:". Main thread.
#include <array>
#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "framework/app/TSingleton.h"
#include "services/AdSerialLoadHandler.h"
#include "services/AdType.h"
#include "services/AdmobBanner.h"
#include "services/AdmobFullScreenAd.h"
#include "services/KorvelCloudData.h"

namespace SdkAdapter {

class NewAdMgr : public TesselFramework::TSingleton<NewAdMgr> {
 public:
  using RewardCallback = std::function<void(const std::string& info, bool earned)>;
  static constexpr const char* KORVEL_TAG = "[ads_korvel]:";
  static constexpr const char* kUnitsConfig = "GameConfig/serial_ad_units";
  static constexpr float kRewardStartSeconds = 10;
  static constexpr float kRewardCheckOffsetSeconds = 150;

  NewAdMgr();
  ~NewAdMgr() override;

  void PreLoadAd();
  bool inited() const { return m_Inited; }
  bool IsAdReady(AdType type);
  bool IsRewardReady();
  void ShowBanner();
  bool ShowSerialBanner();
  void HideBanner();
  bool ShowInter(std::function<void()> callback, const std::string& sceneName);
  bool ShowReward(RewardCallback callback);
  bool ShowRewardNew(RewardCallback callback);
  AdSerialLoadHandler<AdmobBanner>* GetBannerSerialHandler() {
    return m_BannerAdSerialLoadHandler.get();
  }

  // The unit lists (the wrappers are owned here).
  const std::vector<std::unique_ptr<AdmobBanner>>& bannerUnits() const { return m_Banners; }
  const std::vector<std::unique_ptr<AdmobInterstitial>>& interUnits() const { return m_Inters; }
  const std::vector<std::unique_ptr<AdmobReward>>& rewardUnits() const { return m_Rewards; }
  AdmobBanner* showingBannerUnit() const { return showingBanner; }

  bool m_Inited = false;
  KorvelCloudData korvelCloudData;
  AdmobBanner* showingBanner = nullptr;
  std::unique_ptr<AdSerialLoadHandler<AdmobBanner>> m_BannerAdSerialLoadHandler;
  std::unique_ptr<AdSerialLoadHandler<AdmobInterstitial>> m_InterAdSerialLoadHandler;
  std::unique_ptr<AdSerialLoadHandler<AdmobReward>> m_RewardAdSerialLoadHandler;
  std::vector<std::string> m_SerialBannerAdUnits;
  std::vector<std::string> m_SerialInterAdUnits;
  std::vector<std::string> m_SerialRewardAdUnits;
  int32_t m_IntTimerId = -1;
  int32_t m_RewTimerId = -1;
  int32_t m_BannerTimerId = -1;
  int32_t rewFormat = 0;

 private:
  void ReadUnits();
  void BuildBannerList();
  void BuildInterList();
  void BuildRewardList();
  void BannerRefresh();
  void InterLoad(int32_t sceneCode);
  void RewardLoad(int32_t sceneCode);
  void OnBannerTick(int);
  void OnInterCheckTick(int);
  void OnRewardCheckTick(int);
  void OnRewardStart(int);
  void OnRewardCheckStart(int);

  std::vector<std::unique_ptr<AdmobBanner>> m_Banners;
  std::vector<std::unique_ptr<AdmobInterstitial>> m_Inters;
  std::vector<std::unique_ptr<AdmobReward>> m_Rewards;
  std::vector<int32_t> m_Timers;  // every timer posted, cancelled when the layer goes (tests)
  std::shared_ptr<int> m_Alive = std::make_shared<int>(0);
};

}  // namespace SdkAdapter
