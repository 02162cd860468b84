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
    if (!c->gameObject() || !c->isActiveAndEnabled()) continue;
    seen |= static_cast<uint32_t>(c->cullingMask_);
    any = true;
  }
  return any ? seen : ~0u;
}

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

void Camera::MakeScreenCamera() {
  orthographicSize_ = static_cast<float>(Screen::height()) / 2;
  Vector3 p = transform()->position();
  transform()->set_position(
      {static_cast<float>(Screen::width()) / 2, static_cast<float>(Screen::height()) / 2, p.z});
}

float Camera::aspect() const {
  if (targetTexture_ && targetTexture_->height() > 0)
    return static_cast<float>(targetTexture_->width()) /
           static_cast<float>(targetTexture_->height());
  return Screen::height() > 0 ? static_cast<float>(Screen::width()) / Screen::height() : 1.0f;
}

int Camera::pixelWidth() const {
  return Screen::width();
}

int Camera::pixelHeight() const {
  return Screen::height();
}

float Camera::worldUnitsPerPixel() const {
  float h = static_cast<float>(Screen::height());
  return h > 0 ? 2 * orthographicSize_ / h : 1.0f;
}

Vector3 Camera::ScreenToWorldPoint(Vector3 screen) const {
  Vector3 c = transform()->position();
  float k = worldUnitsPerPixel();
  float w = static_cast<float>(Screen::width()), h = static_cast<float>(Screen::height());
  return {c.x + (screen.x - w / 2) * k, c.y + (screen.y - h / 2) * k, c.z - screen.z};
}

Vector3 Camera::WorldToScreenPoint(Vector3 world) const {
  Vector3 c = transform()->position();
  float k = worldUnitsPerPixel();
  float w = static_cast<float>(Screen::width()), h = static_cast<float>(Screen::height());
  if (k == 0) return {w / 2, h / 2, c.z - world.z};
  return {(world.x - c.x) / k + w / 2, (world.y - c.y) / k + h / 2, c.z - world.z};
}

Vector3 Camera::ScreenToViewportPoint(Vector3 screen) const {
  float w = static_cast<float>(Screen::width()), h = static_cast<float>(Screen::height());
  return {w > 0 ? screen.x / w : 0, h > 0 ? screen.y / h : 0, screen.z};
}

Vector3 Camera::ViewportToScreenPoint(Vector3 viewport) const {
  return {viewport.x * static_cast<float>(Screen::width()),
          viewport.y * static_cast<float>(Screen::height()), viewport.z};
}

}  // namespace engine
