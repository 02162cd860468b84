#pragma once
// LevelShow: the banner that opens every level with the level's name and title (in the daily
// challenge, the day's date), then hands over to the screen's entry animation. The player can
// skip it until it starts to leave; a skip sends "start_game_skip". It changes no game state.
//
//   Name    a feature level: "christmas" with its first letter upper-cased; a theme level: the
//           theme's category; otherwise "level_text" in upper case, a blank, the level number
//           ("LEVEL 12")
//   Title   the level's topic: every word's first letter upper-cased in the first feature level,
//           unchanged in later ones, otherwise only its first letter upper-cased
//
// Timing: the title fades in after 0.3 s over 0.2 s (the title pops to 1.1 and back), the banner
// stays 1.8 s, then fades out over 0.3 s while the entry animation starts. Its tweens and
// routines die with it.
#include <functional>
#include <string>
#include <string_view>

#include "engine/Behaviour.h"
#include "engine/MathTypes.h"
#include "engine/Ref.h"
#include "engine/Routine.h"

namespace engine {
class Button;
class CanvasGroup;
class GameObject;
class RawImage;
class RectTransform;
class Text;
class Transform;
}  // namespace engine

namespace UI {

class EnterAnim;

class LevelShow : public engine::Cloneable<LevelShow> {
 public:
  static constexpr std::string_view kComponentName = "LevelShow";
  static constexpr float kShowTime = 1.8f;  // seconds the banner stays

  // --- template fields ---
  engine::Ref<engine::Text> titleText, contentText;
  engine::Ref<engine::Transform> from, end;
  engine::Ref<engine::Transform> animTransform;
  engine::Ref<EnterAnim> enter;
  engine::Ref<engine::GameObject> normalObj, dcObj;
  engine::Ref<engine::Text> dcMonthText, dcDayText;
  engine::Ref<engine::GameObject> dcStarOnImg;
  engine::Ref<engine::RectTransform> content;
  engine::Ref<engine::Button> skipBtn;
  // Run when the banner starts to leave or is skipped (set by the screen).
  std::function<void()> levelShowEnd;

  // --- bound by path when the component wakes ---
  engine::Ref<engine::RawImage> levelShowBg_RawImage;  // "+levelShowBg"
  engine::Ref<engine::CanvasGroup> tipGroup;           // "Contents/+tipGroup"
  engine::Ref<engine::RectTransform> normalNew;        // ".../+normalNew"
  engine::Ref<engine::Text> levelNew, contentNew;      // ".../+levelNew", ".../+contentNew"
  engine::Ref<engine::GameObject> tipSkipText;         // "Contents/+tipGroup/+tipSkipText"

  void StartLevelShow();
  void Skip();

  // The banner's texts for the level in play.
  static std::string GetLevel();
  static std::string GetContent();
  bool skippable() const { return m_Skippable; }

 protected:
  void Awake() override;
  void OnCloned(const engine::CloneMap& map) override;

 private:
  engine::Routine BannerRoutine(bool challenge);
  void Finish();
  void EndShow();

  engine::Ref<engine::CanvasGroup> m_AnimGroup, m_SelfGroup;
  bool m_Skippable = false;
};

}  // namespace UI
