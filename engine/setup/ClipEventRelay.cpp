#include "engine/setup/ClipEventRelay.h"

#include <exception>
#include <set>

#include "base/DebugLog.h"
#include "engine/GameObject.h"
#include "engine/motion/AnimationEvents.h"

namespace engine {

ClipEventRelay* ClipEventRelay::Of(GameObject* go) {
  if (auto* relay = go->GetComponent<ClipEventRelay>()) return relay;
  return go->AddComponent<ClipEventRelay>();
}

void ClipEventRelay::Add(const std::string& function, Handler handler) {
  // Clip events find receivers by function name: the relay answers each bound name once.
  static std::set<std::string> answered;
  if (answered.insert(function).second) {
    AnimationEvents::RegisterHandler(function, [](Component* c, const AnimationEvent& e) {
      auto* relay = dynamic_cast<ClipEventRelay*>(c);
      return relay && relay->Fire(e);
    });
  }
  handlers_[function].push_back(std::move(handler));
}

bool ClipEventRelay::Fire(const AnimationEvent& event) const {
  auto it = handlers_.find(event.functionName);
  if (it == handlers_.end()) return false;
  // A copy: a handler may add bindings (a template built from a clip event).
  std::vector<Handler> handlers = it->second;
  for (const Handler& h : handlers) {
    try {
      h(event);
    } catch (const std::exception& e) {
      base::DebugLogError("Clip event '" + event.functionName + "' on '" + gameObject()->name() +
                          "': a bound method failed: " + e.what());
    }
  }
  return true;
}

void ClipEventRelay::OnCloned(const CloneMap&) {
  handlers_.clear();
}

}  // namespace engine
