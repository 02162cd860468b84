#pragma once
// A behaviour that polls a key tracker every frame, as the game manager polls the game's, so a
// test can make its own tracker the one that announces the back key.
#include "engine/Behaviour.h"
#include "framework/eventing/KeyCodeTracker.h"

namespace testsupport {

class TrackerPoller : public engine::Behaviour {
 public:
  explicit TrackerPoller(TesselFramework::KeyCodeTracker* tracker) : tracker_(tracker) {}

 protected:
  void Update() override { tracker_->LateUpdate(); }

 private:
  TesselFramework::KeyCodeTracker* tracker_;
};

}  // namespace testsupport
