#pragma once
// RegisterPetTypes() registers the pet screens' components (the pet page, the hatch screen, the
// guide, info and swap dialogs and their cells) with the template loader, after everything they
// stand on (RegisterHomeTypes); a program calls it before loading a template. Safe to call more
// than once.
namespace MainGame {
void RegisterPetTypes();
}  // namespace MainGame
