/*
 * Shows one combo step at a time and replaces the effect of the step before. ShowNewCombo first
 * returns the old effect to its pool, then builds the names for the current look, asks the board
 * host for the effect and puts the step's image on it. The names it keeps record what was asked
 * for, even when no effect came back.
 */
#include "puzzle/level/Combo.h"

#include <algorithm>

#include "base/Format.h"
#include "engine/GameObject.h"
#include "engine/Transform.h"
#include "engine/tween/Tweens.h"
#include "engine/ui/Image.h"
#include "framework/pooling/ScenetPoolMgr.h"
#include "puzzle/board/BoardHost.h"
#include "puzzle/level/LevelPlayHost.h"

namespace UI {

void ComboEffect::SetLanImg(const std::string& sprName) {
  // The name is kept even when there is no image to show it, so spriteName() still reports the
  // request.
  m_SpriteName = sprName;
  if (textImg) textImg->set_sprite(Board::BoardHost::Current().GetSprite(sprName));
}

void ComboEffect::OnCloned(const engine::CloneMap& map) {
  textImg = map.Remap(textImg);
}

void ComboLight::ShowLight(int32_t /*level*/) {
  if (m_Showing) return;
  if (stars) stars->SetActive(true);
  m_Showing = true;
}

void ComboLight::HideLight() {
  if (!m_Showing) return;
  if (stars) stars->SetActive(false);
  m_Showing = false;
}

void ComboLight::OnCloned(const engine::CloneMap& map) {
  stars = map.Remap(stars);
}

std::string Combo::EffectName(int32_t continuous, bool testLook) {
  // Only the test look is capped here: step 7 gives "combo_5", while the standard look would give
  // "combo_effect_7" and relies on the caller's cap.
  if (testLook) return "combo_" + std::to_string(std::min(continuous, kMaxSoundStep));
  return base::Format(m_ComboEffectObjName, continuous);
}

std::string Combo::ImageName(int32_t continuous, bool testLook, const std::string& lanCode) {
  // Step 5 gives "combo_img_5_2"; steps up to 4 give an empty name, which ShowNewCombo takes as no
  // image to set.
  if (testLook) return continuous > 4 ? base::Format("combo_img_{0}_2", continuous) : "";
  return base::Format(m_ComboSpriteNameNew, continuous, lanCode);
}

void Combo::Start() {
  if (!combo) return;
  combo->gameObject()->SetActive(false);
  combo->set_color(m_HideColor);
  engine::Tweens::Kill(combo.get());
}

void Combo::ShowNewCombo(int32_t continuous) {
  LevelPlayHost& host = LevelPlayHost::Current();
  const int32_t m = std::min(continuous, kMaxSoundStep);
  if (engine::GameObject* old = m_ComboNewObj.get()) {
    // Tweens are stopped before the object goes back, so none goes on moving it in the pool.
    engine::Tweens::Kill(old->transform());
    if (auto* pools = TesselFramework::ScenetPoolMgr::S()) pools->Recycle(old);
    m_ComboNewObj.reset();
  }
  const bool testLook = host.IsTestCombo();
  m_LastEffect = EffectName(continuous, testLook);
  m_LastImage = ImageName(continuous, testLook, host.LanCode());
  engine::GameObject* effect = Board::BoardHost::Current().ShowUIEffect(
      m_LastEffect, transform()->position(), 1.0f, uiEffectRoot.get(), sortingOrder + 1);
  m_ComboNewObj = effect;
  // Without an effect only the image is skipped; the sound and the daily task still follow.
  if (effect && !m_LastImage.empty()) {
    if (testLook) {
      if (engine::Transform* num = effect->transform()->Find("num")) {
        if (auto* image = num->gameObject()->GetComponent<engine::Image>()) {
          image->set_sprite(Board::BoardHost::Current().GetSprite(m_LastImage));
        }
      }
    } else if (auto* words = effect->GetComponentInChildren<ComboEffect>()) {
      words->SetLanImg(m_LastImage);
    }
  }
  m_LastSound = "continuous" + std::to_string(m);
  host.PlaySound(m_LastSound, 1.0f);
  host.CompleteDailyTask(LevelPlayHost::kTaskGetGrade, -1, m);
}

void Combo::OnCloned(const engine::CloneMap& map) {
  combo = map.Remap(combo);
  uiEffectRoot = map.Remap(uiEffectRoot);
}

}  // namespace UI
