#pragma once
// AdTest: the testers' buttons for the ordinary ads through the ad manager: a banner, an
// interstitial ("inter1", logged before and after, "test inter showed" from its callback) and a
// rewarded ad (its callback logs "reward={info},reward={earned}"). The four A/B buttons do
// nothing. Its elements sit under "Canvas/ABObj" of its object.
#include <array>

#include "engine/Behaviour.h"
#include "engine/Ref.h"

namespace engine {
class Button;
}

namespace MainGame {

class AdTest : public engine::Behaviour {
 public:
  std::array<engine::Ref<engine::Button>, 4> abBtns;
  engine::Ref<engine::Button> bannerBtn, interstitialBtn, rewardBtn;

  void OnABBtnClick() {}

 protected:
  void Awake() override;
  void Start() override;
};

}  // namespace MainGame
