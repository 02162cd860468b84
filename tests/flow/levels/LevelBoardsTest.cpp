/*
 * Checks which board a newly started main level is given: the language's starter board, one from a
 * packaged file, one from a fixed board package, or one generated from the level's words.
 * NewLevelBoard starts the level through the fixture and hands back the board found in the level
 * progress, which the tests compare as text or search for the level's words. Two further tests
 * call the manager's size and validity checks directly.
 */
#include <gtest/gtest.h>

#include "base/DebugLog.h"
#include "puzzle/model/GameBoardUtility.h"
#include "tests/flow/levels/LevelFixture.h"

namespace MainGame::testing {
namespace {

using Model::Board::BoardData;

class LevelBoardsTest : public LevelFixture {
 protected:
  void SetUp() override {
    SetMainList(Levels(30));
    Progress();  // connects the starter board to the language
  }

  // The board a new main level gets at `level`, with `unlock` the newest level reached.
  BoardData NewLevelBoard(int32_t level, int32_t unlock) {
    // The start clears the saved and the current progress first, so the board is made anew and not
    // resumed from an earlier call.
    StartNewMainLevel(level, unlock);
    EXPECT_TRUE(Progress().LevelProgress());
    // EXPECT_TRUE does not stop the test, so a missing progress yields an empty board here instead
    // of a null dereference.
    return Progress().LevelProgress() ? *Progress().LevelProgress()->board : BoardData();
  }
};

TEST_F(LevelBoardsTest, TheStarterBoardFollowsTheLanguageFlags) {
  struct Case {
    AllLanguage language;
    int32_t rows;
    int32_t cols;
  };
  // Languages listed with 0 by 0 have no starter board; CreateBoardData then returns an empty one.
  const Case cases[] = {
      {AllLanguage::English, 7, 6},    {AllLanguage::Vietnamese, 7, 6},
      {AllLanguage::Thai, 7, 6},       {AllLanguage::Spanish, 6, 5},
      {AllLanguage::Portuguese, 7, 5}, {AllLanguage::Indonesian, 6, 6},
      {AllLanguage::French, 7, 6},     {AllLanguage::Malaysia, 6, 6},
      {AllLanguage::Russian, 0, 0},    {AllLanguage::Turkish, 0, 0},
      {AllLanguage::Polish, 0, 0},     {AllLanguage::Ukrainian, 0, 0},
      {AllLanguage::German, 0, 0},     {AllLanguage::Romanian, 0, 0},
      {AllLanguage::Bulgarian, 0, 0},  {AllLanguage::Italian, 0, 0},
  };
  for (const Case& c : cases) {
    SetLanguage(c.language);
    const BoardData board = Utility::GameBoardUtility::CreateBoardData();
    EXPECT_EQ(board.rows, c.rows) << EnumMemberName(c.language);
    EXPECT_EQ(board.cols, c.cols) << EnumMemberName(c.language);
  }
}

TEST_F(LevelBoardsTest, TheFirstLevelGetsTheStarterBoardOrTheLanguagesPackagedOne) {
  EXPECT_EQ(NewLevelBoard(1, 1).ToString(), Utility::GameBoardUtility::CreateBoardData(
                                                Utility::GameBoardUtility::StarterLanguage::English)
                                                .ToString());

  SetLanguage(AllLanguage::Russian);
  SetMainList(Levels(30));
  WriteBoards("Russian", "local_board_1_15.json", {Row(u"W1AW1B")});
  EXPECT_EQ(NewLevelBoard(1, 1).ToString(), Row(u"W1AW1B").ToString());

  // Without the file the first level's board is generated from its words.
  SetLanguage(AllLanguage::Polish);
  const BoardData generated = NewLevelBoard(1, 1);
  EXPECT_TRUE(GameUtility::CheckWordSelectable("W1A", generated));
  EXPECT_TRUE(GameUtility::CheckWordSelectable("W1B", generated));
}

TEST_F(LevelBoardsTest, PackagedBoardsServeTheirLevelsAndNothingPastThem) {
  std::vector<BoardData> boards;
  // Board i - 1 serves level i. Ten boards are written, so level 11 is the first without one. The
  // text is ASCII, which lets it be widened to UTF-16 character by character.
  for (int i = 1; i <= 10; ++i) {
    const std::string text = "W" + std::to_string(i) + "AW" + std::to_string(i) + "B";
    boards.push_back(Row(std::u16string(text.begin(), text.end())));
  }
  WriteBoards("English", "local_board_1_15.json", boards);
  EXPECT_EQ(NewLevelBoard(1, 20).ToString(), boards[0].ToString());  // not the newest: no starter
  EXPECT_EQ(NewLevelBoard(10, 20).ToString(), boards[9].ToString());
  const BoardData eleventh = NewLevelBoard(11, 20);
  EXPECT_TRUE(GameUtility::CheckWordSelectable("W11A", eleventh));
  // The packaged boards have one row, so more than one shows a generated board.
  EXPECT_GT(eleventh.rows, 1);
}

TEST_F(LevelBoardsTest, TheFixedBoardPackageNeverServesTheFirstLevel) {
  auto package = std::make_shared<FixBoardNetData>();
  package->startLevel = 1;
  package->endLevel = 3;
  package->levelInfos = Levels(3);
  package->boardDatas = std::vector<BoardData>{Row(u"W1AW1B"), Row(u"W2AW2B"), Row(u"W3AW3B")};
  LevelConfigMgr::S().fixBoardNetDataDic[AllLanguage::English] = package;

  // Level 1 takes its level info from the package, as the tag 2 shows, but not its board. Level 2
  // does take the board, at index 2 - startLevel = 1.
  const BoardData first = NewLevelBoard(1, 1);
  EXPECT_EQ(Progress().wordListTag, 2);
  EXPECT_NE(first.ToString(), Row(u"W1AW1B").ToString());
  EXPECT_EQ(NewLevelBoard(2, 2).ToString(), Row(u"W2AW2B").ToString());

  // Play changes the progress's copy, never the package's board.
  Progress().SetBoardCellValue(0, 0, u'X');
  // The test and the manager share one package through the shared_ptr, so an X written into a
  // shared board would show up here.
  EXPECT_EQ((*package->boardDatas)[1].ToString(), Row(u"W2AW2B").ToString());
}

TEST_F(LevelBoardsTest, TheGeneratorIsAskedForTheLongestWordAndEnoughRows) {
  struct Case {
    std::vector<std::string> words;
    int32_t rows;
    int32_t cols;
  };
  // Columns follow the longest word: HOUSE gives 5. Rows are 7 for three words and 9 for nine,
  // while an empty list gives 2 rows and no columns. ÇAĞRI has 5 letters in 7 UTF-8 bytes.
  const Case cases[] = {
      {{"HOUSE", "TREE", "CAT"}, 7, 5},
      {std::vector<std::string>(9, "WORD"), 9, 4},
      {{}, 2, 0},
      {{"ÇAĞRI"}, 7, 5},  // letters, not bytes
  };
  for (const Case& c : cases) {
    int32_t rows = 0;
    int32_t cols = 0;
    GameProgressMgr::PreferredBoardSize(c.words, rows, cols);
    EXPECT_EQ(rows, c.rows);
    EXPECT_EQ(cols, c.cols);
  }
}

TEST_F(LevelBoardsTest, ASavedBoardIsValidOnlyWithTheRowsAndColumnsItClaims) {
  BoardData fewerRows = Row(u"CAT");
  fewerRows.rows = 2;
  BoardData shortRow = Row(u"CAT");
  shortRow.cols = 4;
  BoardData empty;
  BoardData holed = Row(u"CAT");
  holed.board[0][0] = 0;  // a column without its bottom letter is trimmed away
  BoardData good = Row(u"CAT");
  EXPECT_FALSE(GameProgressMgr::CheckBoardDataValid(fewerRows));
  EXPECT_FALSE(GameProgressMgr::CheckBoardDataValid(shortRow));
  EXPECT_FALSE(GameProgressMgr::CheckBoardDataValid(empty));
  EXPECT_TRUE(GameProgressMgr::CheckBoardDataValid(holed));
  // The check alters the board it is given: the first of three columns is dropped, leaving 2, so
  // cols has to be read after the call.
  EXPECT_EQ(holed.cols, 2);
  EXPECT_TRUE(GameProgressMgr::CheckBoardDataValid(good));
}

// A damaged packaged file (or board in it) is named once in the log, however many levels ask for
// it, and those levels get boards of their own.
TEST_F(LevelBoardsTest, AnUnreadablePackagedFileFallsThroughToGenerationAndIsLoggedOnce) {
  struct Case {
    std::string body;
    const char* why;
  };
  // The damage sits at successive stages: the compressed text, the JSON's outer type, its nesting,
  // and the boards themselves.
  const Case cases[] = {
      {"not compressed", "compressed text: not Base64"},
      {ZipHelper::ZipStr("{}"), "expected an array"},
      {ZipHelper::ZipStr(std::string(50'000, '[')), "nested deeper than 128 levels"},
      {ZipHelper::ZipStr(R"([{"rows":0}, {"rows":0}, {"rows":0}, {"rows":0}])"),
       "board 3 has no rows"},
  };
  for (const Case& c : cases) {
    WriteContent("Localization/English/local_board_1_15.json", c.body);
    // The main list belongs to LevelConfigMgr and survives this reset. Progress() creates the new
    // manager before the capture begins, so anything logged by that is not counted.
    GameProgressMgr::ResetInstance();
    Progress();
    base::ScopedLogCapture capture;
    for (int32_t level : {3, 4}) {
      // A board of the level's own words: generated boards may hide a word until another one
      // is found, so one of them is enough.
      const std::string n = std::to_string(level);
      const BoardData board = NewLevelBoard(level, 20);
      EXPECT_GT(GameUtility::GetSelectableWordsNum({"W" + n + "A", "W" + n + "B"}, board), 0)
          << c.why << ", level " << level;
    }
    const std::string text = capture.Text();
    const std::string named = "create fix board err:Localization/English/local_board_1_15.json: ";
    EXPECT_NE(text.find(named + c.why), std::string::npos) << text;
    // The first and last occurrence are the same only when the line was logged once; the check
    // above has ruled out none at all.
    EXPECT_EQ(text.find(named), text.rfind(named)) << text;
  }
}

}  // namespace
}  // namespace MainGame::testing
