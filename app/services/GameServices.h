#pragma once
// The composition root: the one place that makes the game's services and wires each into its
// slot (base/Service.h). Every screen reaches the rest of the game through these interfaces; a
// subsystem that is not built yet is wired to a placeholder (app/services/placeholders/), which
// logs its name on first use and is listed in the state dump's "services" section.
//
//   app::WireGameServices();     // the program, before its first scene starts
//   app::UnwireGameServices();   // tests that boot the whole game, when they end
//
// Main thread only.
#include <nlohmann/json_fwd.hpp>

namespace app {

void WireGameServices();
void UnwireGameServices();

// {"placeholders": [every placeholder wired], "used": [those called so far]}.
nlohmann::json ServicesStateJson();

}  // namespace app
