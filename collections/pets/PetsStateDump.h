#pragma once
// The pets' part of the state dump:
//
//   "pets": {"current" (the current pet's name, "None" without one), "state" ("None",
//            "NeedFeed", "Feeding", "FeedEnd"), "leftSecs" (-1 when not feeding), "freeComplete",
//            "copies": {pet name: copies}, "sunLight" (owned), "page" (the pet page's state when
//            it is open, else null), "hatch" (the hatch screen's, else null)}
#include <nlohmann/json.hpp>

namespace MainGame {

nlohmann::json PetsStateJson();

}  // namespace MainGame
