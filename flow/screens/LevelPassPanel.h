#pragma once
// LevelPassPanel: the full screen after a main level is won (UIID LevelPassPanel, 2, cached).
//
// Opened with [level just won (int, or its decimal text, LevelFromText), title (ignored)]. It fills
// two bars, the level gift every few levels and the next theme (numbers from LevelPassRewards),
// hands out what the level earned through one reward dialog after the other, then offers Next, an
// ad for coins and the way home. Players of the large-UI animation group see no buttons: once the
// rewards are out the screen fades its mask and returns home by itself.
//
//   opening        bars and buttons at alpha 0, the win sound 0.1 s later, "clean_level"
//   entry (0.8 s)  both bars fill and fade in together, completion marks, then the rewards
//   rewards        NextRewardDialog until none is left; each dialog's close comes back as
//                  OnRewardDialogPanelClose (2) or OnBeeRewardDialogPanelClose (27)
//   ready          the buttons fade in over 0.4 s and take touches 0.41 s later; the ad button
//                  breathes; vault coins arrive when the player owns the vault
// The screen, the home screen and the reward dialog are reached by panel name, so that a build
// without one of them still plays: a missing screen is logged once and skipped. Main thread only.
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/MathTypes.h"
#include "engine/Ref.h"
#include "engine/Routine.h"
#include "engine/tween/Tween.h"
#include "flow/screens/LevelPassRewards.h"
#include "playerdata/records/ThemeConfig.h"
#include "presentation/panels/AbstractPanel.h"

namespace engine {
class Button;
class CanvasGroup;
class GameObject;
class Image;
class RectTransform;
class Text;
class Transform;
}  // namespace engine

namespace MainGame {

class LevelPassPanel : public TesselFramework::AbstractPanel {
 public:
  static constexpr std::string_view kComponentName = "LevelPassPanel";
  // The lid of the gift box when open: local position and rotation about z (degrees).
  static constexpr engine::Vector3 kOpenPos{36.3f, 8.9f, 0};
  static constexpr float kOpenRotateZ = -50;
  // bgMask's colour while the screen is up: black at 137/255.
  static constexpr float kMaskAlpha = 137.0f / 255.0f;
  // The turning lights, degrees a second.
  static constexpr float kLightTurnSpeed = 30;

  // The level of the by-name path's text argument: a whole number from 1 to 2147483647.
  static std::optional<int32_t> LevelFromText(std::string_view text);

  // Switches the celebration effect.
  void ShowEffectObj(bool show);
  // Hides the bee progress icon.
  void RefreshBeeIcon();

  // --- the state of this opening
  int32_t finishLevel() const { return m_FinishLevelNum; }
  int32_t giftNeedLevel() const { return m_GiftNeedLevel; }
  float levelProgressAmount() const { return m_CurrentLevelProgressAmount; }
  float themeProgressAmount() const { return m_CurrentThemeProgressAmount; }
  const std::optional<Model::ThemeConfig>& themeConfig() const { return m_ThemeConfig; }
  // The reward flags still set (cleared one by one as the dialogs go out).
  bool coinReward() const { return m_Rewards && m_Rewards->m_CoinReward; }
  bool themeReward() const { return m_Rewards && m_Rewards->m_ThemeReward; }
  bool beeReward() const { return m_Rewards && m_Rewards->m_BeeReward; }
  bool newBeeReward() const { return m_Rewards && m_Rewards->m_NewBeeReward; }
  bool laterVaultReward() const { return m_LaterVaultReward; }
  float returnHomeDelay() const { return m_ReturnHomePageDelayTime; }
  // The buttons take touches (after their fade-in).
  bool buttonsReady() const { return m_ButtonsReady; }

  // --- template fields, bound by child path when the panel object is made
  engine::Ref<engine::GameObject> bgMask;
  engine::Ref<engine::Transform> scoreBg;
  engine::Ref<engine::GameObject> effectObj1;
  engine::Ref<engine::CanvasGroup> progressBarGroup;
  engine::Ref<engine::Text> levelProgressText;
  engine::Ref<engine::Image> levelProgressImg;
  engine::Ref<engine::GameObject> levelProgressComplete;
  engine::Ref<engine::Transform> rewardBoxTop;
  engine::Ref<engine::GameObject> coinRotateLight;
  engine::Ref<engine::GameObject> themeProgressObj;
  engine::Ref<engine::Text> themeProgressText;
  engine::Ref<engine::Image> themeProgressImg;
  engine::Ref<engine::GameObject> themeProgressComplete;
  engine::Ref<engine::Image> rewardThemeImg;
  engine::Ref<engine::GameObject> bgRotateLight;
  engine::Ref<engine::CanvasGroup> nextButtonGroup;
  engine::Ref<engine::Button> nextBtn;
  engine::Ref<engine::CanvasGroup> adsButtonGroup;
  engine::Ref<engine::Button> adBtn;
  engine::Ref<engine::Text> rewardText;
  engine::Ref<engine::GameObject> shareObj;
  engine::Ref<engine::Button> shareBtn;
  engine::Ref<engine::Text> shareRewardCoinText;
  engine::Ref<engine::Button> backHomeBtn;
  engine::Ref<engine::Button> brillianceBtn;
  engine::Ref<engine::RectTransform> brillianceObj;
  engine::Ref<engine::RectTransform> leftActivityRect;
  engine::Ref<engine::RectTransform> rightActivityRect;
  engine::Ref<engine::GameObject> vaultStateIcon;
  engine::Ref<engine::GameObject> beeProgressIcon;
  engine::Ref<engine::GameObject> taskProgressIcon;
  engine::Ref<engine::GameObject> beeNumObj;
  engine::Ref<engine::Text> beeNumTxt;

 protected:
  void AutoUIInit() override;
  void OnUIInit() override;
  void OnPanelOpen(const TesselFramework::EventArgs& args) override;
  void OnClose() override;
  void Update() override;

 private:
  void UpdateProgressAlpha(float alpha);
  void UpdateButtonsAlpha(float alpha);
  void SetButtonsReceiveTouches(bool on);
  void LayOutForTestGroup();
  void InitProgress();
  void OnUpdateProgressComplete();
  void RefreshShare();
  void RefreshBeeCount();
  void ShowTaskStars(bool show);
  engine::Routine PlayWinSound();
  engine::Routine EntrySequence();
  void DecideRewards();
  // Opens the next reward dialog; false when none is left.
  bool TryToShowRewardPanel();
  void ShowButtons();
  void OnBtnShow();
  void GetExtraCoin();
  void CheckShowDcUnlock();
  void HandleEvent(int32_t key, TesselFramework::EventArgs& args);
  // A reward dialog closed (with the bee dialog's extra step).
  void OnRewardDialogClosed(bool beeDialog);
  // No dialog opened although one was due: the screen goes on as after its close, a frame later.
  void ContinueWithoutDialog(bool beeDialog);
  void StartReturnHome();
  engine::Routine BackToHomeDelay();
  void CloseAndOpenHome(TesselFramework::EventArgs args);

  void OnNextLevelClick();
  void OnRewardAdsClick();
  void OnAdCoinReward(bool rewarded);
  void OnClickShareBtn();
  void OnClickBackHomeBtn();
  void OnClickBrillianceBtn();

  int32_t m_FinishLevelNum = 0;
  int32_t m_GiftNeedLevel = 0;
  float m_CurrentLevelProgressAmount = 0;
  float m_CurrentThemeProgressAmount = 0;
  std::optional<Model::ThemeConfig> m_ThemeConfig;
  std::optional<LevelPassRewards> m_Rewards;
  bool m_LaterVaultReward = false;
  float m_ReturnHomePageDelayTime = 0;
  bool m_ButtonsReady = false;
  bool m_ReturningHome = false;
  engine::Vector3 m_OriginPos;
  std::vector<engine::Tween> m_Tweens;  // killed when the screen closes
  engine::Tween m_Breath;
  engine::RoutineHandle m_ButtonsDelay;
};

}  // namespace MainGame
