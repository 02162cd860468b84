#pragma once
// The panel system as the state dump shows it:
//   "panels": {"open": [{"id", "name", "panelId", "state", "sortIndex", "backKey"}, ...] from the
//              top down, "queue": [dialog names waiting, next first], "showing": the queued
//              dialog on screen or null, "cached": [names]}
//   "toasts": [texts of the floating messages on screen], plus "waiting": count
// "backKey" is true for the panel that the next back-key press would act on.
#include <nlohmann/json.hpp>

namespace TesselFramework {

class PanelStateDump {
 public:
  static nlohmann::json Panels();
  static nlohmann::json Toasts();
};

}  // namespace TesselFramework
