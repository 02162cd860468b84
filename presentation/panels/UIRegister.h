#pragma once
// The start-up registrations of the panel registry: the framework's floating-message and mask
// panels, then every UIID member (singleton, its own name as template, cache count 1 for
// LevelPassPanel and OfflineVideoPanel, else 0). Called once by the framework step of start-up;
// a repeated call changes nothing.
namespace TesselFramework {

class UIRegister {
 public:
  static void Register();
  // The entries of the framework's own panel classes (TipDialogPanel, WaitingPanel), which
  // otherwise appear on first use of the class, so that tools can open them by name.
  static void RegisterFrameworkClasses();
};

}  // namespace TesselFramework
