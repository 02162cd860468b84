/*
 * Each booster reads the level in play from LevelPlayHost, picks words out of its LevelProgress,
 * records the use there and then has the grid or the word list animate it. Tip and search work on
 * words that can be selected on the board, lightning on lines of the word list, and shuffle
 * replaces the board itself. The bool result tells the caller whether something happened that may
 * be charged. BoardReady and CheckNeedAutoTips build on the same records, while the offer timer
 * allows one pending timer at a time through m_SearchTimerId.
 */
#include "puzzle/level/GameBoard.h"

// The boosters on the board: tip, search, lightning and shuffle, the board-ready clean-up of
// broken tips, the automatic tip of the first levels and the free-search offer timer.

#include <algorithm>
#include <map>
#include <set>

#include "base/Utf16.h"
#include "framework/eventing/Timer.h"
#include "framework/logging/Log.h"
#include "puzzle/level/LevelPlayHost.h"
#include "services/EventReportMgr.h"

namespace UI {

using Model::Board::SelectableWord;
using TesselFramework::Log;
using TesselFramework::Timer;

namespace {

constexpr float kFreeSearchDelay = 30.0f;  // real seconds before the free-search offer
constexpr int32_t kAutoTipErrors = 3;      // wrong words in a row before the automatic tip

bool Contains(const std::vector<std::string>& list, const std::string& word) {
  return std::find(list.begin(), list.end(), word) != list.end();
}

// Counts UTF-16 units rather than bytes, so an accented letter such as é is one letter. The index
// of a word's last letter is Length - 1, the bound used for hints and lightning.
int32_t Length(const std::string& word) {
  return static_cast<int32_t>(base::Utf16Length(word));
}

// A booster that needs the grid waits while the level is over or the grid is busy.
bool GridBoosterBlocked(const Board::GridHandler* grid) {
  // A null grid does not block; then only the finished level does.
  return LevelPlayHost::Current().levelFinish() || (grid && !grid->ready());
}

// One line of the word list to light up. first and last are inclusive letter indexes, so 0 and 2
// mean three letters; last is also what lightningTiles remembers for the word.
struct LightningStep {
  int32_t line = 0;
  std::string word;
  int32_t first = 0;
  int32_t last = 0;
};

}  // namespace

// Tips the first selectable word. The host's RefreshProgressTipWords records it, and false means
// that nothing new was recorded.
bool GameBoard::TipsWord() {
  if (GridBoosterBlocked(grid.get())) return false;
  LevelPlayHost& host = LevelPlayHost::Current();
  Model::LevelProgress* progress = host.Progress();
  if (!progress) return false;
  const std::vector<SelectableWord>& selectable = progress->GetSelectableWords();
  if (selectable.empty()) return false;
  // A copy, so the word stays usable whatever the recording below does to the list.
  const SelectableWord first = selectable.front();
  // A word that is already tipped only replays its animation: no count, no task and no charge.
  if (Contains(progress->tipsWords, first.word)) {
    if (grid) grid->PlayTipsWordAnim(first);
    return false;
  }
  host.RefreshProgressTipWords(first.word);
  ++progress->tipCount;
  if (grid) grid->PlayTipsWordAnim(first);
  host.CompleteDailyTask(LevelPlayHost::kTaskUseBooster, -1, -1);
  return true;
}

// Reveals one more letter of the first selectable word that is neither tipped nor fully hinted.
// The hint flag only decides which of the two counters rises.
bool GameBoard::SearchWord(bool hint) {
  if (GridBoosterBlocked(grid.get())) return false;
  LevelPlayHost& host = LevelPlayHost::Current();
  Model::LevelProgress* progress = host.Progress();
  if (!progress) return false;
  std::optional<SelectableWord> chosen;
  for (const SelectableWord& candidate : progress->GetSelectableWords()) {
    if (Contains(progress->tipsWords, candidate.word)) continue;
    auto entry = progress->tileHints.find(candidate.word);
    // The entry is the index of the last hinted letter. A four-letter word qualifies with no entry
    // or with 0, 1 or 2; at 3 all its letters are shown and the search moves on.
    if (entry == progress->tileHints.end() || entry->second < Length(candidate.word) - 1) {
      chosen = candidate;
      break;
    }
  }
  if (!chosen) return false;
  // Has to run before the animation below reads tileHints, since it creates the entry at 0 or
  // raises it by one.
  host.RefreshProgressHintTiles(chosen->word);
  if (hint) {
    ++progress->hintCount;
  } else {
    ++progress->searchCount;
  }
  if (grid) {
    grid->AddHintNum(1);
    grid->PlayHintAnim(*chosen, progress->tileHints[chosen->word], true);
  }
  host.CompleteDailyTask(LevelPlayHost::kTaskUseBooster, -1, -1);
  return true;
}

// Lights letters on at most g lines of the word list. With one to g unlit words it starts just
// those and does not fill up with others; with more it prefers selectable words; with none it
// extends words already lit. Without a word list there are no lines, so no step is made and the
// result is false.
bool GameBoard::LightningWord() {
  LevelPlayHost& host = LevelPlayHost::Current();
  Model::LevelProgress* progress = host.Progress();
  if (!progress) return false;
  const size_t g = host.SplashToolTestGroup() == 2 ? 2 : 3;
  // The entries as the use begins: steps added below do not count as lit for this use.
  const std::map<std::string, int32_t> lit = progress->lightningTiles;
  const std::vector<std::string> notFound = progress->GetNotFindWords();
  std::set<std::string> unlit;
  for (const std::string& w : notFound) {
    if (!lit.contains(w)) unlit.insert(w);
  }
  auto found = [&](const std::string& w) { return Contains(progress->findWords, w); };
  // A first step lights up to three letters, never past the word's own.
  auto firstStep = [](int32_t line, const std::string& w) {
    // A five-letter word gets letters 0 to 2, a two-letter word 0 to 1.
    return LightningStep{line, w, 0, std::min(2, Length(w) - 1)};
  };

  IWordListView* list = WordListView();
  std::vector<std::string> lines = list ? list->WordLineWords() : std::vector<std::string>{};
  std::vector<LightningStep> steps;
  auto lineCount = static_cast<int32_t>(lines.size());
  if (!unlit.empty() && unlit.size() <= g) {
    for (int32_t i = 0; i < lineCount && steps.size() < g; ++i) {
      const std::string& w = lines[static_cast<size_t>(i)];
      if (!found(w) && unlit.contains(w)) steps.push_back(firstStep(i, w));
    }
  } else if (unlit.size() > g) {
    const std::vector<SelectableWord> selectable = progress->GetSelectableWords();
    for (const SelectableWord& s : selectable) {
      if (steps.size() >= g) break;
      if (!unlit.contains(s.word)) continue;
      for (int32_t i = 0; i < lineCount && steps.size() < g; ++i) {
        if (lines[static_cast<size_t>(i)] == s.word) steps.push_back(firstStep(i, s.word));
      }
    }
    if (steps.size() < g && list) {
      list->ShuffleWordLines();
      lines = list->WordLineWords();
      lineCount = static_cast<int32_t>(lines.size());
      // May list a word again that the selectable pass listed; each step counts.
      for (int32_t i = 0; i < lineCount && steps.size() < g; ++i) {
        const std::string& w = lines[static_cast<size_t>(i)];
        if (!found(w) && !lit.contains(w)) steps.push_back(firstStep(i, w));
      }
    }
  } else if (list) {
    // The lines are read again after the shuffle, so the index kept in each step matches the order
    // the list has now.
    list->ShuffleWordLines();
    lines = list->WordLineWords();
    lineCount = static_cast<int32_t>(lines.size());
    for (int32_t i = 0; i < lineCount && steps.size() < g; ++i) {
      const std::string& w = lines[static_cast<size_t>(i)];
      auto entry = lit.find(w);
      if (found(w) || entry == lit.end() || entry->second >= Length(w) - 1) continue;
      // Continues behind the last lit letter. An eight-letter word lit up to 2 gets 3 to 5, then 6
      // to 7, and is skipped after that because 7 is its last index.
      steps.push_back({i, w, entry->second + 1, std::min(entry->second + 3, Length(w) - 1)});
    }
  }

  std::string text;
  for (const LightningStep& step : steps) {
    progress->lightningTiles[step.word] = step.last;
    if (list) list->DoLightningAnim(step.line, step.first, step.last);
    // A step on CAT from 0 to 2 is logged as "CATs0e2--".
    text += step.word + "s" + std::to_string(step.first) + "e" + std::to_string(step.last) + "--";
  }
  host.SaveLevelProgress();
  Log::ErrorLog_Game(text);
  return !steps.empty();
}

// A forced shuffle resets a busy grid instead of refusing, and is neither counted nor reported as
// a booster use. An unforced one needs a ready grid.
bool GameBoard::ShuffleBoard(bool force) {
  LevelPlayHost& host = LevelPlayHost::Current();
  Model::LevelProgress* progress = host.Progress();
  if (host.levelFinish() || !progress || !progress->board) return false;
  if (!force && grid && !grid->ready()) return false;
  if (force && grid) grid->ResetState();
  const int32_t rows = grid ? grid->gridRow() : progress->board->rows;
  const int32_t cols = grid ? grid->gridCol() : progress->board->cols;
  if (!host.ShuffleBoardData(rows, cols)) {
    Log::ErrorLog_Game("shuffle board failed: no board for the words left, level " +
                       std::to_string(progress->level));
    MainGame::EventReportMgr::S().ReportEvent("shuffle_failed", "level", progress->level,
                                              MainGame::EventPlatform::Firebase);
    return false;
  }
  // The count rises after the new board was made, so it needs a save of its own.
  if (!force) {
    ++progress->shuffleCount;
    host.SaveLevelProgress();
  }
  if (grid) {
    grid->ShuffleGrid();
    grid->PlayShuffleAnim(force);
  }
  if (!force) host.CompleteDailyTask(LevelPlayHost::kTaskUseBooster, -1, -1);
  // Without a grid there is no movement to wait for.
  if (!grid) OnShuffleFinish();
  return true;
}

// Drops tips whose word can no longer be selected, together with their letter hints, then lets the
// grid refresh its hints from what is left.
void GameBoard::BoardReady() {
  LevelPlayHost& host = LevelPlayHost::Current();
  Model::LevelProgress* progress = host.Progress();
  if (!progress) return;
  m_TempRemoveWords.clear();
  const std::vector<SelectableWord>& selectable = progress->GetSelectableWords();
  for (const std::string& tip : progress->tipsWords) {
    const bool stillThere = std::any_of(selectable.begin(), selectable.end(),
                                        [&](const SelectableWord& s) { return s.word == tip; });
    // Collected first and removed afterwards: RemoveProgressTipWords erases from tipsWords, which
    // would invalidate this loop's iterators.
    if (!stillThere) m_TempRemoveWords.push_back(tip);
  }
  for (const std::string& word : m_TempRemoveWords)
    host.RemoveProgressTipWords(word);
  m_TempRemoveWords.clear();
  if (grid) grid->UpdateTileHints(false);
}

void GameBoard::CheckNeedAutoTips() {
  LevelPlayHost& host = LevelPlayHost::Current();
  const int32_t level = host.CurrentLevelNum();
  if (level != 2 && level != 3) return;
  if (!host.IsUnLockLevel() || host.IsInChallenge()) return;
  if (m_ContinuousErrorCount < kAutoTipErrors) return;
  // Equality reports the event once per run of errors, while the tip itself is tried again on the
  // fourth and later errors.
  if (m_ContinuousErrorCount == kAutoTipErrors) {
    MainGame::EventReportMgr::S().ReportEvent("wrong_guide", "level", level,
                                              MainGame::EventPlatform::Firebase);
  }
  // False also when the first selectable word was tipped before, so the toast comes only with a
  // new tip.
  if (!TipsWord()) return;
  if (INoviceGuide* novice = NoviceGuide()) {
    novice->ShowToast(host.Localise("try_to_swipe_this_word"), 3.0f, true);
  }
}

// Does nothing while a timer is pending (id other than -1) or once the offer was shown in this
// level.
void GameBoard::CheckShowSearch() {
  LevelPlayHost& host = LevelPlayHost::Current();
  const Model::LevelProgress* progress = host.Progress();
  if (!host.IsTestSearchFly() || m_SearchTimerId != -1 || !progress || progress->showedFreeSearch) {
    return;
  }
  m_SearchTimerId = Timer::S()->Post2Really({this, &GameBoard::OnSearchTimer}, kFreeSearchDelay);
}

void GameBoard::OnSearchTimer(int /*count*/) {
  // The timer has fired, so its id is dropped before the host is called; a later cancel then finds
  // nothing to cancel.
  m_SearchTimerId = -1;
  LevelPlayHost& host = LevelPlayHost::Current();
  host.SetSearchShowed();
  host.ShowFlySearch();
}

void GameBoard::CancelSearchTimer() {
  if (m_SearchTimerId == -1) return;
  // The timer service may already be gone; the id is cleared either way.
  if (Timer* timer = Timer::S()) timer->Cancel(m_SearchTimerId);
  m_SearchTimerId = -1;
}

}  // namespace UI
