#pragma once
// Placed on an object of the first scene: when it starts, the application manager takes over.
#include "engine/Behaviour.h"

namespace MainGame {

class AppLoader : public engine::Behaviour {
 protected:
  void Start() override;
};

}  // namespace MainGame
