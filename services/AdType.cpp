/*
 * Maps each ad format to its fixed name; a value outside the enum gives an empty string.
 */
#include "services/AdType.h"

namespace SdkAdapter {

const char* AdTypeName(AdType type) {
  switch (type) {
    case AdType::Banner:
      return "Banner";
    case AdType::Interstitial:
      return "Interstitial";
    case AdType::Reward:
      return "Reward";
    case AdType::NativeAd:
      return "NativeAd";
  }
  return "";
}

}  // namespace SdkAdapter
