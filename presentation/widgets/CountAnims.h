#pragma once
// Number labels that animate their value:
//
// NumberUpdateAnim runs its number to a target in even steps: every frame of a run adds the
// run's change divided by the number of frames the duration holds at the current frame step
// (integer division), and the end of the run shows the target exactly. A new target during a run
// changes only where it ends.
//
// TextCountChanger shows a count and pops (1.2 in 0.3 s, back to 1 in 0.2 s) when a later count
// arrives with anim set; the first count after construction never pops.
#include <cstdint>
#include <string>
#include <string_view>

#include "engine/Behaviour.h"
#include "engine/Ref.h"
#include "engine/tween/Tween.h"

namespace engine {
class Text;
}

namespace TesselFramework {

class NumberUpdateAnim : public engine::Cloneable<NumberUpdateAnim> {
 public:
  static constexpr std::string_view kComponentName = "NumberUpdateAnim";

  // Template field; the own object's text when not set.
  engine::Ref<engine::Text> m_ShowNumberLabel;

  void InitLabel(int32_t number, const std::string& unit);
  void SetTargetValue(int32_t num, float dur);

  int32_t number() const { return m_Number; }
  bool isChanging() const { return m_IsChange; }

 protected:
  void Awake() override;
  void Update() override;
  void OnCloned(const engine::CloneMap& map) override {
    m_ShowNumberLabel = map.Remap(m_ShowNumberLabel);
  }

 private:
  void Show();

  int32_t m_Number = 0;
  int32_t m_TargetNumber = 0;
  int32_t m_StepValue = 0;  // the whole change of the run
  bool m_IsChange = false;
  float m_Duration = 0;
  float m_Passtime = 0;
  int32_t m_StepCount = 0;
  std::string m_Unit;  // shown in front of the number
};

class TextCountChanger : public engine::Cloneable<TextCountChanger> {
 public:
  static constexpr std::string_view kComponentName = "TextCountChanger";

  // Template field; the own object's text when not set.
  engine::Ref<engine::Text> m_Label;

  void SetCount(int32_t count, bool anim);
  void PlayPopAnim();

  bool popping() const { return static_cast<bool>(m_Tweener); }

 protected:
  void Awake() override;
  void OnCloned(const engine::CloneMap& map) override { m_Label = map.Remap(m_Label); }

 private:
  int32_t m_Count = -1;
  engine::Sequence m_Tweener;
};

}  // namespace TesselFramework
