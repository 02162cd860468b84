#pragma once
// An initialisation component: Init stores the progress and finish callbacks and runs the
// subclass's InitController routine on the component.
#include <functional>

#include "engine/Behaviour.h"
#include "engine/Routine.h"

namespace TesselFramework {

class BaseInitController : public engine::Behaviour {
 public:
  void Init(std::function<void(float)> progress, std::function<void()> finished) {
    Progress = std::move(progress);
    Finished = std::move(finished);
    StartCoroutine(InitController());
  }

  std::function<void(float)> Progress;
  std::function<void()> Finished;

 protected:
  virtual engine::Routine InitController() = 0;
};

}  // namespace TesselFramework
