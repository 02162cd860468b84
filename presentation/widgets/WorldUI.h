#pragma once
// WorldUI: keeps a UI element over a point of the 3D scene. The two concrete forms say what the
// point is: WorldUIBindPos a fixed world position, WorldUIBindTransform a moving scene object.
//
//   auto* pin = bubble->AddComponent<WorldUIBindTransform>();
//   pin->set_targetUI(bubble->transform());
//   pin->set_followTransform(hero->transform());
//   pin->set_uiOffset({0, 80, 0});
//
// At the end of every frame (late update) the binding re-places the element when the point is
// near the screen (its viewport x and y within -0.2 .. 1.2: the screen plus a fifth of its size on
// every side) or when something marked it dirty. A point further off-screen is not followed; the
// element stays at its last place until the point comes back.
#include <optional>
#include <string_view>

#include "engine/Behaviour.h"
#include "engine/MathTypes.h"
#include "engine/Ref.h"
#include "engine/Transform.h"
#include "presentation/widgets/WorldUIBinding.h"

namespace TesselFramework {

class WorldUI : public engine::Behaviour {
 public:
  engine::Transform* targetUI() const { return m_TargetUI.get(); }
  void set_targetUI(engine::Transform* value);
  engine::Vector3 worldOffset() const { return m_WorldOffset; }
  void set_worldOffset(engine::Vector3 value);
  engine::Vector3 uiOffset() const { return m_UIOffset; }
  void set_uiOffset(engine::Vector3 value);
  // The followed point's last viewport depth.
  float zPos() const { return m_ViewPos.z; }
  engine::Vector3 viewPos() const { return m_ViewPos; }

  // Marks dirty and (re)binds, when an element is set.
  void UpdateBinding();
  void SetDirty();
  // Projects pos with the scene's main camera (stored as the view position) and answers whether
  // it lies within the screen plus a fifth on every side. False without a main camera.
  bool IsWorldPositionInView(engine::Vector3 pos);
  const WorldUIBinding* binding() const { return m_Binding ? &*m_Binding : nullptr; }
  // A copy follows the copies of what its original followed; it binds afresh when it starts.
  void OnCloned(const engine::CloneMap& map) override;

  // Template fields.
  engine::Ref<engine::Transform> m_TargetUI;
  engine::Vector3 m_WorldOffset;
  engine::Vector3 m_UIOffset;

 protected:
  virtual void OnWorldUIBinding() {}
  virtual bool IsNeedUpdate() { return false; }
  void Start() override { UpdateBinding(); }
  void LateUpdate() override;

  engine::Vector3 m_ViewPos;
  bool m_IsDirty = false;
  std::optional<WorldUIBinding> m_Binding;
};

class WorldUIBindPos : public engine::Cloneable<WorldUIBindPos, WorldUI> {
 public:
  static constexpr std::string_view kComponentName = "WorldUIBindPos";

  engine::Vector3 followPosition() const { return m_FollowPosition; }
  void set_followPosition(engine::Vector3 value);

  engine::Vector3 m_FollowPosition;

 protected:
  void OnWorldUIBinding() override;
  bool IsNeedUpdate() override { return IsWorldPositionInView(m_FollowPosition); }
};

class WorldUIBindTransform : public engine::Cloneable<WorldUIBindTransform, WorldUI> {
 public:
  static constexpr std::string_view kComponentName = "WorldUIBindTransform";

  engine::Transform* followTransform() const { return m_FollowObject.get(); }
  void set_followTransform(engine::Transform* value);

  engine::Ref<engine::Transform> m_FollowObject;

  void OnCloned(const engine::CloneMap& map) override;

 protected:
  void OnWorldUIBinding() override;
  bool IsNeedUpdate() override;
};

}  // namespace TesselFramework
