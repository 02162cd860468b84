#pragma once
// WorldUIBinding: pins a UI element over a point of the scene. The point is either a fixed world
// position or the position of a followed object; each Update projects it (plus the world offset)
// through the scene's main camera into the viewport and back out through the UI camera (the UI
// root's), and moves the element there with its UI offset added to its local position.
//
// The element is only moved when the binding is dirty or the projected position changed since the
// last placement, so an element whose point stands still stays exactly where it is, whatever code
// did to it in between. Errors inside Update are caught and written to the error log.
#include "engine/MathTypes.h"
#include "engine/Ref.h"
#include "engine/Transform.h"

namespace engine {
class Camera;
}

namespace TesselFramework {

class WorldUIBinding {
 public:
  enum class BindMode : int {
    None = 0,       // nothing to follow
    Position = 1,   // m_TargetPosition
    Transform = 2,  // m_TargetObject's world position
  };

  // Binds to a fixed world position; stays unbound without a target element.
  void Set(engine::Transform* targetUI, engine::Vector3 position, engine::Vector3 uiOffset,
           engine::Vector3 worldOffset);
  // Binds to a followed object; stays unbound when either is missing.
  void Set(engine::Transform* targetUI, engine::Transform* targetObject, engine::Vector3 uiOffset,
           engine::Vector3 worldOffset);

  engine::Vector3 worldOffset() const { return m_WorldOffset; }
  void set_worldOffset(engine::Vector3 value);
  engine::Vector3 uiOffset() const { return m_UIOffset; }
  void set_uiOffset(engine::Vector3 value);
  void SetDirty() { m_IsDirty = true; }
  bool isDirty() const { return m_IsDirty; }
  BindMode bindMode() const { return m_BindMode; }

  // Places the element with the scene's main camera and the UI root's camera.
  void Update();
  // The same with the cameras given (either missing: nothing happens).
  void Update(engine::Camera* sceneCamera, engine::Camera* uiCamera);

  // Moves targetUI over a scene position (local z 0), unconditionally.
  static void ScenePosition2UIPosition(engine::Camera* sceneCamera, engine::Camera* uiCamera,
                                       engine::Transform* targetUI, engine::Vector3 position);
  // The same, adding uiOffset to the local position afterwards.
  static void ScenePosition2UIPosition(engine::Camera* sceneCamera, engine::Camera* uiCamera,
                                       engine::Transform* targetUI, engine::Vector3 position,
                                       engine::Vector3 uiOffset);

 private:
  // The UI world position of a scene position, through both cameras.
  static engine::Vector3 ProjectToUI(engine::Camera* sceneCamera, engine::Camera* uiCamera,
                                     engine::Vector3 position);

  engine::Ref<engine::Transform> m_TargetUI;
  engine::Ref<engine::Transform> m_TargetObject;
  engine::Vector3 m_TargetPosition;
  engine::Vector3 m_WorldOffset;
  engine::Vector3 m_UIOffset;
  engine::Vector3 m_OldPos;  // the last UI world position applied
  bool m_IsDirty = false;
  BindMode m_BindMode = BindMode::None;
};

}  // namespace TesselFramework
