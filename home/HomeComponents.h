#pragma once
// RegisterHomeTypes() registers the home screen's components (the home screen, the settings
// dialog, the theme views) and the reward presentation's with the template loader, after
// everything they stand on (flow, the level screen, the board, the presentation framework): it is
// the one call a program makes before loading a template. RegisterHomePanels() adds the registry
// entries of the panels opened by class, so that scripts and tools can open them by name. Both
// are safe to call more than once.
namespace MainGame {
void RegisterHomeTypes();
void RegisterHomePanels();
}  // namespace MainGame
