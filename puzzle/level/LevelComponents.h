#pragma once
// The template names of the in-level controller's components, registered after the board's
// (UI::Board::RegisterBoardTypes):
//
//   {"component": "GameBoard", "grid": {"ref": "Grid"}, "preview": {"ref": "Preview"}}
//
// Call RegisterLevelTypes() once at the start of the program, before the first template loads;
// later calls do nothing.
#include <nlohmann/json.hpp>

namespace UI {

void RegisterLevelTypes();

// The level being played, as the state dump shows it (section "levelPlay"); null when no
// controller is active:
//
//   {"finishCalls": 1, "forceStartCalls": 0, "levelFinish": true, "errorCount": 1,
//    "checkCount": 5, "combo": 2, "textFlying": false, "findExtraWords": ["OG"],
//    "comboEffect": "combo_effect_1"}
//
// finishCalls and forceStartCalls count how often the controller asked its host to finish the
// level and to give it up.
nlohmann::json DescribeLevelPlay();

}  // namespace UI
