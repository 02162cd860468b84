// MainGamePanel: set-up, start and end.
#include "puzzle/screen/MainGamePanel.h"

#include <memory>

#include "base/CaseMap.h"
#include "base/Random.h"
#include "engine/RectTransform.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/HorizontalOrVerticalLayoutGroup.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "framework/eventing/EventID.h"
#include "framework/extensions/CustomExtensions.h"
#include "framework/extensions/CustomExtensions_Scene.h"
#include "framework/extensions/DateHelper.h"
#include "presentation/localisation/I18NMgr.h"
#include "presentation/localisation/TransTxtPostType.h"
#include "presentation/panels/BackMgr.h"
#include "presentation/panels/ChildBinding.h"
#include "presentation/panels/UIMgr.h"
#include "puzzle/board/BoardHost.h"
#include "puzzle/board/EnterAnim.h"
#include "puzzle/level/GameBoard.h"
#include "puzzle/model/BoardCreator.h"
#include "puzzle/screen/LevelScreenHost.h"
#include "puzzle/screen/LevelScreenLayout.h"
#include "puzzle/screen/LevelScreenPreload.h"
#include "puzzle/screen/LevelScreenTexts.h"
#include "puzzle/screen/NoviceGuide.h"
#include "puzzle/screen/PropBtnAnim.h"
#include "puzzle/screen/PropButton.h"
#include "puzzle/screen/PropGuide.h"
#include "puzzle/screen/WordList.h"

namespace MainGame {
namespace {

// The one place that holds the open screen. OnPanelOpen fills it, OnClose empties it and Current
// reads it. Being a local static, it is made on first use and does not depend on the start-up
// order of other globals.
engine::Ref<MainGamePanel>& OpenScreen() {
  static engine::Ref<MainGamePanel> screen;
  return screen;
}

std::string Localised(const std::string& key) {
  return TesselFramework::I18NMgr::S().GetCurrentLanguageStr(key);
}

// Only the first letter upper-cased, the rest as it is.
std::string FirstToUpper(const std::string& text) {
  return TesselFramework::CustomExtensions::FirstToUpper(text);
}

}  // namespace

MainGamePanel* MainGamePanel::Current() {
  return OpenScreen().get();
}

// The paths must match the template's node names exactly, plus signs included. The lines that go
// on to gameObject() use the bound node at once, so those nodes have to exist in the template.
void MainGamePanel::AutoUIInit() {
  engine::GameObject* go = gameObject();
  using TesselFramework::BindChild;
  hintIcon = BindChild<engine::Image>(go, "SafeArea/Bottom/Hint/Circle/+hintIcon");
  hintText = BindChild<engine::Text>(go, "SafeArea/Bottom/Hint/ad/+hintText");
  adImg = BindChild<engine::Image>(go, "SafeArea/Bottom/Hint/+adImg");
  newTitleText_Text = BindChild<engine::Text>(go, "SafeArea/UICanvas/WordTitle&List/+newTitleText");
  using engine::RectTransform;
  animGo = BindChild<RectTransform>(go, "SafeArea/UICanvas/WordTitle&List/+animGo")->gameObject();
  badgeAnimEndPos = BindChild<RectTransform>(go, "SafeArea/UICanvas/Top/BadgeBar/+badgeAnimEndPos");
  ban = BindChild<RectTransform>(go, "SafeArea/UICanvas/+ban")->gameObject();
  animTool = BindChild<RectTransform>(go, "+animTool")->gameObject();
}

// Listeners are attached here rather than in OnPanelOpen, because a kept panel opens many times
// and each click would otherwise run its handler once per opening.
void MainGamePanel::OnUIInit() {
  AbstractPanel::OnUIInit();
  auto bind = [this](const engine::Ref<engine::Button>& b, void (MainGamePanel::*fn)()) {
    if (b) b->onClick().AddListener({this, fn});
  };
  bind(extraBtn, &MainGamePanel::OnExtraClick);
  bind(hintBtn, &MainGamePanel::OnHintClick);
  bind(backHomeBtn, &MainGamePanel::OnClickBackToHomeBtn);
  bind(menuBtn, &MainGamePanel::OnMenuClick);
  BindModeButtons();
  auto bindProp = [this](const engine::Ref<PropButton>& p, void (MainGamePanel::*fn)()) {
    // The booster component is not the thing that is clicked: the click comes from the Button on
    // the same object, and a booster without one stays unbound.
    if (!p) return;
    if (auto* b = p->gameObject()->GetComponent<engine::Button>())
      b->onClick().AddListener({this, fn});
  };
  bindProp(shufflePropBtn, &MainGamePanel::OnShuffleClick);
  bindProp(searchPropBtn, &MainGamePanel::OnSearchClick);
  bindProp(tipsPropBtn, &MainGamePanel::OnTipsClick);
  bindProp(lightningBtn, &MainGamePanel::OnLightningBtnClick);
  BindBonusButtons();
  BindEffectButtons();
  // The back key does the same as the home button. The callback tests its reference when it runs,
  // so it does nothing once the panel is gone.
  TesselFramework::BackMgr::S().AddBackCall(gameObject(),
                                            [self = engine::Ref<MainGamePanel>(this)] {
                                              if (MainGamePanel* p = self.get())
                                                p->OnClickBackToHomeBtn();
                                            });
}

void MainGamePanel::Start() {
  AbstractPanel::Start();
  // Shown without the panel manager (the template viewer): open it here, once.
  if (!m_Opened) OnPanelOpen({});
}

// The opened flag is set first, so a Start that comes later does not open the panel a second time.
// The started flag is cleared because a kept panel still carries it from the level before.
void MainGamePanel::OnPanelOpen(const TesselFramework::EventArgs&) {
  m_Opened = true;
  m_Started = false;
  // From here Current() returns this panel, so code called during the rest of the opening can
  // already find it.
  OpenScreen() = engine::Ref<MainGamePanel>(this);
  CheckOpenType();
  RegisterEvent(MainGame::EventID::OnPropRefresh,
                TesselFramework::OnEvent(this, &MainGamePanel::OnPropRefresh));
  RegisterBonusEvents();
  if (ban) ban->SetActive(false);
  InitProp();
  // Upper case by the language's own rules: a byte-wise one left Cyrillic and accented letters
  // as they were.
  if (hintText)
    hintText->set_text(TesselFramework::ApplyPostType(Localised("hint"),
                                                      TesselFramework::TransTxtPostType::ToUpper));
  RefreshHomeTest();
  RefreshDcBtn();
  RefreshExtraWordBtn();
  RefreshDailyTaskShow();
  RefreshDailyTaskState();
  // Has to come before the preload below: InitGame may be what creates the level whose words the
  // preload reads.
  InitGame();
  RefreshRightActivityPos();
  // Before the board takes input: play must never wait for an effect's files or new glyphs.
  if (Model::LevelProgress* level = UI::Board::BoardHost::Current().LevelProgress())
    LevelScreenPreload::Run(gameObject(), level->words);
  // The banner and the entry animation; play starts when the animation ends.
  if (enterAnim) {
    // The subscription outlives a close, so it is made once per panel. Subscribing at each opening
    // would run StartGame twice at the end of the second entry animation.
    if (!m_SubscribedStart) {
      m_SubscribedStart = true;
      enterAnim->AddFinished([self = engine::Ref<MainGamePanel>(this)] {
        if (MainGamePanel* p = self.get()) p->StartGame();
      });
    }
    enterAnim->HideMainPage();
    enterAnim->StartEnterAnim();
  } else {
    StartGame();
  }
  // Without an entry animation StartGame has already run by this point, so nothing below may count
  // on play being still closed.
  RefreshFindExtra();
  RefreshTicketText();
  RefreshNewMissionState();
  RefreshLightning();
  RefreshTopBar();
  LevelScreenHost& host = LevelScreenHost::Current();
  host.ShowBanner();
  host.ReportEvent("game_page", {});
}

void MainGamePanel::CheckOpenType() {
  // The app was launched from the feedback reminder: its panel opens over the level, once.
  LevelScreenHost& host = LevelScreenHost::Current();
  // Resetting the type after the dialog is what makes it open once; otherwise each new level would
  // open it again.
  if (host.NotificationOpenType() != kFeedbackOpenType) return;
  host.OpenFeedBackPanel();
  host.ResetNotificationOpenType();
}

void MainGamePanel::RefreshRightActivityPos() {
  // The event icons line up with the top of the pop-up anchor, under the word list.
  if (!rightActivityRoot || !popRootRect) return;
  // Only the height is taken over, in world space because the two nodes may have different
  // parents; x and z stay as they are.
  engine::Vector3 pos = rightActivityRoot->position();
  pos.y = popRootRect->position().y;
  rightActivityRoot->set_position(pos);
}

void MainGamePanel::EnsureLevel() {
  UI::Board::BoardHost& board = UI::Board::BoardHost::Current();
  // A level already in play is never replaced. With no preview words either, there is simply no
  // level and InitGame stops early.
  if (board.LevelProgress() || previewWords.empty()) return;
  auto progress = std::make_shared<Model::LevelProgress>();
  progress->level = 1;
  progress->words = previewWords;
  {
    // The generator also draws from the global source: the seed fixes the board.
    base::ScopedGlobalRandom same(
        std::make_shared<base::Random>(static_cast<uint64_t>(previewSeed)));
    progress->board = Utility::BoardCreator::Create(false, previewWords, 4, 4, previewSeed);
  }
  // The level is handed over only if the generator made a board; otherwise the host stays without
  // one. The seeded source above is already released here, so it serves the generator alone.
  if (progress->board) board.SetLevelProgress(progress);
}

// The order matters: the level must exist before the texts and the word list read it, and the list
// must be built before SetPopRoot and the board ask for its height.
void MainGamePanel::InitGame() {
  // The screen's rectangles settle first: the word list, the grid and the bars place themselves
  // by them.
  engine::Canvas::ForceUpdateCanvases();
  EnsureLevel();
  // Clicks stay shut through the entry animation; StartGame opens them.
  UI::Board::BoardHost::Current().SetReadyToClick(false);
  RefreshLevelText();
  RefreshTitleText();
  if (wordList) wordList->Init();
  SetPopRoot();
  // Without a level the texts and the word list have still been refreshed, but the board and the
  // grid are left untouched.
  if (!UI::Board::BoardHost::Current().LevelProgress()) return;
  if (board) {
    // The board receives all its references and measures before Init, which is the call that
    // starts to use them.
    board->grid = grid;
    board->wordList = engine::Ref<engine::Behaviour>(wordList.get());
    board->guide = engine::Ref<engine::Behaviour>(noviceGuide.get());
    board->extraBtn = extraBtn ? engine::Ref<engine::Transform>(extraBtn->transform())
                               : engine::Ref<engine::Transform>();
    board->uiEffectRoot = uiEffectRoot;
    board->effectSortingOrder = maxSortingOrder();
    board->wordListHeight = wordList ? wordList->height() : 0;
    board->Init();
  } else if (grid) {
    // A template without a board component still gets its tiles, set up directly.
    grid->Initialize();
    grid->Setup();
  }
}

void MainGamePanel::RefreshLevelText() {
  if (!levelText) return;
  LevelScreenHost& host = LevelScreenHost::Current();
  std::string text;
  // The first match wins, so a feature level that also counts as a themed or challenge level shows
  // the feature's name.
  if (host.IsFunctionLevelMode()) {
    text = FirstToUpper(Localised("christmas"));
  } else if (host.IsInThemeLevel()) {
    text = FirstToUpper(Localised("Special Topics"));
  } else if (host.IsInChallenge()) {
    text = ChallengeLevelText();
  } else {
    text = LevelScreenTexts::Pair(FirstToUpper(Localised("level_text")),
                                  std::to_string(host.CurrentLevelNum()));
  }
  levelText->set_text(text);
}

void MainGamePanel::RefreshTitleText() {
  // Both title texts are filled, but only the new one is shown. The challenge pieces are cleared
  // in every case, since a kept panel may still hold those of the level before.
  if (newTitleText_Text) newTitleText_Text->gameObject()->SetActive(true);
  if (titleText) titleText->gameObject()->SetActive(false);
  ClearDCTitle();
  LevelScreenHost& host = LevelScreenHost::Current();
  // A challenge draws its title from separate pieces, so both plain texts are emptied to keep an
  // older title from showing through.
  if (host.IsInChallenge()) {
    if (newTitleText_Text) newTitleText_Text->set_text("");
    if (titleText) titleText->set_text("");
    CreateDCTitle();
    return;
  }
  Model::LevelProgress* progress = UI::Board::BoardHost::Current().LevelProgress();
  std::string title = progress ? progress->topic : std::string();
  title = LevelScreenTexts::JoinTitle(title);
  // A feature's first level names itself in title case; every other title is a sentence.
  if (host.IsFunctionLevelMode() && host.CurrentLevelNum() == 1)
    title = TesselFramework::CustomExtensions::AllWordFirstToUpper(title);
  else if (!title.empty())
    title = TesselFramework::CustomExtensions::OnlyFirstToUpper(title);
  if (newTitleText_Text) newTitleText_Text->set_text(title);
  if (titleText) titleText->set_text(title);
}

void MainGamePanel::RefreshTopBar() {
  RefreshThemeLevel();
  // Both refreshes run before anything is placed, because the layout depends on the pair. With the
  // ticket bar alone, the level text stays and that bar moves to the single position; with both,
  // the level text is hidden and neither bar is moved here.
  const bool ticket = RefreshTicketBar();
  const bool badge = RefreshBadgeShow();
  if (levelText) levelText->transform()->parent()->gameObject()->SetActive(!(ticket && badge));
  if (badge != ticket) {
    engine::GameObject* single = badge ? badgeObj.get() : goTicketBar.get();
    if (single && single->rectTransform())
      single->rectTransform()->set_anchoredPosition(kSingleBarPos);
  }
}

void MainGamePanel::SetPopRoot() {
  if (!popRootRect || !wordList) return;
  engine::RectTransform* list = wordList->gameObject()->rectTransform();
  if (!list) return;
  // Puts the anchor at the lower edge of the word list. A list at y -120 with a height of 300
  // gives -(120 + 300) = -420. Taking the absolute value makes the sign of the list's offset
  // irrelevant.
  popRootRect->set_anchoredPosition(
      {0, -(std::abs(list->anchoredPosition().y) + wordList->height())});
}

// Each callback runs once, at the next StartGame. One added after play has begun keeps waiting,
// and OnClose drops it if the panel closes first.
void MainGamePanel::AddGameReadyListener(std::function<void()> callback) {
  m_OnGameReady.push_back(std::move(callback));
}

// The block stays up until the next OnPanelOpen switches it off.
void MainGamePanel::BanInteractive() {
  if (ban) ban->SetActive(true);
}

void MainGamePanel::StartGame() {
  m_Started = true;
  UI::Board::BoardHost::Current().SetReadyToClick(true);
  // The list is moved out before it is run, so a callback may add a listener without disturbing
  // the loop; that listener then waits for the next start. The clear gives the moved-from vector a
  // known empty state.
  auto ready = std::move(m_OnGameReady);
  m_OnGameReady.clear();
  for (auto& callback : ready)
    if (callback) callback();
  LevelScreenHost& host = LevelScreenHost::Current();
  host.ReportEvent("start_game", host.LevelLogParams());
  host.LogSingleLevelStart();
  host.SetLevelStartTime(TesselFramework::DateHelper::GetNowTimeStampMil());
  // The tutorial comes before the level kind's own prompts, and the ready callbacks have all run
  // by now.
  if (host.IsNoviceLevel() && noviceGuide) noviceGuide->StartNoviceGuide();
  StartGameModes();
  TryJumpLightning();
  host.ShowStampGuides();
  CheckShowBeeProps(false);
}

void MainGamePanel::TryJumpLightning() {
  // Points a player who has lightning at it, early in the day and before the level has begun.
  LevelScreenHost& host = LevelScreenHost::Current();
  // A daily count of 0, 1 or 2 still gets the hint; 3 or more does not.
  if (!lightningPropBtnAnim || !host.SplashUnlocked() || host.DailyPlayCount() > 2) return;
  Model::LevelProgress* progress = UI::Board::BoardHost::Current().LevelProgress();
  // A resumed level with a found word or lightning already on the board is past its beginning, so
  // the button stays still.
  if (!progress || !progress->findWords.empty() || !progress->lightningTiles.empty()) return;
  lightningPropBtnAnim->StartJump();
}

void MainGamePanel::OnClickBackToHomeBtn() {
  if (grid && !grid->ready()) {
    // Swallowed while tiles move; the back key must still work afterwards.
    auto& back = TesselFramework::BackMgr::S();
    // A tap on the button also lands here, with the back entry still registered. The check keeps
    // that from adding a second one.
    if (!back.HasRegisterBack(gameObject())) {
      back.AddBackCall(gameObject(), [self = engine::Ref<MainGamePanel>(this)] {
        if (MainGamePanel* p = self.get()) p->OnClickBackToHomeBtn();
      });
    }
    return;
  }
  LevelScreenHost::Current().BackToHome();
}

void MainGamePanel::OnExtraClick() {
  if (auto* mgr = TesselFramework::UIMgr::S())
    mgr->OpenDialogPanel(TesselFramework::UIID::ExtraDialogPanel,
                         TesselFramework::UIMgr::DialogShowType::ShowNew, true, {}, {});
}

void MainGamePanel::OnClose() {
  CancelBeeTimers();
  // The tiles go back before the modes are closed, so a kept panel does not hold the old level's
  // grid at its next opening.
  if (grid) grid->RecycleAllGrid();
  CloseModes();
  // Callbacks that never got their start belong to this level and must not fire in the next one.
  m_OnGameReady.clear();
  // Another panel may have registered itself before this one closes; only the holder's own panel
  // may empty it.
  if (OpenScreen().get() == this) OpenScreen().reset();
  // The start subscription flag is left set on purpose of the rule above: the listener is still
  // attached when the panel opens again.
  m_Opened = false;
}

// Key and payload are ignored: whichever item changed, the booster buttons are refreshed through
// the same call.
void MainGamePanel::OnPropRefresh(int32_t, TesselFramework::EventArgs&) {
  UpdatePropButton();
}

}  // namespace MainGame
