#pragma once
// The app store's in-app review and in-app update services on this desktop. Each operation
// completes after a few polls (the game polls once a frame; "sdk.store.frames", default 3) and
// then carries an error code name, "NoError" on success. The settings say how the store answers:
//   "sdk.store.review"   the review-information request: "NoError" (the default) or an error name
//   "sdk.store.launch"   the review flow's launch: the same
//   "sdk.store.update"   the update check: "none" (the default: no update), "flexible",
//                        "immediate", "both" (both kinds allowed) or an error name (it fails)
//   "sdk.store.complete" completing a flexible update: "NoError" (the default) or an error name
// Every call is appended to "store.jsonl" in the data folder. Main thread.
#include <memory>
#include <string>

namespace platform {

class StoreOperation {
 public:
  StoreOperation(std::string error, int polls) : m_Error(std::move(error)), m_Polls(polls) {}
  // True from the configured poll on.
  bool IsDone();
  const std::string& error() const { return m_Error; }
  bool succeeded() const { return m_Error == "NoError"; }

 private:
  std::string m_Error;
  int m_Polls;
};

struct AppUpdateInfo {
  bool updateAvailable = false;
  bool flexibleAllowed = false;
  bool immediateAllowed = false;
};

class StoreSdk {
 public:
  enum class UpdateKind { Flexible = 0, Immediate = 1 };

  static std::shared_ptr<StoreOperation> RequestReviewFlow();
  static std::shared_ptr<StoreOperation> LaunchReviewFlow();
  // The operation, and the information once it is done (none when there is no update).
  static std::shared_ptr<StoreOperation> GetAppUpdateInfo(std::shared_ptr<AppUpdateInfo>* info);
  static std::shared_ptr<StoreOperation> StartUpdate(UpdateKind kind);
  static std::shared_ptr<StoreOperation> CompleteUpdate();
};

}  // namespace platform
