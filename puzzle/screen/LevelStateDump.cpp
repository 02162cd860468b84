#include "puzzle/screen/LevelStateDump.h"

#include <algorithm>

#include "base/EnumNames.h"
#include "engine/GameObject.h"
#include "engine/RectTransform.h"
#include "engine/ui/Button.h"
#include "engine/ui/Text.h"
#include "puzzle/board/BoardHost.h"
#include "puzzle/level/GameBoard.h"
#include "puzzle/screen/LevelScreenHost.h"
#include "puzzle/screen/MainGamePanel.h"
#include "puzzle/screen/NoviceGuide.h"
#include "puzzle/screen/PropButton.h"
#include "puzzle/screen/WordLine.h"
#include "puzzle/screen/WordList.h"

namespace MainGame {
namespace {

nlohmann::json Booster(const PropButton* button) {
  if (!button) return nullptr;
  const std::string name(base::EnumName(button->type));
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

bool Shown(const engine::Ref<engine::Button>& button) {
  return button && button->gameObject()->activeInHierarchy();
}

// The buttons that depend on the level kind, and a daily challenge's title pieces.
nlohmann::json DescribeModes(const MainGamePanel& screen) {
  nlohmann::json buttons = {
      {"menu", Shown(screen.menuBtn)},         {"home", Shown(screen.backHomeBtn)},
      {"dailyChallenge", Shown(screen.dcBtn)}, {"dcBack", Shown(screen.dcBackBtn)},
      {"dcReward", Shown(screen.dcRewardBtn)}, {"topicsHome", Shown(screen.themeLvHomeBtn)}};
  nlohmann::json pieces = nlohmann::json::array();
  for (const auto& piece : screen.dcTitlePieces()) {
    if (!piece) continue;
    const auto* line = piece->gameObject()->GetComponent<UI::WordLine>();
    const auto* text = piece->gameObject()->GetComponent<engine::Text>();
    pieces.push_back(line ? "[" + line->ShownLetters() + "]" : text ? text->text() : "");
  }
  return {{"buttons", buttons},
          {"dcTitle", {{"pieces", pieces}, {"scale", screen.dcTitleScale()}}}};
}

}  // namespace

nlohmann::json DescribeLevel() {
  MainGamePanel* screen = MainGamePanel::Current();
  if (!screen || !screen->gameObject()->activeInHierarchy()) return nullptr;
  LevelScreenHost& host = LevelScreenHost::Current();
  Model::LevelProgress* progress = UI::Board::BoardHost::Current().LevelProgress();
  nlohmann::json out;
  out["level"] = host.CurrentLevelNum();
  out["levelText"] = screen->levelText ? screen->levelText->text() : "";
  out["title"] = screen->newTitleText_Text ? screen->newTitleText_Text->text() : "";
  out["started"] = screen->started();
  out.update(DescribeModes(*screen));
  nlohmann::json words = nlohmann::json::array();
  if (progress) {
    for (const std::string& w : progress->words) {
      const bool found = std::find(progress->findWords.begin(), progress->findWords.end(), w) !=
                         progress->findWords.end();
      UI::WordLine* line = screen->wordList ? screen->wordList->GetFindWordLine(w) : nullptr;
      words.push_back({{"word", w}, {"found", found}, {"shown", line ? line->ShownLetters() : ""}});
    }
  }
  out["words"] = words;
  out["bonusWords"] = progress ? progress->findExtraWords : std::vector<std::string>{};
  out["bonus"] = {{"count", host.ExtraNowCount()}, {"target", host.ExtraTargetCount()}};
  out["combo"] = screen->board ? screen->board->continuousFindNumber() : 0;
  out["comboMax"] = progress ? progress->comboMax : 1;
  out["coins"] = host.Coins();
  out["playCount"] = host.PlayCount();
  out["tutorialShown"] = host.ShowedNoviceGuide();
  nlohmann::json boosters = nlohmann::json::array();
  for (const PropButton* b : {screen->shufflePropBtn.get(), screen->searchPropBtn.get(),
                              screen->tipsPropBtn.get(), screen->lightningBtn.get()}) {
    if (b) boosters.push_back(Booster(b));
  }
  out["boosters"] = boosters;
  out["guide"] = std::string(base::EnumName(screen->guidePropType()));
  NoviceGuide* tutorial = screen->noviceGuide.get();
  if (tutorial && tutorial->guiding())
    out["tutorial"] = {{"word", tutorial->guidedWord()}, {"hint", tutorial->hintIndex()}};
  else
    out["tutorial"] = nullptr;
  return out;
}

}  // namespace MainGame
