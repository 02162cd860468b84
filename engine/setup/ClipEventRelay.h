#pragma once
// ClipEventRelay: passes the clip events of an animated object to the methods that its template
// binds to them ("on": {"ShowStars": {"target": "Stars", "method": "Play"}} on an Animation or
// Animator). The binding adds it to the animated object; clip events reach it the way they
// reach every component there (AnimationEvents), by the event's function name.
//
// A copy made by Instantiate of a live object starts without handlers: they point into the tree
// the template built, and a new build binds its own.
#include <functional>
#include <map>
#include <string>
#include <vector>

#include "engine/Behaviour.h"
#include "engine/motion/AnimationClip.h"

namespace engine {

class ClipEventRelay : public Cloneable<ClipEventRelay> {
 public:
  using Handler = std::function<void(const AnimationEvent&)>;

  // The relay of go, added on first use.
  static ClipEventRelay* Of(GameObject* go);
  // Runs handler for every clip event of that function name.
  void Add(const std::string& function, Handler handler);
  // Whether a handler took the event.
  bool Fire(const AnimationEvent& event) const;

 protected:
  void OnCloned(const CloneMap& map) override;

 private:
  std::map<std::string, std::vector<Handler>> handlers_;
};

}  // namespace engine
