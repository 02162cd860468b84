#pragma once
// Registers the reward presentation's components (the top bar ...) with the template loader.
// Safe to call more than once; the presentation types come first.
namespace MainGame {
void RegisterRewardTypes();
}
