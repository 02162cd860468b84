#pragma once
// The base of every component singleton (see TMonoSingleton), and how one is found or made.
#include <string>
#include <string_view>
#include <typeinfo>

#include "engine/Behaviour.h"
#include "framework/app/ISingleton.h"
#include "framework/app/ScenetHelper.h"

namespace TesselFramework {

// The scene path on which a component singleton lives, given in its class:
//   static constexpr std::string_view TMonoSingletonName = "[Tools]/Timer";
template <class T>
concept HasSingletonPath = requires {
  { T::TMonoSingletonName } -> std::convertible_to<std::string_view>;
};

class MonoSingleton : public engine::Behaviour {
 public:
  // True once the app has begun to quit; from then on no component singleton is made.
  static bool isApplicationQuit() { return m_IsApplicationQuit; }
  // For tests that start a new run in the same process.
  static void ResetApplicationQuit() { m_IsApplicationQuit = false; }

  // Finds or makes the T component and runs its OnSingletonInit (on every path, also for a
  // component found in the scene). Null once the app is quitting. Main thread only.
  template <class T>
  static T* CreateMonoSingleton() {
    T* result = FindOrMake<T>();
    if (result != nullptr) static_cast<ISingleton*>(result)->OnSingletonInit();
    return result;
  }

  // Adds a T on the object at `path` (built when missing), or on a new object of its own for an
  // empty path.
  template <class T>
  static T* CreateComponentOnScenet(std::string_view path, bool dontDestroy) {
    engine::GameObject* object = ScenetHelper::FindScenet(nullptr, path, true, dontDestroy);
    if (object == nullptr) {
      object = engine::GameObject::Create("Singleton of " + ClassName<T>());
      if (dontDestroy) engine::DontDestroyOnLoad(object);
    }
    return object->AddComponent<T>();
  }

  // The class's own name, without its namespaces ("Timer" for TesselFramework::Timer).
  template <class T>
  static std::string ClassName() {
    return PlainName(typeid(T).name());
  }

 protected:
  // The component-singleton base notes the start of the quit. Singletons that take the quit
  // callback for their own work (HalvarBehaviour, ThreadMgr) replace this and do not set it.
  void OnApplicationQuit() override { m_IsApplicationQuit = true; }

  // Steps 1 to 4 of CreateMonoSingleton: the component, without its hook.
  template <class T>
  static T* FindOrMake() {
    if (m_IsApplicationQuit) return nullptr;
    if (T* found = engine::GameObject::FindObjectOfType<T>()) return found;
    if constexpr (HasSingletonPath<T>) {
      return CreateComponentOnScenet<T>(T::TMonoSingletonName, true);
    } else {
      engine::GameObject* object = engine::GameObject::Create("Singleton of " + ClassName<T>());
      engine::DontDestroyOnLoad(object);
      return object->AddComponent<T>();
    }
  }

 private:
  static std::string PlainName(const char* mangled);

  static inline bool m_IsApplicationQuit = false;
};

}  // namespace TesselFramework
