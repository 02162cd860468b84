#pragma once
// The composition root's parts, one per group of services (each in its own source beside this
// header); GameServices.cpp runs them in this order. Internal to app/services.
namespace app::wiring {

// The player data, the game flow's shared services and the level-complete screen.
void WireFlowServices();
// Empties the slots WireFlowServices filled (the tests that boot the game, between runs).
void UnwireFlowServices();
// The board, the in-level controller, the level screen and the bonus words.
void WireLevelServices();
void UnwireLevelServices();
// The home screen and the start arguments.
void WireHomeServices();
void UnwireHomeServices();
// The cloud save's back-end client and restart.
void WireCloudSaveServices();
void UnwireCloudSaveServices();
// The testers' overlays, built at start-up in debug-tool mode.
void WireDebugServices();
void UnwireDebugServices();

}  // namespace app::wiring
