/*
 * Places a popup at the pointer and picks which of its corners sits there. AdjustPosition reads
 * the pointer once, as a viewport share and as a world point, moves the popup there, tests it
 * against the parent rectangle, then writes the final pivot and position before the growing tween
 * starts.
 */
#include "presentation/widgets/PositionAdjuster.h"

#include "engine/GameObject.h"
#include "engine/Input.h"
#include "engine/RectTransform.h"
#include "engine/Screen.h"
#include "engine/tween/TweenShortcuts.h"
#include "engine/tween/Tweens.h"
#include "engine/ui/Camera.h"
#include "engine/ui/Canvas.h"
#include "presentation/tweens/GlideHelper.h"

namespace TesselFramework {

using engine::Vector2;
using engine::Vector3;

void PositionAdjuster::OnCloned(const engine::CloneMap& map) {
  m_Root = map.Remap(m_Root);
  m_ParentRect = map.Remap(m_ParentRect);
}

// Replaces any m_ParentRect set earlier with this component's own rectangle.
void PositionAdjuster::Awake() {
  m_ParentRect = gameObject()->rectTransform();
}

void PositionAdjuster::AdjustPosition() {
  engine::RectTransform* root = m_Root.get();
  if (!root) return;
  // An earlier growing tween would go on writing the scale that the next line resets.
  engine::Tweens::Kill(root);
  root->set_localScale({1, 1, 1});
  root->set_pivot(m_CenterVec);

  const engine::Canvas* canvas = root->gameObject()->GetComponentInParent<engine::Canvas>();
  const engine::Camera* camera = canvas ? canvas->eventCamera() : nullptr;
  const Vector2 pointer = engine::Input::mousePosition();
  Vector2 viewport;
  Vector3 world;
  if (camera) {
    viewport = camera->ScreenToViewportPoint({pointer.x, pointer.y, 0}).xy();
    world = camera->ScreenToWorldPoint({pointer.x, pointer.y, 0});
  } else {
    const float w = static_cast<float>(engine::Screen::width());
    const float h = static_cast<float>(engine::Screen::height());
    viewport = {w > 0 ? pointer.x / w : 0, h > 0 ? pointer.y / h : 0};
    world = {pointer.x, pointer.y, 0};
  }
  root->set_position(world);
  Vector3 local = root->localPosition();
  local.x += m_Offset.x;
  local.y += m_Offset.y;
  // Drops the depth brought in by the world point, keeping the popup in its parent's plane.
  local.z = 0;

  const engine::Rect size = root->rect();
  const engine::RectTransform* parent = m_ParentRect.get();
  const engine::Rect bounds = parent ? parent->rect() : engine::Rect();
  Vector2 pivot;
  if (root->offsetMin().x - size.width / 2 < bounds.xMin()) {
    pivot.x = 0;
  } else {
    // A pointer at x 900 on a 1200 wide screen gives 0.75, so pivot 1 and a popup reaching left.
    pivot.x = viewport.x > 0.5f ? 1.0f : 0.0f;
  }
  if (root->offsetMin().y - size.height / 2 < bounds.yMin()) {
    pivot.y = 0;
  } else {
    pivot.y = viewport.y > 0.5f ? 1.0f : 0.0f;
  }
  // The position is written again after the pivot, so the chosen corner lands on the pointer plus
  // m_Offset.
  root->set_pivot(pivot);
  root->set_localPosition(local);

  if (m_AnimTime > 0) {
    root->set_localScale({0, 0, 0});
    GlideHelper::DoScale(root, 1, m_AnimTime).SetEase(m_AnimEase);
  }
}

}  // namespace TesselFramework
