#pragma once
// BackMgr: the back-key stack of the game's screens. Panels and dialogs push a callback (usually
// their own close) linked to one of their scene objects; each back-key press runs the callback of
// the most recently pushed entry whose object is still visibly active (its own active flag on,
// and a canvas group on it, if any, above alpha 0.3), after dropping the stale entries above it,
// and plays a click haptic. Among live entries inside open panels, the one whose panel is shown
// frontmost answers first, however late its panel's screen below registered.
//
// isPause (one flag, the last writer wins) makes the key do nothing while an animation or a
// waiting overlay runs. Whether the stack answers the key at all is decided once at start-up by
// the player's back-key group (Init). It listens to the same event as the panel manager, after
// it, and ignores whether the manager's walk handled the key. Main thread only.
#include <functional>
#include <optional>
#include <vector>

#include "engine/GameObject.h"
#include "engine/Ref.h"
#include "framework/app/TSingleton.h"
#include "framework/eventing/OnEvent.h"

namespace engine {
class Button;
}

namespace TesselFramework {

class AbstractPage;

class BackMgr : public TSingleton<BackMgr> {
 public:
  using Action = std::function<void()>;

  struct BackAction {
    BackAction(engine::GameObject* obj, Action call) : linkObj(obj), callBack(std::move(call)) {}
    engine::Ref<engine::GameObject> linkObj;
    Action callBack;
  };

  // With newBackKey (the player's back-key group), the back key pops the stack. The group is
  // read once, at the first press (so that starting the stack reads no player data yet).
  void Init(bool newBackKey) {
    InitDeferred([newBackKey] { return newBackKey; });
  }
  void InitDeferred(std::function<bool()> newBackKey);
  void BackEvent();
  void AddBackCall(engine::GameObject* linkObj, Action callBack);
  void AddBackCall(engine::Button* linkObj, Action callBack);
  void AddBackCall(AbstractPage* linkObj, Action callBack);
  void CleanNullBack();
  static bool IsActive(engine::GameObject* linkObj);
  bool HasRegisterBack(engine::GameObject* linkObj) const;
  // The object whose callback the next back-key press would run (none while paused).
  engine::GameObject* NextBackTarget() const;

  bool isPause = false;
  size_t count() const { return _backStack.size(); }

 private:
  void OnBackKey(int32_t key, EventArgs& args);
  // The entry the key runs: see the file comment. None when no entry is live.
  std::optional<size_t> PickEntry() const;
  // The index of the open panel holding the object, bottom first; -1 outside every open panel.
  static int FrontRank(engine::GameObject* linkObj);
  std::vector<BackAction> _backStack;
  bool m_Registered = false;
  std::function<bool()> m_NewBackKey;
  std::optional<bool> m_Answers;  // the group, once read
};

// The back key closes `panel` (a panel or dialog with CloseSelfPanel) while it is open; the
// call is linked to the panel's object and does nothing once the panel is gone.
template <class Panel>
void CloseOnBack(Panel* panel) {
  BackMgr::S().AddBackCall(panel->gameObject(), [self = engine::Ref<Panel>(panel)] {
    if (Panel* p = self.get()) p->CloseSelfPanel();
  });
}

}  // namespace TesselFramework
