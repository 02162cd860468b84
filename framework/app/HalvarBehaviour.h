#pragma once
// The one frame-callback fan-out: receives the engine's fixed-step, frame, end-of-frame, pause and
// quit callbacks and passes each to the listeners registered for it, in registration order.
//
//   HalvarBehaviour::S()->AddUpdateListener({this, &GameMgr::Update});
//   HalvarBehaviour::S()->RemoveUpdateListener({this, &GameMgr::Update});
//
// Rules:
//  - Add appends (twice added runs twice); Remove takes out the last equal entry (same object and
//    function), or the last place where a whole list of several stands.
//  - A pass walks the list as it was when the pass began: changes made during a pass count from
//    the next pass on.
//  - Fixed step, frame and end of frame: a throwing listener ends that pass; the listeners after
//    it miss this one pass. The error goes to the low-level log as "mono update error:" + message
//    (or the fixed-step / end-of-frame text), unfiltered.
//  - Pause and quit: each listener is caught on its own, so one failing listener cannot keep the
//    save handlers after it from running ("mono pause error:", "mono quit error:").
//
// Listener lifetimes: a listener bound to a scene object (a component registering
// `{this, &Panel::Tick}`) dies with it. Once the object is freed its listener is skipped, even
// within the pass that freed it, and leaves the list after that pass; no remove call is needed for
// safety. A listener bound to anything else (a plain manager, a lambda) must be removed before its
// target goes; a lambda captures `engine::Ref` handles, never raw pointers to scene objects.
// Lives on "[App]/Halvar", made by the first request. Main thread only.
#include <string_view>

#include "base/Delegate.h"
#include "framework/app/TMonoSingleton.h"

namespace TesselFramework {

class HalvarBehaviour : public TMonoSingleton<HalvarBehaviour> {
 public:
  static constexpr std::string_view TMonoSingletonName = "[App]/Halvar";

  using Action = base::Delegate<void()>;
  using PauseAction = base::Delegate<void(bool)>;

  void AddFixUpdateListener(const Action& listener) { m_FixUpdateAction += listener; }
  void RemoveFixUpdateListener(const Action& listener) { m_FixUpdateAction -= listener; }
  void AddUpdateListener(const Action& listener) { m_UpdateAction += listener; }
  void RemoveUpdateListener(const Action& listener) { m_UpdateAction -= listener; }
  void AddLateUpdateListener(const Action& listener) { m_LateUpdateAction += listener; }
  void RemoveLateUpdateListener(const Action& listener) { m_LateUpdateAction -= listener; }
  // The listener receives true when the app is paused or sent away, false when it comes back.
  void AddAppPauseListener(const PauseAction& listener) { m_AppPauseAction += listener; }
  void RemoveAppPauseListener(const PauseAction& listener) { m_AppPauseAction -= listener; }
  void AddAppQuitListener(const Action& listener) { m_AppQuitAction += listener; }
  void RemoveAppQuitListener(const Action& listener) { m_AppQuitAction -= listener; }

  // The passes, as the engine calls them.
  void FixedUpdate() override;
  void Update() override;
  void LateUpdate() override;
  void OnApplicationPause(bool paused) override;
  // Replaces the component-singleton base's quit handler: it does not set the quitting flag.
  void OnApplicationQuit() override;

 private:
  Action m_FixUpdateAction;
  Action m_UpdateAction;
  Action m_LateUpdateAction;
  PauseAction m_AppPauseAction;
  Action m_AppQuitAction;
};

}  // namespace TesselFramework
