#pragma once
// AnimationEvents: clip events call methods by name. A component type makes its methods callable
// once (at start-up, or next to its definition):
//
//   AnimationEvents::Register<RewardComment>("AddProp", &RewardComment::AddProp);
//
// When a clip event fires, every component of the animated object whose type registered that
// name receives it. Methods take nothing, the event's float, int or text, or the whole event.
#include <functional>
#include <string>

#include "engine/motion/AnimationClip.h"

namespace engine {

class Component;
class GameObject;

class AnimationEvents {
 public:
  // Takes the event when component is of its type (true), else false.
  using Handler = std::function<bool(Component* component, const AnimationEvent& event)>;
  static void RegisterHandler(const std::string& function, Handler handler);

  template <class T>
  static void Register(const std::string& function, void (T::*method)()) {
    RegisterHandler(function, [method](Component* c, const AnimationEvent&) {
      auto* t = dynamic_cast<T*>(c);
      if (t) (t->*method)();
      return t != nullptr;
    });
  }
  template <class T>
  static void Register(const std::string& function, void (T::*method)(float)) {
    RegisterHandler(function, [method](Component* c, const AnimationEvent& e) {
      auto* t = dynamic_cast<T*>(c);
      if (t) (t->*method)(e.floatParameter);
      return t != nullptr;
    });
  }
  template <class T>
  static void Register(const std::string& function, void (T::*method)(int)) {
    RegisterHandler(function, [method](Component* c, const AnimationEvent& e) {
      auto* t = dynamic_cast<T*>(c);
      if (t) (t->*method)(e.intParameter);
      return t != nullptr;
    });
  }
  template <class T>
  static void Register(const std::string& function, void (T::*method)(const std::string&)) {
    RegisterHandler(function, [method](Component* c, const AnimationEvent& e) {
      auto* t = dynamic_cast<T*>(c);
      if (t) (t->*method)(e.stringParameter);
      return t != nullptr;
    });
  }
  template <class T>
  static void Register(const std::string& function, void (T::*method)(const AnimationEvent&)) {
    RegisterHandler(function, [method](Component* c, const AnimationEvent& e) {
      auto* t = dynamic_cast<T*>(c);
      if (t) (t->*method)(e);
      return t != nullptr;
    });
  }

  // Calls the event's method on every component of target that has it; the number called. None
  // is an error line naming the method and the object.
  static int Send(GameObject* target, const AnimationEvent& event);
};

}  // namespace engine
