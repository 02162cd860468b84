#pragma once
// Combo: the badge that grows while the player finds level words one after another. GameBoard
// chooses the step (ComboStep); Combo shows it as a screen effect at its own position, on the
// screen's effect layer, for 1 second, with the sound "continuous1" .. "continuous5", and reports
// the step (at most 5) to the daily tasks as GetGrade.
//
// Two looks, by the combo test (LevelPlayHost::IsTestCombo):
//   test look      effect "combo_" + min(step, 5); from step 5 on its child image "num" shows
//                  "combo_img_<step>_2" (steps up to 11)
//   standard look  effect "combo_effect_" + step (steps up to 5), its ComboEffect showing the
//                  word image "combo_new_<step>_<language code>"
// A new step replaces the effect still shown at once.
#include <cstdint>
#include <string>
#include <string_view>

#include "engine/Behaviour.h"
#include "engine/Color.h"
#include "engine/Ref.h"

namespace engine {
class GameObject;
class Image;
class Transform;
}  // namespace engine

namespace UI {

// On the standard look's effect templates: the step's localised word.
class ComboEffect : public engine::Cloneable<ComboEffect> {
 public:
  static constexpr std::string_view kComponentName = "ComboEffect";
  engine::Ref<engine::Image> textImg;
  void SetLanImg(const std::string& sprName);
  const std::string& spriteName() const { return m_SpriteName; }

 protected:
  void OnCloned(const engine::CloneMap& map) override;

 private:
  std::string m_SpriteName;
};

// On effect templates that bind it: a star glow. Nothing in the code calls it.
class ComboLight : public engine::Cloneable<ComboLight> {
 public:
  static constexpr std::string_view kComponentName = "ComboLight";
  engine::Ref<engine::GameObject> stars;
  void ShowLight(int32_t level);
  void HideLight();

 protected:
  void OnCloned(const engine::CloneMap& map) override;

 private:
  bool m_Showing = false;
};

class Combo : public engine::Cloneable<Combo> {
 public:
  static constexpr std::string_view kComponentName = "Combo";
  static constexpr const char* m_ComboSpriteNameNew = "combo_new_{0}_{1}";
  static constexpr const char* m_ComboEffectObjName = "combo_effect_{0}";
  static constexpr int kMaxSoundStep = 5;

  // --- template fields ---
  engine::Ref<engine::Image> combo;  // an older badge, only ever hidden
  engine::Color m_HideColor{1, 1, 1, 0};
  // The screen's effect layer and its highest sorting order (set by the screen).
  engine::Ref<engine::Transform> uiEffectRoot;
  int32_t sortingOrder = 0;

  void ShowNewCombo(int32_t continuous);
  void Show(int32_t continuous) { ShowNewCombo(continuous); }

  // What the last step asked for (the dump and tests): the effect, the image and the sound.
  const std::string& lastEffectName() const { return m_LastEffect; }
  const std::string& lastImageName() const { return m_LastImage; }
  const std::string& lastSoundName() const { return m_LastSound; }
  engine::GameObject* shownEffect() const { return m_ComboNewObj.get(); }

  // The names of step `continuous` in each look.
  static std::string EffectName(int32_t continuous, bool testLook);
  static std::string ImageName(int32_t continuous, bool testLook, const std::string& lanCode);

 protected:
  void Start() override;
  void OnCloned(const engine::CloneMap& map) override;

 private:
  engine::Ref<engine::GameObject> m_ComboNewObj;
  std::string m_LastEffect, m_LastImage, m_LastSound;
};

}  // namespace UI
