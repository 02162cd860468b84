#pragma once
// The template viewer's services (`wordgame --template NAME`): a template shown on its own reads
// the game's service interfaces as the screens built from it do, but no game runs behind it. Its
// set-up wires a preview answer into every slot a shown template may read: fixed, harmless
// answers (a level started is a log line, a dialog is "not shown", texts are their keys), never
// the game's managers. Each group of screens wires its own slots in its own source beside this
// header; WirePreviewServices runs them all.
//
//   app::WirePreviewServices();   // the --template set-up, before the template is built
//
// Main thread only.
namespace app {

// Every preview answer below, in one call.
void WirePreviewServices();

// The game flow's shared services and the level-complete screen (FlowPreview.cpp).
void WireFlowPreview();
// The board, the in-level controller, the level screen and the bonus words (LevelPreview.cpp).
void WireLevelPreview();
void UnwireLevelPreview();
// The home screen and the player data's host (HomePreview.cpp).
void WireHomePreview();
// The common reward dialog's landings (RewardPreview.cpp).
void WireRewardPreview();
// The store, the free-coin popups, the coin vault and the bonus dialogs (EconomyPreview.cpp).
void WireEconomyPreview();

}  // namespace app
