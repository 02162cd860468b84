#pragma once
// Things that turn:
//
// FlipAnim swaps two pages of a card: the front folds to x scale 0 over the duration, then the
// back unfolds to 1 over the same time; the next flip turns the card back.
//
// RotateForever spins its target endlessly (one turn in m_Duration s, linear) about z, or y;
// every enabling starts one more spin (the earlier one keeps adding its turn).
//
// CircleRotateAnim wobbles its target about z when pressed: amplitude m_MaxOffsetAngle, losing
// m_DecalFactor degrees a second, on a sine of m_RotateSpeed degrees of phase a second, until
// the amplitude is spent; then OnFinish. With m_RandomDecalFactor the two are drawn around
// their set values from RandomHelper.
#include <functional>
#include <string_view>

#include "engine/Behaviour.h"
#include "engine/Ref.h"
#include "engine/Routine.h"
#include "engine/tween/Ease.h"
#include "engine/tween/Tween.h"
#include "engine/ui/EventInterfaces.h"

namespace engine {
class Transform;
}

namespace TesselFramework {

class FlipAnim : public engine::Cloneable<FlipAnim> {
 public:
  static constexpr std::string_view kComponentName = "FlipAnim";

  engine::Ref<engine::Transform> m_FrontPage;
  engine::Ref<engine::Transform> m_BackPage;

  void FlipPage(engine::Ease easeType, float duration);
  // 0.3 s with the tweens' default ease.
  void FlipPage();

 protected:
  void OnCloned(const engine::CloneMap& map) override;
};

class RotateForever : public engine::Cloneable<RotateForever> {
 public:
  static constexpr std::string_view kComponentName = "RotateForever";

  engine::Ref<engine::Transform> m_Target;  // the own object when not set
  float m_Duration = 5;                     // seconds a turn
  bool clockwise = true;
  bool y_Axis = false;

  void StartAnim(engine::Transform* t);

 protected:
  void OnEnable() override;
  void OnCloned(const engine::CloneMap& map) override { m_Target = map.Remap(m_Target); }

 private:
  engine::Tween m_Tweener;
};

class CircleRotateAnim : public engine::Cloneable<CircleRotateAnim>,
                         public engine::IPointerDownHandler {
 public:
  static constexpr std::string_view kComponentName = "CircleRotateAnim";

  float m_MaxOffsetAngle = 45;  // degrees
  float m_DecalFactor = 10;     // degrees lost a second
  float m_RotateSpeed = 10;     // degrees of phase a second
  bool m_RandomDecalFactor = false;
  engine::Ref<engine::Transform> m_Target;
  std::function<void()> OnFinish;

  void StartAction();
  void OnPointerDown(engine::PointerEventData& eventData) override;

  bool wobbling() const { return static_cast<bool>(m_Routine); }

 protected:
  void OnEnable() override;
  void OnCloned(const engine::CloneMap& map) override { m_Target = map.Remap(m_Target); }

 private:
  engine::Routine Wobble();

  float m_CurrentAngle = 0;  // phase, degrees
  float m_AnimDuration = 0;  // seconds since the start
  float m_PreRotateAngle = 0;
  float m_CurrentMaxOffsetAngle = 0;
  float m_CurrentDecalFactor = 0;
  engine::RoutineHandle m_Routine;
};

}  // namespace TesselFramework
