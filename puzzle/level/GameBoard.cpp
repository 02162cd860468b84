/*
 * Runs a level's play from the selected letters to the finish. The grid's callbacks bring each
 * selection to OnWordSelected, which sends it down the found, repeated, bonus or wrong path. A
 * found word is recorded, its letters fly to the word list, and their arrival shows the combo and
 * starts the finish check. Two flags hold that check back: m_TextFlying during a flight and
 * _allFlyFinish while another part of the game has paused it. After each removal and shuffle
 * UpdateSelectableWords looks for a word that can still be selected, and shuffles or gives the
 * level up when there is none.
 */
#include "puzzle/level/GameBoard.h"

// Sections: set-up and events; selection feedback and the word check; the word-found sequence
// and the letter flight; the bonus and wrong paths; keeping the board solvable; finishing.
// The boosters are in GameBoard_Boosters.cpp.

#include <algorithm>
#include <exception>
#include <memory>

#include "base/DebugLog.h"
#include "base/Format.h"
#include "base/Json.h"
#include "base/Utf16.h"
#include "engine/GameObject.h"
#include "engine/Instantiate.h"
#include "engine/RectTransform.h"
#include "engine/Transform.h"
#include "engine/skeleton/SkeletonGraphic.h"
#include "engine/tween/TweenShortcuts.h"
#include "engine/tween/Tweens.h"
#include "engine/ui/AssetSource.h"
#include "engine/ui/Text.h"
#include "engine/ui/UITemplate.h"
#include "framework/eventing/EnumEventSystem.h"
#include "framework/eventing/EventID.h"
#include "framework/logging/Log.h"
#include "framework/pooling/ScenetPoolMgr.h"
#include "presentation/tweens/GlideHelper.h"
#include "presentation/tweens/VibrationMgr.h"
#include "puzzle/board/BoardHost.h"
#include "puzzle/board/GridLetterTile.h"
#include "puzzle/level/Combo.h"
#include "puzzle/level/LevelPlayHost.h"
#include "puzzle/level/MainGameButtonAnim.h"
#include "puzzle/level/TextPreview.h"
#include "services/EventReportMgr.h"
#include "services/FirebaseMgr.h"

namespace UI {

using Board::CellPos;
using MainGame::EventID;
using TesselFramework::EnumEventSystem;
using TesselFramework::GlideHelper;
using TesselFramework::Log;
using Vibration = TesselFramework::VibrationMgr::VibrationEnum;

namespace {

bool Contains(const std::vector<std::string>& list, const std::string& word) {
  // The match is exact, letter case included, so a word must be spelled just as the progress lists
  // hold it.
  return std::find(list.begin(), list.end(), word) != list.end();
}

const char* BoolText(bool value) {
  return value ? "True" : "False";
}

int32_t LevelNumber() {
  return LevelPlayHost::Current().CurrentLevelNum();
}

}  // namespace

// --- set-up and events -------------------------------------------------------------------------

void GameBoard::Init() {
  LevelPlayHost& host = LevelPlayHost::Current();
  host.set_errorCount(0);
  m_ShuffleFailedCount = 0;
  if (boardRect) {
    engine::Vector2 top = boardRect->offsetMax();
    boardRect->set_offsetMax({top.x, LoweredTop(top.y, wordListHeight)});
  }
  if (grid) {
    grid->Initialize();
    // The grid keeps these callbacks, so they hold a Ref and test it: a call that comes after the
    // board is gone does nothing.
    engine::Ref<GameBoard> self(this);
    grid->OnWordSelected = [self](const std::string& word, const std::vector<CellPos>& cells,
                                  bool horizontal, bool forward) {
      if (self) self->OnWordSelected(word, cells, horizontal, forward);
    };
    grid->OnSelectedWordChanged = [self](const std::string& word) {
      if (self) self->OnSelectedWordChanged(word);
    };
    grid->OnShuffleFinished = [self] {
      if (self) self->OnShuffleFinish();
    };
    // Setup comes after the callbacks are assigned, so an event raised during it would already
    // reach the board.
    grid->Setup();
  }
  // The first found word must not wait for the flying letters' template.
  EnsureTextPool();
  CheckShowSearch();
  UpdateSelectableWords();
  // A level whose every word was found before its finish ran (the game closed while a dialog
  // held the finish check) finishes now, so it is counted like any won level.
  if (Model::LevelProgress* progress = host.Progress();
      progress && !progress->words.empty() && progress->GetNotFindWords().empty()) {
    TryCheckGameFinishState();
  }
  if (anim) anim->StarPropAnim();
  // The flag keeps a second Init from registering the handlers twice, and tells OnDestroy whether
  // there is anything to take back.
  if (!m_EventsRegistered) {
    m_EventsRegistered = true;
    auto& events = EnumEventSystem::S();
    events.Register(EventID::OnThemeChange, {this, &GameBoard::OnThemeChangeEvent});
    events.Register(EventID::AllFlyFinish, {this, &GameBoard::OnAllFlyFinishEvent});
    events.Register(EventID::PauseGameFinishCheck, {this, &GameBoard::OnPauseFinishCheckEvent});
  }
}

void GameBoard::OnDestroy() {
  if (m_EventsRegistered) {
    auto& events = EnumEventSystem::S();
    // The handlers were registered with a plain pointer to this board, so they are removed with
    // the same object and method pairs before it goes away.
    events.UnRegister(EventID::OnThemeChange, {this, &GameBoard::OnThemeChangeEvent});
    events.UnRegister(EventID::AllFlyFinish, {this, &GameBoard::OnAllFlyFinishEvent});
    events.UnRegister(EventID::PauseGameFinishCheck, {this, &GameBoard::OnPauseFinishCheckEvent});
  }
  CancelSearchTimer();
}

void GameBoard::OnThemeChangeEvent(int32_t, std::vector<std::any>&) {
  if (grid) grid->UpdateTileTheme();
}

void GameBoard::OnAllFlyFinishEvent(int32_t, std::vector<std::any>&) {
  // The flag must be set before OnArrival, which returns at once while it is false. This call
  // catches up on an arrival that came during the pause.
  _allFlyFinish = true;
  OnArrival();
}

void GameBoard::OnPauseFinishCheckEvent(int32_t, std::vector<std::any>&) {
  _allFlyFinish = false;
}

IWordListView* GameBoard::WordListView() const {
  // The result is null both when no component is bound and when the bound one does not implement
  // the interface, so callers test it at each use.
  return dynamic_cast<IWordListView*>(wordList.get());
}

INoviceGuide* GameBoard::NoviceGuide() const {
  return dynamic_cast<INoviceGuide*>(guide.get());
}

// --- selection feedback and the word check ----------------------------------------------------

std::string GameBoard::SelectSoundName(int32_t length) {
  // A length of 4 gives "select_m4"; with the cap at 9, a length of 12 gives "select_m9".
  return "select_m" + std::to_string(std::min(length, kMaxSelectSound));
}

void GameBoard::OnSelectedWordChanged(const std::string& word) {
  if (word.empty()) return;
  if (preview) preview->ShowText(word);
  // Counted in UTF-16 units, not bytes, so an accented letter that takes two bytes in UTF-8 still
  // counts as one.
  const auto length = static_cast<int32_t>(base::Utf16Length(word));
  // The length is kept capped, so a selection longer than 9 replays its sound at every change.
  if (length == m_SoundLength) return;
  m_SoundLength = std::min(length, kMaxSelectSound);
  LevelPlayHost::Current().PlaySound(SelectSoundName(length), 0.5f);
}

void GameBoard::OnWordSelected(const std::string& word, const std::vector<CellPos>& position,
                               bool horizontal, bool forward) {
  // Selections of every outcome are counted, found words too; OnFindErrorWord reads the total to
  // decide when the jump hint may play.
  ++m_CheckCount;
  LevelPlayHost& host = LevelPlayHost::Current();
  Model::LevelProgress* progress = host.Progress();
  if (!progress) return;
  // Level words are tested first, so a word that is also in the bonus list is treated as a level
  // word. A bonus word on a novice level, or before the bonus list is loaded, falls through to the
  // wrong path.
  if (Contains(progress->words, word)) {
    if (Contains(progress->findWords, word)) {
      host.PlaySound("findRepeat", 1.0f);
      host.Vibrate(static_cast<int32_t>(Vibration::Repeat));
      if (grid) grid->NotifyWordAlreadyFound(position);
    } else {
      host.OnFindGameWord();
      host.OnMissionFindWord(horizontal, forward, word);
      StartCoroutine(WordFoundRoutine(word, position, horizontal, forward));
      CancelSearchTimer();
    }
  } else if (!host.IsNoviceLevel() && host.IsExtraWordLoaded() && host.IsExtraWord(word)) {
    OnExtraWordFind(word, position);
  } else {
    OnFindErrorWord(position);
    CheckShowSearch();
  }
  // The guide hears of the selection whatever its outcome, so it must judge for itself whether the
  // word was the one it wanted.
  if (host.IsNoviceLevel()) {
    if (INoviceGuide* novice = NoviceGuide()) novice->WordSelected(word);
  }
}

// --- the word-found sequence and the letter flight ---------------------------------------------

engine::Routine GameBoard::WordFoundRoutine(std::string word, std::vector<CellPos> position,
                                            bool /*horizontal*/, bool /*forward*/) {
  // The word and the cells are taken by value because the routine outlives its caller: references
  // would dangle after the first wait.
  m_ContinuousErrorCount = 0;
  if (anim) anim->_curTime = 0;
  co_await engine::WaitFrame();

  LevelPlayHost& host = LevelPlayHost::Current();

  if (grid) {
    for (Board::GridLetterTile* tile : grid->GetLetterTiles(position)) {
      if (!tile) continue;
      if (engine::GameObject* effect = ShowEffect("FindWordEffect", tile->transform()->position(),
                                                  1.0f, 0, host.WordEffectAnimName())) {
        // The effect takes the tile's scale, so it fits the letters on boards with larger or
        // smaller tiles.
        effect->transform()->set_localScale(tile->transform()->localScale());
      }
    }
  }
  // Progress is updated before the flight, because PlayFindAnim runs the arrival and its finish
  // check at once when no letter can fly.
  host.RefreshProgressFindWords(word);
  try {
    PlayFindAnim(word, position);
  } catch (const std::exception& e) {
    // PlayFindAnim sets m_TextFlying first of all, so a throw would leave it set and block later
    // finish checks. OnArrival clears it, unless the check is paused, in which case the
    // AllFlyFinish event does so later.
    OnArrival();
    Log::Log_Game(std::string("word fly error:") + e.what());
    co_return;
  }
  if (preview) preview->ShowFind();
  if (grid) {
    engine::RoutineHandle removal = grid->NotifyWordFound(position);
    // The sound, the run count and the search for selectable words wait until the found tiles'
    // removal has ended. The letters fly meanwhile, since their tweens are not awaited here.
    co_await removal;
  }

  // The host is read again after every wait: the game may have installed another.
  LevelPlayHost& after = LevelPlayHost::Current();
  after.PlaySound("word_find1", 1.0f);
  after.Vibrate(static_cast<int32_t>(Vibration::Right));
  ++m_ContinuousFindNumber;
  if (Model::LevelProgress* progress = after.Progress()) {
    progress->SetComboMax(m_ContinuousFindNumber);
  }
  UpdateSelectableWords();
}

void GameBoard::EnsureTextPool() {
  auto* pools = TesselFramework::ScenetPoolMgr::S();
  if (!pools) return;
  // Calls after the first do nothing once the pool exists. A failed load leaves no pool behind, so
  // the next call tries again.
  if (!pools->HasPool(kLetterTextPoolName)) {
    std::string error;
    auto loaded = engine::AssetSource::current().LoadTemplate(kLetterTextFormletName, &error);
    if (!loaded) {
      base::DebugLogError("fly letter pool: " + error);
    } else {
      // The template copy waits, hidden, under the pool manager for the rest of the run.
      engine::GameObject* holder =
          engine::GameObject::CreateUI("flyLetterFormlet", pools->transform());
      // The holder is switched off before the template is copied under it, so the copy does not
      // appear on screen.
      holder->SetActive(false);
      engine::GameObject* formlet = engine::Instantiate(*loaded, holder->transform());
      pools->AddPool(kLetterTextPoolName, formlet, kLetterPoolMax, kLetterPoolInit);
    }
  }
}

// Gives a pooled letter, or null when there is no pool manager, the template did not load or the
// pool hands out nothing. Both flights stop adding letters at the first null and carry on with
// those already started.
engine::GameObject* GameBoard::CreateTextObj() {
  auto* pools = TesselFramework::ScenetPoolMgr::S();
  if (!pools) return nullptr;
  EnsureTextPool();
  engine::GameObject* text =
      pools->HasPool(kLetterTextPoolName) ? pools->Allocate(kLetterTextPoolName) : nullptr;
  if (!text) Log::ErrorLog_Game("text pool error!");
  return text;
}

void GameBoard::PlayFindAnim(const std::string& word, const std::vector<CellPos>& positions) {
  // From here until OnArrival clears the flag, TryCheckGameFinishState returns early, so the level
  // cannot finish under flying letters.
  m_TextFlying = true;
  IWordListView* list = WordListView();
  std::optional<std::vector<IWordListView::LetterSlot>> slots;
  // No value means the list has no places for this word; the loop below then starts nothing and
  // the arrival runs at once.
  if (list) slots = list->GetFindWords(word);
  const std::vector<Board::GridLetterTile*> tiles =
      grid ? grid->GetLetterTiles(positions) : std::vector<Board::GridLetterTile*>{};
  // Only the letters that start flying are waited for.
  auto flying = std::make_shared<int>(0);
  // The callbacks share one counter and may run after this board is gone, hence the shared pointer
  // and the Ref.
  engine::Ref<GameBoard> self(this);
  // Letter i flies to slot i, and the shorter of the two lists sets the limit: 5 tiles and 4 slots
  // start at most 4 letters.
  for (size_t i = 0; slots && i < tiles.size() && i < slots->size(); ++i) {
    Board::GridLetterTile* tile = tiles[i];
    if (!tile || !tile->LetterText()) continue;
    engine::GameObject* obj = CreateTextObj();
    if (!obj) break;
    auto* text = obj->GetComponent<engine::Text>();
    engine::Transform* t = obj->transform();
    // A pooled letter may still carry tweens from its last flight, which would pull against the
    // new ones.
    engine::Tweens::Kill(t);
    t->SetParent(uiEffectRoot ? uiEffectRoot.get() : transform(), true);
    const engine::Vector3 start = tile->LetterText()->transform()->position();
    t->set_position(start);
    if (text) {
      text->set_text(tile->LetterText()->text());
      text->set_font(tile->LetterText()->font());
      text->set_color(engine::Color::white());
    }
    // A reused letter still has the scale its last flight ended with; the tween below has to start
    // from 1.
    t->set_localScale({1, 1, 1});
    const IWordListView::LetterSlot& slot = (*slots)[i];
    // The letter shrinks or grows to the size used in the list: a slot size of 30 and a text size
    // of 60 give 0.5. The cast keeps the division from truncating to 0, and a missing text or a
    // zero size leaves the scale at 1.
    const float ratio =
        text && text->fontSize() > 0 ? static_cast<float>(slot.fontSize) / text->fontSize() : 1.0f;
    engine::TweenScale(t, engine::Vector3(ratio, ratio, 1), kFlyTime).SetLink(gameObject());
    engine::Ref<engine::GameObject> letter(obj);
    GlideHelper::DoBezierMove(t, start, slot.worldPos, kFlySegments, 0, kFlyTime, 0)
        .SetLink(gameObject())
        .OnComplete([self, letter, flying, word] {
          if (engine::GameObject* o = letter.get()) {
            // The scale tween runs as long as the move and may not have ended yet; it is stopped
            // before the letter returns to the pool.
            engine::Tweens::Kill(o->transform());
            if (auto* pools = TesselFramework::ScenetPoolMgr::S()) pools->Recycle(o);
          }
          // Only the last letter to land goes on: with 3 flying the count drops to 2, 1, then 0.
          // The count is lowered even if the board is gone.
          if (--*flying == 0 && self) self->OnLettersArrived(word);
        });
    ++*flying;
  }
  // With no list, no slots, no tiles or no pooled letter there is no callback to wait for, so the
  // arrival happens now and m_TextFlying does not stay set.
  if (*flying == 0) OnLettersArrived(word);
}

void GameBoard::OnLettersArrived(const std::string& word) {
  // An error while the list or the line effect is updated is only logged, so that OnArrival below
  // still runs and the game can go on.
  try {
    if (IWordListView* list = WordListView()) {
      list->ShowFind(word);
      if (auto center = list->WordLineCenter(word)) {
        ShowEffect("WordLineEffect", *center, 1.0f, 10,
                   LevelPlayHost::Current().BlockEffectAnimName());
      }
    }
  } catch (const std::exception& e) {
    Log::Log_Game(std::string("word find err:") + e.what());
  }
  OnArrival();
  TryMissionWordFind(word);
}

engine::GameObject* GameBoard::ShowEffect(const std::string& name, engine::Vector3 pos, float life,
                                          int sortOffset, const std::string& animName) {
  engine::GameObject* effect = Board::BoardHost::Current().ShowUIEffect(
      name, pos, life, uiEffectRoot.get(), effectSortingOrder + sortOffset);
  if (!effect) return nullptr;
  // An effect without a skeleton is still returned, only without an animation. The animation is
  // played once on track 0, not looped.
  if (auto* skeleton = effect->GetComponentInChildren<engine::SkeletonGraphic>()) {
    if (engine::AnimationState* state = skeleton->animationState()) {
      state->SetAnimation(0, animName, false);
    }
  }
  return effect;
}

void GameBoard::OnArrival() {
  // While paused, m_TextFlying stays true and so keeps the finish check shut; the AllFlyFinish
  // event calls this method again.
  if (!_allFlyFinish) return;
  // Must be cleared before TryCheckGameFinishState, which gives up while it is set.
  m_TextFlying = false;
  if (!LevelPlayHost::Current().IsNoviceLevel()) ShowCombo();
  TryCheckGameFinishState();
}

void GameBoard::TryMissionWordFind(const std::string& word) {
  LevelPlayHost& host = LevelPlayHost::Current();
  if (!host.TakeMissionFindTargetWord()) return;
  IWordListView* list = WordListView();
  std::optional<engine::Vector3> center = list ? list->WordLineCenter(word) : std::nullopt;
  if (!center) return;
  engine::GameObject* star = Board::BoardHost::Current().ShowUIEffect(
      "MissionStarEffect", *center, 1.5f, uiEffectRoot.get(), effectSortingOrder + 1);
  if (!star || !newMissionBtn) return;
  engine::Ref<GameBoard> self(this);
  // The half second of delay and the one second of movement together fill the star's life of 1.5.
  engine::TweenMove(star->transform(), newMissionBtn->position(), 1.0f)
      .SetDelay(0.5f)
      .SetLink(gameObject())
      .OnComplete([self] {
        if (self && self->onMissionStarArrived) self->onMissionStarArrived();
      });
}

// The first word of a run gives no step: run 1 gives 0, run 2 gives 1 and run 6 gives 5. Run 9
// stays at 5 in the standard look but gives 8 in the test look, which ends at 11.
int32_t GameBoard::ComboStep(int32_t run, bool testCombo) {
  const int32_t a = run - 1;
  if (a <= 0) return 0;
  return std::min(a, testCombo ? 11 : 5);
}

void GameBoard::ShowCombo() {
  const int32_t step = ComboStep(m_ContinuousFindNumber, LevelPlayHost::Current().IsTestCombo());
  if (step > 0 && combo) combo->ShowNewCombo(step);
}

void GameBoard::TestCombo() {
  // Walks the run from 0 up to 11 and then back to 0; at 0 and 1 ShowCombo has no step to show.
  m_ContinuousFindNumber = m_ContinuousFindNumber > 10 ? 0 : m_ContinuousFindNumber + 1;
  ShowCombo();
}

// --- the bonus and wrong paths ----------------------------------------------------------------

void GameBoard::OnExtraWordFind(const std::string& word, const std::vector<CellPos>& position) {
  LevelPlayHost& host = LevelPlayHost::Current();
  // In these modes bonus words do nothing at all: no sound, no toast, and the error count stays as
  // it is.
  if (host.IsOldLevelMode() || (host.IsInThemeLevel() && host.IsTestNewThemeTopic())) return;
  // A bonus word ends a row of errors but leaves m_ContinuousFindNumber alone, so it neither
  // lengthens nor breaks the combo run.
  m_ContinuousErrorCount = 0;
  Model::LevelProgress* progress = host.Progress();
  // Without progress the word counts as new, since there is no list to find it in.
  if (progress && Contains(progress->findExtraWords, word)) {
    host.ShowToast(host.Localise("already_collected"));
    host.PlaySound("findRepeat", 1.0f);
    host.Vibrate(static_cast<int32_t>(Vibration::Repeat));
    if (grid) grid->NotifyWordAlreadyFound(position);
  } else {
    host.RefreshProgressExtraWord(word);
    host.AddExtra(word);
    PlayFindExtraAnim(position);
    host.PlaySound("find_rewardCi", 1.0f);
    MainGame::EventReportMgr::S().ReportEvent("swipe_bonus_word", "level", LevelNumber(),
                                              MainGame::EventPlatform::Firebase);
  }
  if (preview) preview->DoErrorAnim();
  if (grid) grid->UpdateTileHints(false);
  CheckNeedAutoTips();
}

void GameBoard::PlayFindExtraAnim(const std::vector<CellPos>& positions) {
  const std::vector<Board::GridLetterTile*> tiles =
      grid ? grid->GetLetterTiles(positions) : std::vector<Board::GridLetterTile*>{};
  // This flight has its own counter and leaves m_TextFlying alone, so bonus letters do not hold
  // back the finish check.
  auto flying = std::make_shared<int>(0);
  // All letters share one target; without a bonus button they gather at the board's own position.
  const engine::Vector3 target = extraBtn ? extraBtn->position() : transform()->position();
  for (Board::GridLetterTile* tile : tiles) {
    if (!tile) continue;
    tile->HideHint(true);
    engine::GameObject* obj = CreateTextObj();
    if (!obj) break;
    engine::Transform* t = obj->transform();
    engine::Tweens::Kill(t);
    if (auto* text = obj->GetComponent<engine::Text>()) {
      text->set_color(engine::Color::white());
      // The tile's own letter: a pooled text would otherwise show what an earlier flight left.
      if (engine::Text* letter = tile->LetterText()) {
        text->set_text(letter->text());
        text->set_font(letter->font());
      }
    }
    t->set_localScale({1, 1, 1});
    t->SetParent(uiEffectRoot ? uiEffectRoot.get() : transform(), false);
    // The position is set in world space after the change of parent, which here does not keep the
    // old one.
    t->set_position(tile->transform()->position());
    engine::TweenScale(
        t, engine::Vector3(m_ExtraWordScale[0], m_ExtraWordScale[1], m_ExtraWordScale[2]), kFlyTime)
        .SetLink(gameObject());
    engine::Ref<engine::GameObject> letter(obj);
    engine::TweenMove(t, target, kFlyTime).SetLink(gameObject()).OnComplete([letter, flying] {
      if (engine::GameObject* o = letter.get()) {
        if (auto* pools = TesselFramework::ScenetPoolMgr::S()) pools->Recycle(o);
      }
      // The callback needs nothing from the board, so it holds no Ref to it and asks for the host
      // that is current when the last letter lands.
      if (--*flying == 0) LevelPlayHost::Current().UpdateFindExtra();
    });
    ++*flying;
  }
  if (*flying == 0) LevelPlayHost::Current().UpdateFindExtra();
}

void GameBoard::OnFindErrorWord(const std::vector<CellPos>& position) {
  LevelPlayHost& host = LevelPlayHost::Current();
  // Any wrong selection breaks the combo run, even a single tile that is not counted as an error
  // below.
  m_ContinuousFindNumber = 0;
  // A touch on one cell is not an attempt at a word: it gets the animation and the sound but
  // raises neither error count.
  if (position.size() >= 2) {
    ++m_ContinuousErrorCount;
    host.set_errorCount(host.errorCount() + 1);
    // The hint plays once, at the first counted error from the fourth selection on: after three
    // found words, the first wrong one already triggers it.
    if (m_CheckCount >= 4 && !m_JumpHint) {
      m_JumpHint = true;
      if (anim) anim->PlayJumpHintAnim();
    }
  }
  if (grid) {
    grid->PlayWordNotValidAnim(position);
    grid->UpdateTileHints(true);
  }
  CheckNeedAutoTips();
  if (preview) preview->DoErrorAnim();
  host.PlaySound("find_error", 0.5f);
  host.Vibrate(static_cast<int32_t>(Vibration::Wrong));
}

// --- keeping the board solvable ---------------------------------------------------------------

void GameBoard::UpdateSelectableWords() {
  LevelPlayHost& host = LevelPlayHost::Current();
  Model::LevelProgress* progress = host.Progress();
  // With no words left, a board without a selectable word is not a fault to repair, so a won level
  // is not shuffled or given up.
  if (host.levelFinish() || !progress || progress->GetNotFindWords().empty()) return;
  const std::vector<Model::Board::SelectableWord> words = progress->GetSelectableWords();
  if (!words.empty()) {
    // The counter holds failures in a row; one good board clears it.
    m_ShuffleFailedCount = 0;
    if (IWordListView* list = WordListView()) list->UpdateCanFind();
    EnumEventSystem::S().Send(EventID::OnSelectedWordUpdate);
    BoardReady();
    Log::Log_Game("can select word:" + words.front().word);
    return;
  }
  ++m_ShuffleFailedCount;
  // The count is raised before the test, so kMaxAutoShuffles shuffles are tried and the next
  // failed check gives the level up.
  if (m_ShuffleFailedCount > kMaxAutoShuffles) {
    Log::ErrorLog_Game("shuffle failed count >5" + std::to_string(LevelNumber()));
    GiveUpLevel();
    return;
  }
  try {
    // A successful shuffle only starts the movement. When it ends, the grid's callback leads
    // through OnShuffleFinish back to this method, which checks the new board.
    const bool shuffled = ShuffleBoard(true);
    MainGame::EventReportMgr::S().ReportEvent("auto_shuffle", "level", progress->level,
                                              MainGame::EventPlatform::Firebase);
    // No new board means no shuffle movement, so nothing would ever check the board again.
    if (!shuffled) GiveUpLevel();
  } catch (const std::exception& e) {
    MainGame::FirebaseMgr::S().LogException(e);
    Log::ErrorLog_Game(base::Format("level {0} shuffle failed! ={1} game progress :{2}",
                                    LevelNumber(), e.what(), base::ToJson(*progress)));
    GiveUpLevel();
  }
}

void GameBoard::OnShuffleFinish() {
  UpdateSelectableWords();
}

// UpdateSelectableWords ends here when the shuffles are used up, when no new board was made, or
// when shuffling threw.
void GameBoard::GiveUpLevel() {
  ++m_ForceStartCalls;
  LevelPlayHost::Current().ForceStartGame();
}

// --- finishing --------------------------------------------------------------------------------

void GameBoard::TryCheckGameFinishState() {
  Log::Log_Game(std::string("try check game:flying=") + BoolText(m_TextFlying));
  if (m_TextFlying) return;
  LevelPlayHost& host = LevelPlayHost::Current();
  // The host judges the level before the routine starts, because FinishRoutine reads levelFinish()
  // to decide whether to go on.
  host.CheckLevelFinish();
  host.CheckTestClassifyPlayer();
  host.CheckFunctionWordFind();
  // Stopping the earlier routine leaves at most one waiting, so a second check during the wait
  // restarts it and DoLevelFinish is not called twice.
  m_FinishRoutine.Stop();
  m_FinishRoutine = StartCoroutine(FinishRoutine());
}

engine::Routine GameBoard::FinishRoutine() {
  Log::Log_Game(std::string("game finish=") + BoolText(LevelPlayHost::Current().levelFinish()));
  co_await engine::WaitFrame();
  // Novice levels leave here: the guide moves on to its next word, and this routine does not
  // finish the level itself.
  if (LevelPlayHost::Current().IsNoviceLevel()) {
    if (INoviceGuide* novice = NoviceGuide()) novice->UpdateNoviceWord();
    co_return;
  }
  co_await engine::WaitFrame();
  // Most checks stop here, since words are still to be found; only a finished level cancels the
  // search timer and waits out kFinishWait.
  if (!LevelPlayHost::Current().levelFinish()) co_return;
  CancelSearchTimer();
  co_await engine::WaitForSeconds(kFinishWait);
  ++m_FinishCalls;
  LevelPlayHost::Current().DoLevelFinish();
}

void GameBoard::OnCloned(const engine::CloneMap& map) {
  // Each reference is moved from the original's objects to the copy's own; without this a copied
  // board would drive the original's grid and list. A new reference field needs its line here too.
  grid = map.Remap(grid);
  boardRect = map.Remap(boardRect);
  wordList = map.Remap(wordList);
  preview = map.Remap(preview);
  extraBtn = map.Remap(extraBtn);
  combo = map.Remap(combo);
  guide = map.Remap(guide);
  anim = map.Remap(anim);
  uiEffectRoot = map.Remap(uiEffectRoot);
  newMissionBtn = map.Remap(newMissionBtn);
}

}  // namespace UI
