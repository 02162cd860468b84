#pragma once
#include <cstdint>

namespace TesselFramework {

// The framework's own events on EnumEventSystem.
enum class EngineEventID : int32_t {
  OnPanelUpdate = 1000000,     // after every panel re-sort pass; no arguments
  BackKeyDown = 1000001,       // the back key went down; [0] = KeyCodeEventInfo*
  OnDateUpdate = 1000002,      // the local date changed; no arguments
  OnLanguageChange = 1000003,  // the language was switched; no arguments
};

// The member's name, or nullptr for a value without one (see EnumEventSystem's key text).
const char* EnumMemberName(EngineEventID id);

}  // namespace TesselFramework
