// levelcheck over a copy of the English level files: clean, it finds nothing; each test breaks
// one file through the game's own codec and expects the fault it plants.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <iterator>
#include <sstream>
#include <string>

#include "base/Json.h"
#include "flow/backend/WordNetRecords.h"
#include "flow/features/ExtraWordMgr.h"
#include "flow/levels/ZipHelper.h"
#include "puzzle/model/BoardData.h"
#include "tests/support/TempDir.h"
#include "tools/levelcheck/Checks.h"
#include "tools/levelcheck/LevelFiles.h"

namespace levelcheck {
namespace {

namespace fs = std::filesystem;
using MainGame::ZipHelper;

// The tests copy the files under kContent before changing them, while kData goes to RunChecks as
// it stands.
const fs::path kContent = WORDGAME_SOURCE_DIR "/content";
const fs::path kData = WORDGAME_SOURCE_DIR "/tools/words/data";

// Binary mode hands over the packed bytes unchanged. A file that cannot be opened comes back as an
// empty string, not as an error.
std::string Read(const fs::path& path) {
  std::ifstream in(path, std::ios::binary);
  return std::string(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
}

// Replaces the whole file. The stream closes when the function returns, so a check run afterwards
// reads the complete text.
void Write(const fs::path& path, const std::string& text) {
  std::ofstream out(path, std::ios::binary | std::ios::trunc);
  out << text;
}

class LevelCheckTest : public ::testing::Test {
 protected:
  // Copies each file that FilesOf lists for English to the same relative path in the temporary
  // folder, so the edits of a test never reach the committed content. The code is asserted because
  // Faults asks for "en" by name.
  void SetUp() override {
    const Language& english = Languages().front();
    ASSERT_STREQ(english.code, "en");
    for (const PackedFile& file : FilesOf(english)) {
      // copy_file does not create folders, so the parent has to exist first.
      fs::create_directories((dir_.path() / file.path).parent_path());
      fs::copy_file(kContent / file.path, dir_.path() / file.path);
    }
  }

  // The faults of a check of the English files, every hundredth main-list board generated.
  std::string Faults(int* count) {
    // The report is collected as text, which lets a test search it for the fault it planted and
    // print it when the expectation fails.
    std::ostringstream out;
    *count = RunChecks(dir_.path().string(), kData.string(), 100, out, {"en"});
    return out.str();
  }

  // A plain level file, decoded, changed and packed again.
  void EditPlain(const fs::path& file, void (*edit)(std::vector<MainGame::NetLevelInfo>&)) {
    auto levels = base::FromJson<std::vector<MainGame::NetLevelInfo>>(
        ZipHelper::DeZipStr(Read(dir_.path() / file)));
    // A fatal assertion leaves only this function. The calling test is marked failed but runs on,
    // with the file unchanged.
    ASSERT_TRUE(levels.has_value());
    edit(*levels);
    Write(dir_.path() / file, ZipHelper::ZipStr(base::ToJson(*levels)));
  }

  testsupport::TempDir dir_;
};

TEST_F(LevelCheckTest, TheCommittedFilesPass) {
  int count = 0;
  const std::string faults = Faults(&count);
  EXPECT_EQ(count, 0) << faults;
}

TEST_F(LevelCheckTest, AStopWordInAFeatureLevel) {
  // One edit plants two faults: THEM is a stop word, and the new words no longer equal those of
  // the list level that this feature level is compared with.
  EditPlain("FunctionLevels/ChristmasMap/en_level.txt",
            [](std::vector<MainGame::NetLevelInfo>& levels) { levels[0].words = "THEM,CAT,DOG"; });
  int count = 0;
  const std::string faults = Faults(&count);
  EXPECT_NE(faults.find("THEM: on the stop list"), std::string::npos) << faults;
  EXPECT_NE(faults.find("differs from level 31 of the list"), std::string::npos) << faults;
}

TEST_F(LevelCheckTest, TwoFormsOfOneWordInATopicLevel) {
  EditPlain(
      "Localization/English/ThemeLevel1/theme_level_1.json",
      [](std::vector<MainGame::NetLevelInfo>& levels) { levels[0].words = "GAME,GAMES,DOG"; });
  int count = 0;
  const std::string faults = Faults(&count);
  EXPECT_NE(faults.find("GAMES: a form of GAME"), std::string::npos) << faults;
}

TEST_F(LevelCheckTest, PackagedBoardsInTheWrongOrder) {
  const fs::path file = dir_.path() / "Localization/English/local_board_1_15.json";
  auto boards =
      base::FromJson<std::vector<Model::Board::BoardData>>(ZipHelper::DeZipStr(Read(file)));
  ASSERT_TRUE(boards.has_value());
  // Indices 0 and 5 are levels 1 and 6. Each of the two then holds the other's board, and each is
  // reported with a fault of its own.
  std::swap((*boards)[0], (*boards)[5]);
  Write(file, ZipHelper::ZipStr(base::ToJson(*boards)));
  int count = 0;
  const std::string faults = Faults(&count);
  EXPECT_NE(faults.find("level 1: is not the starter board"), std::string::npos) << faults;
  EXPECT_NE(faults.find("level 6: the board does not clear in reverse order"), std::string::npos)
      << faults;
}

TEST_F(LevelCheckTest, ABlockedBonusWord) {
  const fs::path file = dir_.path() / "en_all_words.txt";
  auto list = base::FromJson<MainGame::AllWordList>(ZipHelper::DeZipStr(Read(file)));
  ASSERT_TRUE(list.has_value());
  // Five Z and the four letters of CRAP make the nine that the length fault below names.
  list->wordsarray.push_back("ZZZZZCRAP");
  list->wordsarray.insert(list->wordsarray.begin(), "CRAP");
  Write(file, ZipHelper::ZipStr(base::ToJson(*list)));
  int count = 0;
  const std::string faults = Faults(&count);
  EXPECT_NE(faults.find("CRAP: on the block list"), std::string::npos) << faults;
  EXPECT_NE(faults.find("ZZZZZCRAP: length 9"), std::string::npos) << faults;
}

TEST_F(LevelCheckTest, ACutOffLevelList) {
  const fs::path file = dir_.path() / "Localization/English/level_info.json";
  const std::string text = Read(file);
  // Half of the packed bytes cannot be unpacked, so the fault comes from decompressing, before
  // there is any JSON to read.
  Write(file, text.substr(0, text.size() / 2));
  int count = 0;
  const std::string faults = Faults(&count);
  EXPECT_NE(faults.find("level_info.json: does not decompress"), std::string::npos) << faults;
}

}  // namespace
}  // namespace levelcheck
