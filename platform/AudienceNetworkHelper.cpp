/*
 * Serves the game's bridge calls for one banner, one interstitial and one rewarded ad, and passes
 * the ad network's notices back to the game's callback object. A load fills a slot in the shared
 * HelperState, and later show, hide and destroy calls act on whatever that slot holds. Bridge
 * calls and network notices may come from different threads, so the slots are read and written
 * under one mutex. Notices go out through Callback, which takes that mutex itself and so must not
 * be called while it is held.
 */
#include "platform/AudienceNetworkHelper.h"

#include <any>
#include <memory>
#include <mutex>
#include <string>

#include "platform/AdNetworkSdk.h"
#include "platform/NativeBridge.h"

namespace platform {
namespace {

using Network = AdNetworkSdk;

// The mutex guards the fields below it. The shared pointers keep a loaded ad alive between its
// load and its show; a new load of the same kind replaces the old pointer.
struct HelperState {
  std::mutex mutex;
  NativeObject callbacks;
  std::shared_ptr<Network::BannerView> banner;
  std::shared_ptr<Network::FullScreenAd> inter;
  std::shared_ptr<Network::FullScreenAd> reward;
};

HelperState& State() {
  static HelperState state;
  return state;
}

// Copies the target under the lock and calls it after release: a callback that comes straight
// back, say OnAdLoadSuccess leading to "showInter", would otherwise lock the same non-recursive
// mutex twice. Without a callback object the notice is dropped.
void Callback(const char* method, NativeArgs args) {
  NativeObject target;
  {
    std::lock_guard lock(State().mutex);
    target = State().callbacks;
  }
  if (target) NativeBridge::S().CallOn(target, method, std::move(args));
}

// A missing argument, or one that isn't exactly a std::string, reads as empty text; the cast
// doesn't convert, so a `const char*` counts as missing too.
std::string Text(const NativeArgs& args, size_t i) {
  if (i >= args.size()) return "";
  if (const auto* text = std::any_cast<std::string>(&args[i])) return *text;
  return "";
}

// `name` is captured as a bare pointer and used after this function returns, so it must outlive
// the ad; the callers pass string literals.
void LoadFullScreen(Network::Format format, const char* name, const NativeArgs& args) {
  const std::string unit = Text(args, 0);
  const bool rewarded = format == Network::Format::Rewarded;
  Network::FullScreenAd::Load(format, unit, [name, rewarded](auto ad, auto error) {
    if (!ad) {
      Callback("OnAdLoadFailed", {std::string(name), error ? error->message : std::string()});
      return;
    }
    // Handlers go on before the ad reaches its slot, so a show can't start on an ad that still
    // lacks them.
    ad->OnAdImpressionRecorded = [name] { Callback("OnAdImp", {std::string(name)}); };
    ad->OnAdFullScreenContentClosed = [name] { Callback("OnAdClose", {std::string(name)}); };
    {
      std::lock_guard lock(State().mutex);
      (rewarded ? State().reward : State().inter) = ad;
    }
    // Told only after the slot is filled and the lock released, so the game may show the ad from
    // within this callback.
    Callback("OnAdLoadSuccess", {std::string(name)});
  });
}

// The copied pointer keeps the ad alive through the show even if another thread empties the slot.
// An empty slot makes the call a no-op.
void Show(bool rewarded) {
  std::shared_ptr<Network::FullScreenAd> ad;
  {
    std::lock_guard lock(State().mutex);
    ad = rewarded ? State().reward : State().inter;
  }
  if (!ad) return;
  if (rewarded)
    ad->Show([] { Callback("OnAdReward", {}); });
  else
    ad->Show();
}

void Forget(bool rewarded) {
  std::lock_guard lock(State().mutex);
  auto& ad = rewarded ? State().reward : State().inter;
  if (ad) ad->Destroy();
  ad.reset();
}

}  // namespace

void AudienceNetworkHelper::Register() {
  NativeBridge& bridge = NativeBridge::S();
  bridge.Register(kClass, "initialize", [](const NativeArgs&) { return std::any(); });
  bridge.Register(kClass, "HalvarSetFbAdInterface", [](const NativeArgs& args) {
    std::lock_guard lock(State().mutex);
    if (!args.empty()) {
      // A missing argument or one of another type leaves the previous callback object in place.
      if (const auto* object = std::any_cast<NativeObject>(&args[0])) State().callbacks = *object;
    }
    return std::any();
  });
  bridge.Register(kClass, "getToken",
                  [](const NativeArgs&) { return std::any(std::string(kToken)); });
  bridge.Register(kClass, "loadBannerBid", [](const NativeArgs& args) {
    auto view = std::make_shared<Network::BannerView>(Text(args, 0), 150);
    view->OnBannerAdLoaded = [] { Callback("OnAdLoadSuccess", {std::string("Banner")}); };
    view->OnBannerAdLoadFailed = [](const Network::AdError& error) {
      Callback("OnAdLoadFailed", {std::string("Banner"), error.message});
    };
    view->OnAdImpressionRecorded = [] { Callback("OnAdImp", {std::string("Banner")}); };
    {
      // The slot is filled before LoadAd, so a "showBanner" sent in answer to the load notice
      // finds this view.
      std::lock_guard lock(State().mutex);
      State().banner = view;
    }
    view->LoadAd({});
    return std::any();
  });
  bridge.Register(kClass, "loadInterBid", [](const NativeArgs& args) {
    LoadFullScreen(Network::Format::Interstitial, "Interstitial", args);
    return std::any();
  });
  bridge.Register(kClass, "loadRewardBid", [](const NativeArgs& args) {
    LoadFullScreen(Network::Format::Rewarded, "Reward", args);
    return std::any();
  });
  // Builds a bridge handler from a BannerView method: it looks up the current banner at each call,
  // not at registration, and runs the method outside the lock. Without a banner it does nothing.
  auto banner = [](void (Network::BannerView::*call)()) {
    return [call](const NativeArgs&) {
      std::shared_ptr<Network::BannerView> view;
      {
        std::lock_guard lock(State().mutex);
        view = State().banner;
      }
      if (view) ((*view).*call)();
      return std::any();
    };
  };
  bridge.Register(kClass, "showBanner", banner(&Network::BannerView::Show));
  bridge.Register(kClass, "hideBanner", banner(&Network::BannerView::Hide));
  bridge.Register(kClass, "destroyBanner", banner(&Network::BannerView::Destroy));
  bridge.Register(kClass, "showInter", [](const NativeArgs&) {
    Show(false);
    return std::any();
  });
  bridge.Register(kClass, "showReward", [](const NativeArgs&) {
    Show(true);
    return std::any();
  });
  bridge.Register(kClass, "destroyInter", [](const NativeArgs&) {
    Forget(false);
    return std::any();
  });
  bridge.Register(kClass, "destroyReward", [](const NativeArgs&) {
    Forget(true);
    return std::any();
  });
}

// The class leaves the bridge first, so new bridge calls don't refill the slots emptied below.
// Notices that fire afterwards find no callback object and are dropped.
void AudienceNetworkHelper::Unregister() {
  NativeBridge::S().Unregister(kClass);
  std::lock_guard lock(State().mutex);
  State().callbacks = NativeObject{};
  State().banner.reset();
  State().inter.reset();
  State().reward.reset();
}

}  // namespace platform
