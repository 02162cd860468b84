#pragma once
// The store's in-app review flow, started from the rating dialog's "rate" answer.
//
//   TesselFramework::HalvarBehaviour::S()->StartCoroutine(InAppReview::Request());
//
// The store's review flow (GooglePlayMgr::InAppReview) on the application object, so that it
// outlives the rating dialog.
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
