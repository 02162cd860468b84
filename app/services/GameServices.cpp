#include "app/services/GameServices.h"

#include <memory>
#include <string>

#include <nlohmann/json.hpp>

#include "app/services/GameMgrHomeHost.h"
#include "app/services/Wiring.h"
#include "base/DebugLog.h"
#include "base/ServicePlaceholders.h"
#include "home/HomeHost.h"

namespace app {
namespace {

// The start-up log names every placeholder still standing in for a subsystem.
void LogPlaceholders() {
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
  // The home screen sits above the game flow: it reaches the game manager through this host.
  MainGame::HomeHost::Install(std::make_shared<GameMgrHomeHost>());
  LogPlaceholders();
}

void UnwireGameServices() {
  wiring::UnwireFlowServices();
  MainGame::HomeHost::Install(nullptr);
  base::ServicePlaceholders::Reset();
}

nlohmann::json ServicesStateJson() {
  return nlohmann::json{{"placeholders", base::ServicePlaceholders::WiredNames()},
                        {"used", base::ServicePlaceholders::UsedNames()}};
}

}  // namespace app
