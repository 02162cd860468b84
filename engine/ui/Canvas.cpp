/*
 * Keeps a list of the live canvases and works out nesting by walking up the object tree. Render
 * mode, scale, pixel settings and event camera are read from the topmost active canvas. Nothing of
 * this is cached, so moving or disabling a canvas shows at the next call. Point conversions go
 * through the root's camera, or take world units as pixels without one.
 */
#include "engine/ui/Canvas.h"

#include <algorithm>

#include "engine/ui/UISystem.h"

namespace engine {
namespace {
// Built on first use, so a canvas constructed during static initialisation still finds the list
// ready.
std::vector<Canvas*>& Canvases() {
  static std::vector<Canvas*> canvases;
  return canvases;
}
}  // namespace

Canvas::Canvas() {
  Canvases().push_back(this);
}

// renderOrder_ is left out, so a copy starts at -1 until it is drawn itself.
Canvas::Canvas(const Canvas& other)
    : Cloneable<Canvas, UIBehaviour>(other),
      renderMode_(other.renderMode_),
      worldCamera_(other.worldCamera_),
      planeDistance_(other.planeDistance_),
      sortingOrder_(other.sortingOrder_),
      overrideSorting_(other.overrideSorting_),
      sortingLayerName_(other.sortingLayerName_),
      pixelPerfect_(other.pixelPerfect_),
      scaleFactor_(other.scaleFactor_),
      referencePixelsPerUnit_(other.referencePixelsPerUnit_) {
  Canvases().push_back(this);
}

Canvas::~Canvas() {
  auto& canvases = Canvases();
  canvases.erase(std::remove(canvases.begin(), canvases.end(), this), canvases.end());
}

const std::vector<Canvas*>& Canvas::allCanvases() {
  return Canvases();
}

Canvas* Canvas::parentCanvas() const {
  if (!gameObject()) return nullptr;
  // Starts at the parent, so a canvas never finds itself. Inactive canvases are skipped: below a
  // disabled one, the next active canvas above counts, or this one becomes a root.
  for (GameObject* go = gameObject()->parent(); go; go = go->parent()) {
    for (const auto& c : go->components()) {
      UIBehaviour* ui = c->AsUIBehaviour();
      if (ui && ui->uiKind() == UIKind::Canvas && ui->IsActive()) return static_cast<Canvas*>(ui);
    }
  }
  return nullptr;
}

bool Canvas::isRootCanvas() const {
  return parentCanvas() == nullptr;
}

Canvas* Canvas::rootCanvas() const {
  const Canvas* c = this;
  while (Canvas* p = c->parentCanvas())
    c = p;
  return const_cast<Canvas*>(c);
}

RenderMode Canvas::renderMode() const {
  const Canvas* root = rootCanvas();
  return root == this ? renderMode_ : root->renderMode_;
}

int Canvas::sortingOrder() const {
  if (overrideSorting_) return sortingOrder_;
  Canvas* parent = parentCanvas();
  // Climbs until a canvas overrides sorting or has no parent. Under a root of order 5, a nested
  // canvas set to 9 reports 5, or 9 once overrideSorting is set.
  return parent ? parent->sortingOrder() : sortingOrder_;
}

bool Canvas::pixelPerfect() const {
  const Canvas* root = rootCanvas();
  return root == this ? pixelPerfect_ : root->pixelPerfect_;
}

float Canvas::scaleFactor() const {
  const Canvas* root = rootCanvas();
  return root == this ? scaleFactor_ : root->scaleFactor_;
}

float Canvas::referencePixelsPerUnit() const {
  const Canvas* root = rootCanvas();
  return root == this ? referencePixelsPerUnit_ : root->referencePixelsPerUnit_;
}

Camera* Canvas::eventCamera() const {
  const Canvas* root = rootCanvas();
  if (root->renderMode_ == RenderMode::ScreenSpaceOverlay) return nullptr;
  return root->worldCamera_.get();
}

Vector2 Canvas::WorldToScreen(Vector3 world) const {
  Camera* camera = eventCamera();
  return camera ? camera->WorldToScreenPoint(world).xy() : world.xy();
}

Vector3 Canvas::ScreenToWorld(Vector2 screen) const {
  Camera* camera = eventCamera();
  if (!camera) return {screen.x, screen.y, 0};
  Vector3 p = camera->ScreenToWorldPoint({screen.x, screen.y, 0});
  // Screen z 0 lies at the camera itself, so the point is moved onto the canvas's own depth.
  p.z = transform()->position().z;
  return p;
}

void Canvas::ForceUpdateCanvases() {
  if (UISystem* s = UISystem::Current()) s->UpdateCanvases();
}

}  // namespace engine
