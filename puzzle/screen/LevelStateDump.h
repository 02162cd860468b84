#pragma once
// The level screen as the state dump shows it (section "level"), null while no level screen is
// open:
//
//   {"level": 1, "levelText": "Level 1", "title": "", "started": true,
//    "words": [{"word": "CAT", "found": false, "shown": "C__"}, ...],
//    "bonusWords": ["ACT"], "bonus": {"count": 1, "target": 10}, "combo": 2, "comboMax": 3,
//    "coins": 0, "playCount": 0, "tutorialShown": false, "boosters": [{"type": "Search", "shown":
//    true, "price": "70", "count": 0,
//                              "badge": "price" | "count" | "free"}, ...],
//    "guide": "Normal", "tutorial": {"word": "CAT", "hint": 1} or null}
//
// "shown" is an unfound word's letters as the boxes show them ('_' for a hidden one); "combo" the
// run of consecutive finds now, "comboMax" the level's best run.
#include <nlohmann/json.hpp>

namespace MainGame {

nlohmann::json DescribeLevel();

}  // namespace MainGame
