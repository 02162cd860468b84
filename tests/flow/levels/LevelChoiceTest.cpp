/*
 * Checks which level the game plays at a given position of the record. Choose sets the position,
 * runs the manager's choice and returns the level found, which the tests recognise by its number
 * or title. The level may come from the main list, a packaged list, a plus file or a fixed board
 * package, and positions past the last level are mapped back or held. The last tests cover an
 * absent list and the decoding of built-in files.
 */
#include <gtest/gtest.h>

#include <string>
#include <utility>

#include "base/DebugLog.h"
#include "tests/flow/levels/LevelFixture.h"

namespace MainGame::testing {
namespace {

class LevelChoiceTest : public LevelFixture {};

TEST_F(LevelChoiceTest, PastTheLastLevelTheListIsReplayedFromLevelFifty) {
  SetMainList(Levels(1000));
  struct Case {
    int32_t position;
    int32_t plays;
  };
  // Levels 50 to 1000 make a cycle of 951, so a position past 1000 plays 50 + (position - 1001) %
  // 951: 1950 gives 50 + 949 = 999, and 1952 starts again at 50.
  for (const Case& c :
       {Case{1000, 1000}, Case{1001, 50}, Case{1950, 999}, Case{1951, 1000}, Case{1952, 50}}) {
    EXPECT_EQ(Choose(c.position, c.position).levelNumber, c.plays) << c.position;
    EXPECT_EQ(Record().realLevelNum, c.position);
  }
}

TEST_F(LevelChoiceTest, PortugueseUsesItsPackagedListsAndPlusFilesAndWrapsPastThem) {
  SetLanguage(AllLanguage::Portuguese);
  SetMainList(Levels(997));
  WritePlain("Portuguese", "local_info_101_500_0.json", Levels(200, 101));
  WritePlain("Portuguese", "local_info_101_500_1.json", Levels(200, 301));
  WritePlain("Portuguese", "PlusLevel/plus_level_info_0.json", Levels(200, 998));
  struct Case {
    int32_t position;
    int32_t plays;
  };
  // Positions 300 and 301 lie on either side of the seam between the two packaged files. Past the
  // end both 2000 and 3000 move back by 1943, to 57 in the main list and to 1057, which only the
  // plus file holds.
  for (const Case& c :
       {Case{300, 300}, Case{301, 301}, Case{1057, 1057}, Case{2000, 57}, Case{3000, 1057}}) {
    EXPECT_EQ(Choose(c.position, c.position).levelNumber, c.plays) << c.position;
  }
}

TEST_F(LevelChoiceTest, LatinAmericanSpanishWaitsAtItsLastLevelUntilThePlusLevelsBegin) {
  SetLanguage(AllLanguage::Spanish);
  flow_->country = "MX";
  SetMainList(Levels(1000));
  WritePlain("Spanish", "PlusLevel/plus_level_info_0.json", Levels(200, 1003));
  // The main list ends at 1000 and the plus file starts at 1003, so 1001 and 1002 repeat level
  // 1000 instead of going back to 50.
  EXPECT_EQ(Choose(1001, 1001).levelNumber, 1000);
  EXPECT_EQ(Choose(1002, 1002).levelNumber, 1000);
  EXPECT_EQ(Choose(1003, 1003).levelNumber, 1003);
}

TEST_F(LevelChoiceTest, EarlyLevelsComeFromTheLanguagesPackagedListAndAMissingOneFallsBack) {
  SetMainList(Levels(30));
  // Both lists hold levels 1 to 15 with equal numbers and words; the title alone tells them apart.
  std::vector<Model::LevelInfo> early = Levels(15);
  for (Model::LevelInfo& info : early)
    info.title = "early";
  WriteEnciphered("English", "local_info_1_15.json", early);
  EXPECT_EQ(Choose(3, 3).title, "early");
  EXPECT_EQ(Choose(16, 16).title, "T16");

  SetLanguage(AllLanguage::Romanian);  // its packaged list is missing
  EXPECT_EQ(Choose(3, 3).title, "T3");
}

TEST_F(LevelChoiceTest, AFixedBoardPackageGivesTheLevelsItCovers) {
  SetMainList(Levels(100));
  auto package = std::make_shared<FixBoardNetData>();
  package->startLevel = 20;
  package->endLevel = 40;
  package->levelInfos = Levels(21, 20);
  for (Model::LevelInfo& info : *package->levelInfos)
    info.title = "fixed";
  LevelConfigMgr::S().fixBoardNetDataDic[AllLanguage::English] = package;
  // The range includes both ends: 21 levels from 20 are 20 to 40, and 41 goes to the main list.
  EXPECT_EQ(Choose(20, 20).title, "fixed");
  EXPECT_EQ(Choose(20, 20).levelNumber, 20);
  EXPECT_EQ(Progress().wordListTag, 2);
  EXPECT_EQ(Choose(41, 41).title, "T41");
}

TEST_F(LevelChoiceTest, AnEmptyListGivesNoLevelAndNoProgress) {
  for (std::optional<std::vector<Model::LevelInfo>> list :
       {std::optional<std::vector<Model::LevelInfo>>(),
        std::optional<std::vector<Model::LevelInfo>>(std::vector<Model::LevelInfo>())}) {
    SetMainList(list);
    Record().levelNum = 5;
    Record().realLevelNum = 5;
    Record().saveLevelProgress.reset();
    // These steps are called directly because Choose expects a level to be found.
    Progress().SetLevelNum();
    Progress().InitGameLevel();
    EXPECT_FALSE(Progress().CurrentLevelInfo());
    EXPECT_FALSE(Progress().LevelProgress());
  }
}

TEST_F(LevelChoiceTest, BuiltInListsReadInTheirFormsAndRejectDamage) {
  WritePlain("English", "plain.json", Levels(3));
  WriteEnciphered("English", "sealed.json", Levels(4));
  // plain.json is a zipped array; sealed.json is the zipped cipher text of an object with the
  // levels in chapters, hence the second loader.
  EXPECT_EQ(GameProgressMgr::LoadTestLocalLevelInfo("Localization/English/plain.json")->size(), 3u);
  EXPECT_EQ(
      GameProgressMgr::LoadTestLocalNetLevelInfo("Localization/English/sealed.json")->at(3).words,
      Levels(1, 4)[0].words);
  EXPECT_FALSE(GameProgressMgr::LoadTestLocalLevelInfo("Localization/English/missing.json"));
  // Damaged lists: each refused, with the file named.
  const std::pair<const char*, std::string> damaged[] = {
      {"broken.json", R"([{"levelNumber":"x"}])"},
      {"deep.json", std::string(5'000, '[') + std::string(5'000, ']')},
      {"huge.json", R"([{"levelNumber":1e400}])"},
      {"object.json", "{}"},
  };
  for (const auto& [name, text] : damaged) {
    const std::string path = "Localization/English/" + std::string(name);
    WriteContent(path, ZipHelper::ZipStr(text));
    base::ScopedLogCapture capture;
    EXPECT_FALSE(GameProgressMgr::LoadTestLocalLevelInfo(path)) << name;
    EXPECT_TRUE(capture.Contains("decode level info error:" + path + ": ")) << capture.Text();
  }
}

}  // namespace
}  // namespace MainGame::testing
