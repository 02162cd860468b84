/*
 * Runs the store's review and update flows as coroutines that poll each store operation once a
 * frame. InAppReview waits for its request before launching the flow. InAppUpdate asks for the
 * update information, picks one kind and hands over to StartAppUpdate, which for a flexible update
 * goes on to OnFlexibleUpdateComplete. The operations are held by shared pointers, so they stay
 * alive while a routine is suspended.
 */
#include "services/GooglePlayMgr.h"

#include <string>
#include <utility>

#include "base/DebugLog.h"
#include "framework/app/HalvarBehaviour.h"
#include "framework/logging/Log.h"

namespace SdkAdapter {

using platform::StoreOperation;
using platform::StoreSdk;
using TesselFramework::Log;

namespace {

// Polled once a frame, as the store's operations are.
engine::Routine Wait(std::shared_ptr<StoreOperation> operation) {
  // The pointer is taken by value and so lives in this coroutine's frame across every suspension.
  // An operation that is already done costs no frame.
  while (!operation->IsDone())
    co_await engine::WaitFrame();
}

}  // namespace

engine::Routine GooglePlayMgr::InAppReview() {
  Log::i("try do review");
  std::shared_ptr<StoreOperation> request = StoreSdk::RequestReviewFlow();
  co_await Wait(request);
  if (!request->succeeded()) {
    base::DebugLogError("in app review error:" + request->error());
    co_return;
  }
  std::shared_ptr<StoreOperation> launch = StoreSdk::LaunchReviewFlow();
  co_await Wait(launch);
  if (!launch->succeeded()) {
    base::DebugLogError("in app review error:" + launch->error());
  } else {
    Log::i("open review over !", Log::SDK);
  }
}

engine::Routine GooglePlayMgr::InAppUpdate() {
  Log::i("check app update", Log::SDK);
  auto manager = std::make_shared<UpdateManager>();
  std::shared_ptr<platform::AppUpdateInfo> info;
  // The address points into this coroutine's frame, which must outlive the request; info is read
  // only after the wait has ended.
  std::shared_ptr<StoreOperation> request = StoreSdk::GetAppUpdateInfo(&info);
  co_await Wait(request);
  if (!request->succeeded()) {
    base::DebugLogError("app update error:" + request->error());
    co_return;
  }
  if (!info) co_return;
  StoreSdk::UpdateKind kind;
  if (info->flexibleAllowed) {
    kind = StoreSdk::UpdateKind::Flexible;
  } else if (info->immediateAllowed) {
    kind = StoreSdk::UpdateKind::Immediate;
  } else {
    co_return;
  }
  // InAppUpdate finishes without waiting for the update, which continues as its own routine.
  // Without a HalvarBehaviour no update is started.
  if (TesselFramework::HalvarBehaviour* halvar = TesselFramework::HalvarBehaviour::S())
    halvar->StartCoroutine(StartAppUpdate(std::move(manager), std::move(info), kind));
}

engine::Routine GooglePlayMgr::StartAppUpdate(std::shared_ptr<UpdateManager> manager,
                                              std::shared_ptr<platform::AppUpdateInfo>,
                                              StoreSdk::UpdateKind updateOptions) {
  Log::i("start app update");
  std::shared_ptr<StoreOperation> update = StoreSdk::StartUpdate(updateOptions);
  co_await Wait(update);
  Log::i("update down load finish");
  // An immediate update ends here; only the flexible kind needs the separate completion step.
  if (updateOptions == StoreSdk::UpdateKind::Flexible)
    co_await OnFlexibleUpdateComplete(std::move(manager));
}

engine::Routine GooglePlayMgr::OnFlexibleUpdateComplete(std::shared_ptr<UpdateManager>) {
  std::shared_ptr<StoreOperation> complete = StoreSdk::CompleteUpdate();
  co_await Wait(complete);
  base::DebugLogError("flexible update error:" + complete->error());
}

}  // namespace SdkAdapter
