/*
 * Plays the app store from the settings: a call takes its answer from a setting or a fixed value,
 * appends a line to the log file and returns an operation that already holds its result. The
 * caller then polls IsDone until it is true and reads the error. Nothing runs in the background;
 * counting the polls is what makes the delay.
 */
#include "platform/StoreSdk.h"

#include <algorithm>
#include <exception>
#include <string>

#include "base/Json.h"
#include "platform/Clock.h"
#include "platform/JsonLineFile.h"
#include "platform/Settings.h"

namespace platform {
namespace {

// Text that is no number, or one too big for an int, makes std::stoi throw and gives 3. Zero and
// negative numbers are raised to 1, which IsDone relies on to reach 0.
int Polls() {
  try {
    return std::max(1, std::stoi(Settings::Get("sdk.store.frames").value_or("3")));
  } catch (const std::exception&) {
    return 3;
  }
}

std::shared_ptr<StoreOperation> Operation(const char* call, const char* setting,
                                          const char* fallback) {
  const std::string error = Settings::Get(setting).value_or(fallback);
  JsonLineFile::InDataDir("store.jsonl", "store")
      .Append({{"call", call}, {"error", error}, {"time", Clock::NowUnixMs()}});
  return std::make_shared<StoreOperation>(error, Polls());
}

}  // namespace

// Each call uses up one poll, so asking twice in a frame halves the wait. With 3 polls the first
// two calls return false, the third and later ones true.
bool StoreOperation::IsDone() {
  if (m_Polls > 0) --m_Polls;
  return m_Polls == 0;
}

std::shared_ptr<StoreOperation> StoreSdk::RequestReviewFlow() {
  return Operation("RequestReviewFlow", "sdk.store.review", "NoError");
}

std::shared_ptr<StoreOperation> StoreSdk::LaunchReviewFlow() {
  return Operation("LaunchReviewFlow", "sdk.store.launch", "NoError");
}

std::shared_ptr<StoreOperation> StoreSdk::GetAppUpdateInfo(std::shared_ptr<AppUpdateInfo>* info) {
  const std::string answer = Settings::Get("sdk.store.update").value_or("none");
  const bool known =
      answer == "none" || answer == "flexible" || answer == "immediate" || answer == "both";
  JsonLineFile::InDataDir("store.jsonl", "store")
      .Append({{"call", "GetAppUpdateInfo"}, {"answer", answer}, {"time", Clock::NowUnixMs()}});
  // The pointer is cleared first, so null afterwards means no update or a failed check, not a
  // leftover of the caller's. It is filled here, before the first poll.
  if (info) {
    *info = nullptr;
    if (known && answer != "none") {
      auto made = std::make_shared<AppUpdateInfo>();
      made->updateAvailable = true;
      made->flexibleAllowed = answer == "flexible" || answer == "both";
      made->immediateAllowed = answer == "immediate" || answer == "both";
      *info = made;
    }
  }
  // An answer outside the four known ones becomes the operation's error text.
  return std::make_shared<StoreOperation>(known ? "NoError" : answer, Polls());
}

std::shared_ptr<StoreOperation> StoreSdk::StartUpdate(UpdateKind kind) {
  JsonLineFile::InDataDir("store.jsonl", "store")
      .Append({{"call", "StartUpdate"},
               {"kind", kind == UpdateKind::Flexible ? "flexible" : "immediate"},
               {"time", Clock::NowUnixMs()}});
  return std::make_shared<StoreOperation>("NoError", Polls());
}

std::shared_ptr<StoreOperation> StoreSdk::CompleteUpdate() {
  return Operation("CompleteUpdate", "sdk.store.complete", "NoError");
}

}  // namespace platform
