// The level files that ship with the game, read the way the game reads them: every language has
// its list, its first levels (with their boards) and its feature levels.
#include <gtest/gtest.h>

#include "flow/features/FunctionLevelHandler.h"
#include "tests/flow/levels/LevelFixture.h"

namespace MainGame::testing {
namespace {

class ShippedLevelsTest : public LevelFixture {
 protected:
  ShippedLevelsTest() { UseShippedContent(); }
};

// The overrides do nothing because only LoadLevelInfo and levelConfigs of the base class are
// exercised; they exist to make the handler instantiable.
class MapLevels : public FunctionLevelHandler {
 public:
  MapLevels() : FunctionLevelHandler(FunctionMgr::FunctionEnum::ChristmasMap) {}
  bool TryNextLevelData() override { return false; }
  bool TryStartFunctionLevel() override { return false; }
  void ForceStartFunctionLevel(int32_t) override {}
  void StartFunctionLevel() override {}
  void DoLevelFinish() override {}
  void StopFunctionLevel(bool) override {}
  void SaveLevelProgress() override {}
};

TEST_F(ShippedLevelsTest, EveryLanguagePlaysItsFirstLevelsFromItsOwnFiles) {
  // Runs from 1 up to and including Italian, so a language numbered above Italian would not be
  // visited until this bound moves.
  for (int32_t i = 1; i <= static_cast<int32_t>(AllLanguage::Italian); ++i) {
    const auto language = static_cast<AllLanguage>(i);
    SCOPED_TRACE(EnumMemberName(language));
    SetLanguage(language);
    flow_->country = "ES";
    LevelConfigMgr::S().InitLevelInfo(language);
    // The next line dereferences the list, so a missing one must end the test here, which also
    // skips the remaining languages.
    ASSERT_TRUE(LevelConfigMgr::S().levelInfos());
    EXPECT_GT(LevelConfigMgr::S().levelInfos()->size(), 100u);
    for (int32_t level : {1, 2, 15, 16}) {
      StartNewMainLevel(level, level);
      ASSERT_TRUE(Progress().LevelProgress()) << level;
      const Model::LevelProgress& progress = *Progress().LevelProgress();
      ASSERT_FALSE(progress.words.empty());
      ASSERT_TRUE(progress.board);
      // A word list and a board that don't belong together could both load; at least one listed
      // word must be selectable on this board.
      EXPECT_GT(GameUtility::GetSelectableWordsNum(progress.words, *progress.board), 0) << level;
    }
    // A new handler for each language, so configs loaded for the previous one cannot satisfy the
    // check.
    MapLevels map;
    map.LoadLevelInfo();
    EXPECT_TRUE(map.levelConfigs() && !map.levelConfigs()->empty());
  }
}

}  // namespace
}  // namespace MainGame::testing
