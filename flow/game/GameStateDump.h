#pragma once
// The game manager's part of the state dump:
//
//   "game": {"started", "readyToClick", "levelFinish", "playCount", "level", "mode",
//            "finishLevel", "brillianceScore", "online", "serverTimeValid", "bgm",
//            "startArg"}
//
// "mode" is "main", "challenge", "topic", "past" or "feature"; "level" the current level
// number; "startArg" the start argument not yet acted on (0 when none).
#include <nlohmann/json.hpp>

namespace MainGame {

nlohmann::json GameStateJson();

}  // namespace MainGame
