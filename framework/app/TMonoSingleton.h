#pragma once
// A manager that must live on a scene object (it takes engine callbacks or owns components).
//
//   class Timer : public TMonoSingleton<Timer> {
//    public:
//     static constexpr std::string_view TMonoSingletonName = "[Tools]/Timer";
//    protected:
//     void OnSingletonInit() override;
//   };
//   Timer::S()->Post2Really(...);
//
// S() returns the live component, making it on first use: a T already active in the scene is
// adopted, else it is placed on the object at its TMonoSingletonName path (the chain is built
// when missing and kept across scene changes), else on a new object "Singleton of <class>". It is
// made again when its object was destroyed, and never once the app is quitting (S() is null
// then, unless the component still exists). OnSingletonInit runs once per made or adopted
// component; the component is stored before the hook runs, so a hook that reaches S() gets it
// back instead of a second one. Main thread only.
#include <mutex>

#include "engine/Ref.h"
#include "framework/app/ISingleton.h"
#include "framework/app/MonoSingleton.h"

namespace TesselFramework {

template <class T>
class TMonoSingleton : public MonoSingleton, public ISingleton {
 public:
  static T* S() {
    if (T* live = s_Instance.get()) return live;
    std::lock_guard lock(Lock());
    if (T* live = s_Instance.get()) return live;
    T* made = FindOrMake<T>();
    if (made == nullptr) return nullptr;
    s_Instance = made;
    try {
      static_cast<ISingleton*>(made)->OnSingletonInit();
    } catch (...) {
      // The component stays on its object; the next request adopts it and runs the hook again.
      s_Instance.reset();
      throw;
    }
    return made;
  }

  void OnSingletonInit() override {}

 protected:
  TMonoSingleton() = default;

 private:
  static std::recursive_mutex& Lock() {
    static std::recursive_mutex lock;
    return lock;
  }

  static inline engine::Ref<T> s_Instance;
};

}  // namespace TesselFramework
