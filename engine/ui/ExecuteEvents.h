#pragma once
// ExecuteEvents: sends an event to the handlers on an object.
//
//   ExecuteEvents::Execute(go, data, &IPointerClickHandler::OnPointerClick);
//   GameObject* handler = ExecuteEvents::ExecuteHierarchy(go, data, &IDragHandler::OnDrag);
//
// A handler is a component implementing the interface that is enabled on an active object
// (components that are not behaviours count as enabled). Execute calls every such handler on
// the object, in component order; ExecuteHierarchy sends to the first object from go up its
// parents that has one. Exceptions from a handler are logged and the others still run.
#include <exception>
#include <string>
#include <vector>

#include "base/DebugLog.h"
#include "engine/Behaviour.h"
#include "engine/GameObject.h"

namespace engine {

class ExecuteEvents {
 public:
  template <class Handler>
  static void GetEventList(const GameObject* go, std::vector<Handler*>& out) {
    out.clear();
    if (!go || !go->activeInHierarchy()) return;
    for (const auto& c : go->components()) {
      auto* h = dynamic_cast<Handler*>(c.get());
      if (!h) continue;
      if (auto* b = dynamic_cast<Behaviour*>(c.get()); b && !b->isActiveAndEnabled()) continue;
      out.push_back(h);
    }
  }

  template <class Handler>
  static bool CanHandleEvent(const GameObject* go) {
    std::vector<Handler*> list;
    GetEventList<Handler>(go, list);
    return !list.empty();
  }

  // The first object from go up its parents that can handle the event, or null.
  template <class Handler>
  static GameObject* GetEventHandler(GameObject* go) {
    for (GameObject* g = go; g; g = g->parent()) {
      if (CanHandleEvent<Handler>(g)) return g;
    }
    return nullptr;
  }

  template <class Handler, class Data, class Base>
  static bool Execute(GameObject* go, Data& data, void (Handler::*method)(Base&)) {
    std::vector<Handler*> list;
    GetEventList<Handler>(go, list);
    // Handlers may destroy or disable each other; check each before the call.
    std::vector<Ref<Component>> alive;
    for (Handler* h : list)
      alive.emplace_back(dynamic_cast<Component*>(h));
    for (size_t i = 0; i < list.size(); ++i) {
      if (!alive[i]) continue;
      try {
        (list[i]->*method)(data);
      } catch (const std::exception& e) {
        base::DebugLogError(std::string("Exception in an event handler on '") + go->name() +
                            "': " + e.what());
      }
    }
    return !list.empty();
  }

  template <class Handler, class Data, class Base>
  static GameObject* ExecuteHierarchy(GameObject* go, Data& data, void (Handler::*method)(Base&)) {
    GameObject* target = GetEventHandler<Handler>(go);
    if (target) Execute(target, data, method);
    return target;
  }
};

}  // namespace engine
