#pragma once
#include <cstdint>

namespace SdkAdapter {

// The ad formats the game asks for. The numbers are the ad layer's own and are sent with its
// events, so they never change.
enum class AdType : int32_t {
  Banner = 0,
  Interstitial = 1,
  Reward = 2,
  NativeAd = 3,  // no format serves it: never ready
};

// The member name ("Banner", "Interstitial", "Reward", "NativeAd"), as the ad layer's log lines,
// events and settings name a format.
const char* AdTypeName(AdType type);

}  // namespace SdkAdapter
