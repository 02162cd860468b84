#pragma once
// A plain, process-wide manager made on its first request.
//
//   class GameMgr : public TSingleton<GameMgr> { void OnSingletonInit() override; ... };
//   GameMgr::S().StartGame();
//
// The instance is stored before its OnSingletonInit runs, so code that the hook reaches on the
// same thread gets the (not yet fully initialised) instance instead of making a second one. A
// throwing constructor leaves no instance (the next request tries again); a throwing hook leaves
// the instance in place, and the hook does not run again. May be requested from any thread.
//
// Instances live until the process ends; they are never destroyed, so no manager outlives another
// at exit in an order that nobody controls.
#include <atomic>
#include <memory>
#include <mutex>
#include <vector>

#include "framework/app/ISingleton.h"

namespace TesselFramework {

template <class T>
class TSingleton : public ISingleton {
 public:
  static T& S() {
    if (T* instance = s_Instance.load(std::memory_order_acquire)) return *instance;
    std::lock_guard lock(Lock());
    T* instance = s_Instance.load(std::memory_order_relaxed);
    if (instance == nullptr) {
      instance = Keep(std::make_unique<T>());
      s_Instance.store(instance, std::memory_order_release);
      static_cast<ISingleton*>(instance)->OnSingletonInit();
    }
    return *instance;
  }

  // Makes a fresh instance in place of the current one and runs its hook. The former instance
  // stays alive (callers may still hold it) but is no longer handed out.
  static T& ResetInstance() {
    T* instance = Keep(std::make_unique<T>());
    s_Instance.store(instance, std::memory_order_release);
    static_cast<ISingleton*>(instance)->OnSingletonInit();
    return *instance;
  }

  void OnSingletonInit() override {}

 protected:
  TSingleton() = default;

 private:
  static std::recursive_mutex& Lock() {
    static std::recursive_mutex lock;
    return lock;
  }

  static T* Keep(std::unique_ptr<T> instance) {
    // Deliberately never freed: see the file comment.
    static auto* kept = new std::vector<T*>();
    static std::mutex keptLock;
    std::lock_guard lock(keptLock);
    kept->push_back(instance.get());
    return instance.release();
  }

  static inline std::atomic<T*> s_Instance{nullptr};
};

}  // namespace TesselFramework
