#pragma once
// The audio section of the state dump:
//   {"running": bool, "soundEnable": bool, "musicEnable": bool,
//    "music": {"name", "id", "playing", "paused"}, "secondMusic": {...},
//    "units": [{"id", "name", "loop", "paused", "playCount"}...],   every active unit, by id
//    "unitsInUse": n, "shootSounds": ["<name>"...]}
// Only "running": false while the audio manager does not exist (it is never made by the dump).
#include <nlohmann/json.hpp>

namespace TesselFramework {

nlohmann::json AudioStateJson();

}  // namespace TesselFramework
