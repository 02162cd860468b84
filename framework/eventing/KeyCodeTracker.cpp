/*
 * Polls for the back key once per LateUpdate and sends each press with a pointer to the tracker's
 * own mark, which is read as soon as the send returns. Only an unmarked press goes on to toggle
 * the press record.
 */
#include "framework/eventing/KeyCodeTracker.h"

#include "engine/Input.h"
#include "framework/eventing/EngineEventID.h"
#include "framework/eventing/EnumEventSystem.h"
#include "framework/eventing/EventPayload.h"
#include "platform/Clock.h"

namespace TesselFramework {
namespace {

KeyCodeTracker* g_MainTracker = nullptr;

float LocalSeconds() {
  return static_cast<float>(platform::Clock::ToLocal(platform::Clock::NowUnixMs()).second);
}

}  // namespace

KeyCodeTracker::PressKeyRecord::PressKeyRecord() : m_PressTime(LocalSeconds()) {}

bool KeyCodeTracker::PressKeyRecord::canActionTime() const {
  return LocalSeconds() - m_PressTime <= 2;
}

KeyCodeTracker::~KeyCodeTracker() {
  // Another tracker may have called MakeMain since; its claim must survive this one's end.
  if (g_MainTracker == this) g_MainTracker = nullptr;
}

void KeyCodeTracker::MakeMain() {
  g_MainTracker = this;
}

KeyCodeTracker* KeyCodeTracker::Main() {
  return g_MainTracker;
}

void KeyCodeTracker::LateUpdate() {
  if (engine::Input::GetKeyDown(engine::KeyCode::Escape) || m_SimalutionKeyBack) ProcessKeyDown();
}

void KeyCodeTracker::ProcessKeyDown() {
  // The same mark serves each press, so a stale one would make this press look handled.
  m_BackKeyDownInfo.Reset();
  m_SimalutionKeyBack = false;
  // The payload type is the pointer itself: listeners must ask for PayloadOf<KeyCodeEventInfo*>,
  // or they get null.
  SendPayload(EngineEventID::BackKeyDown, &m_BackKeyDownInfo);
  if (m_BackKeyDownInfo.IsProcess()) return;
  if (m_CurPressKeyRecord) {
    // This press closes the pair.
    m_CurPressKeyRecord.reset();
    return;
  }
  m_CurPressKeyRecord.emplace();
  if (m_DefaultProcessListener) m_DefaultProcessListener();
}

}  // namespace TesselFramework
