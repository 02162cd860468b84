#pragma once
// EffectMask: clips the particles below it to its own rectangle on screen, for effects inside
// scrolling lists, whose rectangle moves every frame.
//
// Every frame it finds its rectangle in the local units of the UI root's canvas (through the UI
// camera) and writes it, divided by 100, as "_MinX", "_MinY", "_MaxX" and "_MaxY" on the own
// material of each particle system's renderer below it; the UI draws those renderers only inside
// that rectangle (SortedRenderer.h). Without the UI root, or when the point cannot be mapped, it
// leaves the last values for that frame.
#include <string_view>

#include "engine/Behaviour.h"

namespace TesselFramework {

class EffectMask : public engine::Cloneable<EffectMask> {
 public:
  static constexpr std::string_view kComponentName = "EffectMask";

  // Its rectangle in the root canvas's local units, recomputed every frame.
  float minX = 0, maxX = 0, minY = 0, maxY = 0;

  // One frame's work (also what Update does).
  void Refresh();

 protected:
  void Update() override { Refresh(); }
};

}  // namespace TesselFramework
