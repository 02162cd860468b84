#pragma once
// The home screen's part of the state dump, null while no home screen is open:
//
//   "home": {"icons": {"<name>": {"shown", "red", "countdown"}, ...},
//            "guide": {"showing", "lifted", "tip"},
//            "pet": {"state", "face", "leftSecs"}}
//
// An icon's "shown" is whether its object is active, "red" whether its red dot shows (false for
// icons without one), "countdown" its time text ("" for icons without one). The guide's "lifted"
// is the name of the lifted control's object.
#include <nlohmann/json.hpp>

namespace MainGame {

nlohmann::json HomeStateJson();

}  // namespace MainGame
