#pragma once
// RectTransformUtility: conversions between screen points and UI rectangles, pixel snapping and
// subtree bounds.
//
// A null camera means screen-space overlay: world coordinates are screen pixels. Pass the
// canvas's eventCamera() (or the UI camera) for camera-space canvases.
#include "engine/RectTransform.h"
#include "engine/ui/Bounds.h"
#include "engine/ui/Vector4.h"

namespace engine {

class Camera;
class Canvas;
class GameObject;

class RectTransformUtility {
 public:
  // The point of the rectangle's plane under the screen point, in the rectangle's local space
  // (relative to its pivot). False when the plane cannot be reached.
  static bool ScreenPointToLocalPointInRectangle(const RectTransform* rect, Vector2 screenPoint,
                                                 const Camera* camera, Vector2& localPoint);
  static bool ScreenPointToWorldPointInRectangle(const RectTransform* rect, Vector2 screenPoint,
                                                 const Camera* camera, Vector3& worldPoint);
  // True when the screen point falls inside the rectangle, grown by -padding (left, bottom,
  // right, top; a positive padding shrinks it).
  static bool RectangleContainsScreenPoint(const RectTransform* rect, Vector2 screenPoint,
                                           const Camera* camera = nullptr, Vector4 padding = {});
  static Vector2 WorldToScreenPoint(const Camera* camera, Vector3 worldPoint);

  // A local point of element moved so that it falls on a whole screen pixel of canvas (only when
  // the canvas is pixel perfect; otherwise unchanged).
  static Vector2 PixelAdjustPoint(Vector2 point, const Transform* element, const Canvas* canvas);
  // The rectangle with its corners on whole screen pixels (pixel-perfect canvases only).
  static Rect PixelAdjustRect(const RectTransform* rect, const Canvas* canvas);

  // The box around child and every active rectangle below it, in root's local space.
  static Bounds CalculateRelativeRectTransformBounds(const Transform* root, const Transform* child);
  static Bounds CalculateRelativeRectTransformBounds(const Transform* transform) {
    return CalculateRelativeRectTransformBounds(transform, transform);
  }

  // Sets the layer of the object and of everything below it.
  static void SetLayerRecursively(GameObject* object, int layer);
};

}  // namespace engine
