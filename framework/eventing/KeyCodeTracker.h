#pragma once
// Notices the back key (Escape) once per frame and announces it as EngineEventID::BackKeyDown,
// with [0] = a KeyCodeEventInfo* that a listener marks when it has handled the press.
//
// Unhandled presses alternate: the first, third, ... open a pair (and run the default action,
// when one is set); the second, fourth, ... close it. Handled presses change nothing. The owner
// calls LateUpdate every frame once the game runs.
//
// One tracker is the game's (MakeMain, the game manager's): while it lives, a stand-in poller
// such as the panel manager's stays quiet, so that one press is announced once and the back-key
// stack is walked once.
#include <functional>
#include <optional>

#include "framework/eventing/KeyCodeEventInfo.h"

namespace TesselFramework {

class KeyCodeTracker {
 public:
  // An unhandled press that opened a pair.
  class PressKeyRecord {
   public:
    PressKeyRecord();
    // Whether now is at most 2 s after the press, by the seconds of the local time of day only
    // (a change of minute in between is not allowed for).
    bool canActionTime() const;
    float pressTime() const { return m_PressTime; }

   private:
    float m_PressTime;  // the seconds part (0 to 59) of the local time at the press
  };

  KeyCodeTracker() = default;
  ~KeyCodeTracker();
  KeyCodeTracker(const KeyCodeTracker&) = delete;
  KeyCodeTracker& operator=(const KeyCodeTracker&) = delete;

  // This tracker becomes the game's; the game's tracker, or null while there is none.
  void MakeMain();
  static KeyCodeTracker* Main();

  void SetDefaultProcessListener(std::function<void()> listener) {
    m_DefaultProcessListener = std::move(listener);
  }
  void LateUpdate();
  void ProcessKeyDown();

  bool hasPressRecord() const { return m_CurPressKeyRecord.has_value(); }

 private:
  std::optional<PressKeyRecord> m_CurPressKeyRecord;
  bool m_SimalutionKeyBack = false;
  KeyCodeEventInfo m_BackKeyDownInfo;
  std::function<void()> m_DefaultProcessListener;
};

}  // namespace TesselFramework
