/*
 * Turns a framework event id into static text that callers must not free.
 */
#include "framework/eventing/EngineEventID.h"

namespace TesselFramework {

const char* EnumMemberName(EngineEventID id) {
  switch (id) {
    case EngineEventID::OnPanelUpdate:
      return "OnPanelUpdate";
    case EngineEventID::BackKeyDown:
      return "BackKeyDown";
    case EngineEventID::OnDateUpdate:
      return "OnDateUpdate";
    case EngineEventID::OnLanguageChange:
      return "OnLanguageChange";
  }
  // A number cast to the enum, such as 5, matches no case and lands here.
  return nullptr;
}

}  // namespace TesselFramework
