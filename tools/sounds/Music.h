#pragma once
// The two background loops: "day_bgm1", calm and bright (C major, 90 beats a minute, 16 bars),
// and "night_bgm", calm and warm (F major, 70 beats a minute, 12 bars).
//
// A loop is whole bars long and rendered as a circle: what rings past the last bar (note tails,
// the room's echo) is laid over the first, so the end leads into the start without a seam.
#include <functional>
#include <map>
#include <string>

#include "tools/sounds/Synth.h"

namespace sounds {

using MusicRecipe = std::function<Stereo()>;

const std::map<std::string, MusicRecipe>& MusicRecipes();

}  // namespace sounds
