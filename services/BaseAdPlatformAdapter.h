#pragma once
// The older ad path's view of one ad platform: it starts the platform's network, makes one format
// wrapper per configured unit, preloads them, answers readiness per format and shows the first
// ready wrapper of a format. BaseAdPlatformAdapter holds the lists and the choice; AdmobAdapter is
// the one concrete adapter (the ad mediation network). AdsMgr makes at most one, from the first
// enabled "Admob" entry of "GameConfig/ad_configs", and asks it only after the serial layer has
// declined. The adapter owns its wrappers for the whole run. Main thread.
#include <cstdint>
#include <functional>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "services/AdType.h"
#include "services/BaseAd.h"

namespace SdkAdapter {

enum class AdPlatform : int32_t { Admob = 0, TradPlus = 1, Max = 2 };
const char* EnumMemberName(AdPlatform platform);

class AdmobFullScreenAd;

class BaseAdPlatformAdapter {
 public:
  using InterCallback = std::function<void(const std::string& info)>;
  using RewardCallback = std::function<void(const std::string& info, bool earned)>;
  using CloseListener = std::function<void(BaseAd* ad, bool earned)>;

  virtual ~BaseAdPlatformAdapter() = default;

  virtual void Init(AdPlatform plat, const std::string& appId) = 0;
  virtual void InitAd(AdType adType, const std::string& unit, const std::string& adScene) = 0;
  virtual void AllAdPreLoad();
  virtual bool CheckAdReady(AdType adType, BaseAd*& ad);
  virtual void OnCurrentAdChange(BaseAd*) {}
  virtual void SetCurrentAdShow(BaseAd* ad, CloseListener listener);
  virtual bool ShowBanner(InterCallback callback);
  virtual bool ShowInterstitialAd(const std::string& sceneName, InterCallback callback);
  virtual bool ShowRewardAd(const std::string& sceneName, RewardCallback callback);
  virtual void TryLoadWhenShowInterFailed();
  virtual void TryLoadWhenShowRewardFailed();

  void InitAdScene(const std::string& adScene, BaseAd* ad);
  bool IsAdReady(AdType type);
  bool IsAdSceneReady(const std::string& sceneName);
  void DoInterAdShow(BaseAd* ad, InterCallback callback);
  void DoRewardAdShow(BaseAd* ad, CloseListener listener);
  const std::vector<BaseAd*>* GetAdByAdScene(const std::string& adScene) const;

  AdPlatform platform = AdPlatform::Admob;
  std::string m_AppId;
  // Banner wrappers by unit id, in insertion order.
  std::vector<std::pair<std::string, std::unique_ptr<BaseAd>>> bannerAds;
  std::vector<std::unique_ptr<BaseAd>> interstitialAds;
  std::vector<std::unique_ptr<BaseAd>> rewardAds;
  std::map<std::string, std::vector<BaseAd*>> sceneAds;
  BaseAd* currentBanner = nullptr;
  BaseAd* currentInterstitial = nullptr;
  BaseAd* currentReward = nullptr;
  bool inited = false;

 private:
  // The first ready wrapper of the format, in list order, or none.
  BaseAd* FirstReadyOf(AdType type);
};

class AdmobAdapter : public BaseAdPlatformAdapter {
 public:
  void Init(AdPlatform plat, const std::string& appId) override;
  void InitAd(AdType adType, const std::string& unit, const std::string& adScene) override;
  void OnCurrentAdChange(BaseAd* previous) override;
  bool ShowInterstitialAd(const std::string& sceneName, InterCallback callback) override;
  bool ShowRewardAd(const std::string& sceneName, RewardCallback callback) override;

 private:
  void AddFullScreen(std::unique_ptr<AdmobFullScreenAd> ad,
                     std::vector<std::unique_ptr<BaseAd>>& list, const std::string& unit,
                     const std::string& adScene);
};

}  // namespace SdkAdapter
