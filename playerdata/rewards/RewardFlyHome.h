#pragma once
// Where the common reward dialog flies rewards when the home screen is open: the home screen
// sits above the player data, so it registers itself here while it is shown.
//
//   RewardFlyHome::SetOpen(this);        // HomePanel, at open; SetOpen(nullptr) at close
//   if (RewardFlyHome* home = RewardFlyHome::Open()) home->GetPropFlyPos(item);
//
// The registration is a handle to the panel's component: a destroyed home screen is never
// reached. Main thread only.
#include "engine/MathTypes.h"
#include "playerdata/PropItem.h"

namespace engine {
class Behaviour;
class Transform;
}  // namespace engine

namespace MainGame {

class RewardFlyHome {
 public:
  virtual ~RewardFlyHome() = default;

  static RewardFlyHome* Open();
  // owner is the component that implements this interface (the home screen's panel).
  static void SetOpen(engine::Behaviour* owner);

  // The parent under which flying cells outlive the dialog.
  virtual engine::Transform* RewardLayout() = 0;
  // The landing point of a reward (world position).
  virtual engine::Vector3 GetPropFlyPos(const PropItem& item) = 0;
  virtual int MaxSortingOrder() const = 0;
};

}  // namespace MainGame
