#pragma once
#include <cstdint>

namespace MainGame {

// The reporting service an analytics event goes to.
enum class EventPlatform : int32_t {
  All = 0,       // every service that is set up
  Firebase = 1,  // the main analytics service; the only one that takes parameters
  Facebook = 2,  // the social network's app events
  Adjust = 3,    // the attribution service
};

}  // namespace MainGame
