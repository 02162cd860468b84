#pragma once
// Where a scene object's world coordinates land on the screen, for renderers that draw through
// the UI's sorting (SortedRenderer): under a canvas, as that canvas draws; elsewhere through the
// main camera when there is one; else one to one (the world is the screen).
//
// While a camera draws into its target texture (CameraTargetPass.h), a ScreenMappingOverride
// for it is alive and every object maps through that camera into the texture's pixels instead.
#include "engine/MathTypes.h"

namespace engine {

class Camera;
class Component;

// An affine map from world coordinates to screen pixels (y up) for the object of component.
Matrix4x4 WorldToScreenMatrix(const Component* component);

// Maps everything through camera for as long as it lives (main thread; nests, the innermost
// wins).
class ScreenMappingOverride {
 public:
  explicit ScreenMappingOverride(const Camera* camera);
  ~ScreenMappingOverride();
  ScreenMappingOverride(const ScreenMappingOverride&) = delete;
  ScreenMappingOverride& operator=(const ScreenMappingOverride&) = delete;

  // The camera of the innermost live override; null when none is.
  static const Camera* camera();

 private:
  const Camera* previous_;
};

}  // namespace engine
