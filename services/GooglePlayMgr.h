#pragma once
// The app store's in-app review and update, as routines stepped over frames.
//
//   co_await GooglePlayMgr::S().InAppReview();               // the rating dialog's rate button
//   app->StartCoroutine(GooglePlayMgr::S().InAppUpdate());    // once, at start-up
//
// Review: ask for the review information, then launch the flow with it; a failed step logs
// "in app review error:" + the error name and ends. Update: ask for the update information; a
// failed request logs "app update error:" + name, no information ends it; flexible is chosen when
// allowed, else immediate when allowed, else nothing. The chosen update runs as a routine of its
// own (StartAppUpdate, on HalvarBehaviour): started, polled once a frame until done, then, for a
// flexible one, completed (OnFlexibleUpdateComplete). Nothing is retried and nothing shown.
// Main thread only.
#include <memory>

#include "engine/Routine.h"
#include "framework/app/TSingleton.h"
#include "platform/StoreSdk.h"

namespace SdkAdapter {

class GooglePlayMgr : public TesselFramework::TSingleton<GooglePlayMgr> {
 public:
  // The update manager of the desktop store: its calls are static, so it carries nothing.
  struct UpdateManager {};

  engine::Routine InAppReview();
  engine::Routine InAppUpdate();
  engine::Routine StartAppUpdate(std::shared_ptr<UpdateManager> manager,
                                 std::shared_ptr<platform::AppUpdateInfo> updateInfo,
                                 platform::StoreSdk::UpdateKind updateOptions);
  engine::Routine OnFlexibleUpdateComplete(std::shared_ptr<UpdateManager> manager);
};

}  // namespace SdkAdapter
