#pragma once
// The store's in-app review flow, started from the rating dialog's "rate" answer.
//
//   TesselFramework::HalvarBehaviour::S()->StartCoroutine(InAppReview::Request());
//
// This desktop build has no app store to ask: the routine logs that the review was asked for and
// ends in the next frame. It runs on the application object, so a store that shows its own
// review card after the rating dialog has closed fits in here without the dialog changing.
// Main thread only.
#include "engine/Routine.h"

namespace MainGame {

class InAppReview {
 public:
  static engine::Routine Request();
  // How many reviews were asked for in this run (tests and the state dump read it).
  static int requests();
};

}  // namespace MainGame
