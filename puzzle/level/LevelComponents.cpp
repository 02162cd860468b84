/*
 * Ties the in-level components to the names that templates use, and reports the state of the level
 * in play as JSON. RegisterLevelTypes has the board's types registered first and then adds its own
 * once per program run. DescribeLevelPlay looks up the live GameBoard on each call and combines
 * its counters with the state of LevelPlayHost.
 */
#include "puzzle/level/LevelComponents.h"

#include <mutex>
#include <string>
#include <vector>

#include "engine/GameObject.h"
#include "engine/RectTransform.h"
#include "engine/ui/Button.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/ComponentRegistry.h"
#include "engine/ui/Image.h"
#include "engine/ui/RawImage.h"
#include "engine/ui/Text.h"
#include "puzzle/board/BoardComponents.h"
#include "puzzle/board/EnterAnim.h"
#include "puzzle/level/Combo.h"
#include "puzzle/level/GameBoard.h"
#include "puzzle/level/LevelPlayHost.h"
#include "puzzle/level/LevelShow.h"
#include "puzzle/level/MainGameButtonAnim.h"
#include "puzzle/level/MainGameDicGuide.h"
#include "puzzle/level/TextPreview.h"

namespace UI {
namespace {

// The strings are the keys that templates write, so changing one breaks the templates that use it,
// while a C++ member can be renamed freely. GameBoard's onMissionStarArrived is a callback without
// a key here and has to be set from code.
void Register(engine::ComponentRegistry& r) {
  r.Register<GameBoard>()
      .Member("grid", &GameBoard::grid)
      .Member("boardRect", &GameBoard::boardRect)
      .Member("wordList", &GameBoard::wordList)
      .Member("preview", &GameBoard::preview)
      .Member("extraBtn", &GameBoard::extraBtn)
      .Member("combo", &GameBoard::combo)
      .Member("guide", &GameBoard::guide)
      .Member("anim", &GameBoard::anim)
      .Member("uiEffectRoot", &GameBoard::uiEffectRoot)
      .Member("newMissionBtn", &GameBoard::newMissionBtn)
      .Member("effectSortingOrder", &GameBoard::effectSortingOrder)
      .Member("wordListHeight", &GameBoard::wordListHeight);
  r.Register<Combo>()
      .Member("combo", &Combo::combo)
      .Member("uiEffectRoot", &Combo::uiEffectRoot)
      .Member("sortingOrder", &Combo::sortingOrder);
  r.Register<ComboEffect>().Member("textImg", &ComboEffect::textImg);
  r.Register<ComboLight>().Member("stars", &ComboLight::stars);
  r.Register<TextPreview>()
      .Member("content", &TextPreview::content)
      .Member("rt", &TextPreview::rt)
      .Member("text", &TextPreview::text)
      .Member("anim", &TextPreview::anim);
  r.Register<MainGameButtonAnim>()
      .Member("hint", &MainGameButtonAnim::hint)
      .Member("search", &MainGameButtonAnim::search)
      .Member("tips", &MainGameButtonAnim::tips)
      .Member("shuffle", &MainGameButtonAnim::shuffle);
  r.Register<LevelShow>()
      .Member("titleText", &LevelShow::titleText)
      .Member("contentText", &LevelShow::contentText)
      .Member("from", &LevelShow::from)
      .Member("end", &LevelShow::end)
      .Member("animTransform", &LevelShow::animTransform)
      .Member("enter", &LevelShow::enter)
      .Member("normalObj", &LevelShow::normalObj)
      .Member("dcObj", &LevelShow::dcObj)
      .Member("dcMonthText", &LevelShow::dcMonthText)
      .Member("dcDayText", &LevelShow::dcDayText)
      .Member("dcStarOnImg", &LevelShow::dcStarOnImg)
      .Member("content", &LevelShow::content)
      .Member("skipBtn", &LevelShow::skipBtn);
  // Registered without members: a template can add the component but set no field on it.
  r.Register<MainGameDicGuide>();
}

}  // namespace

void RegisterLevelTypes() {
  Board::RegisterBoardTypes();
  static std::once_flag once;
  // A second caller waits until the first registration is complete, so nobody goes on with half
  // the types.
  std::call_once(once, [] { Register(engine::ComponentRegistry::Instance()); });
}

nlohmann::json DescribeLevelPlay() {
  auto* board = engine::GameObject::FindObjectOfType<GameBoard>();
  if (!board) return nullptr;
  LevelPlayHost& host = LevelPlayHost::Current();
  // "combo" is the current run of found words, not the Combo component, whose last effect is added
  // further down.
  nlohmann::json out = {
      {"finishCalls", board->finishCalls()}, {"forceStartCalls", board->forceStartCalls()},
      {"levelFinish", host.levelFinish()},   {"errorCount", host.errorCount()},
      {"checkCount", board->checkCount()},   {"combo", board->continuousFindNumber()},
      {"textFlying", board->textFlying()}};
  // Set before the progress is checked, so the key holds an empty array rather than being absent
  // when no level is loaded.
  out["findExtraWords"] = nlohmann::json::array();
  if (Model::LevelProgress* progress = host.Progress()) {
    out["findExtraWords"] = progress->findExtraWords;
  }
  // The Combo reference is optional; without it the effect name is empty.
  out["comboEffect"] = board->combo ? board->combo->lastEffectName() : "";
  return out;
}

}  // namespace UI
