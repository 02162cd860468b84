#pragma once
// The ad events that the ad code sends on the game's event system, with their payloads.
//
//   SendPayload(SDKEvent::OnAdRevenue, SdkAdRevenue{.revenue = 0.002, .type = 0});
//
// OnAdRevenue carries SdkAdRevenue; every other event carries SdkAdEvent (the AdType code).
// Sent on the main thread.
#include <cstdint>

namespace MainGame {

struct SdkAdRevenue {
  double revenue = 0;  // the impression value, in the network's currency units
  int32_t type = 0;    // the AdType code
  bool isBid = false;  // from the in-house bidding's network
};
struct SdkAdEvent {
  int32_t type = 0;  // the AdType code: 0 banner, 1 interstitial, 2 rewarded
};

}  // namespace MainGame

namespace SdkAdapter {

enum class SDKEvent : int32_t {
  OnAdRevenue = 10000,   // SdkAdRevenue: every paid impression
  OnAdShow = 10001,      // an interstitial or rewarded impression
  OnAdPrepare = 10002,   // an interstitial is asked for
  OnAdClose = 10003,     // a banner hidden, a full-screen ad closed
  OnAdToLoad = 10004,    // a wrapper asks the network for an ad
  OnBidAdClose = 10005,  // the bidding network's full-screen ad closed
};

}  // namespace SdkAdapter
