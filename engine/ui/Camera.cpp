/*
 * Tracks living cameras and converts between screen, viewport and world points. The static queries
 * walk the shared list, skipping cameras that are inactive or have no object. The conversions
 * treat the view as orthographic and unrotated: they use only the camera's position and
 * worldUnitsPerPixel, with sizes taken from the target texture if there is one, else from the
 * screen.
 */
#include "engine/ui/Camera.h"

#include <algorithm>

#include "engine/Screen.h"
#include "engine/Texture.h"
#include "engine/ui/Canvas.h"

namespace engine {
namespace {
std::vector<Camera*>& Cameras() {
  static std::vector<Camera*> cameras;
  return cameras;
}
}  // namespace

Camera::Camera() {
  Cameras().push_back(this);
}

// A copy registers itself as well. targetTexture_ is not among the copied members, so a clone does
// not take over the render target.
Camera::Camera(const Camera& other)
    : Cloneable<Camera>(other),
      orthographicSize_(other.orthographicSize_),
      nearClipPlane_(other.nearClipPlane_),
      farClipPlane_(other.farClipPlane_),
      depth_(other.depth_),
      cullingMask_(other.cullingMask_),
      backgroundColor_(other.backgroundColor_) {
  Cameras().push_back(this);
}

Camera::~Camera() {
  auto& cameras = Cameras();
  cameras.erase(std::remove(cameras.begin(), cameras.end(), this), cameras.end());
}

Camera* Camera::main() {
  // With several matches, the one constructed first wins; depth_ plays no part.
  for (Camera* c : Cameras()) {
    if (c->gameObject() && c->isActiveAndEnabled() && c->CompareTag("MainCamera")) return c;
  }
  return nullptr;
}

const std::vector<Camera*>& Camera::allCameras() {
  return Cameras();
}

uint32_t Camera::LayersSeenByAnyCamera() {
  uint32_t seen = 0;
  bool any = false;
  for (const Camera* c : Cameras()) {
    // A camera that draws into a texture shows nothing on the screen.
    if (c->targetTexture_ || !c->gameObject() || !c->isActiveAndEnabled()) continue;
    seen |= static_cast<uint32_t>(c->cullingMask_);
    any = true;
  }
  // With no camera on the screen every layer counts as seen. The flag separates that from active
  // cameras whose masks are all 0, which give 0.
  return any ? seen : ~0u;
}

uint32_t Camera::LayersDrawnOffscreen() {
  uint32_t layers = 0;
  for (const Camera* c : Cameras()) {
    if (c->targetTexture_ && c->gameObject() && c->isActiveAndEnabled())
      layers |= static_cast<uint32_t>(c->cullingMask_);
  }
  return layers;
}

// Walks up from the object to the nearest active canvas and returns the event camera of that
// canvas's root; main() answers only when no such canvas exists.
const Camera* Camera::CullingCameraOf(const GameObject* object) {
  if (!object) return nullptr;
  // By kind, not by type test: layout and drawing ask this for many objects each frame.
  for (const GameObject* go = object; go; go = go->parent()) {
    const auto& comps = go->components();
    for (size_t i = 1; i < comps.size(); ++i) {
      UIBehaviour* ui = comps[i]->AsUIBehaviour();
      if (ui && ui->uiKind() == UIKind::Canvas && ui->IsActive())
        return static_cast<Canvas*>(ui)->rootCanvas()->eventCamera();
    }
  }
  return main();
}

// Makes one world unit one pixel, with the world origin at the screen's lower left corner. At 1280
// x 720 the size is 360 and the centre (640, 360), so worldUnitsPerPixel is 2 * 360 / 720 = 1. It
// has to be called again after the screen changes size.
void Camera::MakeScreenCamera() {
  orthographicSize_ = static_cast<float>(Screen::height()) / 2;
  Vector3 p = transform()->position();
  transform()->set_position(
      {static_cast<float>(Screen::width()) / 2, static_cast<float>(Screen::height()) / 2, p.z});
}

float Camera::aspect() const {
  const int h = pixelHeight();
  return h > 0 ? static_cast<float>(pixelWidth()) / static_cast<float>(h) : 1.0f;
}

int Camera::pixelWidth() const {
  return targetTexture_ ? targetTexture_->width() : Screen::width();
}

int Camera::pixelHeight() const {
  return targetTexture_ ? targetTexture_->height() : Screen::height();
}

float Camera::worldUnitsPerPixel() const {
  float h = static_cast<float>(pixelHeight());
  // orthographicSize_ is half the visible height, hence the factor 2.
  return h > 0 ? 2 * orthographicSize_ / h : 1.0f;
}

Vector3 Camera::ScreenToWorldPoint(Vector3 screen) const {
  Vector3 c = transform()->position();
  float k = worldUnitsPerPixel();
  float w = static_cast<float>(pixelWidth()), h = static_cast<float>(pixelHeight());
  // Offsets are measured from the middle of the picture. screen.z is the distance in front of the
  // camera, which looks towards negative z.
  return {c.x + (screen.x - w / 2) * k, c.y + (screen.y - h / 2) * k, c.z - screen.z};
}

Vector3 Camera::WorldToScreenPoint(Vector3 world) const {
  Vector3 c = transform()->position();
  float k = worldUnitsPerPixel();
  float w = static_cast<float>(pixelWidth()), h = static_cast<float>(pixelHeight());
  // An orthographic size of 0 would divide by zero below, so every point maps to the centre.
  if (k == 0) return {w / 2, h / 2, c.z - world.z};
  return {(world.x - c.x) / k + w / 2, (world.y - c.y) / k + h / 2, c.z - world.z};
}

Vector3 Camera::ScreenToViewportPoint(Vector3 screen) const {
  float w = static_cast<float>(pixelWidth()), h = static_cast<float>(pixelHeight());
  // A zero-sized target gives 0 instead of a division by zero.
  return {w > 0 ? screen.x / w : 0, h > 0 ? screen.y / h : 0, screen.z};
}

Vector3 Camera::ViewportToScreenPoint(Vector3 viewport) const {
  return {viewport.x * static_cast<float>(pixelWidth()),
          viewport.y * static_cast<float>(pixelHeight()), viewport.z};
}

}  // namespace engine
