/*
 * Holds one handle to the component registered last and, on each call, casts it to the interface.
 */
#include "playerdata/rewards/RewardFlyHome.h"

#include "engine/Behaviour.h"
#include "engine/Ref.h"

namespace MainGame {

namespace {
engine::Ref<engine::Behaviour>& Registered() {
  static engine::Ref<engine::Behaviour> owner;
  return owner;
}
}  // namespace

RewardFlyHome* RewardFlyHome::Open() {
  engine::Behaviour* owner = Registered().get();
  // The cast goes sideways from component to interface, so a registered component that doesn't
  // implement RewardFlyHome gives null.
  return owner ? dynamic_cast<RewardFlyHome*>(owner) : nullptr;
}

void RewardFlyHome::SetOpen(engine::Behaviour* owner) {
  Registered() = engine::Ref<engine::Behaviour>(owner);
}

}  // namespace MainGame
