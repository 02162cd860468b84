#pragma once
// The special topics' part of the state dump:
//
//   "topics": {"language", "hasRecord", "unlocked", "finished", "selectTopicSkinId",
//              "entries": [{"themeId", "level", "inPlay"}], "playing": {"themeId", "level"},
//              "list": {"open", "kind", "cards": [{"id", "level", "progress", "unlocked",
//                                                  "finished", "shown"}]},
//              "pass": {"open", "themeId", "level", "text", "fill"},
//              "browser": {"open", "chapters", "target"}}
//
// The record is the current language's (none outside English, Spanish and Portuguese:
// "hasRecord" false, empty lists). "playing" is the topic level in play (themeId -1 outside a
// topic level); "level" there is the topic's level number being played. "kind" is "new" (panel
// 60) or "old" (panel 53); the old list's cards have no "shown".
#include <nlohmann/json.hpp>

namespace MainGame {

nlohmann::json TopicStateJson();

}  // namespace MainGame
