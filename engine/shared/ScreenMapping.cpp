/*
 * Builds the world-to-screen matrix by projecting the origin and the unit x and y points and
 * taking differences. A live override outranks the canvas, which outranks the main camera.
 * Overrides must be destroyed in reverse order of creation, because each puts back the pointer it
 * found.
 */
#include "engine/shared/ScreenMapping.h"

#include "engine/Component.h"
#include "engine/GameObject.h"
#include "engine/ui/Camera.h"
#include "engine/ui/Canvas.h"

namespace engine {
namespace {
const Camera* overrideCamera = nullptr;
}  // namespace

ScreenMappingOverride::ScreenMappingOverride(const Camera* camera) : previous_(overrideCamera) {
  overrideCamera = camera;
}

ScreenMappingOverride::~ScreenMappingOverride() {
  overrideCamera = previous_;
}

const Camera* ScreenMappingOverride::camera() {
  return overrideCamera;
}

Matrix4x4 WorldToScreenMatrix(const Component* component) {
  Vector2 o, x, y;
  const Camera* camera = overrideCamera;
  const Canvas* canvas = camera || !component ? nullptr : component->GetComponentInParent<Canvas>();
  if (!camera) camera = Camera::main();
  if (canvas) {
    o = canvas->WorldToScreen({0, 0, 0});
    x = canvas->WorldToScreen({1, 0, 0});
    y = canvas->WorldToScreen({0, 1, 0});
  } else if (camera) {
    o = camera->WorldToScreenPoint({0, 0, 0}).xy();
    x = camera->WorldToScreenPoint({1, 0, 0}).xy();
    y = camera->WorldToScreenPoint({0, 1, 0}).xy();
  } else {
    return Matrix4x4::identity();
  }
  Matrix4x4 m;
  // A column holds what one world unit adds on screen: an origin at (100, 50) and a unit x point
  // at (140, 50) give (40, 0).
  m.at(0, 0) = x.x - o.x;
  m.at(1, 0) = x.y - o.y;
  m.at(0, 1) = y.x - o.x;
  m.at(1, 1) = y.y - o.y;
  m.at(0, 3) = o.x;
  m.at(1, 3) = o.y;
  return m;
}

}  // namespace engine
