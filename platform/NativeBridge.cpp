/*
 * Native calls are looked up in a two-level map, class name then method name, and run on the
 * caller's thread. mutex_ guards the map, shared for lookups and exclusive for changes, while
 * reportedMutex_ guards the set of problems already logged. The two locks are never held together.
 */
#include "platform/NativeBridge.h"

#include "base/DebugLog.h"
#include "base/TypeName.h"

namespace platform {

NativeBridge& NativeBridge::S() {
  static NativeBridge bridge;
  return bridge;
}

void NativeBridge::Register(std::string_view className, std::string_view methodName,
                            Method method) {
  std::unique_lock lock(mutex_);
  classes_[std::string(className)][std::string(methodName)] = std::move(method);
}

void NativeBridge::Unregister(std::string_view className) {
  {
    // This lock ends with its block, before the one for reported_ is taken.
    std::unique_lock lock(mutex_);
    classes_.erase(std::string(className));
  }
  std::lock_guard lock(reportedMutex_);
  // The dot keeps other classes out: for "Ad" the keys "Ad.Show" and "Ad.Show#type" go, while
  // "Ads.Show" stays.
  const std::string prefix = std::string(className) + ".";
  std::erase_if(reported_, [&](const std::string& key) { return key.rfind(prefix, 0) == 0; });
}

bool NativeBridge::HasMethod(std::string_view className, std::string_view methodName) const {
  std::shared_lock lock(mutex_);
  auto cls = classes_.find(std::string(className));
  return cls != classes_.end() && cls->second.count(std::string(methodName)) > 0;
}

bool NativeBridge::HasClass(std::string_view className) const {
  std::shared_lock lock(mutex_);
  return classes_.count(std::string(className)) > 0;
}

std::any NativeBridge::Invoke(std::string_view className, std::string_view methodName,
                              const NativeArgs& args) {
  // Stays empty for an unknown class, an unknown method or an empty function that was registered;
  // all three end in the report below instead of a call.
  Method method;
  {
    std::shared_lock lock(mutex_);
    auto cls = classes_.find(std::string(className));
    if (cls != classes_.end()) {
      auto found = cls->second.find(std::string(methodName));
      // A copy, so that replacing or unregistering the method during the call does not destroy the
      // function being run.
      if (found != cls->second.end()) method = found->second;
    }
  }
  if (!method) {
    std::string name = std::string(className) + "." + std::string(methodName);
    ReportOnce(name, "native method not available on this device: " + name);
    return {};
  }
  // Called outside the lock: a method may register others or call further methods.
  return method(args);
}

NativeObject NativeBridge::Activity() {
  return NativeObject{kActivityClass, nullptr};
}

void NativeBridge::ReportOnce(const std::string& key, const std::string& message) {
  {
    std::lock_guard lock(reportedMutex_);
    // insert tells whether the key is new, so of several threads with the same key just one goes
    // on to log, after the lock is released.
    if (!reported_.insert(key).second) return;
  }
  base::DebugLogWarning(message);
}

void NativeBridge::ReportType(std::string_view className, std::string_view methodName,
                              const char* got, const char* wanted) {
  std::string name = std::string(className) + "." + std::string(methodName);
  // The suffix gives a wrong result type its own key, so it is still logged when the same method
  // was earlier reported as missing.
  ReportOnce(name + "#type", "native method " + name + " answered " + base::TypeName(got) +
                                 " where " + base::TypeName(wanted) + " was expected");
}

}  // namespace platform
