#pragma once
// The daily tasks' part of the state dump:
//
//   "tasks": {"unlocked", "nextRefresh" (the day clock's seconds and as "yyyy-MM-ddTHH:mm:ss"),
//             "stars" (the inventory's), "starsToShow", "day": [{"id", "completed",
//             "collected", "state"}] in display order, "boxes": [0 or 1 per box],
//             "milestones": [true when sent today], "playSeconds", "hints" (waiting ids),
//             "achievements": [{"id", "stage", "count", "state"}]}
#include <nlohmann/json.hpp>

namespace MainGame {

nlohmann::json TasksStateJson();

}  // namespace MainGame
