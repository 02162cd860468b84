/*
 * Carries a scene point through two cameras onto a UI element. Set records what to follow and
 * marks the binding dirty; Update resolves the point, projects it and moves the element if the
 * result changed or the dirty flag is up. The static ScenePosition2UIPosition functions do the
 * same placement once, without any stored state.
 */
#include "presentation/widgets/WorldUIBinding.h"

#include <exception>
#include <string>

#include "base/DebugLog.h"
#include "engine/ui/Camera.h"
#include "presentation/panels/UIMgr.h"
#include "presentation/panels/UIRoot.h"

namespace TesselFramework {

using engine::Vector3;

void WorldUIBinding::Set(engine::Transform* targetUI, Vector3 position, Vector3 uiOffset,
                         Vector3 worldOffset) {
  // The mode drops to None before the arguments are checked, so a rejected call leaves the binding
  // unbound instead of still following the earlier point.
  m_BindMode = BindMode::None;
  if (targetUI == nullptr) return;
  m_TargetUI = targetUI;
  m_TargetObject = nullptr;
  m_TargetPosition = position;
  m_UIOffset = uiOffset;
  m_WorldOffset = worldOffset;
  m_IsDirty = true;
  m_BindMode = BindMode::Position;
}

void WorldUIBinding::Set(engine::Transform* targetUI, engine::Transform* targetObject,
                         Vector3 uiOffset, Vector3 worldOffset) {
  m_BindMode = BindMode::None;
  if (targetUI == nullptr || targetObject == nullptr) return;
  m_TargetUI = targetUI;
  m_TargetObject = targetObject;
  m_UIOffset = uiOffset;
  m_WorldOffset = worldOffset;
  m_IsDirty = true;
  m_BindMode = BindMode::Transform;
}

void WorldUIBinding::set_worldOffset(Vector3 value) {
  m_WorldOffset = value;
  m_IsDirty = true;
}

void WorldUIBinding::set_uiOffset(Vector3 value) {
  m_UIOffset = value;
  m_IsDirty = true;
}

void WorldUIBinding::Update() {
  UIRoot* root = UIMgr::S()->uiRoot();
  Update(engine::Camera::main(), root ? root->uiCamera() : nullptr);
}

void WorldUIBinding::Update(engine::Camera* sceneCamera, engine::Camera* uiCamera) {
  try {
    Vector3 position;
    switch (m_BindMode) {
      case BindMode::None:
        return;
      case BindMode::Transform:
        if (!m_TargetObject) return;  // the followed object is gone: nothing to follow
        position = m_TargetObject->position();
        break;
      case BindMode::Position:
        position = m_TargetPosition;
        break;
    }
    engine::Transform* target = m_TargetUI.get();
    // These returns come before the dirty flag is cleared, so a placement asked for while a camera
    // is missing is still carried out by a later Update.
    if (target == nullptr || sceneCamera == nullptr || uiCamera == nullptr) return;
    position = position + m_WorldOffset;
    const Vector3 placed = ProjectToUI(sceneCamera, uiCamera, position);
    // The comparison sees the projected point, which includes the world offset but not the UI
    // offset. Changing the UI offset from 80 to 100 leaves placed equal to m_OldPos, and the dirty
    // flag is what lets the new offset through.
    if (!m_IsDirty && placed == m_OldPos) return;
    m_IsDirty = false;
    m_OldPos = placed;
    // Writing the projected position first wipes out the offset added last time, so offsets don't
    // pile up. If the local position then reads (40, 25, 7), flattening z and adding an offset of
    // (0, 80, 0) gives (40, 105, 0).
    target->set_position(placed);
    Vector3 local = target->localPosition();
    local.z = 0;
    target->set_localPosition(local + m_UIOffset);
  } catch (const std::exception& e) {
    base::DebugLogError(std::string("WorldUIBinding: ") + e.what());
  }
}

Vector3 WorldUIBinding::ProjectToUI(engine::Camera* sceneCamera, engine::Camera* uiCamera,
                                    Vector3 position) {
  // Viewport coordinates are the common ground between the cameras: a point at (0.5, 0.5) in the
  // scene view comes out at the middle of the UI camera's view.
  return uiCamera->ViewportToWorldPoint(sceneCamera->WorldToViewportPoint(position));
}

void WorldUIBinding::ScenePosition2UIPosition(engine::Camera* sceneCamera, engine::Camera* uiCamera,
                                              engine::Transform* targetUI, Vector3 position) {
  if (sceneCamera == nullptr || uiCamera == nullptr || targetUI == nullptr) return;
  targetUI->set_position(ProjectToUI(sceneCamera, uiCamera, position));
  Vector3 local = targetUI->localPosition();
  local.z = 0;
  targetUI->set_localPosition(local);
}

void WorldUIBinding::ScenePosition2UIPosition(engine::Camera* sceneCamera, engine::Camera* uiCamera,
                                              engine::Transform* targetUI, Vector3 position,
                                              Vector3 uiOffset) {
  ScenePosition2UIPosition(sceneCamera, uiCamera, targetUI, position);
  // The call above returns silently on a null argument, so the check is repeated before targetUI
  // is used here.
  if (sceneCamera == nullptr || uiCamera == nullptr || targetUI == nullptr) return;
  targetUI->set_localPosition(targetUI->localPosition() + uiOffset);
}

}  // namespace TesselFramework
