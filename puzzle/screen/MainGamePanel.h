#pragma once
// MainGamePanel: the screen on which a level is played. It holds the level text and title, the
// word list, the board (the tile grid), the booster row with its prices and guides, the bonus-word
// button and the tutorial of the first level.
//
// Sections of the code: set-up, start and end (MainGamePanel.cpp); boosters
// (MainGamePanel_Boosters.cpp); the booster effects and the two free-offer bubbles
// (MainGamePanel_Effects.cpp); the bonus bar, bees, tickets, badges, collectibles, the mission
// and daily-task buttons (MainGamePanel_Bonus.cpp); the level kinds (daily challenge, special
// topics), the challenge's title and the menu (MainGamePanel_Title.cpp).
//
// Opening, in order: the panel registers for the inventory event; the booster buttons follow the
// player's progress (InitProp); the level text, the title and the word list are built from the
// level in play (BoardHost::LevelProgress) and the grid is set up; the entry animation plays and
// StartGame runs when it ends: play input opens (readyToClick), the tutorial starts on the first
// level, the due booster guide shows.
//
// The level in play comes from the game. Opened without one (the template viewer, a script that
// opens the panel on its own), the panel makes a level of its template's previewWords with the
// board generator, so the screen can be seen and played alone.
//
//   Level text   feature level "christmas", special topic "Special Topics", daily challenge
//                month name + day, otherwise "level_text" + level number (first letter upper)
//   Title        the progress's topic, else the level's title, pieces joined by two blanks
//   Top bar      the level text shows unless both the ticket and the badge bar show; a single bar
//                sits at (-243, 40)
//   Bottom row   UpdateBottomSize (LevelScreenLayout::FitBottomRow), one frame after a change
#include <functional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/MathTypes.h"
#include "engine/Ref.h"
#include "engine/Routine.h"
#include "engine/tween/Tween.h"
#include "presentation/panels/AbstractPanel.h"
#include "puzzle/board/GridHandler.h"
#include "puzzle/screen/BoosterRules.h"

namespace engine {
class Button;
class CanvasGroup;
class GameObject;
class HorizontalLayoutGroup;
class Image;
class RectTransform;
class Text;
class Transform;
}  // namespace engine

namespace UI {
class EnterAnim;
class GameBoard;
class WordList;
struct StampTicketCollected;
}  // namespace UI

namespace MainGame {

class NoviceGuide;
class PropBtnAnim;
class PropButton;
struct WordLineObjData;
class PropGuide;

// The payload of OnTourBadgeRefresh: a badge flies from this point (world) to the badge bar.
struct TourBadgeFlight {
  engine::Vector3 from{};
};

class MainGamePanel : public TesselFramework::AbstractPanel {
 public:
  static constexpr std::string_view kComponentName = "MainGamePanel";
  // Kept when closed (a cache of one): every level start closes the screen and opens it again,
  // and a kept screen opens without loading its template or decoding its pictures.
  static constexpr TesselFramework::UIInfoConfigAttribute kUIInfo{"MainGamePanel", 0, 1};
  static constexpr engine::Vector2 kSingleBarPos{-243, 40};
  // The notification launch type of the feedback reminder.
  static constexpr int32_t kFeedbackOpenType = 2;

  // The open screen, or null (GameMgr.m_MainGamePanel).
  static MainGamePanel* Current();

  static void DescribeView(engine::ViewFields<MainGamePanel>& v);

  // --- the view ---
  engine::Ref<engine::Text> levelText;
  engine::Ref<engine::Text> titleText;
  engine::Ref<UI::WordList> wordList;
  engine::Ref<UI::Board::GridHandler> grid;
  engine::Ref<UI::GameBoard> board;
  engine::Ref<UI::EnterAnim> enterAnim;
  engine::Ref<NoviceGuide> noviceGuide;
  engine::Ref<PropGuide> propGuide;
  engine::Ref<engine::RectTransform> popRootRect;
  engine::Ref<engine::Transform> rightActivityRoot;  // the event icons' column at the right
  engine::Ref<engine::Transform> uiEffectRoot;
  engine::Ref<engine::Button> menuBtn;
  engine::Ref<engine::Button> backHomeBtn;
  engine::Ref<PropButton> shufflePropBtn;
  engine::Ref<PropButton> searchPropBtn;
  engine::Ref<PropButton> tipsPropBtn;
  engine::Ref<PropButton> lightningBtn;
  engine::Ref<engine::Button> hintBtn;
  engine::Ref<engine::HorizontalLayoutGroup> bottomGroup;
  engine::Ref<engine::Button> extraBtn;
  engine::Ref<engine::Image> extraProgress;
  engine::Ref<engine::GameObject> goTicketBar;
  engine::Ref<engine::GameObject> badgeObj;
  // Daily challenge, special topics and the menu (MainGamePanel_Title.cpp).
  engine::Ref<engine::RectTransform> dcTextRoot;
  engine::Ref<engine::Button> dcBtn;
  engine::Ref<engine::Image> dcBtnLightImg;
  engine::Ref<engine::GameObject> dcBtnRedDotObj;
  engine::Ref<engine::Button> dcBackBtn;
  engine::Ref<engine::Button> dcRewardBtn;
  engine::Ref<engine::Image> dcRewardBtnLightImg;
  engine::Ref<engine::Button> themeLvHomeBtn;
  engine::Ref<engine::GameObject> themeTipObj;
  // Template fields: the words and seed of the level it plays when shown on its own.
  std::vector<std::string> previewWords;
  int32_t previewSeed = 1;

  // --- the view: bonus bar, bees, tickets, badges, missions, daily tasks ---
  engine::Ref<engine::GameObject> BeeAnim;  // the flying bee, with a child "Bee"
  engine::Ref<engine::Transform> BeeAniRoot;
  engine::Ref<engine::Transform> rtTicket;
  engine::Ref<engine::Text> txtTicket;
  engine::Ref<engine::Transform> imgTicketIcon;
  engine::Ref<engine::Transform> imgAnimTicketIcon;
  engine::Ref<engine::Button> ticketBarBtn;
  engine::Ref<engine::Text> badgeText;
  engine::Ref<engine::Transform> badgeAnimRoot;
  engine::Ref<engine::Transform> badgeAnimImg;
  engine::Ref<engine::Button> badgeBtn;
  engine::Ref<engine::CanvasGroup> wordLineItem;  // the fading pop-up of a collectible
  engine::Ref<engine::Image> wordLineImg;
  engine::Ref<engine::Button> newMissionBtn;
  engine::Ref<engine::CanvasGroup> newMissionProgressGroup;
  engine::Ref<engine::Text> newMissionProgressText;
  engine::Ref<engine::Image> newMissionProgressImg;
  engine::Ref<engine::Transform> topRoot;
  engine::Ref<engine::Button> dailyTaskBtn;
  engine::Ref<engine::GameObject> dailyTaskRedPoint;
  engine::Ref<engine::Text> dailyTaskCompleteNum;
  engine::Ref<engine::GameObject> taskBtnGuide;
  engine::Ref<engine::Button> guideDailyTaskBtn;
  engine::Ref<engine::RectTransform> m_GuideSafeArea;
  engine::Ref<engine::Button> dailyRewardBtn;
  engine::Ref<engine::GameObject> snowObj;

  // --- the view: booster effects and the free-offer bubbles ---
  engine::Ref<PropBtnAnim> lightningPropBtnAnim;
  engine::Ref<PropBtnAnim> hintPropBtnAnim;
  engine::Ref<engine::GameObject> hintLightObj;
  engine::Ref<engine::Button> freeSearchBtn;
  engine::Ref<engine::Transform> freeSearchTrans;
  engine::Ref<engine::Transform> flyStartPos;
  engine::Ref<engine::Transform> flyEndPos;
  engine::Ref<engine::Button> freeBeeBtn;
  engine::Ref<engine::GameObject> freeBeeTrans;

  engine::Ref<engine::Image> hintIcon;
  engine::Ref<engine::Text> hintText;
  engine::Ref<engine::Image> adImg;
  engine::Ref<engine::Text> newTitleText_Text;
  engine::Ref<engine::GameObject> animGo;
  engine::Ref<engine::Transform> badgeAnimEndPos;
  engine::Ref<engine::GameObject> ban;
  engine::Ref<engine::GameObject> animTool;

  // --- operations other code calls ---
  void AddGameReadyListener(std::function<void()> callback);
  void BanInteractive();
  void RefreshFindExtra();
  void UpdatePropButton();
  void UpdateBottomSize();
  void OnShuffleClick();
  void OnSearchClick();
  void OnTipsClick();
  void OnHintClick();
  void OnLightningBtnClick();
  void OnExtraClick();
  void OnClickBackToHomeBtn();
  void OnGuideClickSearch() { OnSearchClick(); }
  void OnGuideClickShuffle() { OnShuffleClick(); }
  void OnGuideClickTips() { OnTipsClick(); }
  void CheckAndShowPropGuide();
  void OnMenuClick();
  void OnDailyChallengeClick();
  void OnDcBackClick();
  void OnDcRewardClick();
  // After the lightning unlock dialog: the button enters the row with its unlock animation, then
  // the first lightning is used at once.
  void UnlockSplashTool();

  // --- bonus bar, bees, tickets, badges, collectibles, missions, daily tasks ---
  // isBonus: a bee was just earned from the bonus bar. Otherwise (start of play, the bee guide's
  // close) a level without bees gets one when the player owns one, a resumed level shows its
  // bees again. Never in special-topic, past or feature levels.
  void CheckShowBeeProps(bool isBonus);
  // Sends bees to beeNums word lines and spends them (not while a timed bee runs).
  void ShowBee(int32_t beeNums);
  bool RefreshTicketBar();
  void RefreshTicketText();
  // The ticket of a found word flies to the ticket bar from the ticket picture of its line.
  void ShowStampTicketGot(const UI::StampTicketCollected& collected);
  bool RefreshBadgeShow();
  // A badge flies from the found word's centre (world) to the badge bar.
  void DoAddBadgeAnim(engine::Vector3 position);
  void OnCollectWordLineObj(const WordLineObjData* data);
  void RefreshNewMissionState();
  void DoNewMissionFirstUnlock();
  void OnNewMissionEffectFlyFinish();
  void RefreshDailyTaskShow();
  void RefreshDailyTaskState();
  void ShowOrHideTaskGuide(bool isShow);
  void ShowCollectSnow();
  void OnClickkBadgeBtn();
  void OnClickTickeBtn();
  void OnMissionBtnClick();
  void OnClickDailyTaskBtn();
  void OnClickDailyTaskGuideBtn();
  void OnDailyRewardBtnClick();

  // --- booster effects and the free-offer bubbles ---
  // The hint button's light for 5 s; its jump starts again.
  void ShowHintLight();
  // A reward item flies from startPos (world) into the search button; the button's count shows
  // one less until it lands.
  void ShowSearchEffect(int32_t item, engine::Vector3 startPos);
  // The tips button for Tip, the search button for Search, else the zero vector (world).
  engine::Vector3 GetPropPos(int32_t prop) const;
  // The free-search bubble crosses the screen in 15 s; untouched, the free-bee offer follows.
  void StartSearchFly();
  void OnFreeSearchClick();
  void OnFreeBeeClick();

  // --- state ---
  BoosterType guidePropType() const { return m_GuidePropType; }
  bool started() const { return m_Started; }
  engine::Vector3 clickToolPos;
  float offset = -100;
  float m_TitleSpace = 15;
  // The daily-challenge title's fit (1 outside a daily challenge) and its pieces, in order.
  float dcTitleScale() const { return m_DcTitleScale; }
  const std::vector<engine::Ref<engine::RectTransform>>& dcTitlePieces() const {
    return m_DcTitlePieces;
  }

 protected:
  void OnUIInit() override;
  void OnPanelOpen(const TesselFramework::PanelArgs& args) override;
  void OnClose() override;
  void Start() override;

 private:
  // Set-up, start and end.
  void EnsureLevel();
  void InitGame();
  void RefreshLevelText();
  void RefreshTitleText();
  void RefreshTopBar();
  void RefreshExtraWordBtn();
  void SetPopRoot();
  void CheckOpenType();
  void RefreshRightActivityPos();
  void StartGame();
  void TryJumpLightning();
  // Daily challenge, special topics and the menu (MainGamePanel_Title.cpp).
  std::string ChallengeLevelText() const;
  void CreateDCTitle();
  void ClearDCTitle();
  void RefreshHomeTest();
  void RefreshDcBtn();
  void RefreshDcRewardState();
  void RefreshThemeLevel();
  void OnThemeHomeClick();
  void OnThemeBackClick();
  // The back button: home, or the topic list in a special-topic level.
  void OnBackBtnClick();
  // The steps of the start of play between the tutorial and the lightning hint, in their
  // order: the challenge's guide the first time, the booster guide, the game's prompts, the
  // special-topic tip, the reward dialog of a challenge day already won, the game's offers.
  void StartGameModes();
  void TryShowThemeTip();
  void CheckShowDcDatePanel();
  void CloseModes();
  // Boosters.
  void InitProp();
  void RefreshLightning();
  void PayBooster(BoosterType type, int32_t price, bool free);
  bool CanPlay() const;
  void CloseGuideOnUse();
  engine::Routine ShowBtnUnlockAnim(engine::Transform* t, std::function<void()> action);
  void OnPropRefresh(int32_t key, TesselFramework::EventArgs& args);
  // Bonus bar, bees and the rest (MainGamePanel_Bonus.cpp).
  void RegisterBonusEvents();
  void RefreshNewMissionProgress();
  void RefreshBadgeText();
  void PopWordLineItem();
  void OnBonusEvent(int32_t key, TesselFramework::EventArgs& args);
  // Booster effects (MainGamePanel_Effects.cpp).
  void CancelBeeTimers();
  void CheckShowBee();
  void StartShowBee(int count);
  void HideBee(int count);
  engine::Routine SearchEffectRoutine(engine::Vector3 startPos, int32_t item);

  BoosterType m_GuidePropType = BoosterType::Normal;
  std::vector<std::function<void()>> m_OnGameReady;
  bool m_Opened = false;
  bool m_Started = false;
  bool m_SubscribedStart = false;
  float m_DcTitleScale = 1;
  bool m_BackToTopics = false;  // the back button leads to the special-topic list
  std::vector<engine::Ref<engine::RectTransform>> m_DcTitlePieces;
  engine::Tween m_DcLightTweener;
  engine::Tween m_DcBreathTweener;

 public:
  engine::Vector3 m_SearchStartAngle{0, 0, 2};
  engine::Vector3 m_SearchRotateAngle{0, 0, -2};
  int32_t m_PropBeePrepareTimerId = -1;
  int32_t m_PropBeeShowTimerId = -1;

 private:
  engine::Tween m_HintTweener;
  engine::RoutineHandle m_SnowHide;
};

}  // namespace MainGame
