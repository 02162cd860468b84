/*
 * Tests the parts of FunctionLevelHandler that its subclasses share: loading the level file of the
 * current language, choosing the entry for the current level, and creating, keeping, repairing or
 * replacing the stored progress. LoadLevelInfo and the level number must both be in place before
 * InitLevelInfo, and InitLevelProgress comes after that. Progress lives in the save record as well
 * as in the handler, so a test can damage the stored one and call InitLevelProgress again to see
 * how it recovers.
 */
#include "flow/features/FunctionLevelHandler.h"

#include <gtest/gtest.h>

#include "tests/flow/levels/LevelFixture.h"

namespace MainGame::testing {
namespace {

// The base's shared parts; the flow operations do nothing here.
class MapHandler : public FunctionLevelHandler {
 public:
  MapHandler() : FunctionLevelHandler(FunctionMgr::FunctionEnum::ChristmasMap) {}
  // The start operations below do nothing, so the tests set the level number directly.
  void SetLevel(int32_t level) { m_Level = level; }
  bool TryNextLevelData() override { return false; }
  bool TryStartFunctionLevel() override { return false; }
  void ForceStartFunctionLevel(int32_t) override {}
  void StartFunctionLevel() override {}
  void DoLevelFinish() override {}
  void StopFunctionLevel(bool) override {}
  void SaveLevelProgress() override {}
};

class FunctionLevelHandlerTest : public LevelFixture {
 protected:
  // Writes a packed English file with levels 1 to 3 at the place LevelFilePath names, with .txt
  // added. Level 4 and other languages therefore find nothing.
  FunctionLevelHandlerTest() {
    WriteContent("FunctionLevels/ChristmasMap/en_level.txt",
                 ZipHelper::ZipStr(base::ToJson(ToNet(Levels(3)))));
  }
  std::shared_ptr<SaveProgressData> Record() const {
    return SaveDataMgr::S().GetFunctionData().GetFunctionLevelProgress(
        static_cast<int32_t>(FunctionMgr::FunctionEnum::ChristmasMap));
  }
  MapHandler handler;
};

TEST_F(FunctionLevelHandlerTest, TheFirstStartMakesTheRecordWithItsThemeAndABoardForLevelOne) {
  EXPECT_EQ(handler.LevelFilePath(), "FunctionLevels/ChristmasMap/en_level");
  handler.LoadLevelInfo();
  ASSERT_TRUE(handler.levelConfigs());
  handler.SetLevel(1);
  handler.InitLevelInfo();
  handler.InitLevelProgress(false);
  ASSERT_TRUE(Record());
  EXPECT_EQ(Record()->levelNum, 1);
  ASSERT_TRUE(Record()->currentTheme);
  EXPECT_EQ(Record()->currentTheme->color, 6);
  EXPECT_EQ(Record()->currentTheme->unlock, 0);
  EXPECT_EQ(Record()->currentTheme->background, "Christmas_Adventure");
  ASSERT_TRUE(handler.levelProgress());
  EXPECT_EQ(handler.levelProgress()->words, Levels(1)[0].words);
  EXPECT_TRUE(GameUtility::CheckWordSelectable("W1A", *handler.levelProgress()->board));
  // Handler and record share one object, so a change made through either is seen by both.
  EXPECT_EQ(Record()->saveLevelProgress, handler.levelProgress());
}

TEST_F(FunctionLevelHandlerTest, StoredProgressIsKeptRepairedOrReplaced) {
  handler.LoadLevelInfo();
  handler.SetLevel(2);
  handler.InitLevelInfo();
  handler.InitLevelProgress(false);
  const auto first = handler.levelProgress();
  handler.InitLevelProgress(false);
  // Compares pointers, not contents: the very same object has to come back.
  EXPECT_EQ(handler.levelProgress(), first);  // a valid stored level is kept
  handler.InitLevelProgress(true);
  EXPECT_NE(handler.levelProgress(), first);  // always new when asked

  // A damaged board keeps the found words and gets a board of the rest.
  auto stored = handler.levelProgress();
  // Changes the record's own object in place. With W2A found, the rebuilt board must offer only
  // W2B.
  stored->findWords = {"W2A"};
  stored->board->rows = 50;
  handler.InitLevelProgress(false);
  ASSERT_TRUE(handler.levelProgress());
  EXPECT_EQ(handler.levelProgress()->findWords, std::vector<std::string>{"W2A"});
  EXPECT_TRUE(GameUtility::CheckWordSelectable("W2B", *handler.levelProgress()->board));
  EXPECT_FALSE(GameUtility::CheckWordSelectable("W2A", *handler.levelProgress()->board));

  // ... and with every word found no progress is left.
  stored->findWords = {"W2A", "W2B"};
  // Still reaches the record, because the repair above changed the stored object and didn't
  // replace it.
  stored->board->rows = 50;
  handler.InitLevelProgress(false);
  EXPECT_FALSE(handler.levelProgress());

  // A reset record (level 0) is replaced by a new level.
  Record()->saveLevelProgress->level = 0;
  // The handler had no progress after the last step, yet the record kept its entry. Level 0 in
  // that entry makes the handler build a new one for its own level, 2.
  handler.InitLevelProgress(false);
  ASSERT_TRUE(handler.levelProgress());
  EXPECT_EQ(handler.levelProgress()->level, 2);
}

TEST_F(FunctionLevelHandlerTest, AMissingFileOrLevelChoosesNoEntry) {
  // One past the three levels in the file: the file loads, but there is no entry and so no
  // progress.
  handler.SetLevel(4);
  handler.LoadLevelInfo();
  handler.InitLevelInfo();
  EXPECT_FALSE(handler.levelInfo());
  handler.InitLevelProgress(false);
  EXPECT_FALSE(handler.levelProgress());

  SetLanguage(AllLanguage::German);  // no file of its own
  handler.LoadLevelInfo();
  // A failed load drops the English levels loaded before; they aren't kept for the new language.
  EXPECT_FALSE(handler.levelConfigs());
}

}  // namespace
}  // namespace MainGame::testing
