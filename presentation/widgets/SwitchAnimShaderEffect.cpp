/*
 * Drives a raw image's wipe through one shared number, m_Radium: the fades tween it, and Apply
 * copies it into the material every frame. Awake looks up the image and applies the starting value
 * without waiting for the first Update. No fade touches the material itself, so a change shows at
 * the next Apply.
 */
#include "presentation/widgets/SwitchAnimShaderEffect.h"

#include "engine/GameObject.h"
#include "engine/tween/TweenShortcuts.h"
#include "engine/ui/Material.h"
#include "engine/ui/RawImage.h"

namespace TesselFramework {

void SwitchAnimShaderEffect::OnCloned(const engine::CloneMap& map) {
  m_Image = map.Remap(m_Image);
}

void SwitchAnimShaderEffect::Awake() {
  if (!m_HasInit) {
    if (!m_Image) m_Image = GetComponent<engine::RawImage>();
    m_HasInit = true;
  }
  Apply();
}

void SwitchAnimShaderEffect::Apply() {
  if (m_Material) m_Material->SetFloat("_Radium", m_Radium);
  if (engine::RawImage* image = m_Image.get()) image->set_material(m_Material);
}

engine::Tween SwitchAnimShaderEffect::TweenRadium(float from, float to, float duration,
                                                  std::function<void()> done) {
  // Set before the tween is built, whose getter reads m_Radium, so a fade begins at `from` even if
  // an earlier one stopped midway.
  m_Radium = from;
  return engine::detail::TargetTween(
             this, [this] { return m_Radium; }, [this](float v) { m_Radium = v; }, to, duration,
             "wipe radius")
      .OnComplete([done = std::move(done)] {
        if (done) done();
      });
}

engine::Tween SwitchAnimShaderEffect::FadeIn(std::function<void()> callBack) {
  return TweenRadium(0.46f, -0.1f, m_FadeInDuration, std::move(callBack));
}

engine::Tween SwitchAnimShaderEffect::FadeOut(std::function<void()> callBack) {
  // InQuad squares the share of time passed: halfway through, a quarter of the 0.56 is covered, so
  // the value is -0.1 + 0.14 = 0.04.
  return TweenRadium(-0.1f, 0.46f, m_FadeOutDuration, std::move(callBack))
      .SetEase(engine::Ease::InQuad);
}

}  // namespace TesselFramework
