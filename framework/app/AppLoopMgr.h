#pragma once
// A small per-frame relay with one listener list, which may be changed from any thread (each
// change builds a new list and installs it atomically, retrying when another thread changed it in
// between). Same add and remove rules as HalvarBehaviour. An exception ends that frame's pass and
// goes to the low-level log as it is. A listener bound to a scene object dies with it, as in
// HalvarBehaviour: it is skipped once the object is freed and leaves the list after that frame's
// pass. Lives on "[App]/AppLoopMgr".
#include <atomic>
#include <memory>
#include <string_view>

#include "base/Delegate.h"
#include "framework/app/TMonoSingleton.h"

namespace TesselFramework {

class AppLoopMgr : public TMonoSingleton<AppLoopMgr> {
 public:
  static constexpr std::string_view TMonoSingletonName = "[App]/AppLoopMgr";
  using Action = base::Delegate<void()>;

  void add_onUpdate(const Action& listener);
  void remove_onUpdate(const Action& listener);

 protected:
  void Update() override;

 private:
  template <class Change>
  void Exchange(Change change);

  std::atomic<std::shared_ptr<const Action>> onUpdate{std::make_shared<const Action>()};
};

}  // namespace TesselFramework
