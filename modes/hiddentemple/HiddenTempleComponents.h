#pragma once
// RegisterHiddenTempleTypes() registers the hidden temple's components and panels with the
// template loader (after the home screen's, which it calls first), so that its templates load
// and scripts can open its panels by name. Safe to call more than once.
namespace MainGame {
void RegisterHiddenTempleTypes();
}  // namespace MainGame
