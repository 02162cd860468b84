#pragma once
// The hidden temple in the state dump ("temple"): the record's level, broken cells, gems (index,
// cells, found), opened boxes, the pickaxes owned and today's claims; with the page open, its
// shown level, whether it takes taps and whether the first-visit guide runs.
#include <nlohmann/json.hpp>

namespace MainGame {
nlohmann::json HiddenTempleStateJson();
}  // namespace MainGame
