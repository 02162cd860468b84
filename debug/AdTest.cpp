/*
 * Looks its buttons up in Awake and ties them to the ad manager in Start, so a click goes straight
 * to one call and no ad state is kept here.
 */
#include "debug/AdTest.h"

#include <string>

#include "base/DebugLog.h"
#include "debug/OverlayParts.h"
#include "engine/GameObject.h"
#include "engine/Transform.h"
#include "engine/ui/Button.h"
#include "services/AdsMgr.h"

namespace MainGame {

void AdTest::Awake() {
  auto button = [this](const std::string& path) {
    return FindPart<engine::Button>(transform(), "Canvas/ABObj/" + path);
  };
  // The children are named by index, "0" to "3", the same as their array position.
  for (size_t i = 0; i < abBtns.size(); ++i)
    abBtns[i] = button("abBtns/" + std::to_string(i));
  bannerBtn = button("fields/bannerBtn");
  interstitialBtn = button("fields/interstitialBtn");
  rewardBtn = button("fields/rewardBtn");
}

void AdTest::Start() {
  for (auto& b : abBtns) {
    if (b) b->onClick().AddListener([this] { OnABBtnClick(); });
  }
  if (bannerBtn) bannerBtn->onClick().AddListener([] { SdkAdapter::AdsMgr::S().ShowBannerAd(); });
  if (interstitialBtn) {
    interstitialBtn->onClick().AddListener([] {
      base::DebugLogInfo("before show");
      // The ad callback captures nothing of the overlay, so it may run after the overlay is gone.
      // "after show" marks only the return of this call, not the end of the ad.
      SdkAdapter::AdsMgr::S().ShowInterstitial("inter1",
                                               [] { base::DebugLogInfo("test inter showed"); });
      base::DebugLogInfo("after show");
    });
  }
  if (rewardBtn) {
    rewardBtn->onClick().AddListener([] {
      SdkAdapter::AdsMgr::S().ShowReward("", [](const std::string& info, bool earned) {
        base::DebugLogInfo("reward=" + info + ",reward=" + (earned ? "True" : "False"));
      });
    });
  }
}

}  // namespace MainGame
