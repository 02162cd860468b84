/*
 * Keeps a table of handlers by function name and delivers clip events through it. Send offers each
 * component of the target to the handlers under the event's name, and a handler accepts or
 * declines by component type.
 */
#include "engine/motion/AnimationEvents.h"

#include <unordered_map>
#include <vector>

#include "base/DebugLog.h"
#include "engine/GameObject.h"

namespace engine {
namespace {

// Created on first use, so registering during static initialisation works in any order.
std::unordered_multimap<std::string, AnimationEvents::Handler>& Handlers() {
  static std::unordered_multimap<std::string, AnimationEvents::Handler> handlers;
  return handlers;
}

}  // namespace

void AnimationEvents::RegisterHandler(const std::string& function, Handler handler) {
  Handlers().emplace(function, std::move(handler));
}

int AnimationEvents::Send(GameObject* target, const AnimationEvent& event) {
  if (!target) return 0;
  auto range = Handlers().equal_range(event.functionName);
  // Copied, because a handler that registers another could invalidate the range.
  std::vector<Handler> handlers;
  for (auto it = range.first; it != range.second; ++it)
    handlers.push_back(it->second);
  // A snapshot of the components: a method may add or remove some.
  std::vector<Ref<Component>> components;
  for (const auto& c : target->components())
    components.emplace_back(c.get());
  int called = 0;
  for (const Ref<Component>& ref : components) {
    for (const Handler& h : handlers) {
      // Fetched anew for each handler, as the previous one may have destroyed the component.
      Component* c = ref.get();
      if (!c) break;
      if (h(c, event)) ++called;
    }
  }
  if (called == 0) {
    base::DebugLogError("Animation event '" + event.functionName + "' on '" + target->name() +
                        "' has no receiver");
  }
  return called;
}

}  // namespace engine
