#pragma once
// MainGamePanel: the screen on which a level is played. It holds the level text and title, the
// word list, the board (the tile grid), the booster row with its prices and guides, the bonus-word
// button and the tutorial of the first level.
//
// Sections of the code: set-up, start and end (MainGamePanel.cpp); boosters
// (MainGamePanel_Boosters.cpp); the level's words as the grid hands them on
// (MainGamePanel_Words.cpp); the level kinds (daily challenge, special topics), the challenge's
// title and the menu (MainGamePanel_Title.cpp).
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
}  // namespace UI

namespace MainGame {

class NoviceGuide;
class PropButton;
class PropGuide;

class MainGamePanel : public TesselFramework::AbstractPanel {
 public:
  static constexpr std::string_view kComponentName = "MainGamePanel";
  static constexpr TesselFramework::UIInfoConfigAttribute kUIInfo{"MainGamePanel", 0, 0};
  static constexpr engine::Vector2 kSingleBarPos{-243, 40};

  // The open screen, or null (GameMgr.m_MainGamePanel).
  static MainGamePanel* Current();

  // --- template fields ---
  engine::Ref<engine::Text> levelText;
  engine::Ref<engine::Text> titleText;
  engine::Ref<UI::WordList> wordList;
  engine::Ref<UI::Board::GridHandler> grid;
  engine::Ref<UI::GameBoard> board;
  engine::Ref<UI::EnterAnim> enterAnim;
  engine::Ref<NoviceGuide> noviceGuide;
  engine::Ref<PropGuide> propGuide;
  engine::Ref<engine::RectTransform> popRootRect;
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
  std::vector<std::string> previewWords;
  int32_t previewSeed = 1;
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

  // --- bound by path (AutoUIInit) ---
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
  void AutoUIInit() override;
  void OnUIInit() override;
  void OnPanelOpen(const TesselFramework::EventArgs& args) override;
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
  void StartGame();
  // Daily challenge, special topics and the menu (MainGamePanel_Title.cpp).
  void BindModeButtons();
  std::string ChallengeLevelText() const;
  void CreateDCTitle();
  void ClearDCTitle();
  void RefreshHomeTest();
  void RefreshDcBtn();
  void RefreshDcRewardState();
  void RefreshThemeLevel();
  void OnThemeHomeClick();
  void OnThemeBackClick();
  // The steps of the start of play that belong to the level kinds: the challenge's guide the
  // first time, the special-topic tip, the reward dialog of a challenge day already won.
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
};

}  // namespace MainGame
