#pragma once
// Registers the home screen's components (the home screen, the settings dialog, the theme views)
// and the reward presentation's with the template loader, and the registry entries of the
// panels opened by class, so that scripts and tools can open them by name. Safe to call more
// than once.
namespace MainGame {
void RegisterHomeTypes();
void RegisterHomePanels();
}  // namespace MainGame
