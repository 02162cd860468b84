/*
 * Applies the game's recording rules to the LevelProgress held by BoardHost, and passes sound,
 * vibration and toasts on to their managers. The recording methods change the progress first and
 * then save it, and do nothing when no level is loaded. Finishing and giving up a level are
 * counted and handed to optional callbacks.
 */
#include "puzzle/level/LevelPlayHost.h"

#include <algorithm>
#include <optional>

#include "base/Utf16.h"
#include "framework/logging/Log.h"
#include "framework/net/AndroidNativeHelper.h"
#include "presentation/audio/AudioMgr.h"
#include "presentation/tweens/VibrationMgr.h"
#include "puzzle/board/BoardHost.h"
#include "puzzle/model/BoardCreator.h"

namespace UI {
namespace {

std::shared_ptr<LevelPlayHost>& Installed() {
  static std::shared_ptr<LevelPlayHost> host = std::make_shared<LevelPlayHost>();
  return host;
}

bool Contains(const std::vector<std::string>& list, const std::string& word) {
  return std::find(list.begin(), list.end(), word) != list.end();
}

// Removes every equal entry, and leaves the list alone when the word is not in it.
void Erase(std::vector<std::string>& list, const std::string& word) {
  list.erase(std::remove(list.begin(), list.end(), word), list.end());
}

}  // namespace

LevelPlayHost& LevelPlayHost::Current() {
  return *Installed();
}

void LevelPlayHost::Install(std::shared_ptr<LevelPlayHost> host) {
  Installed() = host ? std::move(host) : std::make_shared<LevelPlayHost>();
}

Model::LevelProgress* LevelPlayHost::Progress() {
  return Board::BoardHost::Current().LevelProgress();
}

namespace {

// The level in play's challenge date; none while it is the zero date.
std::optional<base::DateTime> ChallengeDate() {
  const Model::LevelProgress* progress = Board::BoardHost::Current().LevelProgress();
  if (!progress || progress->dcDate.Ticks() == 0) return std::nullopt;
  return progress->dcDate;
}

}  // namespace

int32_t LevelPlayHost::ChallengeMonth() const {
  const auto date = ChallengeDate();
  return date ? date->Month() : 1;
}

int32_t LevelPlayHost::ChallengeDay() const {
  const auto date = ChallengeDate();
  return date ? date->Day() : 1;
}

// Without a level the number is 0, which matches none of the levels that get an automatic tip.
int32_t LevelPlayHost::CurrentLevelNum() {
  const Model::LevelProgress* progress = Progress();
  return progress ? progress->level : 0;
}

// Only ever sets the flag; it neither clears it nor starts the finish chain, which is
// DoLevelFinish's part.
void LevelPlayHost::CheckLevelFinish() {
  Model::LevelProgress* progress = Progress();
  if (progress && progress->GetNotFindWords().empty()) set_levelFinish(true);
}

void LevelPlayHost::DoLevelFinish() {
  // Counted before the callback, so the callback already sees the new number and the count rises
  // even with no callback set.
  ++levelFinishCalls;
  TesselFramework::Log::Log_Game("level finish");
  if (onLevelFinish) onLevelFinish();
}

void LevelPlayHost::ForceStartGame() {
  ++forceStartCalls;
  TesselFramework::Log::Log_Game("force start game");
  if (onForceStartGame) onForceStartGame();
}

// Repeating a word adds no second entry to findWords, but the degree is added on each call, so
// call this once per found word.
void LevelPlayHost::RefreshProgressFindWords(const std::string& word) {
  Model::LevelProgress* progress = Progress();
  if (!progress) return;
  if (!Contains(progress->findWords, word)) progress->findWords.push_back(word);
  Erase(progress->tipsWords, word);
  progress->CalcTotalDegree(static_cast<int32_t>(progress->GetSelectableWords().size()));
  SaveLevelProgress();
}

void LevelPlayHost::RefreshProgressExtraWord(const std::string& word) {
  Model::LevelProgress* progress = Progress();
  // A bonus word recorded before returns here, without another save.
  if (!progress || Contains(progress->findExtraWords, word)) return;
  progress->findExtraWords.push_back(word);
  SaveLevelProgress();
}

void LevelPlayHost::RefreshProgressTipWords(const std::string& word) {
  Model::LevelProgress* progress = Progress();
  if (!progress) return;
  if (!Contains(progress->tipsWords, word)) progress->tipsWords.push_back(word);
  if (auto hint = progress->tileHints.find(word); hint != progress->tileHints.end()) {
    // A tip shows the whole word, so its hint moves to the last letter: 4 for a five-letter word.
    // SearchWord then sees it as complete. A word without an entry gets none.
    hint->second = static_cast<int32_t>(base::Utf16Length(word)) - 1;
  }
  SaveLevelProgress();
}

// The letter hints go along with the tip, so a later search of the word starts at its first letter
// again.
void LevelPlayHost::RemoveProgressTipWords(const std::string& word) {
  Model::LevelProgress* progress = Progress();
  if (!progress) return;
  Erase(progress->tipsWords, word);
  progress->tileHints.erase(word);
  SaveLevelProgress();
}

void LevelPlayHost::RefreshProgressHintTiles(const std::string& word) {
  Model::LevelProgress* progress = Progress();
  if (!progress) return;
  // For CAT the calls give 0, 1 and 2. There is no upper limit here; the caller has to check that
  // a letter is left, as SearchWord does.
  auto [hint, added] = progress->tileHints.try_emplace(word, 0);
  if (!added) ++hint->second;
  SaveLevelProgress();
}

void LevelPlayHost::SetSearchShowed() {
  Model::LevelProgress* progress = Progress();
  // In a replayed past level the flag stays as it was, so it does not stop a further offer there.
  if (progress && !IsOldLevelMode()) progress->showedFreeSearch = true;
}

bool LevelPlayHost::ShuffleBoardData(int32_t rows, int32_t cols) {
  Model::LevelProgress* progress = Progress();
  if (!progress) return false;
  auto board = Utility::BoardCreator::Create(true, progress->GetNotFindWords(), rows, cols, 0);
  if (!board) return false;
  // Replaced only after a board was made; on failure the old one stays and nothing is saved.
  progress->board = std::move(*board);
  SaveLevelProgress();
  return true;
}

bool LevelPlayHost::IsExtraWord(const std::string& word) const {
  return Board::BoardHost::Current().IsExtraWord(word);
}

void LevelPlayHost::PlaySound(const std::string& name, float volume) {
  auto* audio = TesselFramework::AudioMgr::S();
  if (!audio) return;
  const int32_t id = audio->PlaySound(name);
  // The volume can be set only once the sound has started, because it needs the id that PlaySound
  // returns. A negative id is left alone, and 1.0 counts as the default.
  if (id >= 0 && volume != 1.0f) audio->SetVolume(id, volume);
}

// The number is cast without a range check, so kind must be a value of VibrationEnum.
void LevelPlayHost::Vibrate(int32_t kind) {
  TesselFramework::VibrationMgr::S().Haptic(
      static_cast<TesselFramework::VibrationMgr::VibrationEnum>(kind));
}

void LevelPlayHost::ShowToast(const std::string& text) {
  TesselFramework::AndroidNativeHelper::S().ShowToast(text);
}

void LevelPlayHost::CompleteDailyTask(int32_t type, int32_t /*errorTimes*/, int32_t continues) {
  // Keeps only the type and continues; errorTimes is dropped. A booster use adds the pair 4 and
  // -1.
  dailyTaskReports.emplace_back(type, continues);
}

}  // namespace UI
