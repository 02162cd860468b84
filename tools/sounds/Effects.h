#pragma once
// The recipes of the game's effects, by clip name: each renders a mono signal of the length the
// inventory gives. soundgen fades the edges and sets the level afterwards.
//
// Everything is tuned to C major (its pentatonic C D E G A for melodies), like the day music, so
// effects that sound together or over the music never clash.
#include <functional>
#include <map>
#include <string>

#include "tools/sounds/Synth.h"

namespace sounds {

using EffectRecipe = std::function<Signal(double seconds)>;

const std::map<std::string, EffectRecipe>& EffectRecipes();

}  // namespace sounds
