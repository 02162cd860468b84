/*
 * Hands each notice to the installed handler, or to the log without one. Show and SetHandler share
 * one handler slot behind a mutex.
 */
#include "platform/Toast.h"

#include <mutex>

#include "base/DebugLog.h"

namespace platform {
namespace {

struct ToastState {
  std::mutex mutex;
  Toast::Handler handler;
};

ToastState& State() {
  static ToastState state;
  return state;
}

}  // namespace

void Toast::Show(std::string_view text, bool longDuration) {
  Handler handler;
  {
    ToastState& s = State();
    std::lock_guard lock(s.mutex);
    // The copy lets the handler run outside the lock, so it may itself call Show or SetHandler
    // without a deadlock.
    handler = s.handler;
  }
  std::string message(text);
  if (handler) {
    handler(message, longDuration);
  } else {
    base::DebugLogInfo(std::string(longDuration ? "toast (long): " : "toast: ") + message);
  }
}

Toast::Handler Toast::SetHandler(Handler handler) {
  ToastState& s = State();
  std::lock_guard lock(s.mutex);
  std::swap(s.handler, handler);
  return handler;
}

}  // namespace platform
