#pragma once
// What the game flow needs of the hidden temple, which sits above it: the pickaxes of a cleared
// main level (HiddenTempleSystem.TryGetPassLevelReward). Read through its slot (base/Service.h).
//
//   HiddenTempleHost::Current().TryGetPassLevelReward();
// Main thread only.
#include "base/Service.h"

namespace MainGame {

class HiddenTempleHost {
 public:
  virtual ~HiddenTempleHost() = default;
  static HiddenTempleHost& Current() { return base::Service<HiddenTempleHost>::Get(); }

  // A main-line level was cleared (not a challenge, topic, replayed or feature level).
  virtual void TryGetPassLevelReward() = 0;
};

}  // namespace MainGame
