#pragma once
// HomePanel: the hub page between levels. A full-screen panel opened by its class (no UIID) and
// never cached: a closed home screen is destroyed and the next opening makes a new one.
//
//   UIMgr::S()->OpenPanel<HomePanel>();                       // after start-up, a level, ...
//   UIMgr::S()->OpenPanel<HomePanel>(HomeArgs{.from = 1, .scoreLightRotation = turn});
//                                                             // level complete (ScreenArgs.h)
//
// Open, in this order: the margins, the shared flag (HomeHost), the base open, the top bar as a
// depend panel, the home music under its test, the feature unlocks (Level, LevelLater,
// LimitTime, PlayTime), the reset (m_From 0, the level groups faded in or not, the side columns
// put back), the arguments (m_From, the score light's rotation), the event table, the refresh,
// the banner, the background, and on the next frame the star-box bubble above the top bar.
// Steps that belong to subsystems the game does not have yet (the pet, notifications' open
// type, the garden race, the post-level fly-in, the guides) are skipped where they would run.
// The coin vault's icon opens and closes with the screen.
//
// Events are ignored while the shared flag is false: a late event after the close does nothing.
// The level button closes the screen and then starts the current main level through HomeHost.
// Main thread only.
#include <string>
#include <string_view>
#include <vector>

#include "engine/MathTypes.h"
#include "engine/Ref.h"
#include "engine/Routine.h"
#include "flow/screens/ScreenArgs.h"
#include "playerdata/PropItem.h"
#include "playerdata/rewards/RewardFlyHome.h"
#include "presentation/panels/AbstractPanel.h"

namespace engine {
class Animation;
class Button;
class Canvas;
class CanvasGroup;
class GameObject;
class Image;
class RawImage;
class RectTransform;
class SkeletonGraphic;
class Text;
class Transform;
}  // namespace engine

namespace TesselFramework {
class CustomGridLayout;
class MyText;
class UIFlowLight;
}  // namespace TesselFramework

namespace MainGame {

class FlyPropItem;
class BubbleItem;
class ThemeBgEffect;
class VaultStateIcon;

// Layout margins (left, right, top, bottom) of the bottom-button spacing.
struct RectOffset {
  int left = 0;
  int right = 0;
  int top = 0;
  int bottom = 0;
};

class HomePanel : public TesselFramework::AbstractPanel, public RewardFlyHome {
 public:
  static constexpr std::string_view kComponentName = "HomePanel";
  static constexpr TesselFramework::UIInfoConfigAttribute kUIInfo{"HomePanel", 1, 0};
  using Args = HomeArgs;

  static void DescribeView(engine::ViewFields<HomePanel>& v);

  // --- The view
  engine::Ref<engine::Button> levelBtn;
  engine::Ref<TesselFramework::MyText> levelText;
  engine::Ref<engine::CanvasGroup> levelBtnGroup;
  engine::Ref<VaultStateIcon> vaultStateIcon;
  engine::Ref<engine::CanvasGroup> dcAndTopicBtnGroup;
  engine::Ref<engine::GameObject> levelBtnStarEffect;
  engine::Ref<engine::Button> scoreBtn;
  engine::Ref<engine::Text> scoreText;
  engine::Ref<engine::GameObject> logoImg;
  engine::Ref<engine::GameObject> topTaskBar;
  engine::Ref<engine::Button> settingBtn;
  engine::Ref<engine::Button> themeBtn;
  engine::Ref<engine::RectTransform> top;
  engine::Ref<engine::RectTransform> bottom;
  engine::Ref<engine::RectTransform> left;
  engine::Ref<engine::RectTransform> right;
  std::vector<engine::Ref<engine::Transform>> center;  // bounce at entry outside the anim group
  std::vector<engine::Vector3> centerScale;            // their resting scales (template field)
  engine::Ref<engine::Transform> topFrom;              // where the top slides in from
  engine::Ref<engine::Transform> bottomFrom;
  // Shown only in the large layout; the screen has none.
  std::vector<engine::Ref<engine::GameObject>> elderObjs;
  engine::Ref<engine::Transform> leftLayout;  // the classic layout's columns
  engine::Ref<engine::Transform> rightLayout;
  engine::Ref<engine::GameObject> levelBtnStarLightEffect;
  engine::Ref<engine::RectTransform> middleLayout;
  engine::Ref<engine::RawImage> bgImg;
  engine::Ref<ThemeBgEffect> bgEffect;
  engine::Ref<engine::GameObject> boxRewardInfo;
  // The bubble's line while the box has no rewards to show: the stars it takes to open.
  engine::Ref<TesselFramework::MyText> boxRewardTip;
  engine::Ref<engine::GameObject> clickPass;
  engine::Ref<engine::Button> clickPassButton;
  engine::Ref<engine::GameObject> decorate1;
  engine::Ref<engine::RectTransform> decorate2;
  engine::Ref<engine::GameObject> decorate3;
  engine::Ref<engine::GameObject> decorate4;
  engine::Ref<engine::Transform> rewardLayout;  // flying reward cells live here
  // The star box (HomePanel_StarBox.cpp).
  engine::Ref<engine::Image> taskProgress;  // filled
  engine::Ref<engine::Text> taskProgressDesc;
  engine::Ref<engine::Text> taskCountDown;
  engine::Ref<engine::Image> taskBoxImg;
  engine::Ref<engine::Image> downBoxImg;
  engine::Ref<engine::Button> boxBtn;
  engine::Ref<engine::Image> masked;
  engine::Ref<engine::Transform> animLayout;
  // The post-level fly-in (HomePanel_RewardAnim.cpp).
  engine::Ref<engine::Animation> levelAnimation;  // "LevelBtn_normal_anim", "LevelBtn_pass_anim"
  engine::Ref<TesselFramework::CustomGridLayout> customGridLayout;  // rows of the reward grid
  engine::Ref<engine::Transform> starImgPos;                        // where stars land
  engine::Ref<engine::RectTransform> skipGo;
  engine::Ref<engine::Button> skipAnimBtn_Button;
  std::vector<engine::Ref<BubbleItem>> rewardsInfo;       // the bubble's cells
  engine::Ref<engine::Button> watchAdForCoinsBtn;         // its parent holds the offer
  engine::Ref<TesselFramework::UIFlowLight> uiFlowLight;  // sweeps the Play button from entry
  engine::Ref<engine::Image> btnLightImg;                 // the score button's light
  engine::Ref<engine::SkeletonGraphic> watchAdSinew;  // the offer's clip, played before it shows

  // --- State
  int32_t m_From = 0;  // 1 when opened from the level-complete screen
  RectOffset m_RectOffset;
  engine::Ref<engine::Canvas> _bubbleCanvas;
  bool _bubbleIsOpen = false;
  std::function<void()> _animAfterCall;
  float m_ActiveHeight = 422;
  float m_WaitTimeMax = 5;
  bool m_StarAnimFinish = true;
  float _activtiyOffsetY = -194;
  std::vector<PropItem> _boxRewards;
  std::vector<PropItem> levelPropItems;
  std::vector<engine::Ref<engine::GameObject>> m_TempAddObjs;
  float _backHomeAnimSpeed = 1;
  int32_t _taskCountDownTimer = -1;
  int32_t _tourTime = -1;
  int32_t m_WordPassTimerId = -1;
  int32_t _curBoxIndex = 0;
  int32_t m_BoxNeedStar = 0;
  float _elderlyAnimDelay = 0;
  bool m_AnimSound = false;  // an icon reward played in this run of the sequence
  std::vector<engine::Ref<FlyPropItem>> m_FlyItems;
  std::vector<engine::Ref<FlyPropItem>> m_DialogFlyItems;  // the reward dialog's flights

  // --- Operations other code calls
  void OnClickLevelBtn();
  void ClickLvButton() { OnClickLevelBtn(); }
  void OnClickSetting();
  // The feature buttons (and the start arguments 4 to 9): each feature's entry decides what
  // opens; the home screen closes when it gives way to the feature's screen.
  void OnClickDcBtn();
  void OnStampBtnClick();
  void OnClickTournament();
  void OnDailyTaskBtnClick();
  void OnGardenClick();
  void OnClickThemeBtn();
  void HandleEvent(int32_t id, TesselFramework::EventArgs& args);
  void RefreshUI();
  void RefreshRed() {}
  void RefreshWordPassRed() {}  // the word-pass button is not part of the screen yet
  void RefreshText();
  void RefreshLevelText();
  void RefreshScoreUI();
  void RefreshUIMissionTest();
  void RefreshUIInfo();
  void OnClickPass();
  // --- The star box
  void CheckHomePanelOpen();
  void RefreshTaskProgress(int32_t count);
  void RefreshTaskProgressForCur();
  bool HasBoxReward() const;
  void TryShowStarAnim(int32_t starCount);
  void ShowBoxAnim();
  void OnBoxBtnClick();
  // The bubble's cells show the box's rewards in order; the cells beyond them hide.
  void RefreshBubbleItems();
  // The count-down to the star tasks' next refresh: now, then every second of real time until
  // the close.
  void StartTaskTime();
  void UpdateTimeText(int32_t ticks);
  // Whole seconds from now to the tasks' refresh, all on the day clock; a refresh time not
  // ahead of now counts to tomorrow's 00:00 instead, where the daily tasks put it.
  static int32_t TaskSecondsLeft(double now, double nextRefresh, double tomorrow);
  // The rewarded ad for coins: an earned reward bursts kAdCoins coins into the top bar. The
  // answer may come after this screen closed, so it holds nothing of it.
  static constexpr int32_t kAdCoins = 25;
  void OnClickAdBtn();
  static void OnEarnedReward(const std::string& info, bool reward);
  // "{0}/{1}" with the stars and the need, or "{0}" when the need is 0.
  static std::string StarText(int32_t count, int32_t need);
  // --- Reward targets (HomePanel_RewardTargets.cpp)
  // Coins land on the top bar's coin icon (the zero point without a top bar), stars on the
  // task bar's star, stickers and the word-effect skins on the theme button, every other
  // reward on the level button (the feature icons that would take them are not part of the
  // screen yet).
  engine::Transform* RewardLayout() override;
  engine::Vector3 GetPropFlyPos(const PropItem& item) override {
    return GetPropFlyPos(item.propEnum);
  }
  engine::Vector3 GetPropFlyPos(PropEnum prop);
  // The object a reward lands on; null for coins.
  engine::Transform* GetPropFlyTarget(PropEnum prop);
  // The "+count" pop-up of an icon reward on target; it flies into target after a second.
  void PlayIconAddAnim(const PropItem& item, engine::Transform* target);
  // The common reward dialog's rewards flying from its cells (startPos, grouped as its rows)
  // to their targets; only as many flights as there are rewards.
  void ShowHomeRewardAnim(const std::vector<PropItem>& rewards,
                          const std::vector<std::vector<engine::Vector3>>& startPos);
  void AnimAfterRefreshUI(bool refreshRank);
  int MaxSortingOrder() const override { return maxSortingOrder(); }
  // --- Layouts and the entry slide (HomePanel_Layout.cpp)
  void DoAnim();
  void RefreshElderlyUI();
  // Spacing of the bottom row by its active buttons: 74 for 4, 30 for 5 (with the margins of
  // m_RectOffset), 122 otherwise.
  void JustSpaceBomBtn(engine::Transform* botMid);
  static float BottomRowSpacing(int activeButtons);
  void RefreshUIAfterAnim();
  // --- The post-level fly-in
  // Drains the features' pending counters into levelPropItems; true when any was pending.
  bool CheckIsHasLevelReward();
  // The entry slide, then the post-level sequence in the animation group; outside it the
  // drained rewards are not shown and a waiting after-call runs on the next frame.
  void RefreshAnim();
  // Whether the post-level sequence is still running.
  bool IsRewardAnimRunning() const;
  void OnAnimAccelerationClick();
  void SetAnimTimeScale(float timeScale);
  void HideAccelerationBtn();
  void ShowAccelerationBtn() {}
  void AddAnimAfterCall(std::function<void()> call) { _animAfterCall = std::move(call); }
  // The level, daily-challenge and topic buttons take no taps while blocked.
  void BlockBtn(bool block);
  // A landed reward pulses its home icon; word-pass points are credited as they land.
  void ShowTargetIconAnim(PropEnum prop);
  // The level text: the localised "level_text" upper-cased in the language, a blank, the level.
  static std::string LevelLabel(int32_t level);

 protected:
  void OnUIInit() override;
  void OnPanelOpen(const TesselFramework::PanelArgs& args) override;
  void OnClose() override;

 private:
  void CheckFunction();
  void ResetState();
  void Register();
  void SetCanvasSort();
  void RefreshXmasUI();
  void EndTaskTime();
  void RefreshBoxData();
  void RefreshBoxIcon();
  void ShowTaskProgressAnim(int32_t delta);
  void CheckBoxReward();
  void OpenBoxDialog();
  // The box opens in the reward dialog; the fly-in goes on when that dialog closes.
  engine::Routine BoxDialog();
  // The post-level sequence and its steps.
  engine::Routine ElderlyAnim();
  engine::Routine HomeRewardAnim2();
  engine::Routine ShowActivityRewardAnim();
  engine::Routine BtnAnim();
  void ShowAllRewardFinishAnim();
  void SetStateAfterDaly() { HideAccelerationBtn(); }
  void OnElderlyUIAnimFinish() {}
  void ResetAnim() { SetAnimTimeScale(1); }
  std::vector<engine::Animation*> GetAnims() const;
  FlyPropItem* MakeFlyItem(const PropItem& item, engine::Transform* grid);
  void RunAfterCall();
  engine::Routine HomeRewardFly(std::vector<PropItem> rewards,
                                std::vector<std::vector<engine::Vector3>> startPos);
  engine::RoutineHandle m_RewardAnim;
  // The ad offer, shown at each opening.
  void RefreshAdCoinsBtn();
};

}  // namespace MainGame
