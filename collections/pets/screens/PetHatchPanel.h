#pragma once
// PetHatchPanel: the result of a hatch, opened with the hatch model (built after the copies were
// added) by the pet page and the Christmas-pet screen. Without a model it shows nothing.
//
// Timeline from the opening (a full-screen tap area closes it once allowed):
//   0      the egg; the back key is paused; the reindeer's egg wears the skin "Egg3"
//   0.4 s  the egg can be tapped ("tap" hint shown)
//   0.8 s  the sound "get_bonus"
//   1.2 s  the white layer fades to 0.5 in 0.3 s, then the pet shows and its sequence runs
//          (a tap on the egg from 0.4 s does the same at once and stops the automatic one, so
//          the pet sequence runs once)
// Pet sequence: one "event_stage_finish" ("ChristmasPet", stage) per level gained; a new common
// or rare pet then shows the different-kind guide (0.3 s, the first time a second kind is
// owned) or, 0.8 s later, the claim hint, and stops unless it gained two levels. Otherwise the
// copy badge flies to the avatar (0.25 s OutQuad with a fade in, 0.7 s pause, 0.6 s along a
// curve while it shrinks to 0.4), the bar fills level by level (1 s each, from the level before
// to the level now), the reward cells count up to the new level's rewards, and the duplicate
// guide shows (the first duplicate, never for the reindeer; the back key is resumed then) or,
// 0.8 s later, the claim hint.
//
// Closing: without a current pet the hatched one becomes current; RefreshPetMainPanel (83) is
// sent (again for the reindeer). The back key's pause is released however the panel closes.
#include <nlohmann/json.hpp>

#include <memory>
#include <string_view>
#include <vector>

#include "collections/pets/PetModels.h"
#include "engine/Ref.h"
#include "engine/Routine.h"
#include "presentation/panels/AbstractPanel.h"
#include "presentation/panels/UIInfoConfig.h"

namespace engine {
class Button;
class CanvasGroup;
class GameObject;
class Image;
class RectTransform;
class SkeletonGraphic;
class Text;
}  // namespace engine

namespace MainGame {

class PetRewardItem;
class PetSinewItem;

struct PetHatchArgs {
  std::shared_ptr<PetHatchModel> model;
};

class PetHatchPanel : public TesselFramework::AbstractPanel {
 public:
  static constexpr std::string_view kComponentName = "PetHatchPanel";
  static constexpr TesselFramework::UIInfoConfigAttribute kUIInfo{"PetHatchPanel", 0, 0};
  using Args = PetHatchArgs;

  static void DescribeView(engine::ViewFields<PetHatchPanel>& v);

  engine::Ref<engine::Button> bgBtn;
  engine::Ref<engine::GameObject> eggPanel;
  engine::Ref<engine::Button> eggBtn;
  engine::Ref<engine::Image> whitePanel;
  engine::Ref<engine::SkeletonGraphic> eggSinew;
  engine::Ref<engine::GameObject> tapText;
  engine::Ref<engine::GameObject> petPanel;
  engine::Ref<PetSinewItem> petSinewItem;
  engine::Ref<engine::CanvasGroup> petDup;
  engine::Ref<engine::GameObject> petdupbg;
  engine::Ref<engine::Text> addText;
  engine::Ref<engine::Image> petdupIcon;
  engine::Ref<engine::RectTransform> dupStartPos;
  engine::Ref<engine::RectTransform> dupEndPos;
  engine::Ref<engine::GameObject> newIcon;
  engine::Ref<engine::GameObject> dupGuide;
  engine::Ref<engine::RectTransform> dupGuidePanel;
  engine::Ref<engine::Button> dupBtn;
  engine::Ref<engine::Image> progressSilder;
  engine::Ref<engine::Text> progress;
  engine::Ref<engine::Image> lvImg;
  engine::Ref<engine::Text> progressLv;
  engine::Ref<engine::Image> petAvatar;
  engine::Ref<engine::Text> level;
  engine::Ref<engine::GameObject> differentGuide;
  engine::Ref<engine::RectTransform> diffGuidePanel;
  engine::Ref<engine::Button> differentBtn;
  engine::Ref<engine::GameObject> tapClaim;
  std::vector<engine::Ref<PetRewardItem>> rewardItems;

  void OnClickBg();
  void OnClickEgg();
  void OnClickDifferent();
  void OnClickDup();
  // The hatch's part of the dump: the pet, the step shown, the bar and the guides.
  nlohmann::json StateJson() const;

 protected:
  void OnUIInit() override;
  void OnPanelOpen(const TesselFramework::PanelArgs& args) override;
  void OnClose() override;
  void BeforeDestroy() override;

 private:
  void InitUI();
  engine::Routine AutoSequence();
  engine::Routine EggToPet(bool thenPetSequence);
  engine::Routine PetSequence();
  void ShowClaimLater();
  void ShowGuide(engine::GameObject* guide, engine::RectTransform* panel);
  void ResumeBackKey();

  std::shared_ptr<PetHatchModel> _model;
  engine::RoutineHandle m_Auto;
  bool m_PetSequenceStarted = false;
  bool m_BackPaused = false;
  int32_t m_StageEvents = 0;
  int32_t m_ShownLevel = 0;
  bool m_CopyFlew = false;
};

}  // namespace MainGame
