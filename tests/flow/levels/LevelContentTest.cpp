// The level content against the local back-end: the version check, the list download and its
// cache, the fixed-board package; and the lists, tags and topics read from the content folder.
#include <gtest/gtest.h>

#include <chrono>
#include <string>
#include <thread>
#include <utility>

#include "base/DebugLog.h"
#include "engine/Behaviour.h"
#include "engine/GameObject.h"
#include "flow/levels/LevelResources.h"
#include "tests/flow/levels/LevelFixture.h"
#include "tests/support/FakeBackendTest.h"

namespace MainGame::testing {
namespace {

using testsupport::BackendTestKeys;

// Runs the level managers against a back-end of the test's own, whose default replies offer list
// version 1. Results are brought back by frames, so a test has to turn them with FramesUntil
// before it looks.
class LevelContentTest : public LevelFixture {
 protected:
  // settings_ is built from the back-end's url, so backend_ has to be declared before it: members
  // are initialised in the order of declaration.
  LevelContentTest()
      : backend_(std::make_unique<fakebackend::FakeBackend>(fakebackend::FakeBackend::Options{
            testsupport::FakeBackendKeys(), fakebackend::FakeBackend::DefaultFixtures(), 0})),
        settings_(backend_->url()) {}
  ~LevelContentTest() override { backend_->Stop(); }

  fakebackend::FakeBackend& backend() { return *backend_; }

  // Turns frames until done() holds, and returns false after ten seconds of real time. A condition
  // that already holds costs no frame. The short sleep leaves the other threads time to answer.
  bool FramesUntil(const std::function<bool()>& done) {
    const auto until = std::chrono::steady_clock::now() + std::chrono::seconds(10);
    while (!done()) {
      if (std::chrono::steady_clock::now() > until) return false;
      Frame();
      std::this_thread::sleep_for(std::chrono::milliseconds(1));
    }
    return true;
  }
  // The version check and any download, to their end.
  void CheckVersion() {
    LevelConfigMgr::S().CheckVersionInThread(AllLanguage::English);
    // A failed ASSERT leaves this helper only; the calling test goes on to its own checks.
    ASSERT_TRUE(FramesUntil([] { return LevelConfigMgr::S().downloadFinish(); }));
  }
  std::filesystem::path CacheFile() const {
    return LevelResources::LocalizationPersistFilePath(AllLanguage::English,
                                                       LevelConfigMgr::kLevelInfoFile);
  }
  size_t RequestsTo(const std::string& path) const {
    size_t count = 0;
    for (const auto& request : backend_->Received())
      count += request.path == path ? 1 : 0;
    return count;
  }
  // Builds the reply envelope. The results are put in as raw JSON, so Reply("null", 7) gives
  // {"code":7,"message":"m","results":null}; code 0 stands for success.
  static std::string Reply(const std::string& results, int code = 0) {
    return R"({"code":)" + std::to_string(code) + R"(,"message":"m","results":)" + results + "}";
  }

 private:
  std::unique_ptr<fakebackend::FakeBackend> backend_;
  testsupport::ScopedBackendSettings settings_;
};

TEST_F(LevelContentTest, ANewListVersionIsDownloadedCachedAndReadBack) {
  Data().wordVersion = "0";
  CheckVersion();
  EXPECT_EQ(RequestsTo("/stage/chapters/"), 1u);
  for (const auto& request : backend().Received())
    EXPECT_EQ(request.verdict, "ok");
  // The default fixtures offer version 1, so a stored 0 leads to one download, and the new version
  // is stored once the list is in.
  EXPECT_EQ(Data().wordVersion, "1");
  EXPECT_TRUE(std::filesystem::exists(CacheFile()));
  EXPECT_NE(std::find(host->calls.begin(), host->calls.end(), "test_wordlist_update version=\"1\""),
            host->calls.end());

  // No built-in list was written, so the three levels come from the cached download, marked by tag
  // 1; a built-in list gives 0.
  LevelConfigMgr::S().InitLevelInfo(AllLanguage::English);
  ASSERT_TRUE(LevelConfigMgr::S().levelInfos());
  ASSERT_EQ(LevelConfigMgr::S().levelInfos()->size(), 3u);
  EXPECT_EQ(LevelConfigMgr::S().levelInfos()->at(1).words,
            (std::vector<std::string>{"DOG", "GOD", "GOOD"}));
  EXPECT_EQ(LevelConfigMgr::S().levelInfos()->at(1).uniqueId, 9002);
  EXPECT_EQ(Progress().wordListTag, 1);
}

class RoutineHost : public engine::Behaviour {};

TEST_F(LevelContentTest, TheStartUpCheckAsksForSingleLevelsAheadThenLoadsTheList) {
  WriteEnciphered("English", "level_info.json", Levels(20));
  Record().levelNum = 7;
  Data().wordVersion = "1";
  auto* routines = engine::GameObject::Create("routines")->AddComponent<RoutineHost>();
  engine::RoutineHandle check = routines->StartCoroutine(LevelConfigMgr::S().CheckConfigVersion());
  ASSERT_TRUE(FramesUntil([&] { return !check.IsRunning(); }));
  ASSERT_TRUE(LevelConfigMgr::S().levelInfos());
  EXPECT_EQ(LevelConfigMgr::S().levelInfos()->size(), 20u);
  EXPECT_EQ(Progress().wordListTag, 0);
  // The single-level request may arrive after the coroutine has ended, so it has its own wait.
  ASSERT_TRUE(FramesUntil([&] { return RequestsTo("/SingleLevelQuestionBank/") == 1; }));
  for (const auto& request : backend().Received()) {
    if (request.path != "/SingleLevelQuestionBank/") continue;
    // The range runs from the record's level 7 to 7 + 10 = 17; other requests are passed over
    // above.
    EXPECT_EQ(request.query.find("startLevel")->second, "7");
    EXPECT_EQ(request.query.find("endLevel")->second, "17");
    EXPECT_EQ(request.query.find("language")->second, "en");
  }
}

TEST_F(LevelContentTest, TheSameVersionDownloadsNothing) {
  Data().wordVersion = "1";
  CheckVersion();
  // The preview path is the version check; the list itself comes from chapters, which is not asked
  // when the versions are equal.
  EXPECT_EQ(RequestsTo("/stage/preview/"), 1u);
  EXPECT_EQ(RequestsTo("/stage/chapters/"), 0u);
}

TEST_F(LevelContentTest, ADamagedListIsDroppedWholeAndTheCachedOneKept) {
  // The cache is enciphered under WordNetHelper's key and iv, whereas built-in files use the
  // content key.
  const std::string cached =
      EncipheredText(Levels(2), WordNetHelper::encryptKey(), WordNetHelper::payloadIv());
  ASSERT_TRUE(LevelResources::WriteFile(CacheFile(), cached));
  Data().wordVersion = "0";
  // One level's words are no cipher text: the whole list goes.
  backend().SetReply("/stage/chapters/",
                     {200, Reply(R"({"data_ver":"2","chapters":[)"
                                 R"({"levelNumber":1,"words":{"$encipher":"CAT,ACT"}},)"
                                 R"({"levelNumber":2,"words":"XYZ"}]})")});
  CheckVersion();
  // Version and cache move together. Had the version advanced over the old list, a later check
  // could find it equal and download nothing.
  EXPECT_EQ(Data().wordVersion, "0");
  EXPECT_EQ(LevelResources::ReadFile(CacheFile()), cached);
  LevelConfigMgr::S().InitLevelInfo(AllLanguage::English);
  ASSERT_TRUE(LevelConfigMgr::S().levelInfos());
  EXPECT_EQ(LevelConfigMgr::S().levelInfos()->size(), 2u);
}

TEST_F(LevelContentTest, FailuresAndWordGroupZeroKeepThePreviousState) {
  Data().wordTestGroup = 0;
  // Group 0 turns the check off: it is finished at once, without a request or a frame.
  LevelConfigMgr::S().CheckVersionInThread(AllLanguage::English);
  EXPECT_TRUE(LevelConfigMgr::S().downloadFinish());
  EXPECT_EQ(backend().ReceivedCount(), 0u);

  struct Case {
    const char* path;
    fakebackend::Reply reply;
  };
  // The version check and the list download each fail by HTTP status and by reply code; the
  // version check also fails by unreadable text.
  const Case cases[] = {
      {"/stage/preview/", {500, "{}"}},
      {"/stage/preview/", {200, Reply("null", 7)}},
      {"/stage/preview/", {200, "not json", true}},
      {"/stage/chapters/", {500, "{}"}},
      {"/stage/chapters/", {200, Reply("null", 4)}},
  };
  Data().wordTestGroup = 1;
  for (const Case& c : cases) {
    LevelConfigMgr::ResetInstance();
    // Without this a failing preview of an earlier case would stay in place, and the chapters
    // cases would not get as far as the list.
    backend().ClearReplies();
    backend().SetReply(c.path, c.reply);
    Data().wordVersion = "0";
    CheckVersion();
    EXPECT_EQ(Data().wordVersion, "0") << c.path << " " << c.reply.body;
    EXPECT_FALSE(std::filesystem::exists(CacheFile()));
  }
}

TEST_F(LevelContentTest, TheFixedBoardPackageIsCachedReplacedByVersionAndDeletedOnRequest) {
  Data().fixBoardGroup = 1;
  // levelConfigJson and boardJson are strings holding JSON themselves, so their contents are
  // decoded in a second step. The words of a level are joined by commas.
  const std::string package =
      R"({"version":2,"startLevel":20,"endLevel":21,)"
      R"("levelConfigJson":"[{\"levelNumber\":20,\"words\":\"CAT,DOG\"},{\"levelNumber\":21,\"words\":\"SUN\"}]",)"
      R"("boardJson":"[{\"rows\":1,\"cols\":3,\"board\":[[\"S\",\"U\",\"N\"]]}]"})";
  backend().SetReply("/levelQuestionBank/", {200, Reply(package)});
  const std::filesystem::path file = LevelConfigMgr::GetFixBoardFilePath(AllLanguage::English);
  // A reference into the manager's instance: resetting LevelConfigMgr within this test would leave
  // it dangling.
  auto& packages = LevelConfigMgr::S().fixBoardNetDataDic;

  LevelConfigMgr::S().InitFixBoardData();
  ASSERT_TRUE(FramesUntil([&] { return packages.contains(AllLanguage::English); }));
  EXPECT_EQ(backend().Received().back().query.find("tag")->second, "FixedBoard_en_1");
  EXPECT_TRUE(std::filesystem::exists(file));
  ASSERT_TRUE(packages[AllLanguage::English]->levelInfos);
  EXPECT_EQ(packages[AllLanguage::English]->levelInfos->at(0).words,
            (std::vector<std::string>{"CAT", "DOG"}));
  EXPECT_NE(std::find(host->calls.begin(), host->calls.end(), "test_fixedboard_update vesion=2"),
            host->calls.end());

  // The next start reads the cache; the same version is not written again.
  std::filesystem::remove(file);
  LevelResources::WriteFile(file, base::ToJson(*packages[AllLanguage::English]));
  // Taken after the file is rewritten, so a different time later would mean that the download
  // wrote it again.
  const auto before = std::filesystem::last_write_time(file);
  const size_t requests = backend().ReceivedCount();
  LevelConfigMgr::S().InitFixBoardData();
  EXPECT_TRUE(packages.contains(AllLanguage::English));  // from the cache at once
  ASSERT_TRUE(FramesUntil([&] { return backend().ReceivedCount() > requests; }));
  // The wait above ends once the request is received, and the reply may not have been handled by
  // then; these frames give it time.
  for (int i = 0; i < 20; ++i)
    Frame();
  EXPECT_EQ(std::filesystem::last_write_time(file), before);

  backend().SetReply("/levelQuestionBank/", {200, Reply("null", 3001)});
  LevelConfigMgr::S().DownLoadNetFixBoard();
  // Code 3001 removes the package from memory and from disk, unlike the failed list replies, which
  // leave the previous state alone.
  ASSERT_TRUE(FramesUntil([&] { return packages.empty(); }));
  EXPECT_FALSE(std::filesystem::exists(file));
}

// A cached package that cannot be read is named in the log and not used; the levels come from
// the lists as without one.
TEST_F(LevelContentTest, ADamagedCachedFixedBoardPackageIsLoggedAndNotUsed) {
  const std::filesystem::path file = LevelConfigMgr::GetFixBoardFilePath(AllLanguage::English);
  // The first two are well-formed JSON beyond the reader's limits of depth and number range, the
  // third has a member of the wrong type, and {} decodes but holds nothing to play.
  const std::pair<std::string, const char*> damaged[] = {
      {std::string(5'000, '[') + std::string(5'000, ']'), "nested deeper than 128 levels"},
      {R"({"version":1e400})", "number overflow"},
      {R"({"version":"two","boardJson":"[]","levelConfigJson":"[]"})", "member 'version'"},
      {"{}", "no boards or no levels"},
  };
  for (const auto& [text, why] : damaged) {
    LevelResources::WriteFile(file, text);
    base::ScopedLogCapture capture;
    LevelConfigMgr::S().LoadCacheFixBoard();
    EXPECT_FALSE(LevelConfigMgr::S().fixBoardNetDataDic.contains(AllLanguage::English)) << why;
    EXPECT_TRUE(capture.Contains("fix board " + file.string() + " not used: ")) << capture.Text();
    EXPECT_TRUE(capture.Contains(why)) << capture.Text();
  }
}

TEST_F(LevelContentTest, TheWordListTagFollowsLanguageRegionAndGroup) {
  struct Case {
    AllLanguage language;
    const char* country;
    int32_t group;
    const char* tag;
  };
  // English counts up from 9 with group 1 as the first: group 3 gives 9 + (3 - 1) = 11, and group
  // 0 counts as 1. Spanish is divided by country, with AR falling under AL, and its tags end in
  // the group number itself, as those of Russian and Italian do.
  const Case cases[] = {
      {AllLanguage::English, "", 0, "TEST_WordList_9"},
      {AllLanguage::English, "", 1, "TEST_WordList_9"},
      {AllLanguage::English, "", 3, "TEST_WordList_11"},
      {AllLanguage::Vietnamese, "", 1, "TEST_WordList_9"},
      {AllLanguage::Portuguese, "", 1, "TEST_WordList_5"},
      {AllLanguage::Indonesian, "", 1, "TEST_WordList_13"},
      {AllLanguage::French, "", 1, "TEST_WordList_17"},
      {AllLanguage::Malaysia, "", 0, "TEST_WordList_25"},
      {AllLanguage::Spanish, "ES", 1, "TEST_WordList_ES1"},
      {AllLanguage::Spanish, "US", 1, "TEST_WordList_US1"},
      {AllLanguage::Spanish, "AR", 1, "TEST_WordList_AL1"},
      {AllLanguage::Russian, "", 1, "TEST_WordList_NewRU1"},
      {AllLanguage::Italian, "", 2, "TEST_WordList_NewIT2"},
  };
  for (const Case& c : cases) {
    SetLanguage(c.language);
    flow_->country = c.country;
    Data().wordTestGroup = c.group;
    EXPECT_EQ(LevelConfigMgr::GetTag(), c.tag) << EnumMemberName(c.language) << c.country;
  }
}

TEST_F(LevelContentTest, BuiltInListsByRegionAndTheTopicCatalogue) {
  SetLanguage(AllLanguage::Spanish);
  flow_->country = "US";
  // Set to 1 beforehand so that the 0 below shows InitLevelInfo writing it.
  Progress().wordListTag = 1;
  // The two lists differ in length, so the size tells which file was read: 4 for US, 5 for ES,
  // which CL uses as well.
  WriteEnciphered("Spanish", "level_info_us.json", Levels(4));
  WriteEnciphered("Spanish", "level_info_es.json", Levels(5));
  WriteContent("Localization/Spanish/ThemeLevel/theme_level_configs.json",
               R"([{"id":3,"levelNums":10,"category":"animals","needCoin":300}])");
  LevelConfigMgr::S().InitLevelInfo(AllLanguage::Spanish);
  ASSERT_TRUE(LevelConfigMgr::S().levelInfos());
  EXPECT_EQ(LevelConfigMgr::S().levelInfos()->size(), 4u);
  EXPECT_EQ(Progress().wordListTag, 0);
  // Topics are found by id, not by position: the only entry has id 3, and 4 gives nothing.
  ASSERT_TRUE(LevelConfigMgr::S().GetLevelThemeConfig(3));
  EXPECT_EQ(LevelConfigMgr::S().GetLevelThemeConfig(3)->category, "animals");
  EXPECT_FALSE(LevelConfigMgr::S().GetLevelThemeConfig(4));

  flow_->country = "CL";
  LevelConfigMgr::S().InitLevelInfo(AllLanguage::Spanish);
  EXPECT_EQ(LevelConfigMgr::S().levelInfos()->size(), 5u);

  // A built-in list that does not decode leaves no list.
  WriteContent("Localization/Spanish/level_info_es.json", ZipHelper::ZipStr("{\"chapters\":7}"));
  // The text unzips, but chapters is a number and no list. The five levels loaded before are
  // cleared instead of being kept.
  LevelConfigMgr::S().InitLevelInfo(AllLanguage::Spanish);
  EXPECT_FALSE(LevelConfigMgr::S().levelInfos());
}

}  // namespace
}  // namespace MainGame::testing
