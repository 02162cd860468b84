// Stamp tickets placed on a word of a new main level.
#include "base/Random.h"
#include "base/Utf16.h"
#include "flow/levels/GameProgressMgr.h"
#include "flow/shared/FlowHost.h"
#include "flow/shared/GameUtility.h"
#include "flow/shared/SideModeHosts.h"
#include "framework/logging/Log.h"
#include "playerdata/Define.h"
#include "playerdata/SaveDataMgr.h"

namespace MainGame {

using TesselFramework::Log;

namespace {

bool Contains(const std::vector<std::string>& list, const std::string& word) {
  return std::find(list.begin(), list.end(), word) != list.end();
}

}  // namespace

// Makes the current level's tickets once its gates pass: the test is on, the unlock level is
// reached and the level is not yet in getTicketLevels. Outside the test period a single
// stampTicket is set, inside it CreateTicket fills stampTickets. Progress is saved even when no
// ticket came out.
void GameProgressMgr::CreateStampTicket() {
  const ProgressPtr progress = m_CurrentLevelProgress;
  if (!GameUtility::IsTestStamp() || !progress) return;
  const StampSaveData& stamps = SaveDataMgr::S().GetStampSaveData();
  if (progress->level < Define::stampUnlockLevel()) return;
  const auto& granted = stamps.getTicketLevels;
  if (std::find(granted.begin(), granted.end(), progress->level) != granted.end()) return;
  if (!GameUtility::IsTestStampPeriod()) {
    progress->stampTicket = GetStampTicketDataOld();
  } else {
    CreateTicket();
  }
  SaveLevelProgress();
}

void GameProgressMgr::CreateTicket() {
  const ProgressPtr progress = m_CurrentLevelProgress;
  if (!GameUtility::IsTestStampPeriod() || !progress) return;
  const SeasonalEventsHost& events = SeasonalEventsHost::Current();
  progress->stampTickets.clear();
  // On a weekend the level gets no tickets unless the host reports the activity as opened; the
  // list was emptied above, so earlier tickets go too.
  if (GameUtility::IsWeekend(base::DateTime::Now()) && !events.IsStampActivityGmOpen()) {
    m_TempTicketWords.clear();
    return;
  }
  // A working copy: GetStampTicketData erases each word it uses from it, while progress->words
  // stays whole. With 3 non-empty words and a count of 5, the last two calls find no candidate and
  // add nothing.
  m_TempTicketWords = progress->words;
  const int32_t count = events.CreateStampTicketCount();
  for (int32_t i = 0; i < count; ++i) {
    if (std::optional<WordLineObjData> ticket = GetStampTicketData(m_TempTicketWords)) {
      progress->stampTickets.push_back(std::move(*ticket));
    }
  }
}

std::optional<WordLineObjData> GameProgressMgr::GetStampTicketData(
    std::vector<std::string>& candidates) {
  const ProgressPtr progress = m_CurrentLevelProgress;
  if (!progress || progress->words.empty()) return std::nullopt;
  const std::vector<std::string>& words = progress->words;
  const auto n = static_cast<int32_t>(words.size());
  int32_t index = base::Random::Global().Range(0, n);
  std::string word = words[static_cast<size_t>(index)];
  // The step grows by one per probe. With n = 4 from index 0 it visits 1, 3, 2 and covers every
  // word; with n = 3 it visits 1, then 0 again, and misses 2.
  for (int32_t k = 1; k < n && !Contains(candidates, word); ++k) {
    index = (index + k) % n;
    word = words[static_cast<size_t>(index)];
  }
  // The probes need not reach every word; a word that is no candidate any more (it carries a
  // ticket already) would put two tickets on one word, so a remaining candidate is drawn instead.
  if (!Contains(candidates, word)) {
    if (candidates.empty()) return std::nullopt;
    word = candidates[static_cast<size_t>(
        base::Random::Global().Range(0, static_cast<int>(candidates.size())))];
  }
  if (word.empty()) return std::nullopt;
  std::optional<WordLineObjData> ticket = CreateStampTicketData(word, -1);
  // The word is known to be a candidate here, so find cannot return end(), which erase must not be
  // given.
  candidates.erase(std::find(candidates.begin(), candidates.end(), word));
  return ticket;
}

std::optional<WordLineObjData> GameProgressMgr::GetStampTicketDataOld() {
  const ProgressPtr progress = m_CurrentLevelProgress;
  if (!progress) return std::nullopt;
  std::string word;
  // Once unlocked, the ticket's word is drawn from the whole level; before that it is the first
  // selectable word.
  if (SaveDataMgr::S().GetStampSaveData().unlocked) {
    if (!progress->words.empty()) {
      word = progress->words[static_cast<size_t>(
          base::Random::Global().Range(0, static_cast<int>(progress->words.size())))];
    }
  } else {
    const auto& selectable = progress->GetSelectableWords();
    if (!selectable.empty()) word = selectable.front().word;
  }
  if (word.empty()) return std::nullopt;
  return CreateStampTicketData(word, -1);
}

std::optional<WordLineObjData> GameProgressMgr::CreateStampTicketData(const std::string& word,
                                                                      int32_t index) {
  WordLineObjData ticket;
  ticket.word = word;
  // A negative index asks for a random position, counted in UTF-16 units rather than bytes: "niño"
  // has 4, not 5. Both callers rule out an empty word first.
  ticket.index =
      index >= 0 ? index
                 : base::Random::Global().Range(0, static_cast<int>(base::ToUtf16(word).size()));
  Log::Log_Game(ticket.ToString());
  return ticket;
}

}  // namespace MainGame
