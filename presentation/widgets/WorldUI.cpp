/*
 * Turns changes to a pin's settings into a bound placement and keeps it current each frame. The
 * setters shown here store their value and call UpdateBinding, which does nothing until an element
 * is set and then hands over to the subclass's OnWorldUIBinding to fill m_Binding. LateUpdate
 * later asks that binding to place the element.
 */
#include "presentation/widgets/WorldUI.h"

#include "engine/ui/Camera.h"

namespace TesselFramework {

using engine::Vector3;

void WorldUI::set_targetUI(engine::Transform* value) {
  m_TargetUI = value;
  UpdateBinding();
}

void WorldUI::set_worldOffset(Vector3 value) {
  m_WorldOffset = value;
  UpdateBinding();
}

void WorldUI::set_uiOffset(Vector3 value) {
  m_UIOffset = value;
  UpdateBinding();
}

// Dropping the binding matters as much as the remapping: it holds references of its own, taken
// before the copy, and Start builds a new one from the remapped element.
void WorldUI::OnCloned(const engine::CloneMap& map) {
  m_TargetUI = map.Remap(m_TargetUI);
  m_Binding.reset();
}

void WorldUI::UpdateBinding() {
  if (!m_TargetUI) return;
  SetDirty();
  OnWorldUIBinding();
}

void WorldUI::SetDirty() {
  m_IsDirty = true;
  if (m_Binding) m_Binding->SetDirty();
}

bool WorldUI::IsWorldPositionInView(Vector3 pos) {
  engine::Camera* camera = engine::Camera::main();
  if (camera == nullptr) return false;
  m_ViewPos = camera->WorldToViewportPoint(pos);
  auto inside = [](float v) { return v >= -0.2f && v <= 1.2f; };
  return inside(m_ViewPos.x) && inside(m_ViewPos.y);
}

void WorldUI::LateUpdate() {
  if (!m_Binding) return;
  // IsNeedUpdate is asked first so that its projection refreshes m_ViewPos even in a frame where
  // the dirty flag alone would do.
  if (!IsNeedUpdate() && !m_IsDirty) return;
  m_IsDirty = false;
  m_Binding->Update();
}

void WorldUIBindPos::set_followPosition(Vector3 value) {
  m_FollowPosition = value;
  UpdateBinding();
}

void WorldUIBindPos::OnWorldUIBinding() {
  if (!m_Binding) m_Binding.emplace();
  m_Binding->Set(m_TargetUI.get(), m_FollowPosition, m_UIOffset, m_WorldOffset);
}

void WorldUIBindTransform::set_followTransform(engine::Transform* value) {
  m_FollowObject = value;
  UpdateBinding();
}

void WorldUIBindTransform::OnCloned(const engine::CloneMap& map) {
  WorldUI::OnCloned(map);
  m_FollowObject = map.Remap(m_FollowObject);
}

void WorldUIBindTransform::OnWorldUIBinding() {
  // The element may be set before the followed object; no binding is created until both are there.
  if (!m_FollowObject) return;
  if (!m_Binding) m_Binding.emplace();
  m_Binding->Set(m_TargetUI.get(), m_FollowObject.get(), m_UIOffset, m_WorldOffset);
}

bool WorldUIBindTransform::IsNeedUpdate() {
  if (!m_FollowObject) return false;
  return IsWorldPositionInView(m_FollowObject->position());
}

}  // namespace TesselFramework
