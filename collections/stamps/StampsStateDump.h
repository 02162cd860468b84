#pragma once
// The stamps' part of the state dump:
//
//   "stamps": {"variant" ("album" or "weekly"), "activityUnlocked", "active" (the weekly
//              activity runs in this run), "weekTheme", "periodEnd" (local, or null),
//              "tickets" (the prop), "duplicates" (the prop), "unlocked", "openThemes",
//              "copies": [album: one id per copy got], "pieces": {"<stamp id>": pieces},
//              "themes": [{"id", "name", "stamps"}] in catalogue order,
//              "pictures": {"listed" (on disk per the picture list), "queued", "downloading"}}
#include <nlohmann/json.hpp>

namespace MainGame {

nlohmann::json StampsStateJson();

}  // namespace MainGame
