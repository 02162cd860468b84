/*
 * Writes numbers into text labels, either counting towards a target over several frames or setting
 * the value at once with a scale pop. SetTargetValue records a run and Update advances it until
 * the passed time reaches the duration. The pop is a tween sequence whose handle also tells
 * whether a pop is running.
 */
#include "presentation/widgets/CountAnims.h"

#include "engine/GameObject.h"
#include "engine/Time.h"
#include "engine/Transform.h"
#include "engine/tween/TweenShortcuts.h"
#include "engine/tween/Tweens.h"
#include "engine/ui/Text.h"

namespace TesselFramework {

// --- NumberUpdateAnim ---------------------------------------------------------------------------

void NumberUpdateAnim::Awake() {
  if (!m_ShowNumberLabel) m_ShowNumberLabel = GetComponent<engine::Text>();
}

void NumberUpdateAnim::Show() {
  if (engine::Text* label = m_ShowNumberLabel.get())
    label->set_text(m_Unit + std::to_string(m_Number));
}

void NumberUpdateAnim::InitLabel(int32_t number, const std::string& unit) {
  m_Unit = unit;
  m_Number = number;
  Show();
}

void NumberUpdateAnim::SetTargetValue(int32_t num, float dur) {
  if (num == m_Number) return;
  if (m_IsChange) {
    // The step and duration of the current run stay: retargeting a 0 to 100 run to 200 still
    // counts towards 100, then jumps to 200 at the end.
    m_TargetNumber = num;
    return;
  }
  m_Duration = dur;
  m_TargetNumber = num;
  m_StepValue = num - m_Number;
  m_Passtime = 0;
  m_IsChange = true;
}

void NumberUpdateAnim::Update() {
  if (!m_IsChange) return;
  const float dt = engine::Time::deltaTime();
  const auto steps = dt > 0 ? static_cast<int32_t>(m_Duration / dt) : 0;
  m_StepCount = steps;
  m_Passtime += dt;
  // With a change of 100, a duration of 1 and frames of 0.0625 there are 16 steps of 6, which
  // reach 96; the end of the run sets 100. A zero step count, from a paused clock or a frame
  // longer than the duration, must not divide.
  if (steps != 0) m_Number += m_StepValue / steps;
  Show();
  if (m_Passtime >= m_Duration) {
    m_Number = m_TargetNumber;
    Show();
    m_Passtime = 0;
    m_IsChange = false;
  }
}

// --- TextCountChanger ---------------------------------------------------------------------------

void TextCountChanger::Awake() {
  if (!m_Label) m_Label = GetComponent<engine::Text>();
}

void TextCountChanger::SetCount(int32_t count, bool anim) {
  // The old count decides: 5 to 0 pops, 0 to 5 does not.
  if (m_Count > 0 && anim) PlayPopAnim();
  m_Count = count;
  if (engine::Text* label = m_Label.get()) label->set_text(std::to_string(count));
}

void TextCountChanger::PlayPopAnim() {
  // Ends the running pop so that two sequences do not scale the same transform.
  if (m_Tweener) m_Tweener.Kill();
  engine::Ref<TextCountChanger> self(this);
  m_Tweener = engine::Tweens::NewSequence();
  m_Tweener.Append(engine::TweenScale(transform(), 1.2f, 0.3f))
      .Append(engine::TweenScale(transform(), 1.0f, 0.2f))
      .SetLink(gameObject())
      .OnComplete([self] {
        // Emptying the handle is what makes popping() false again.
        if (self) self->m_Tweener = {};
      });
}

}  // namespace TesselFramework
