#pragma once
// PositionAdjuster: opens a popup (m_Root) where the player tapped, away from the nearer screen
// edge: the popup's pivot is put on the side facing the tap's half of the screen (or on its left
// and lower edges when it would poke out of m_ParentRect), then it grows from 0 to full size over
// m_AnimTime with m_AnimEase. A control of a screen template calls AdjustPosition.
//
// The tap is read with the popup canvas's event camera (none for a screen overlay).
#include <string_view>

#include "engine/Behaviour.h"
#include "engine/MathTypes.h"
#include "engine/Ref.h"
#include "engine/tween/Ease.h"

namespace engine {
class RectTransform;
}

namespace TesselFramework {

class PositionAdjuster : public engine::Cloneable<PositionAdjuster> {
 public:
  static constexpr std::string_view kComponentName = "PositionAdjuster";

  engine::Ref<engine::RectTransform> m_Root;
  engine::Vector2 m_Offset;
  float m_AnimTime = 0.2f;
  engine::Ease m_AnimEase = engine::Ease::OutQuint;
  engine::Ref<engine::RectTransform> m_ParentRect;
  engine::Vector2 m_CenterVec{0.5f, 0.5f};

  void AdjustPosition();

  void OnCloned(const engine::CloneMap& map) override;

 protected:
  void Awake() override;
};

}  // namespace TesselFramework
