/*
 * Picks, shows and reloads the ad wrappers of one platform. InitAd fills the format lists and the
 * scene index, and everything later reads them. A show takes the first ready wrapper, makes it the
 * current one of its format, hooks the caller's callback to its close and calls ShowAd.
 * AdmobAdapter adds the network start, the creation of wrappers and the reloads: of a replaced
 * wrapper that is no longer ready, and of a whole format when nothing could be shown.
 */
#include "services/BaseAdPlatformAdapter.h"

#include <utility>

#include "base/Format.h"
#include "framework/logging/Log.h"
#include "platform/AdNetworkSdk.h"
#include "services/AdmobBanner.h"
#include "services/AdmobFullScreenAd.h"
#include "services/AdsMgr.h"
#include "services/NewAdMgr.h"

namespace SdkAdapter {
namespace {

AdsMgr& Ads() {
  return AdsMgr::S();
}

// List order is the priority: with the first wrapper not ready and the next two ready, the second
// is returned.
BaseAd* FirstReady(const std::vector<std::unique_ptr<BaseAd>>& ads) {
  for (const auto& ad : ads)
    if (ad->AdReady()) return ad.get();
  return nullptr;
}

}  // namespace

// Gives null for a value outside the enum.
const char* EnumMemberName(AdPlatform platform) {
  switch (platform) {
    case AdPlatform::Admob:
      return "Admob";
    case AdPlatform::TradPlus:
      return "TradPlus";
    case AdPlatform::Max:
      return "Max";
  }
  return nullptr;
}

// The scene index holds plain pointers; the format lists own the wrappers. An empty scene name is
// a key like any other, and a null ad is ignored.
void BaseAdPlatformAdapter::InitAdScene(const std::string& adScene, BaseAd* ad) {
  if (!ad) return;
  sceneAds[adScene].push_back(ad);
}

void BaseAdPlatformAdapter::AllAdPreLoad() {
  for (auto& [unit, ad] : bannerAds)
    ad->PreloadAd();
  for (auto& ad : interstitialAds)
    ad->PreloadAd();
  for (auto& ad : rewardAds)
    ad->PreloadAd();
}

BaseAd* BaseAdPlatformAdapter::FirstReadyOf(AdType type) {
  switch (type) {
    case AdType::Banner:
      for (auto& [unit, banner] : bannerAds)
        if (banner->AdReady()) return banner.get();
      return nullptr;
    case AdType::Interstitial:
      return FirstReady(interstitialAds);
    case AdType::Reward:
      return FirstReady(rewardAds);
    case AdType::NativeAd:
      return nullptr;
  }
  return nullptr;
}

bool BaseAdPlatformAdapter::IsAdReady(AdType type) {
  return FirstReadyOf(type) != nullptr;
}

// On false, ad is set to null, whatever it held before.
bool BaseAdPlatformAdapter::CheckAdReady(AdType type, BaseAd*& ad) {
  ad = FirstReadyOf(type);
  const bool ready = ad != nullptr;
  Ads().Log(base::Format("{0} ad ready:{1}", AdTypeName(type), BoolText(ready)));
  return ready;
}

// The ad must not be null. The listener goes on the one-time close list, which is emptied by a
// close, so each show registers its own. It is registered before ShowAd so that it is in place
// whenever the close comes.
void BaseAdPlatformAdapter::SetCurrentAdShow(BaseAd* ad, CloseListener listener) {
  ad->RegisterAdClose(
      BaseAd::AdCloseAction([listener = std::move(listener)](BaseAd* closed, bool earned) {
        if (listener) listener(closed, earned);
      }));
  ad->ShowAd();
}

bool BaseAdPlatformAdapter::ShowBanner(InterCallback callback) {
  BaseAd* ad = nullptr;
  if (!CheckAdReady(AdType::Banner, ad)) return false;
  if (!ad) {
    Ads().Log("banner ready ad is null!!!");
    return false;
  }
  // The replaced wrapper is handed over before currentBanner is overwritten, since its pointer
  // would be lost afterwards. Showing the same wrapper again skips this.
  if (currentBanner && currentBanner != ad) OnCurrentAdChange(currentBanner);
  currentBanner = ad;
  SetCurrentAdShow(ad, [callback](BaseAd*, bool) {
    if (callback) callback("");
  });
  return true;
}

bool BaseAdPlatformAdapter::ShowInterstitialAd(const std::string&, InterCallback callback) {
  BaseAd* ad = nullptr;
  if (!CheckAdReady(AdType::Interstitial, ad)) return false;
  if (!ad) {
    Ads().Log("inter ready ad is null!!!");
    return false;
  }
  DoInterAdShow(ad, std::move(callback));
  return true;
}

// The callback gets an empty info text when the ad closes; the earned flag is dropped, as it means
// nothing for an interstitial.
void BaseAdPlatformAdapter::DoInterAdShow(BaseAd* ad, InterCallback callback) {
  if (currentInterstitial && currentInterstitial != ad) OnCurrentAdChange(currentInterstitial);
  currentInterstitial = ad;
  SetCurrentAdShow(ad, [callback = std::move(callback)](BaseAd*, bool) {
    if (callback) callback("");
  });
}

// An empty scene name chooses among all reward wrappers, any other name only among those filed
// under that scene. True means that a wrapper was ready and was told to show; the callback follows
// at the close.
bool BaseAdPlatformAdapter::ShowRewardAd(const std::string& sceneName, RewardCallback callback) {
  BaseAd* ad = nullptr;
  if (sceneName.empty()) {
    if (!CheckAdReady(AdType::Reward, ad)) return false;
    if (!ad) {
      Ads().Log("reward ready ad is null!!!");
      return false;
    }
  } else {
    // Uses find, because operator[] would add an empty entry for every unknown scene asked about.
    auto list = sceneAds.find(sceneName);
    if (list == sceneAds.end()) return false;
    for (BaseAd* candidate : list->second) {
      if (candidate->AdReady()) {
        ad = candidate;
        break;
      }
    }
    if (!ad) return false;
  }
  DoRewardAdShow(ad, [callback = std::move(callback)](BaseAd*, bool earned) {
    if (callback) callback("", earned);
  });
  return true;
}

void BaseAdPlatformAdapter::DoRewardAdShow(BaseAd* ad, CloseListener listener) {
  if (currentReward && currentReward != ad) OnCurrentAdChange(currentReward);
  currentReward = ad;
  SetCurrentAdShow(ad, std::move(listener));
}

// Asks every interstitial wrapper, not just the first, as none of them could serve the show.
void BaseAdPlatformAdapter::TryLoadWhenShowInterFailed() {
  for (auto& ad : interstitialAds)
    ad->TryLoadWhenShowFailed();
}

void BaseAdPlatformAdapter::TryLoadWhenShowRewardFailed() {
  for (auto& ad : rewardAds)
    ad->TryLoadWhenShowFailed();
}

bool BaseAdPlatformAdapter::IsAdSceneReady(const std::string& sceneName) {
  TesselFramework::Log::i("[ads_new]: check ad scene ready:" + sceneName);
  auto list = sceneAds.find(sceneName);
  if (list == sceneAds.end() || list->second.empty()) return false;
  for (BaseAd* ad : list->second)
    if (ad->AdReady()) return true;
  return false;
}

// Null means the scene was never filed. Otherwise the pointer leads to the live list, so wrappers
// filed later under that scene appear in it too.
const std::vector<BaseAd*>* BaseAdPlatformAdapter::GetAdByAdScene(
    const std::string& adScene) const {
  auto list = sceneAds.find(adScene);
  return list == sceneAds.end() ? nullptr : &list->second;
}

// ----- AdmobAdapter ------------------------------------------------------------------------------

void AdmobAdapter::Init(AdPlatform plat, const std::string& appId) {
  m_AppId = appId;
  platform = plat;
  // A repeated call still replaces the app id and platform above, but the network is started only
  // once.
  if (inited) return;
  platform::AdNetworkSdk::Initialize([](const std::map<std::string, int32_t>& adapters) {
    // The network's thread: only the log line, on the main thread.
    TesselFramework::ThreadMgr::RunOnHalvarThread([adapters] {
      for (const auto& [name, state] : adapters)
        AdsMgr::S().Log("Adapter: " + name + (state == 0 ? " not ready." : " is initialized."));
    });
  });
  // Set as soon as the start has been requested, without waiting for the adapter states to arrive.
  inited = true;
  Ads().Log(base::Format("init ad platform={0},appId={1}", EnumMemberName(plat), appId));
}

void AdmobAdapter::AddFullScreen(std::unique_ptr<AdmobFullScreenAd> ad,
                                 std::vector<std::unique_ptr<BaseAd>>& list,
                                 const std::string& unit, const std::string& adScene) {
  ad->m_TryReloadMax = 6;  // the wrapper's own start may lower it
  ad->Init(unit);
  // The plain pointer is taken before the move, which leaves ad empty; the scene steps below need
  // it.
  BaseAd* raw = ad.get();
  list.push_back(std::move(ad));
  raw->m_AdScene = adScene;
  InitAdScene(adScene, raw);
}

void AdmobAdapter::InitAd(AdType adType, const std::string& unit, const std::string& adScene) {
  switch (adType) {
    case AdType::Reward:
      AddFullScreen(std::make_unique<AdmobReward>(), rewardAds, unit, adScene);
      break;
    case AdType::Interstitial:
      AddFullScreen(std::make_unique<AdmobInterstitial>(), interstitialAds, unit, adScene);
      break;
    case AdType::Banner: {
      // A banner unit is created once: a second entry for the same unit is ignored, along with its
      // scene name. Full-screen units have no such check, so a unit listed twice gets two
      // wrappers.
      for (const auto& [id, banner] : bannerAds)
        if (id == unit) return;
      auto ad = std::make_unique<AdmobBanner>();
      ad->Init(unit);
      BaseAd* raw = ad.get();
      bannerAds.emplace_back(unit, std::move(ad));
      raw->m_AdScene = adScene;
      InitAdScene(adScene, raw);
      break;
    }
    case AdType::NativeAd:
      break;
  }
}

// Runs when another wrapper takes over as the current one of its format. A previous wrapper that
// is still ready keeps its loaded ad; otherwise it starts a new load.
void AdmobAdapter::OnCurrentAdChange(BaseAd* previous) {
  if (previous && !previous->AdReady()) previous->LoadAd();
}

bool AdmobAdapter::ShowInterstitialAd(const std::string& sceneName, InterCallback callback) {
  // The qualified name calls the base version directly; an unqualified call would come back here
  // without end.
  const bool shown = BaseAdPlatformAdapter::ShowInterstitialAd(sceneName, std::move(callback));
  if (!shown) TryLoadWhenShowInterFailed();
  return shown;
}

bool AdmobAdapter::ShowRewardAd(const std::string& sceneName, RewardCallback callback) {
  const bool shown = BaseAdPlatformAdapter::ShowRewardAd(sceneName, std::move(callback));
  // Nothing was ready, also when only the named scene had nothing, so all reward wrappers are
  // asked to load for a later show.
  if (!shown) TryLoadWhenShowRewardFailed();
  return shown;
}

}  // namespace SdkAdapter
