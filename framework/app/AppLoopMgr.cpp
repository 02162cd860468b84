/*
 * Runs the listeners from a snapshot of an immutable list, so one added or removed during a pass
 * counts from the next frame.
 */
#include "framework/app/AppLoopMgr.h"

#include <exception>

#include "base/DebugLog.h"

namespace TesselFramework {

template <class Change>
void AppLoopMgr::Exchange(Change change) {
  std::shared_ptr<const Action> current = onUpdate.load();
  while (true) {
    auto next = std::make_shared<const Action>(change(*current));
    // On failure current receives the list now installed, so change may run several times and must
    // only compute its result.
    if (onUpdate.compare_exchange_weak(current, next)) return;
  }
}

void AppLoopMgr::add_onUpdate(const Action& listener) {
  Exchange([&](const Action& list) { return list + listener; });
}

void AppLoopMgr::remove_onUpdate(const Action& listener) {
  Exchange([&](const Action& list) { return list - listener; });
}

void AppLoopMgr::Update() {
  std::shared_ptr<const Action> list = onUpdate.load();
  if (list->IsEmpty()) return;
  try {
    (*list)();
  } catch (const std::exception& e) {
    base::DebugLogError(e.what());
  } catch (...) {
    base::DebugLogError("unknown error");
  }
  // Listeners whose scene object is gone were skipped; take them out of the shared list.
  Action pruned = *list;
  if (pruned.DropDead()) {
    // Pruned again from the current list, since installing the local copy would lose changes made
    // meanwhile.
    Exchange([](const Action& current) {
      Action kept = current;
      kept.DropDead();
      return kept;
    });
  }
}

}  // namespace TesselFramework
