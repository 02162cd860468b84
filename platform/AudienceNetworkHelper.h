#pragma once
// The bidding network's native helper on this desktop, registered on the native bridge under
// "com.quillane.app.helper.fbbid.AudienceNetworkInitializeHelper" with the methods the game
// calls: "initialize", "HalvarSetFbAdInterface" (the callback object), "getToken",
// "loadBannerBid" / "loadInterBid" / "loadRewardBid" (placement id, payload), "showBanner",
// "hideBanner", "destroyBanner", "showInter", "destroyInter", "showReward", "destroyReward".
// A payload loads through the simulated ad network (AdNetworkSdk.h) with the placement id as its
// unit, so the network's settings decide fill and delay; results, impressions, closes and the
// earned reward call the callback object's methods by name (OnAdLoadSuccess, OnAdLoadFailed,
// OnAdImp, OnAdClose, OnAdReward, with the format's name) from the network's thread.
namespace platform {

class AudienceNetworkHelper {
 public:
  static constexpr const char* kClass =
      "com.quillane.app.helper.fbbid.AudienceNetworkInitializeHelper";
  static constexpr const char* kToken = "desktop-bidder-token";
  static void Register();
  static void Unregister();
};

}  // namespace platform
