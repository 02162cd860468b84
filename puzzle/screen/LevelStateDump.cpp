/*
 * Builds a JSON snapshot of the open level by reading the screen's widgets, the level host and the
 * level progress. DescribeLevel gathers the level, its words and its counters, then calls Booster
 * for each booster button and DescribeSideFeatures for the rest. Texts and visibility come from
 * the live widgets, so they tell what is drawn, while found words and combos come from the
 * progress and the board. Missing widgets or a missing level give empty or default values, so the
 * keys stay in place.
 */
#include "puzzle/screen/LevelStateDump.h"

#include <algorithm>

#include "base/EnumNames.h"
#include "engine/GameObject.h"
#include "engine/ui/Button.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Text.h"
#include "puzzle/board/BoardHost.h"
#include "puzzle/level/GameBoard.h"
#include "puzzle/model/WordLineObjData.h"
#include "puzzle/screen/LevelScreenHost.h"
#include "puzzle/screen/MainGamePanel.h"
#include "puzzle/screen/NoviceGuide.h"
#include "puzzle/screen/PropButton.h"
#include "puzzle/screen/WordLine.h"
#include "puzzle/screen/WordList.h"

namespace MainGame {
namespace {

// A null button becomes JSON null. The caller leaves such buttons out before it gets here.
nlohmann::json Booster(const PropButton* button) {
  if (!button) return nullptr;
  const std::string name(base::EnumName(button->type));
  // The badge is decided in order: the free mark wins over the count, and the price is what
  // remains when neither is switched on. It goes by each mark's own switch, not by its parents, so
  // a button in a hidden row still tells its badge while "shown" is false.
  std::string badge = "price";
  if (button->free && button->free->activeSelf())
    badge = "free";
  else if (button->counts && button->counts->activeSelf())
    badge = "count";
  return {{"type", name},
          {"shown", button->gameObject()->activeInHierarchy()},
          {"price", button->coinsNumber ? button->coinsNumber->text() : ""},
          {"count", button->HeldCount()},
          {"badge", badge}};
}

// True only if the object exists and all its parents are active too, which is what counts as shown
// in this dump.
bool Active(const engine::GameObject* go) {
  return go && go->activeInHierarchy();
}

std::string TextOf(const engine::Ref<engine::Text>& text) {
  return text ? text->text() : "";
}

// Bees, tickets, badges, collectibles, missions, daily tasks and the free offers.
nlohmann::json DescribeSideFeatures(const MainGamePanel& screen,
                                    const Model::LevelProgress* progress) {
  LevelScreenHost& host = LevelScreenHost::Current();
  int flying = 0;
  // Counts the direct children whose own switch is on; each bool adds 0 or 1, so three children
  // with one switched off give 2. Without a root the count stays 0.
  if (const engine::Transform* root = screen.BeeAniRoot.get())
    for (int i = 0; i < root->childCount(); ++i)
      flying += root->GetChild(i)->gameObject()->activeSelf();
  nlohmann::json collectibles = nlohmann::json::array();
  if (progress)
    for (const WordLineObjData& o : progress->wordLineObjs)
      collectibles.push_back({{"type", o.type}, {"word", o.word}, {"index", o.index}});
  // Reduces a button to its object so that Active can test it; an unbound button gives null and so
  // reads as not shown.
  auto button = [](const engine::Ref<engine::Button>& b) -> const engine::GameObject* {
    return b ? b->gameObject() : nullptr;
  };
  // Braced lists of string-and-value pairs become JSON objects. "ready" is the number on the red
  // point as text, or empty while the point is hidden, so an old number left in a hidden label is
  // not reported.
  return {
      {"bees",
       {{"owned", host.PropCount(21)},
        {"timed", host.PropCount(48) >= 1},
        {"words", progress ? progress->beeWords : std::vector<std::string>{}},
        {"flying", flying}}},
      {"tickets",
       {{"shown", Active(screen.goTicketBar.get())}, {"text", TextOf(screen.txtTicket)}}},
      {"badges", {{"shown", Active(screen.badgeObj.get())}, {"text", TextOf(screen.badgeText)}}},
      {"collectibles", collectibles},
      {"collectiblePopUp", screen.wordLineItem && screen.wordLineItem->alpha() > 0},
      {"mission",
       {{"shown", Active(button(screen.newMissionBtn))},
        {"progress", TextOf(screen.newMissionProgressText)}}},
      {"dailyTasks",
       {{"ready",
         Active(screen.dailyTaskRedPoint.get()) ? TextOf(screen.dailyTaskCompleteNum) : ""},
        {"guide", Active(screen.taskBtnGuide.get())}}},
      {"hintLight", Active(screen.hintLightObj.get())},
      {"freeBee", Active(screen.freeBeeTrans.get())},
      // Where the free-search bubble is: parked off screen at (-1000, 800) when not offered.
      {"freeSearch", screen.freeSearchTrans
                         ? nlohmann::json::array({screen.freeSearchTrans->localPosition().x,
                                                  screen.freeSearchTrans->localPosition().y})
                         : nlohmann::json(nullptr)},
  };
}

}  // namespace

nlohmann::json DescribeLevel() {
  MainGamePanel* screen = MainGamePanel::Current();
  // A screen that is registered as open but hidden, itself or through a parent, counts as no
  // level.
  if (!screen || !screen->gameObject()->activeInHierarchy()) return nullptr;
  LevelScreenHost& host = LevelScreenHost::Current();
  Model::LevelProgress* progress = UI::Board::BoardHost::Current().LevelProgress();
  nlohmann::json out;
  out["level"] = host.CurrentLevelNum();
  out["levelText"] = screen->levelText ? screen->levelText->text() : "";
  out["title"] = screen->newTitleText_Text ? screen->newTitleText_Text->text() : "";
  out["started"] = screen->started();
  // Made an array at once so that a level without progress dumps an empty list instead of null.
  nlohmann::json words = nlohmann::json::array();
  if (progress) {
    for (const std::string& w : progress->words) {
      // Found is looked up in the progress, not read from the word's line, so it is right even
      // when the line is missing.
      const bool found = std::find(progress->findWords.begin(), progress->findWords.end(), w) !=
                         progress->findWords.end();
      // No word list, or no line for this word, gives empty letters and no coins; the word itself
      // is still listed.
      UI::WordLine* line = screen->wordList ? screen->wordList->GetFindWordLine(w) : nullptr;
      words.push_back({{"word", w},
                       {"found", found},
                       {"shown", line ? line->ShownLetters() : ""},
                       {"beeCoins", line ? line->beeCoinObjects().size() : 0}});
    }
  }
  out["words"] = words;
  out["bonusWords"] = progress ? progress->findExtraWords : std::vector<std::string>{};
  out["bonus"] = {{"count", host.ExtraNowCount()}, {"target", host.ExtraTargetCount()}};
  // The running combo lives on the board and the best one in the progress. Without them the values
  // fall back to 0 and 1.
  out["combo"] = screen->board ? screen->board->continuousFindNumber() : 0;
  out["comboMax"] = progress ? progress->comboMax : 1;
  out["coins"] = host.Coins();
  out["playCount"] = host.PlayCount();
  out["tutorialShown"] = host.ShowedNoviceGuide();
  nlohmann::json boosters = nlohmann::json::array();
  // The order is fixed, but unbound buttons are skipped, so a booster's place in the array can
  // shift. Readers should go by its "type".
  for (const PropButton* b : {screen->shufflePropBtn.get(), screen->searchPropBtn.get(),
                              screen->tipsPropBtn.get(), screen->lightningBtn.get()}) {
    if (b) boosters.push_back(Booster(b));
  }
  out["boosters"] = boosters;
  out["guide"] = std::string(base::EnumName(screen->guidePropType()));
  out["sideFeatures"] = DescribeSideFeatures(*screen, progress);
  NoviceGuide* tutorial = screen->noviceGuide.get();
  // A tutorial that exists but is not guiding is reported as null, the same as none.
  if (tutorial && tutorial->guiding())
    out["tutorial"] = {{"word", tutorial->guidedWord()}, {"hint", tutorial->hintIndex()}};
  else
    out["tutorial"] = nullptr;
  return out;
}

}  // namespace MainGame
