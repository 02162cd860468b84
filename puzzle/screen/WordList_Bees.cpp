// WordList: choosing the lines that take a bee.
#include <algorithm>
#include <numeric>

#include "framework/extensions/CustomExtensions_Values.h"
#include "puzzle/board/BoardHost.h"
#include "puzzle/screen/LevelScreenHost.h"
#include "puzzle/screen/WordLine.h"
#include "puzzle/screen/WordList.h"

namespace UI {

// Works in two passes: first it collects the lines that can still take a bee, then it picks among
// them and marks each pick.
std::vector<engine::Vector3> WordList::ShowNewBeeWord(int32_t beeNum, float waitTime) {
  Model::LevelProgress* progress = UI::Board::BoardHost::Current().LevelProgress();
  std::vector<WordLine*> eligible;
  for (auto& ref : m_WordLines) {
    WordLine* line = ref.get();
    if (!line || line->IsFind() || line->hasStampTicket() || line->HasBeeCoins() ||
        line->HasLineObj())
      continue;
    // A bee still on its way to this line counts as there.
    if (progress && std::find(progress->beeWords.begin(), progress->beeWords.end(),
                              line->wordStr()) != progress->beeWords.end())
      continue;
    eligible.push_back(line);
  }
  std::vector<engine::Vector3> positions;
  // Must stay ahead of the cast below: a beeNum of -1 turned into size_t would be huge, and every
  // eligible line would get a bee.
  if (eligible.empty() || beeNum <= 0) return positions;
  std::vector<WordLine*> chosen = eligible;
  if (static_cast<size_t>(beeNum) < eligible.size()) {
    std::vector<int32_t> order(eligible.size());
    std::iota(order.begin(), order.end(), 0);
    TesselFramework::CustomExtensions::SortRandom(order);
    chosen.clear();
    for (int32_t i = 0; i < beeNum; ++i)
      chosen.push_back(eligible[static_cast<size_t>(order[static_cast<size_t>(i)])]);
  }
  MainGame::LevelScreenHost& host = MainGame::LevelScreenHost::Current();
  for (WordLine* line : chosen) {
    line->ShowBee(waitTime);
    if (progress) {
      // Recorded at once, not after waitTime, so another call during the wait already skips this
      // line.
      progress->AddBeeWord(line->wordStr());
      host.SaveLevelProgress();
    }
    positions.push_back(line->transform()->position());
  }
  return positions;
}

// Only shows bees; the level's progress is neither changed nor saved. Found lines stay without
// one.
void WordList::ShowExistBeeWord(const std::vector<std::string>& beeWords) {
  for (auto& ref : m_WordLines) {
    WordLine* line = ref.get();
    if (!line || line->IsFind()) continue;
    if (std::find(beeWords.begin(), beeWords.end(), line->wordStr()) != beeWords.end())
      line->ShowBee(0);
  }
}

}  // namespace UI
