// MainGamePanel: the level kinds on screen (daily challenge, special topics), the daily
// challenge's title of pieces around its hidden word, the challenge buttons and the menu.
//
//   Level text   a daily challenge shows its date: the localised month name, then the day
//   Title        a daily challenge's pieces (topicWords) side by side under dcTextRoot, "?"
//                standing for the hidden word's line; together scaled down in steps of 0.02
//                until they fit the root's width less 100, and centred
//   Buttons      the home-screen variant hides the menu and, in a challenge, the home button;
//                dcBtn enters today's challenge, dcBackBtn leaves it, dcRewardBtn shows its
//                prizes; the two lights breathe until the player has tapped them once
//   Topics       a special-topic level has its own home button, and the back button returns to
//                the topic list
#include <cstdio>

#include "engine/Instantiate.h"
#include "engine/RectTransform.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "framework/extensions/CustomExtensions.h"
#include "framework/extensions/DateHelper.h"
#include "framework/logging/Log.h"
#include "presentation/localisation/I18NMgr.h"
#include "presentation/panels/UIID.h"
#include "presentation/tweens/GlideHelper.h"
#include "puzzle/board/BoardHost.h"
#include "puzzle/screen/DialogArgs.h"
#include "puzzle/screen/LevelScreenHost.h"
#include "puzzle/screen/LevelScreenLayout.h"
#include "puzzle/screen/LevelScreenTexts.h"
#include "puzzle/screen/MainGamePanel.h"
#include "puzzle/screen/WordLine.h"
#include "puzzle/screen/WordList.h"

namespace MainGame {
namespace {

using TesselFramework::UIID;

constexpr float kTitleMargin = 100;           // the title keeps this much of its root's width free
constexpr float kLightAlpha = 0.3f;           // the challenge lights breathe down to this alpha
constexpr float kLightSeconds = 1;            // one way of a breath
constexpr float kThemeTipSeconds = 3;         // the special-topic tip's time on screen
const engine::Vector2 kPieceAnchor{0.5f, 1};  // pieces stand under the root's top centre
const engine::Vector2 kMissionBtnPos{265, -74};  // from the top bar's top-left corner

void Show(const engine::Ref<engine::Button>& button, bool shown) {
  if (button) button->gameObject()->SetActive(shown);
}

std::string FloatText(float value) {
  char buf[32];
  std::snprintf(buf, sizeof buf, "%g", static_cast<double>(value));
  return buf;
}

}  // namespace

std::string MainGamePanel::ChallengeLevelText() const {
  LevelScreenHost& host = LevelScreenHost::Current();
  const std::string month = TesselFramework::I18NMgr::S().GetCurrentLanguageStr(
      TesselFramework::DateHelper::GetMonthString(host.ChallengeMonth()));
  return LevelScreenTexts::Pair(TesselFramework::CustomExtensions::FirstToUpper(month),
                                std::to_string(host.ChallengeDay()));
}

// --- The daily challenge's title ---

void MainGamePanel::ClearDCTitle() {
  // The hidden word's line belongs to the word list, which replaces it; the text pieces are ours.
  for (auto& piece : m_DcTitlePieces) {
    if (piece && !piece->gameObject()->GetComponent<UI::WordLine>())
      engine::Destroy(piece->gameObject());
  }
  m_DcTitlePieces.clear();
  m_DcTitleScale = 1;
}

void MainGamePanel::CreateDCTitle() {
  Model::LevelProgress* progress = UI::Board::BoardHost::Current().LevelProgress();
  if (!progress || !dcTextRoot) return;
  float preferred = 0;
  for (const std::string& piece : progress->topicWords) {
    engine::RectTransform* rect = nullptr;
    if (piece == "?") {
      UI::WordLine* line =
          wordList ? wordList->CreateTitleWordLine(progress->findWords, progress->titleWord)
                   : nullptr;
      if (!line) continue;
      rect = line->gameObject()->rectTransform();
    } else {
      if (!newTitleText_Text) continue;
      engine::Text* text = engine::Instantiate(newTitleText_Text.get(), dcTextRoot.get(), false);
      text->gameObject()->set_name("piece");
      text->gameObject()->SetActive(true);
      text->set_resizeTextForBestFit(false);
      text->set_text(TesselFramework::CustomExtensions::OnlyFirstToUpper(piece));
      rect = text->gameObject()->rectTransform();
      rect->set_anchorMin(kPieceAnchor);
      rect->set_anchorMax(kPieceAnchor);
      rect->set_sizeDelta({text->preferredWidth(), rect->sizeDelta().y});
      rect->set_sizeDelta({rect->sizeDelta().x, text->preferredHeight()});
    }
    rect->set_pivot({0, 0.5f});
    m_DcTitlePieces.emplace_back(rect);
    preferred += rect->rect().width;
  }
  const float room = dcTextRoot->rect().width - kTitleMargin;
  if (m_DcTitlePieces.size() > 1)
    preferred += m_TitleSpace * static_cast<float>(m_DcTitlePieces.size() - 1);
  m_DcTitleScale = LevelScreenLayout::BestFit(1, room, preferred, [](float scale) {
    TesselFramework::Log::Log_Game("title scale :" + FloatText(scale));
  });
  TesselFramework::Log::Log_Game("title word scale :" + FloatText(m_DcTitleScale) +
                                 ", max:" + FloatText(room) + ",preferred:" + FloatText(preferred));
  float x = -m_DcTitleScale * preferred / 2;
  const float y = -dcTextRoot->rect().height / 2;
  for (auto& piece : m_DcTitlePieces) {
    if (!piece) continue;
    const engine::Vector3 s = piece->localScale();
    piece->set_localScale({s.x * m_DcTitleScale, s.y * m_DcTitleScale, s.z});
    piece->set_anchoredPosition({x, y});
    x += m_DcTitleScale * (piece->rect().width + m_TitleSpace);
  }
}

// --- Buttons by level kind ---

void MainGamePanel::RefreshHomeTest() {
  LevelScreenHost& host = LevelScreenHost::Current();
  if (!host.IsTestHomePanel()) return;
  Show(menuBtn, false);
  Show(backHomeBtn, !host.IsInChallenge());
  // The mission button takes the menu's corner of the top bar.
  if (newMissionBtn && topRoot) {
    newMissionBtn->transform()->SetParent(topRoot.get(), false);
    if (engine::RectTransform* r = newMissionBtn->gameObject()->rectTransform()) {
      r->set_anchorMin({0, 1});
      r->set_anchorMax({0, 1});
      r->set_anchoredPosition(kMissionBtnPos);
    }
  }
  Show(dcBtn, false);
}

void MainGamePanel::RefreshDcBtn() {
  LevelScreenHost& host = LevelScreenHost::Current();
  const bool inChallenge = host.IsInChallenge();
  const bool ready = host.IsDcReady();
  Show(dcBtn, ready && !inChallenge);
  Show(dcBackBtn, ready && inChallenge);
  Show(dcRewardBtn, ready && inChallenge);
  m_DcLightTweener.Kill();
  const bool clicked = host.HasClickDc();
  if (dcBtnLightImg) {
    dcBtnLightImg->gameObject()->SetActive(!clicked);
    if (!clicked)
      m_DcLightTweener = TesselFramework::GlideHelper::DoBreathAlpha(
          dcBtnLightImg.get(), kLightAlpha, kLightSeconds, -1);
  }
  if (dcBtnRedDotObj) dcBtnRedDotObj->SetActive(clicked && !host.TodayPlayedDc());
  RefreshDcRewardState();
  if (host.IsTestHomePanel() && !inChallenge) Show(dcBtn, false);
}

void MainGamePanel::RefreshDcRewardState() {
  m_DcBreathTweener.Kill();
  if (!dcRewardBtnLightImg) return;
  const bool clicked = LevelScreenHost::Current().HasClickDcReward();
  dcRewardBtnLightImg->gameObject()->SetActive(!clicked);
  if (!clicked)
    m_DcBreathTweener = TesselFramework::GlideHelper::DoBreathAlpha(dcRewardBtnLightImg.get(),
                                                                    kLightAlpha, kLightSeconds, -1);
}

void MainGamePanel::RefreshThemeLevel() {
  const bool topics = LevelScreenHost::Current().IsInThemeLevel();
  Show(themeLvHomeBtn, topics);
  // The back button's action follows the level kind (OnBackBtnClick): home, or back to the
  // topic list. A reused screen must not keep the topic list's action into a main level.
  m_BackToTopics = topics;
  if (!topics) return;
  if (levelText) levelText->transform()->parent()->gameObject()->SetActive(false);
  if (goTicketBar) goTicketBar->SetActive(false);
  Show(dcBtn, false);
  Show(dailyTaskBtn, false);
}

void MainGamePanel::OnThemeHomeClick() {
  LevelScreenHost::Current().ClearPlayingTheme();
  OnClickBackToHomeBtn();
}

void MainGamePanel::OnBackBtnClick() {
  if (m_BackToTopics) {
    OnThemeBackClick();
  } else {
    OnClickBackToHomeBtn();
  }
}

void MainGamePanel::OnThemeBackClick() {
  LevelScreenHost::Current().StopThemeLevel();
}

// --- Handlers ---

void MainGamePanel::OnMenuClick() {
  LevelScreenHost::Current().OpenDialog(static_cast<int32_t>(UIID::SettingDialogPanel), {});
}

void MainGamePanel::OnDailyChallengeClick() {
  LevelScreenHost& host = LevelScreenHost::Current();
  host.ReportEvent("click_DC_enter", host.DcTodayParams());
  host.TryToPlayDailyChallenge();
}

void MainGamePanel::OnDcBackClick() {
  LevelScreenHost::Current().StopDailyChallenge();
}

void MainGamePanel::OnDcRewardClick() {
  LevelScreenHost& host = LevelScreenHost::Current();
  host.SetDcRewardClick();
  Model::LevelProgress* progress = UI::Board::BoardHost::Current().LevelProgress();
  host.OpenDialog(static_cast<int32_t>(UIID::DCRewardDialogPanel),
                  TesselFramework::PanelArgs(DCRewardArgs{
                      .yearMonth = progress ? progress->GetDcYearMonthStr() : std::string(),
                      .day = host.ChallengeDay()}));
  host.ReportEvent("click_DC_gifts", {});
  RefreshDcRewardState();
}

// --- Start of play and close ---

void MainGamePanel::StartGameModes() {
  LevelScreenHost& host = LevelScreenHost::Current();
  if (host.IsInChallenge() && !host.DcGuideShowed()) {
    host.SetDcGuideShowed();
    host.OpenDialog(static_cast<int32_t>(UIID::DCGuideDialogPanel), {});
  }
  CheckAndShowPropGuide();
  host.OnPlayStarted();
  TryShowThemeTip();
  if (host.IsInChallenge()) CheckShowDcDatePanel();
  host.TryShowStartOffers();
}

void MainGamePanel::TryShowThemeTip() {
  if (!themeTipObj) return;
  const bool show = LevelScreenHost::Current().TakeShowThemeTip();
  themeTipObj->SetActive(show);
  if (!show) return;
  TesselFramework::GlideHelper::Delay(
      kThemeTipSeconds,
      [tip = themeTipObj] {
        if (engine::GameObject* go = tip.get()) go->SetActive(false);
      },
      themeTipObj.get());
}

void MainGamePanel::CheckShowDcDatePanel() {
  LevelScreenHost& host = LevelScreenHost::Current();
  Model::LevelProgress* progress = UI::Board::BoardHost::Current().LevelProgress();
  if (!progress || !progress->GetNotFindWords().empty()) return;
  if (!host.IsDcToday() || !host.ChallengeDayFinished()) return;
  host.OpenDialog(static_cast<int32_t>(UIID::DCRewardDialogPanel),
                  TesselFramework::PanelArgs(DCRewardArgs{
                      .yearMonth = progress->GetDcYearMonthStr(), .day = host.ChallengeDay()}));
}

void MainGamePanel::CloseModes() {
  m_DcLightTweener.Kill();
  m_DcBreathTweener.Kill();
}

}  // namespace MainGame
