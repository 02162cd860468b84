/*
 * Ranks the stored table of players by score, lets the opponents grow once a day and counts the
 * days the player spends in the top three. Loading finds the player's own entry, and the score and
 * top-three steps work through that pointer. Ranks are right only after a sort, so the methods
 * that read them sort first. The daily growth takes the player's gain from GameData and resets it
 * there once it is used.
 */
#include "playerdata/records/RankData.h"

#include <algorithm>
#include <span>
#include <string>

#include "base/Random.h"
#include "framework/logging/Log.h"
#include "playerdata/PlayerDataHost.h"
#include "playerdata/SaveDataMgr.h"

namespace MainGame {
namespace {

// The opponents' daily growth by table position: each entry of a band grows with the band's
// probability by max(d - m, 0) or the band's base, whichever is larger (d: the player's gain
// since the last day refresh).
struct GrowthBand {
  // Positions count from 0, so the first band's 4 covers ranks 1 to 5.
  int32_t lastPosition;  // the band covers the positions up to this one
  double probability;
  int32_t m;
  int32_t base;
};
constexpr GrowthBand kSmallBoardBands[] = {
    {4, 1.0, 10, 120}, {9, 0.9, 20, 100}, {19, 0.7, 30, 80}, {34, 0.5, 40, 60}, {49, 0.3, 50, 40},
};
constexpr GrowthBand kLargeBoardBands[] = {
    {4, 1.0, 10, 400},  {9, 0.9, 20, 300}, {19, 0.8, 30, 200}, {34, 0.7, 40, 150},
    {49, 0.6, 50, 100}, {69, 0.5, 50, 80}, {89, 0.4, 50, 60},  {99, 0.5, 50, 40},
};
// The board moves only while the player ranks above these.
constexpr int32_t kSmallBoardFrozenRank = 45;
constexpr int32_t kLargeBoardFrozenRank = 95;
constexpr int32_t kMaxTopThreeDays = 15;

}  // namespace

void RankData::OnDataLoadFinish() {
  if (!rankUsers) return;
  SaveDataMgr& registry = SaveDataMgr::S();
  const AccountData& account = registry.GetAccountData();
  // Dropped before the search, so that a table without the player's userId leaves no pointer to an
  // entry of an earlier table.
  m_SelfRankUserData.reset();
  for (const std::shared_ptr<RankUserData>& user : *rankUsers) {
    if (user && user->userId == account.userId) {
      m_SelfRankUserData = user;
      break;
    }
  }
  if (m_SelfRankUserData) {
    // The fresh score must be in place before the sort below, which derives the rank from it.
    m_SelfRankUserData->score = registry.GetGameData().brillianceScore;
    m_SelfRankUserData->headStr = account.headImg;
    m_SelfRankUserData->headBoardStr = account.headBoard;
  }
  SortRankUsers();
  SetDataDirty();
}

void RankData::RefreshDataByDay() {
  // Cleared before the growth, because CheckTodayTopThree returns at once while the mark is set; a
  // player still in the top three can then be counted for the new day.
  todayTopThree = false;
  RefreshUsersRank();
  clickedRank = false;
  SetDataDirty();
}

void RankData::SortRankUsers() {
  if (!rankUsers) return;
  // Null entries go first, since the comparison, the numbering and the growth loop dereference
  // each entry without a test.
  std::erase(*rankUsers, nullptr);
  std::stable_sort(rankUsers->begin(), rankUsers->end(),
                   [](const auto& a, const auto& b) { return a->score > b->score; });
  for (size_t i = 0; i < rankUsers->size(); ++i)
    (*rankUsers)[i]->rank = static_cast<int32_t>(i + 1);
  SetDataDirty();
}

void RankData::RefreshSelfRankScore(int32_t delta) {
  if (!m_SelfRankUserData) return;
  m_SelfRankUserData->score += delta;
  CheckTodayTopThree();
  SetDataDirty();
}

void RankData::CheckTodayTopThree() {
  if (todayTopThree) return;
  SortRankUsers();
  todayTopThree =
      m_SelfRankUserData && m_SelfRankUserData->rank >= 1 && m_SelfRankUserData->rank <= 3;
  if (todayTopThree) {
    PlayerDataHost::Current().Report("leaderboard_get_top_three");
    // The mark is set even when the count already stands at its limit, so the event is still
    // reported on later days.
    if (topThreeCount < kMaxTopThreeDays) ++topThreeCount;
  }
  SetDataDirty();
}

void RankData::RefreshUsersRank() {
  if (!rankUsers) return;
  // Brings the ranks up to date for the range test below and clears null entries before the loop.
  SortRankUsers();
  const bool large = IsLargeBoard();
  // The limit itself is outside the range: on the small board rank 44 moves the table and rank 45
  // does not. That early return also leaves the day's gain unreset.
  const int32_t frozenRank = large ? kLargeBoardFrozenRank : kSmallBoardFrozenRank;
  // A player without an entry counts as outside the moving range.
  if (!m_SelfRankUserData || m_SelfRankUserData->rank >= frozenRank) return;

  GameData& gameData = SaveDataMgr::S().GetGameData();
  const int32_t d = gameData.brillianceDeltaOneDay;
  TesselFramework::Log::i("refresh rank by day:" + std::to_string(d));
  base::Random& random = base::Random::Global();
  const std::span<const GrowthBand> bands = large ? std::span<const GrowthBand>(kLargeBoardBands)
                                                  : std::span<const GrowthBand>(kSmallBoardBands);
  // Scores change here but the order does not, so each opponent is judged by the position held
  // before the growth.
  for (size_t position = 0; position < rankUsers->size(); ++position) {
    RankUserData& user = *(*rankUsers)[position];
    if (&user == m_SelfRankUserData.get()) continue;
    // The bands ascend by lastPosition, so the first match is the right one: position 12 falls
    // into the band ending at 19. Positions past the last band do not grow.
    auto band = std::find_if(bands.begin(), bands.end(), [&](const GrowthBand& b) {
      return static_cast<int32_t>(position) <= b.lastPosition;
    });
    if (band == bands.end()) continue;
    if (band->probability < 1.0 && !(random.NextDouble() < band->probability)) continue;
    // On the small board at position 7, a gain of 200 adds max(180, 100) = 180, while a gain of 50
    // adds the base of 100.
    user.score += std::max(std::max(d - band->m, 0), band->base);
  }
  gameData.ResetBrillianceDeltaScore();
  SortRankUsers();
  CheckTodayTopThree();
  SetDataDirty();
}

bool RankData::IsLargeBoard() const {
  return SaveDataMgr::S().GetGameData().testProfileAndLeadBoardGroup > 0;
}

// The strings are the keys of the stored record, so renaming one cuts off values already saved.
// The pointer to the player's entry is left out, as loading finds it again.
void RankData::DescribeJson(base::JsonFields<RankData>& f) {
  f.Field("unlocked", &RankData::unlocked);
  f.Field("rankUsers", &RankData::rankUsers);
  f.Field("todayTopThree", &RankData::todayTopThree);
  f.Field("topThreeCount", &RankData::topThreeCount);
  f.Field("getBox1", &RankData::getBox1);
  f.Field("getBox2", &RankData::getBox2);
  f.Field("getBox3", &RankData::getBox3);
  f.Field("clickedRank", &RankData::clickedRank);
}

}  // namespace MainGame

BASE_JSON_INSTANTIATE(MainGame::RankData);
