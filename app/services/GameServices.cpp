/*
 * Wires the service groups in a fixed order, takes them down in the reverse order, and reports
 * which placeholders are in use.
 */
#include "app/services/GameServices.h"

#include <string>

#include <nlohmann/json.hpp>

#include "app/services/Wiring.h"
#include "base/DebugLog.h"
#include "base/ServicePlaceholders.h"

namespace app {
namespace {

// The start-up log names every placeholder still standing in for a subsystem.
void LogPlaceholders() {
  // With two names A and B the line reads "services: 2 placeholders: A B"; with none, nothing is
  // logged.
  const auto names = base::ServicePlaceholders::WiredNames();
  if (names.empty()) return;
  std::string line = "services: " + std::to_string(names.size()) + " placeholders:";
  for (const auto& name : names)
    line += " " + name;
  base::DebugLogInfo(line);
}

}  // namespace

void WireGameServices() {
  wiring::WireFlowServices();
  wiring::WireLevelServices();
  wiring::WireHomeServices();
  wiring::WireCloudSaveServices();
  wiring::WireDebugServices();
  // Has to come last, as the list of names is complete only after every group is wired.
  LogPlaceholders();
}

void UnwireGameServices() {
  wiring::UnwireDebugServices();
  wiring::UnwireCloudSaveServices();
  wiring::UnwireHomeServices();
  wiring::UnwireLevelServices();
  wiring::UnwireFlowServices();
  // Cleared after the groups are unwired, so the next wiring starts with empty lists of wired and
  // used names.
  base::ServicePlaceholders::Reset();
}

nlohmann::json ServicesStateJson() {
  return nlohmann::json{{"placeholders", base::ServicePlaceholders::WiredNames()},
                        {"used", base::ServicePlaceholders::UsedNames()}};
}

}  // namespace app
