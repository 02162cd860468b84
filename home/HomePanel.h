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
// put back), the arguments (m_From, the score light's rotation), the event table and the pet's
// events, the refresh, the banner, the background, and on the next frame the star-box bubble
// above the top bar. The guide chain (ShowGuide) runs at the end of the post-level sequence, or
// on the next frame outside the animation group. The coin vault's icon opens and closes with
// the screen.
//
// Parts: the feature icons and side buttons (HomePanel_Icons.cpp, their rules in
// HomeIconRules.h), the guides (HomePanel_Guides.cpp, HomeGuide.h), the pet area
// (HomePanel_Pet.cpp, playerdata/records/PetData.h), the star box, the fly-in, the reward targets
// and the layouts. The features behind the icons are reached through HomeFeatureEntries (taps and
// pop-ups) and HomeFeatureStatus (their managers' answers).
//
// Events are ignored while the shared flag is false: a late event after the close does nothing.
// The level button closes the screen and then starts the current main level through HomeHost.
// Main thread only.
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include <nlohmann/json.hpp>

#include "engine/MathTypes.h"
#include "engine/Ref.h"
#include "engine/Routine.h"
#include "engine/tween/Tween.h"
#include "flow/screens/ScreenArgs.h"
#include "playerdata/PropItem.h"
#include "playerdata/records/PetData.h"
#include "playerdata/rewards/RewardFlyHome.h"
#include "presentation/panels/AbstractPanel.h"

namespace engine {
class Animation;
class Button;
class Canvas;
class CanvasGroup;
class GameObject;
class Image;
class Material;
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
class FunctionTime;
class HomeGuide;
class XmasGameIconHandler;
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

  // --- The feature icons and buttons (HomePanel_Icons.cpp)
  engine::Ref<engine::Button> bigDcBtn;
  engine::Ref<engine::Button> smallDcBtn;
  engine::Ref<engine::Button> topDcBtn;
  engine::Ref<engine::Button> bigTopicBtn;
  engine::Ref<engine::Button> smallTopicBtn;
  engine::Ref<engine::Text> dcDateText;
  engine::Ref<engine::Text> dcDateTextNew;
  engine::Ref<engine::Image> dcStartOnImg;
  engine::Ref<engine::Image> dcStarOnImgNew;
  engine::Ref<engine::Text> themeCountText;
  engine::Ref<engine::GameObject> themeCountBg;
  engine::Ref<engine::Image> themeBtnRedDotImg;
  engine::Ref<engine::Image> themeProgressImg;
  engine::Ref<engine::Button> accountBtn;
  engine::Ref<engine::Image> headImg;
  engine::Ref<engine::Image> headBgImg;
  engine::Ref<engine::Image> headRedDotImg;
  engine::Ref<engine::Image> headBoardImg;
  engine::Ref<engine::Button> dailyTaskBtn;
  engine::Ref<engine::Image> dailyTaskBtnBg;
  engine::Ref<engine::Image> dailyTaskBtnIcon;
  engine::Ref<engine::GameObject> dailyTaskLock;
  engine::Ref<engine::GameObject> dailyTaskRedPoint;
  engine::Ref<engine::Text> dailyTaskCompleteNum;
  engine::Ref<engine::Text> starTaskUnlockLevelText;
  engine::Ref<engine::Button> stampBtn;
  engine::Ref<engine::Image> stampBtnBg;
  engine::Ref<engine::Image> stampBtnIcon;
  engine::Ref<engine::GameObject> stampLock;
  engine::Ref<engine::GameObject> stampRedPoint;
  engine::Ref<engine::Text> stampUnlockLevelText;
  engine::Ref<engine::GameObject> beeNumObj;
  engine::Ref<engine::Text> beeNumTxt;
  engine::Ref<engine::Button> levelSelectBtn;
  engine::Ref<engine::Button> gardenBtn_MyButton;
  engine::Ref<engine::Animation> gardenBtn_Animation;
  engine::Ref<engine::GameObject> gardenRed;
  engine::Ref<engine::Text> gardenLevel;
  engine::Ref<engine::Text> gardenLeftTime;
  engine::Ref<engine::GameObject> wordPassGroup;  // the parent of wordPassBtn
  engine::Ref<engine::Button> wordPassBtn;
  engine::Ref<engine::GameObject> wordPassRed;
  engine::Ref<engine::Text> wordPassLeftTimeText;
  engine::Ref<engine::GameObject> wordPassTimeObj;
  engine::Ref<engine::Transform> wordPassIconObj;
  engine::Ref<engine::Text> wordPassLevelText;
  engine::Ref<engine::Image> wordPassIcon;
  engine::Ref<engine::GameObject> hiddenTempleGo;
  engine::Ref<engine::Button> hiddenBtn;
  engine::Ref<engine::GameObject> hiddenRed;
  engine::Ref<engine::Text> hiddenText;
  engine::Ref<engine::GameObject> hiddenLeftBg;
  engine::Ref<engine::GameObject> hangmanGo;
  engine::Ref<engine::Button> hangmanBtn;
  engine::Ref<engine::GameObject> hangmanRed;
  engine::Ref<FunctionTime> hangmanText_FunctionTime;
  engine::Ref<engine::GameObject> xmasPetGo;
  engine::Ref<engine::Button> xmasGameBtn;
  engine::Ref<engine::Image> xmasRed;
  engine::Ref<engine::Text> xmasLeftText;
  engine::Ref<engine::GameObject> tournamentBtnGo;
  engine::Ref<engine::Button> tournamentBtn_Button;
  engine::Ref<engine::GameObject> tournamentRed;
  engine::Ref<engine::Text> tournamentDesc;
  engine::Ref<engine::Text> tournamentDesc_sinew;
  engine::Ref<engine::GameObject> tournamentObj;
  engine::Ref<engine::GameObject> tournamentSinew;
  engine::Ref<engine::Text> tourRankText_Text;
  engine::Ref<engine::Text> tournamentRankText_Text;
  engine::Ref<engine::RectTransform> tournamentGuideObj;
  // The one-time guides (HomePanel_Guides.cpp).
  engine::Ref<HomeGuide> homeGuide;
  engine::Ref<engine::Transform> lighTrail;
  engine::Ref<engine::GameObject> taskTopBar;  // the star box's bar
  engine::Ref<engine::Animation> LightAnimation;

  // The pet area (HomePanel_Pet.cpp).
  engine::Ref<engine::RectTransform> petGroup;
  engine::Ref<engine::Image> petImg;  // the current pet's picture
  engine::Ref<engine::Button> petStartEat_MyButton;
  engine::Ref<engine::Image> petEatLightImg_Image;
  engine::Ref<engine::Image> petEattingReward;
  engine::Ref<engine::Text> eatRewardTimeText;
  engine::Ref<engine::Image> rewardIcon1;
  engine::Ref<engine::Text> eatRewardText1;
  engine::Ref<engine::Image> rewardIcon2;
  engine::Ref<engine::Text> eatRewardText2;
  engine::Ref<engine::Button> completeBtn_Button;
  engine::Ref<engine::Text> compelteCostText;
  engine::Ref<engine::Button> petEattingIcon;
  engine::Ref<engine::Image> eatprogressImg;
  engine::Ref<engine::Text> eatIconTimeText;
  engine::Ref<engine::Image> petEattingComplete;
  engine::Ref<engine::Image> rewardIcon1_1;
  engine::Ref<engine::Text> eatRewardText1_1;
  engine::Ref<engine::Image> rewardIcon2_2;
  engine::Ref<engine::Text> eatRewardText2_2;
  engine::Ref<engine::Button> collectBtn_Button;
  engine::Ref<engine::GameObject> petCompleteStarLightEffect;
  engine::Ref<engine::Button> petBtn_MyButton;
  engine::Ref<engine::GameObject> petLock;
  engine::Ref<engine::Text> petUnlocklv;
  engine::Ref<engine::GameObject> petRedDot;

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
  // The pet area's state.
  int32_t m_EatTimerId = -1;
  int32_t m_EatLoopTimerId = -1;
  PetTypeEnum _swapPet = PetTypeEnum::None;
  bool m_IsAnimNoRefresh = false;
  bool m_CanCollectPetReward = false;
  int32_t m_LoopState = 0;
  bool m_Eating = false;
  int32_t m_EatAllTime = 0;
  bool _isPetGuiding = false;
  std::string m_PetFace;        // the face shown: "start", "eating", "reward", "" none
  std::string m_PetBackground;  // the pet scene's background, "" while the theme's shows
  // The feature icons' state.
  engine::Ref<engine::Button> m_DcGuideObj;
  engine::Ref<engine::Button> m_TopicGuideObj;
  bool m_WordPassFirstUnlock = false;
  int32_t m_WordPassLeftTime = 0;
  int32_t _hiddenLeftTime = 0;
  bool m_HangManGuide = false;
  std::vector<std::string> m_HangmanLans;
  engine::Tween _gardenTween;
  engine::Tween _hiddenTweenTimer;
  engine::Tween _timeBeeTweener;
  std::shared_ptr<XmasGameIconHandler> m_XmasGameIconHandler;
  std::shared_ptr<engine::Material> grayMaterial;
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
  void RefreshRed();
  void RefreshWordPassRed();
  // --- The feature icons (HomePanel_Icons.cpp)
  void RefreshDCAndTopicBtns();
  void RefreshTournamentShow();
  void RefreshTournamentText();
  void RefreshThemeUI();
  void RefreshAccountUI();
  void RefreshDailyTask();
  void RefreshStampBtn();
  void RefreshGarden();
  void RefreshBeeNum();
  void RefreshWordPassShow();
  void RefreshHiddenTemple();
  void RefreshHangmanShow();
  void RefreshActivityIcon();
  void RefreshActivityRed();
  void RefreshGardenRed();
  void RefreshHiddenTempleRed();
  void OnClickTopicBtn();
  void OnAccountClick();
  void OnClickLevelSelect();
  void OnClickScoreBtn();
  void OnWordPassGroupBtnClick();
  void OnHiddenTempleClick();
  void OnHangmanBtnClick();
  void OnClickStampBtn();
  void OnDailyTaskPanelClose();
  bool PlayButterflyAnim();
  void ShowBtnStarEffect();
  XmasGameIconHandler* XmasHandler() const { return m_XmasGameIconHandler.get(); }
  // --- The guides (HomePanel_Guides.cpp)
  void ShowGuide();
  bool ShowTopicGuide();
  bool TryShowTournamentUnlock();
  bool TryShowTaskStarGuide();
  bool TryShowWordPassGuide();
  bool TryShowHiddenGuide();
  bool TryShowHangManGuide();
  bool TryShowActivityGuide();
  void GM_ShowTopicGuide();
  void TestGuide();
  void ShowTaskGuideAnim();
  bool IsGuideShowing() const;
  // --- The pet area (HomePanel_Pet.cpp)
  void RefreshPetUI();
  void RefreshPetState();
  void ReShowPet() { RefreshPetState(); }
  void HidePetUI(bool anim);
  void OnPetBtnClick();
  void OnClickStartEat();
  void OnCompleteClick();
  void OnClickGetReward();
  void OnClickEatingIcon();
  void CollectRewardAndSwapPet(PetTypeEnum pet);
  void CompleteRewardAndSwapPet(PetTypeEnum pet);
  bool TryShowEatingGuide();
  void CancelEatTimer();
  void CancelLoopTimer();
  // The current pet's state and seconds of eating left, from its record and table.
  PetState CurrentPetState() const;
  int32_t CurrentPetLeftSecs() const;
  // The pet's part of the state dump.
  nlohmann::json PetStateJson() const;
  bool TryShowPetUnlockGuide();
  bool TryShowStartEatGuide();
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
  // --- The feature icons (HomePanel_Icons.cpp)
  void InitIconButtons();
  void InitIconHandler();
  void RefreshDcDate();
  void ShowTournamentBtn();
  void HideTournament();
  void RefreshEndTime();
  void RefreshTourText(int tick);
  bool DailyTaskFirstUnlock() const;
  int32_t DailyTaskCanCollectNum() const;
  void RefreshGardenTime();
  void OnWordPassTimerTick(int tick);
  void RefreshHiddenTempleTimer();
  void CloseIconTimers();
  // --- The pet area (HomePanel_Pet.cpp)
  void InitPetUI();
  void ResetPetUI();
  void OnPanelOpen_Pet();
  void RefreshBg();
  void RefreshPetBtn();
  void RefreshCompleteBtn();
  void HandlePetEvent(int32_t id, TesselFramework::EventArgs& args);
  void OnTimerTick(int tick);
  void OnLoopTimerTick(int tick);
  void RefreshEatTimeText();
  void StartLoopEatUI();
  void RefreshEatLoopUI();
  void ShowPetIdleState();
  void ShowPetEatState();
  void ShowRewardState();
  void ShowPetReward();
  void Grow(engine::Component* face);
  void Shrink(engine::Component* face);
  PetState m_ShownPetState = PetState::None;
  // --- The guides (HomePanel_Guides.cpp)
  void SortGuideLayer();
  void AddGuideOn(engine::Button* button, const std::string& tipKey, bool reverse, bool force,
                  std::function<void()> onTap);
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
  void OnElderlyUIAnimFinish() { ShowGuide(); }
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
