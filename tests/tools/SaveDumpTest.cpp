// Runs tools/savedump on a save folder made the way the game writes one.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>
#include <vector>

#include "framework/storage/SerializeHelper.h"
#include "tests/support/RunProgram.h"
#include "tests/support/TempDir.h"

namespace {

namespace fs = std::filesystem;

using RunResult = testsupport::ProgramRun;

class SaveDumpTest : public ::testing::Test {
 protected:
  // An ofstream does not create folders, so data/cache has to exist before the first Save.
  SaveDumpTest() { fs::create_directories(dir_ / "data" / "cache"); }

  // Writes the body as the game's own encoder gives it, enciphered unless encry is false. The
  // stream is a temporary that closes at the end of the statement, so the file is complete before
  // Run starts the tool.
  void Save(const std::string& name, const std::string& json, bool encry = true) {
    std::ofstream(dir_.path() / "data" / "cache" / name, std::ios::binary)
        << TesselFramework::SerializeHelper::EncodeBody(json, encry);
  }

  // Puts the option for the data folder in front, so a test passes only the arguments it is about.
  // The option names the folder above cache, not cache itself.
  RunResult Run(std::vector<std::string> args) {
    args.insert(args.begin(), {"--data-dir", (dir_ / "data").string()});
    return testsupport::RunProgram(SAVEDUMP_EXECUTABLE, std::move(args), dir_.path());
  }

  testsupport::TempDir dir_;
};

TEST_F(SaveDumpTest, ListsTheFilesWithTheirRecords) {
  Save("350535429", R"({"coins":5})");
  Save("tournament_robots", R"({"rankUsers":null})", false);
  Save("pl_dc", "{}");
  Save("es_level.bad", "broken");
  // Written without the encoder and under a name that belongs to no record.
  std::ofstream(dir_.path() / "data" / "cache" / "notes.txt") << "hello";
  const RunResult r = Run({});
  ASSERT_EQ(r.exitCode, 0) << r.err;
  std::istringstream lines(r.out);
  std::vector<std::string> rows;
  for (std::string line; std::getline(lines, line);)
    rows.push_back(line);
  // Five files give five rows, in neither the order of writing nor plain name order: the four save
  // files come sorted by name, and notes.txt, which would sort third, comes last.
  ASSERT_EQ(rows.size(), 5u) << r.out;
  EXPECT_NE(rows[0].find("350535429"), std::string::npos);
  EXPECT_NE(rows[0].find("row 1  GameData  enciphered  cloud m_GameData_Handler"),
            std::string::npos);
  EXPECT_NE(rows[1].find("es_level.bad"), std::string::npos);
  EXPECT_NE(rows[1].find("SaveProgressData Spanish"), std::string::npos);
  // The .bad ending does not hide what the file was: it is still listed as the Spanish level
  // record.
  EXPECT_NE(rows[1].find("(kept aside)"), std::string::npos);
  EXPECT_NE(rows[2].find("DCData Polish  enciphered  cloud m_DCData_Polish_Handler"),
            std::string::npos);
  EXPECT_NE(rows[3].find("TournamentRobotSaveData  plain"), std::string::npos);
  EXPECT_NE(rows[4].find("notes.txt"), std::string::npos);
  EXPECT_NE(rows[4].find("(not a save record)"), std::string::npos);
}

TEST_F(SaveDumpTest, PrintsARecordDecipheredByFileClassOrKey) {
  Save("350535429", R"({"coins":5,"getBadges":["5_3"]})");
  Save("pl_dc", R"({"month":3})");
  // The file name, the class and the cloud key all lead to the same record, so each run has to
  // print the same heading and value.
  for (const char* name : {"350535429", "GameData", "m_GameData_Handler"}) {
    const RunResult r = Run({name});
    ASSERT_EQ(r.exitCode, 0) << name << ": " << r.err;
    EXPECT_NE(r.out.find("\"coins\": 5"), std::string::npos) << r.out;
    EXPECT_NE(r.out.find("# 350535429  row 1  GameData"), std::string::npos) << r.out;
  }
  // Unlike the class name DCData, this key includes the language and so points to one file, pl_dc.
  const RunResult polish = Run({"m_DCData_Polish_Handler"});
  EXPECT_EQ(polish.exitCode, 0);
  EXPECT_NE(polish.out.find("\"month\": 3"), std::string::npos);

  // A class kept per language needs a file name; unknown names and missing files are errors.
  EXPECT_EQ(Run({"DCData"}).exitCode, 2);
  // Exit code 2 is for an argument the tool cannot resolve, such as a path or an unknown option.
  // Code 1 is for a known name, here usr_rk, whose file is not in the folder.
  EXPECT_EQ(Run({"../../etc/passwd"}).exitCode, 2);
  EXPECT_EQ(Run({"usr_rk"}).exitCode, 1);
  EXPECT_EQ(Run({"--nope"}).exitCode, 2);
}

TEST_F(SaveDumpTest, ReportsAFileThatDoesNotRead) {
  // The two files fail at different stages: usr_rk is written raw and cannot be deciphered, while
  // iap_data is enciphered properly and fails only when its text is parsed as JSON.
  std::ofstream(dir_.path() / "data" / "cache" / "usr_rk") << "not enciphered";
  Save("iap_data", "no json here");
  const RunResult damaged = Run({"usr_rk"});
  EXPECT_EQ(damaged.exitCode, 1);
  EXPECT_NE(damaged.err.find("cannot be deciphered"), std::string::npos) << damaged.err;
  const RunResult notJson = Run({"iap_data"});
  EXPECT_EQ(notJson.exitCode, 1);
  EXPECT_NE(notJson.err.find("not JSON"), std::string::npos) << notJson.err;
  // Reading changes nothing in the folder.
  EXPECT_EQ(std::distance(fs::directory_iterator(dir_ / "data" / "cache"), {}), 2);
}

}  // namespace
