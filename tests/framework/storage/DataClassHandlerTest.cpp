#include "framework/storage/DataClassHandler.h"

#include <gtest/gtest.h>

#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <chrono>
#include <filesystem>
#include <fstream>
#include <stdexcept>
#include <vector>

#include "base/DebugLog.h"
#include "framework/storage/EncryptUtil.h"
#include "framework/storage/PathHelper.h"
#include "platform/Paths.h"
#include "tests/framework/FrameworkFixture.h"
#include "tests/framework/storage/EventCapture.h"
#include "tests/support/TempDir.h"

namespace TesselFramework {
namespace {

namespace fs = std::filesystem;

struct ScoreData : IDataClass {
  static constexpr const char* kClassFullName = "MainGame.GameData";
  int score = 0;
  std::string name;
  // Not saved: what the handler did with the record.
  int loadFinished = 0;
  int dayRefreshes = 0;
  bool throwOnLoadFinish = false;

  void InitWithDefaultData() override { score = 5; }
  void OnDataLoadFinish() override {
    ++loadFinished;
    if (throwOnLoadFinish) throw std::runtime_error("repair failed");
  }
  void RefreshDataByDay() override { ++dayRefreshes; }
  void SetScore(int value) {
    score = value;
    SetDataDirty();
  }
  std::string ToString() const override { return DescribeFields(*this); }
  static void DescribeJson(base::JsonFields<ScoreData>& f) {
    f.Field("score", &ScoreData::score);
    f.Field("name", &ScoreData::name);
  }
};

struct OtherData : IDataClass {
  static constexpr const char* kClassFullName = "MainGame.OtherData";
  static void DescribeJson(base::JsonFields<OtherData>&) {}
};

// A record whose load fix-up fails.
struct Throwing : ScoreData {
  static constexpr const char* kClassFullName = "MainGame.Throwing";
  Throwing() { throwOnLoadFinish = true; }
  static void DescribeJson(base::JsonFields<Throwing>& f) { f.Field("score", &Throwing::score); }
};

class DataClassHandlerTest : public testing::FrameworkFixture {
 protected:
  DataClassHandlerTest() {
    platform::Paths::SetDataDir(data_.path());
    PathHelper::Reset();
    DataUploadHook::Install([this](const std::string& key, std::shared_ptr<IDataClass> record) {
      offers_.emplace_back(key, std::move(record));
    });
  }
  ~DataClassHandlerTest() override {
    SaveWriter::Shared().Drain();  // before the folder goes (the base drains only after)
    DataUploadHook::Install(nullptr);
    platform::Paths::Reset();
    PathHelper::Reset();
  }

  // A handler driven the way the registry does it.
  std::unique_ptr<DataClassHandler<ScoreData>> Make(const std::string& fileName = {},
                                                    bool encry = true) {
    auto handler = std::make_unique<DataClassHandler<ScoreData>>();
    handler->ENCRY = encry;
    if (!fileName.empty()) handler->SetFileName(fileName);
    handler->EnableAutoSave();
    handler->Load();
    return handler;
  }

  // The writes handed over so far are on the disk, and their outcomes with the handlers (Frame
  // does this after each frame).
  static void Drain() { ASSERT_TRUE(SaveWriter::Shared().Drain()); }

  fs::path SaveFile(const std::string& name) const { return data_.path() / "cache" / name; }
  static std::string Slurp(const fs::path& file) {
    std::ifstream in(file, std::ios::binary);
    return std::string(std::istreambuf_iterator<char>(in), {});
  }
  static void Put(const fs::path& file, const std::string& text) {
    fs::create_directories(file.parent_path());
    std::ofstream(file, std::ios::binary) << text;
  }

  testsupport::TempDir data_;
  std::vector<std::pair<std::string, std::shared_ptr<IDataClass>>> offers_;
};

TEST_F(DataClassHandlerTest, AFirstRunStartsFromDefaultsAndTheRecordSurvivesARestart) {
  ASSERT_FALSE(fs::exists(data_ / "cache"));
  auto handler = Make();
  ASSERT_TRUE(handler->data());
  EXPECT_EQ(handler->data()->score, 5);
  EXPECT_EQ(handler->data()->loadFinished, 1);
  EXPECT_TRUE(handler->data()->isDirty());
  EXPECT_TRUE(fs::is_directory(data_ / "cache"));
  EXPECT_EQ(handler->dataFilePath(), SaveFile("350535429").string());

  Frame();  // the end of the frame writes the fresh record
  ASSERT_TRUE(fs::exists(SaveFile("350535429")));
  EXPECT_FALSE(handler->data()->isDirty());
  const std::string body = Slurp(SaveFile("350535429"));
  EXPECT_EQ(body.find('\n'), std::string::npos);
  EXPECT_EQ(body.size() % 4, 0u);
  // The record's members in their order, then the read-only "isDirty": only a dirty record is
  // written, so an ordinary save stores true.
  EXPECT_EQ(EncryptUtil::UnAesStr(body, "pqmtrbvhlna", "tlbrqmhvopz"),
            R"({"score":5,"name":"","isDirty":true})");

  handler->data()->name = "kept";
  handler->data()->SetScore(77);
  Frame();
  handler.reset();
  Restart();
  auto again = Make();
  EXPECT_EQ(again->data()->score, 77);
  EXPECT_EQ(again->data()->name, "kept");
  EXPECT_FALSE(again->data()->isDirty());
  EXPECT_EQ(again->data()->loadFinished, 1);
  EXPECT_EQ(again->data()->ToString(), "[name=score,value=77][name=name,value=kept]");
}

TEST_F(DataClassHandlerTest, NamedAndPlainRecords) {
  auto named = Make("en_level");
  auto plain = std::make_unique<DataClassHandler<ScoreData>>();
  plain->ENCRY = false;
  plain->EnableAutoSave();
  plain->Load();
  Frame();
  EXPECT_TRUE(fs::exists(SaveFile("en_level")));
  EXPECT_EQ(Slurp(SaveFile("MainGame.GameData")), R"({"score":5,"name":"","isDirty":true})");
  EXPECT_EQ(named->GetDataFilePathByType("MainGame.AdData"), SaveFile("-2011277444").string());
}

TEST_F(DataClassHandlerTest, ChangesAreWrittenOncePerFrameAndOnPauseButNotOnResume) {
  auto handler = Make();
  handler->netDataKey = "m_GameData_Handler";
  Frame();
  offers_.clear();
  for (int i = 0; i < 3; ++i)
    handler->data()->SetScore(10 + i);
  Frame();
  Frame();
  ASSERT_EQ(offers_.size(), 1u);
  EXPECT_EQ(offers_[0].first, "m_GameData_Handler");
  EXPECT_EQ(offers_[0].second, handler->data());  // the record itself, not a copy

  handler->data()->SetScore(20);
  engine_->SetPaused(true);
  EXPECT_FALSE(handler->data()->isDirty());
  EXPECT_EQ(offers_.size(), 2u);
  handler->data()->SetScore(21);
  engine_->SetPaused(false);
  EXPECT_TRUE(handler->data()->isDirty());
  engine_->Quit();
  EXPECT_FALSE(handler->data()->isDirty());
  EXPECT_EQ(EncryptUtil::UnAesStr(Slurp(SaveFile("350535429")), "pqmtrbvhlna", "tlbrqmhvopz"),
            R"({"score":21,"name":"","isDirty":true})");
}

TEST_F(DataClassHandlerTest, SavesInARowEndWithTheNewestBodyWhichAReadSeesAtOnce) {
  auto handler = Make({}, false);
  Frame();
  for (int i = 1; i <= 50; ++i) {
    handler->data()->SetScore(i);
    handler->Save(false);
    EXPECT_FALSE(handler->data()->isDirty());  // handed over
  }
  // No drain: the read waits for the body that was handed over.
  auto reread =
      SerializeHelper::DeserializeJson<ScoreData>(SaveFile("MainGame.GameData").string(), false);
  ASSERT_TRUE(reread);
  EXPECT_EQ(reread->score, 50);
  Drain();
  EXPECT_EQ(Slurp(SaveFile("MainGame.GameData")), R"({"score":50,"name":"","isDirty":true})");
  EXPECT_EQ(handler->failedWrites(), 0);
}

TEST_F(DataClassHandlerTest, AHandlerGoneBeforeItsWriteEndsHearsNothing) {
  auto handler = Make();
  Frame();
  fs::remove_all(data_ / "cache");
  Put(data_ / "cache", "in the way");
  handler->data()->SetScore(3);
  handler->Save(false);
  handler.reset();
  base::ScopedLogCapture capture;
  Drain();  // the failure has nobody to go to
  EXPECT_EQ(capture.Text(), "");

  fs::remove(data_ / "cache");
  auto second = Make("second");
  second->Save(true);
  second.reset();
  Drain();  // a write handed over still happens
  EXPECT_TRUE(fs::is_regular_file(SaveFile("second")));
}

TEST_F(DataClassHandlerTest, TheStoredIsDirtyIsNeverReadBack) {
  Put(SaveFile("MainGame.GameData"), R"({"isDirty":true,"score":3,"name":"x"})");
  auto handler = Make({}, false);
  EXPECT_EQ(handler->data()->score, 3);
  EXPECT_FALSE(handler->data()->isDirty());  // a loaded record is clean, whatever the file says
  Frame();
  EXPECT_EQ(Slurp(SaveFile("MainGame.GameData")), R"({"isDirty":true,"score":3,"name":"x"})");

  // A forced save of a clean record stores false; the field list (ToString) has no "isDirty".
  handler->Save(true);
  Drain();
  EXPECT_EQ(Slurp(SaveFile("MainGame.GameData")), R"({"score":3,"name":"x","isDirty":false})");
  EXPECT_EQ(handler->data()->ToString(), "[name=score,value=3][name=name,value=x]");
  EXPECT_EQ(JsonHelper::ToJson(OtherData{}), R"({"isDirty":false})");
}

TEST_F(DataClassHandlerTest, NoCloudKeyNoOffer) {
  auto handler = Make();
  handler->data()->SetScore(1);
  Frame();
  EXPECT_TRUE(offers_.empty());
}

TEST_F(DataClassHandlerTest, UnreadableFilesGiveDefaultsTheEventAndACopyAside) {
  const std::string good = EncryptUtil::AesStr(R"({"score":9})", "pqmtrbvhlna", "tlbrqmhvopz");
  const std::string otherKey = EncryptUtil::AesStr(R"({"score":9})", "another key", "tlbrqmhvopz");
  struct Case {
    const char* what;
    std::string body;
  };
  const Case cases[] = {
      {"not Base64", "this is not base64!"},
      {"truncated", good.substr(0, good.size() / 2)},
      {"wrong padding (another key)", otherKey},
      {"plain JSON where a cipher belongs", R"({"score":9})"},
      {"enciphered text that is not JSON for the record",
       EncryptUtil::AesStr(R"({"score":"lots"})", "pqmtrbvhlna", "tlbrqmhvopz")},
      {"empty", ""},
      {"a number beyond a double",
       EncryptUtil::AesStr(R"({"score":1e400})", "pqmtrbvhlna", "tlbrqmhvopz")},
      {"nested deeper than any record",
       EncryptUtil::AesStr(
           R"({"score":9,"name":)" + std::string(5'000, '[') + std::string(5'000, ']') + "}",
           "pqmtrbvhlna", "tlbrqmhvopz")},
      // JSON for the record that holds none of its members read as the members' zero values.
      {"the empty object", EncryptUtil::AesStr("{}", "pqmtrbvhlna", "tlbrqmhvopz")},
      {"only members of another record or written only",
       EncryptUtil::AesStr(R"({"level":3,"isDirty":true})", "pqmtrbvhlna", "tlbrqmhvopz")},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    Put(SaveFile("tournament"), c.body);
    Put(SaveFile("tournament.bad"), "an older bad copy");
    testing::EventCapture events;
    base::ScopedLogCapture capture;
    auto handler = Make("tournament");
    EXPECT_EQ(handler->data()->score, 5);
    EXPECT_EQ(handler->data()->loadFinished, 1);
    // Text that is not JSON for the record also reports the reader's own "json_error" first.
    ASSERT_FALSE(events.events().empty());
    EXPECT_EQ(events.events().back(), "save_data_load_reset,data=tournament,1");
    EXPECT_LE(events.events().size(), 2u);
    EXPECT_EQ(Slurp(SaveFile("tournament.bad")), c.body);
    if (c.body.size() > 20 && c.body == EncryptUtil::AesStr("{}", "pqmtrbvhlna", "tlbrqmhvopz")) {
      EXPECT_TRUE(capture.Contains("deserialize json error:" + SaveFile("tournament").string() +
                                   " holds none of the members of MainGame.GameData"))
          << capture.Text();
    }
    Frame();
    auto reread =
        SerializeHelper::DeserializeJson<ScoreData>(SaveFile("tournament").string(), true);
    ASSERT_TRUE(reread);
    EXPECT_EQ(reread->score, 5);
    handler.reset();
  }
}

// A record written in part keeps the constructor's values for the members it lacks, quietly.
TEST_F(DataClassHandlerTest, AMemberMissingFromARecordKeepsItsDefault) {
  Put(SaveFile("tournament"),
      EncryptUtil::AesStr(R"({"name":"kept"})", "pqmtrbvhlna", "tlbrqmhvopz"));
  testing::EventCapture events;
  base::ScopedLogCapture capture;
  auto handler = Make("tournament");
  EXPECT_EQ(handler->data()->name, "kept");
  EXPECT_EQ(handler->data()->score, 0);  // not InitWithDefaultData's 5
  EXPECT_TRUE(events.events().empty());
  EXPECT_EQ(capture.Text(), "");
}

TEST_F(DataClassHandlerTest, AFailedWriteIsRetriedWithABackOffAndReportedOncePerRun) {
  auto handler = Make();
  handler->netDataKey = "m_GameData_Handler";  // each attempt offers the record: offers_ counts
  // The save folder turns into a file: every write fails, whatever the user's rights.
  fs::remove_all(data_ / "cache");
  Put(data_ / "cache", "in the way");
  base::ScopedLogCapture capture;
  // One-second frames: the attempts come at 0, 1, 3, 7, 15, 31, 63 s, then every 60 s (it was
  // every frame, each writing and flushing a full temporary file).
  std::vector<int> attempts;
  for (int second = 0; second <= 200; ++second) {
    const size_t before = offers_.size();
    Frame(1.0);
    if (offers_.size() != before) attempts.push_back(second);
  }
  EXPECT_EQ(attempts, (std::vector<int>{0, 1, 3, 7, 15, 31, 63, 123, 183}));
  EXPECT_TRUE(handler->data()->isDirty());
  EXPECT_EQ(handler->failedWrites(), 9);
  const std::string log = capture.Text();
  EXPECT_EQ(std::count(log.begin(), log.end(), '\n'), 2) << log;  // once for the whole run
  EXPECT_TRUE(capture.Contains("write file error:"));
  EXPECT_TRUE(capture.Contains("save data GameData not written; trying again after 1 s")) << log;

  // Pausing tries at once; the folder, missing by now, is made again before the write.
  fs::remove(data_ / "cache");
  capture.Clear();
  engine_->SetPaused(true);
  EXPECT_FALSE(handler->data()->isDirty());
  EXPECT_TRUE(fs::exists(SaveFile("350535429")));
  EXPECT_EQ(handler->failedWrites(), 0);
  EXPECT_EQ(capture.Text(), "save data GameData written after 9 failed attempts\n");
  engine_->SetPaused(false);

  // A new run of failures is reported again, and the next frame does not retry it.
  fs::remove_all(data_ / "cache");
  Put(data_ / "cache", "in the way");
  handler->data()->SetScore(8);
  capture.Clear();
  Frame();
  Frame();
  EXPECT_EQ(handler->failedWrites(), 1);
  EXPECT_TRUE(handler->data()->isDirty());  // the failed write marked it again
  EXPECT_TRUE(capture.Contains("not written; trying again"));
  fs::remove(data_ / "cache");
  Frames(60);
  EXPECT_FALSE(handler->data()->isDirty());
  EXPECT_EQ(handler->failedWrites(), 0);
}

TEST_F(DataClassHandlerTest, SomethingElseInPlaceOfTheRecordIsReportedAndKeptAside) {
  // A folder where the record's file belongs was taken for "no file", without a word, and then
  // every write failed.
  fs::create_directories(SaveFile("tournament") / "inside");
  base::ScopedLogCapture capture;
  testing::EventCapture events;
  auto handler = Make("tournament");
  EXPECT_EQ(handler->data()->score, 5);
  EXPECT_TRUE(capture.Contains("save file " + SaveFile("tournament").string() + " is not a file"))
      << capture.Text();
  EXPECT_TRUE(events.events().empty());  // there was no file to reset
  EXPECT_TRUE(fs::is_directory(SaveFile("tournament.bad") / "inside"));
  Frame();
  EXPECT_FALSE(handler->data()->isDirty());
  EXPECT_TRUE(fs::is_regular_file(SaveFile("tournament")));

  // A folder that cannot be moved aside (a folder already kept aside is in the way): the
  // writes fail, reported once, and retried with the back-off.
  handler.reset();
  fs::remove(SaveFile("tournament"));
  fs::create_directories(SaveFile("tournament") / "again");
  capture.Clear();
  auto stuck = Make("tournament");
  EXPECT_TRUE(capture.Contains("cannot set aside")) << capture.Text();
  Frames(30);
  EXPECT_EQ(stuck->failedWrites(), 1);
  EXPECT_TRUE(stuck->data()->isDirty());
}

TEST_F(DataClassHandlerTest, TemporaryFilesOfInterruptedSavesGoWhenTheFolderIsFirstOpened) {
  // A process that has ended: its pid names no running process.
  const pid_t child = ::fork();
  ASSERT_GE(child, 0);
  if (child == 0) ::_exit(0);
  ASSERT_EQ(::waitpid(child, nullptr, 0), child);
  const std::string dead = std::to_string(child);
  const std::string self = std::to_string(::getpid());
  const std::string parent = std::to_string(::getppid());  // runs, and its file is new

  const std::vector<std::string> stale = {"350535429.tmp-" + dead + "-0",
                                          "tournament.tmp-" + dead + "-17",
                                          "en_level.tmp-" + self + "-3"};
  const std::vector<std::string> kept = {"notes.txt",           "tournament.tmp-" + parent + "-1",
                                         "notes.tmp-x-1",       "tmp-" + dead + "-1",
                                         "a.tmp-" + dead + "-", "a.tmp-" + dead};
  for (const std::string& name : stale)
    Put(SaveFile(name), std::string(1000, 'x'));
  for (const std::string& name : kept)
    Put(SaveFile(name), "keep");
  fs::create_directories(SaveFile("folder.tmp-" + dead + "-2"));  // not a file: kept
  // Old enough, even though its writer still runs.
  Put(SaveFile("old.tmp-" + parent + "-4"), "old");
  fs::last_write_time(SaveFile("old.tmp-" + parent + "-4"),
                      fs::file_time_type::clock::now() - std::chrono::hours(1));

  base::ScopedLogCapture capture;
  auto handler = Make();
  EXPECT_TRUE(
      capture.Contains("removed 4 stale temporary files from " + (data_ / "cache").string()))
      << capture.Text();
  for (const std::string& name : stale)
    EXPECT_FALSE(fs::exists(SaveFile(name))) << name;
  EXPECT_FALSE(fs::exists(SaveFile("old.tmp-" + parent + "-4")));
  for (const std::string& name : kept)
    EXPECT_TRUE(fs::exists(SaveFile(name))) << name;
  EXPECT_TRUE(fs::is_directory(SaveFile("folder.tmp-" + dead + "-2")));

  // Once per folder and run: a file left now is not looked at again.
  Put(SaveFile("later.tmp-" + dead + "-0"), "x");
  auto second = Make("second");
  EXPECT_TRUE(fs::exists(SaveFile("later.tmp-" + dead + "-0")));
}

TEST_F(DataClassHandlerTest, LoadRunsOnceAndLoadFinishFailuresKeepTheRecord) {
  Put(SaveFile("350535429"), EncryptUtil::AesStr(R"({"score":3})", "pqmtrbvhlna", "tlbrqmhvopz"));
  auto handler = std::make_unique<DataClassHandler<ScoreData>>();
  handler->Load();
  handler->data()->throwOnLoadFinish = true;
  fs::remove(SaveFile("350535429"));
  handler->Load();  // nothing read, nothing called again
  EXPECT_EQ(handler->data()->score, 3);
  EXPECT_EQ(handler->data()->loadFinished, 1);

  Put(SaveFile("other"), EncryptUtil::AesStr(R"({"score":4})", "pqmtrbvhlna", "tlbrqmhvopz"));
  testing::EventCapture events;
  base::ScopedLogCapture capture;
  DataClassHandler<Throwing> failing;
  failing.SetFileName("other");
  failing.Load();
  EXPECT_EQ(failing.data()->score, 4);
  EXPECT_TRUE(capture.Contains("save data Throwing load error:repair failed"));
  EXPECT_EQ(events.events(),
            std::vector<std::string>{"save_data_load_finish_err,err=repair failed,1"});
}

TEST_F(DataClassHandlerTest, TypedAccessAndDayRefresh) {
  auto handler = Make();
  IDataClassHandler& seen = *handler;
  EXPECT_EQ(seen.GetData<ScoreData>(), handler->data());
  EXPECT_EQ(seen.GetData<OtherData>(), nullptr);
  seen.RefreshDataByDay();
  EXPECT_EQ(handler->data()->dayRefreshes, 1);

  handler->data()->SetScore(50);
  handler->ResetAsNew();
  EXPECT_EQ(handler->data()->score, 5);
  EXPECT_EQ(handler->data()->loadFinished, 1);
  EXPECT_TRUE(handler->data()->isDirty());
}

TEST_F(DataClassHandlerTest, AutoSaveSubscribesOnceAndUnsubscribes) {
  auto handler = Make();
  handler->EnableAutoSave();  // already on: no second subscription
  handler->data()->SetScore(1);
  handler->netDataKey = "k";
  Frame();
  EXPECT_EQ(offers_.size(), 1u);
  handler->DisableAutoSave();
  handler->data()->SetScore(2);
  Frame();
  EXPECT_EQ(offers_.size(), 1u);
  EXPECT_TRUE(handler->data()->isDirty());
  handler->Save(false);
  EXPECT_FALSE(handler->data()->isDirty());
  handler->Save(true);  // forced: written although clean
  EXPECT_EQ(offers_.size(), 3u);
}

TEST(SaveBodyTest, TheEmptyObjectEnciphersToTheKnownBody) {
  EXPECT_EQ(SerializeHelper::EncodeBody("{}", true), "QnlUzli6pCX8lCCRBWz+Hg==");
  EXPECT_EQ(SerializeHelper::DecodeBody("QnlUzli6pCX8lCCRBWz+Hg==", true), "{}");
  EXPECT_EQ(SerializeHelper::EncodeBody("{}", false), "{}");
}

TEST(SaveBodyTest, WriterAndReaderContracts) {
  testsupport::TempDir dir;
  base::ScopedLogCapture capture;
  ScoreData record;
  EXPECT_FALSE(SerializeHelper::SerializeJson<ScoreData>("", &record, true));
  EXPECT_TRUE(capture.Contains("SerializeJson Without Valid Path."));
  EXPECT_FALSE(SerializeHelper::SerializeJson<ScoreData>((dir / "x").string(), nullptr, true));
  EXPECT_TRUE(capture.Contains("SerializeJson obj is Null."));
  EXPECT_EQ(SerializeHelper::DeserializeJson<ScoreData>("", true), nullptr);
  EXPECT_TRUE(capture.Contains("DeserializeJson Without Valid Path."));
  capture.Clear();
  EXPECT_EQ(SerializeHelper::DeserializeJson<ScoreData>((dir / "missing").string(), true), nullptr);
  std::ofstream(dir / "empty").close();
  EXPECT_EQ(SerializeHelper::DeserializeJson<ScoreData>((dir / "empty").string(), true), nullptr);
  EXPECT_EQ(capture.Text(), "");
  std::ofstream(dir / "null") << "null";
  EXPECT_EQ(SerializeHelper::DeserializeJson<ScoreData>((dir / "null").string(), false), nullptr);
  EXPECT_EQ(capture.Text(), "");
  ASSERT_TRUE(SerializeHelper::SerializeJson((dir / "plain").string(), &record, false));
  EXPECT_EQ(SerializeHelper::DeserializeJson<ScoreData>((dir / "plain").string(), false)->score, 0);
}

}  // namespace
}  // namespace TesselFramework
