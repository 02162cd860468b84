// The language packs against the local back-end: signed requests, what is fetched again and
// what is not, the files they leave, titles that would name other files, and failures.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <memory>
#include <nlohmann/json.hpp>
#include <string>
#include <vector>

#include "base/DebugLog.h"
#include "flow/backend/LanguagePackClient.h"
#include "framework/logging/Log.h"
#include "framework/storage/PathHelper.h"
#include "framework/threading/ThreadMgr.h"
#include "platform/Device.h"
#include "platform/Preferences.h"
#include "presentation/localisation/I18NMgr.h"
#include "presentation/localisation/LocationMgr.h"
#include "tests/support/FakeBackendTest.h"

namespace MainGame {
namespace {

using TesselFramework::I18NMgr;
using TesselFramework::LanguagePackBackend;
using TesselFramework::LocationMgr;

// Fixture for runs of the pack update. The base supplies the local back-end and the data folder;
// this class adds helpers that set the replies, run one update to its end and list what was
// fetched. The back-end's record of requests lives as long as the test, so Fetched() adds up over
// several runs.
class LanguagePackSyncTest : public testsupport::FakeBackendTest {
 protected:
  // The shared state comes first: paths, preferences, the es-ES device language and the pack
  // client are in place before Restart() drops the managers, so that fresh instances start from
  // them.
  LanguagePackSyncTest() {
    TesselFramework::PathHelper::Reset();
    platform::Preferences::CloseShared();
    platform::Device::SetLanguageOverride("es-ES");
    LanguagePackBackend::Install(std::make_shared<LanguagePackClient>());
    TesselFramework::ThreadMgr::S();  // runs the hand-offs to the main thread each frame
    Restart();
  }
  // Undoes the process-wide settings, as the next test in the same process would inherit them. The
  // managers are not reset here; the next fixture's constructor does that through Restart().
  ~LanguagePackSyncTest() override {
    LanguagePackBackend::Install(nullptr);
    platform::Device::ClearLanguageOverride();
    platform::Preferences::CloseShared();
    TesselFramework::PathHelper::Reset();
  }

  // A new run: fresh managers over the same data folder.
  void Restart() {
    // Dropping both singletons loses the packs held in memory, while the files and the recorded
    // requests stay. What a test sees afterwards must come from disk or from a new reply.
    LocationMgr::ResetInstance();
    I18NMgr::ResetInstance();
  }
  // The start of a run's pack work: cached list and files, then the update to its end.
  void Sync() {
    // Pack work is handed to the main thread, so frames have to run until the update flag clears.
    // A time-out here ends Sync() but not the calling test, since a fatal gtest assertion returns
    // just from its own function.
    LocationMgr::S().InitNetLanInfos();
    ASSERT_TRUE(FramesUntil([] { return !LocationMgr::S().isUpdatingPacks(); }));
  }

  // Sets the reply for the pack list, with the entries in the given order, which is also the order
  // the content requests are expected in. A later call takes the place of the earlier reply.
  void List(const std::vector<NetLanInfo>& packs) {
    nlohmann::json results = nlohmann::json::array();
    for (const NetLanInfo& p : packs) {
      results.push_back(
          {{"id", p.id}, {"title", p.title}, {"version", p.version}, {"uuid", p.uuid}});
    }
    backend().SetReply(
        "/config/list/",
        {200, nlohmann::json{{"code", 0}, {"message", ""}, {"results", results}}.dump()});
  }
  // The pack travels as a string inside "results", JSON within JSON, unlike the list, whose
  // "results" is an array. One reply serves every uuid, so two packs in a list get the same text.
  // A non-zero code makes a refusal that still arrives with status 200.
  void Content(const std::string& packText, int code = 0) {
    backend().SetReply(
        "/config/get/",
        {200, nlohmann::json{{"code", code}, {"message", ""}, {"results", packText}}.dump()});
  }
  // The uuids of the content requests so far, each checked as signed.
  std::vector<std::string> Fetched() {
    std::vector<std::string> uuids;
    for (const fakebackend::ReceivedRequest& r : backend().Received()) {
      EXPECT_EQ(r.verdict, "ok") << r.path;
      // List requests are checked for their signature too, but left out of the result, which keeps
      // the order of arrival.
      if (r.path == "/config/get/") uuids.push_back(r.query.find("uuid")->second);
    }
    return uuids;
  }
  // The pack files are named after their titles, and the cached list lies beside them.
  std::filesystem::path Folder() { return dataDir().path() / "NetLan"; }
  std::string Spanish(const std::string& key) {
    return I18NMgr::S().GetFormatLanguageStr(AllLanguage::Spanish, key);
  }

  // The text for "play" differs from the built-in Spanish "Jugar", so a lookup shows whether the
  // pack was applied. The "¡" also checks that non-ASCII text survives the reply and the file.
  static constexpr const char* kPack =
      R"([{"key":"play","data":"¡Juega ya!"},{"key":"x","data":"1"}])";
};

TEST_F(LanguagePackSyncTest, TheFirstSyncFetchesEveryPackInOrderAndItsTextsApply) {
  List({{1, "es_main", "1", "u-es"}, {2, "fr_main", "1", "u-fr"}});
  Content(kPack);
  Sync();
  EXPECT_EQ(Fetched(), (std::vector<std::string>{"u-es", "u-fr"}));
  // The list has to be asked for first, since it supplies the uuids.
  EXPECT_EQ(backend().Received().front().path, "/config/list/");
  EXPECT_EQ(Spanish("play"), "¡Juega ya!");
  EXPECT_EQ(I18NMgr::S().GetFormatLanguageStr(AllLanguage::French, "play"), "¡Juega ya!");
  std::ifstream in(Folder() / "es_main.json");
  // The file holds the pack text byte for byte, not a re-written form of the JSON.
  EXPECT_EQ(std::string(std::istreambuf_iterator<char>(in), {}), kPack);
  ASSERT_TRUE(LocationMgr::S().cachedNetLanInfos());
  EXPECT_EQ(LocationMgr::S().cachedNetLanInfos()->size(), 2u);

  // The next run reads the packs from the files before any reply.
  Restart();
  // With the back-end stopped, the files are the one source left for the texts below.
  backend().Stop();
  LocationMgr::S().LoadCachedNetLanInfos();
  LocationMgr::S().LoadCachedLanConfigFile();
  EXPECT_EQ(Spanish("play"), "¡Juega ya!");
  EXPECT_EQ(LocationMgr::S().cachedNetLanInfos()->size(), 2u);
}

// Three runs over one data folder; the total of content requests tells what each run fetched. The
// first run takes both packs, which gives 2.
TEST_F(LanguagePackSyncTest, OnlyNewChangedOrMissingPacksAreFetchedAgain) {
  List({{1, "es_main", "1", "u-es"}, {2, "fr_main", "1", "u-fr"}});
  Content(kPack);
  Sync();
  ASSERT_EQ(Fetched().size(), 2u);

  Restart();
  Sync();  // the same list: nothing to fetch
  EXPECT_EQ(Fetched().size(), 2u);

  Restart();
  std::filesystem::remove(Folder() / "fr_main.json");
  // Three reasons to fetch meet in one list: es_main goes from version 1 to 2 with a new uuid,
  // fr_main is unchanged but its file was just removed, and de_main is new. That adds three
  // requests to the first two, in list order.
  List({{1, "es_main", "2", "u-es2"}, {2, "fr_main", "1", "u-fr"}, {3, "de_main", "1", "u-de"}});
  // A different text from kPack, so that the Spanish lookup below can tell the second version from
  // the cached first one.
  Content(R"([{"key":"play","data":"Jugar ahora"}])");
  Sync();
  EXPECT_EQ(Fetched(), (std::vector<std::string>{"u-es", "u-fr", "u-es2", "u-fr", "u-de"}));
  EXPECT_EQ(Spanish("play"), "Jugar ahora");
  const auto& cached = *LocationMgr::S().cachedNetLanInfos();
  ASSERT_EQ(cached.size(), 3u);
  EXPECT_EQ(cached[0].uuid, "u-es2");  // replaced in place
}

// Damaged files of an earlier run (deep, a number beyond a double, wrong types, an object where
// the list belongs): each is named in the log and ignored, and the pack beside them still applies.
TEST_F(LanguagePackSyncTest, DamagedCachedFilesAreLoggedWithTheirNamesAndIgnored) {
  // No update has run in this test, so the folder has to be made by hand.
  std::filesystem::create_directories(Folder());
  std::ofstream(Folder() / "es_main.json") << kPack;
  // The names carry different language prefixes so that no damaged file replaces es_main.json. The
  // first is 5,000 brackets deep, and 1e400 lies above the largest double, about 1.8e308. The last
  // entry takes the name of the cached list itself.
  const std::pair<const char*, std::string> damaged[] = {
      {"fr_deep.json", std::string(5'000, '[') + std::string(5'000, ']')},
      {"de_huge.json", R"([{"key":"play","data":"x","n":1e400}])"},
      {"it_types.json", R"([{"key":["play"],"data":"from the pack"}])"},
      {"pt_object.json", "{}"},
      {LocationMgr::m_NetLanFile, R"({"id":1,"title":"es_main"})"},
  };
  for (const auto& [name, text] : damaged)
    std::ofstream(Folder() / name) << text;
  base::ScopedLogCapture capture;
  LocationMgr::S().LoadCachedNetLanInfos();
  LocationMgr::S().LoadCachedLanConfigFile();
  EXPECT_EQ(Spanish("play"), "¡Juega ya!");
  // The list file holds a single object instead of an array, so there is no cached list at all,
  // rather than an empty one.
  EXPECT_FALSE(LocationMgr::S().cachedNetLanInfos());
  for (const auto& [name, text] : damaged) {
    // The log line is expected to carry the full path, built here the same way as for writing.
    const std::string file = (Folder() / name).string();
    EXPECT_TRUE(capture.Contains("unreadable:" + file)) << name << "\n" << capture.Text();
  }
  // The entry's key is an array holding "play"; its text must not be applied as if the key were
  // the plain string.
  EXPECT_NE(I18NMgr::S().GetFormatLanguageStr(AllLanguage::Italian, "play"), "from the pack");
}

// Titles become file names, so the form of a title decides whether its pack is fetched at all.
// Refused here are path steps at the start, path steps after a good beginning, an upper-case
// prefix, a missing underscore and 65 characters after the underscore. The last title shows that
// digits, a hyphen and a dot are accepted.
TEST_F(LanguagePackSyncTest, TitlesThatCouldNameOtherFilesAreRefused) {
  TesselFramework::Log::set_CurLogFlag(TesselFramework::Log::ALL);
  base::ScopedLogCapture capture;
  List({{1, "../es_evil", "1", "a"},
        {2, "es_a/../../b", "1", "b"},
        {3, "ES_main", "1", "c"},
        {4, "esmain", "1", "d"},
        {5, "es_" + std::string(65, 'x'), "1", "e"},
        {6, "es_ok-1.2", "1", "f"}});
  Content(kPack);
  Sync();
  EXPECT_EQ(Fetched(), std::vector<std::string>{"f"});
  std::vector<std::string> files;
  // The search covers the whole data folder, not just NetLan: "../es_evil" would land one level
  // above it, and so would "es_a/../../b".
  for (const auto& entry : std::filesystem::recursive_directory_iterator(dataDir().path())) {
    if (entry.is_regular_file() && entry.path().extension() == ".json") {
      files.push_back(std::filesystem::relative(entry.path(), dataDir().path()).string());
    }
  }
  // Directory iteration has no fixed order, so the names are sorted before the comparison.
  std::sort(files.begin(), files.end());
  EXPECT_EQ(files,
            (std::vector<std::string>{"NetLan/es_ok-1.2.json", "NetLan/net_lan_configs.json"}));
  // The refusal is logged by id, and the next check makes sure that the title itself stays out of
  // the log.
  EXPECT_TRUE(capture.Contains("[netlan]:refused pack title, id 1"));
  EXPECT_FALSE(capture.Contains("es_evil"));
}

TEST_F(LanguagePackSyncTest, FailedOrUnusableRepliesCacheNothingAndTheNextRunTriesAgain) {
  base::ScopedLogCapture capture;
  // Without a list there are no uuids, so this run must end with no content request.
  backend().SetReply("/config/list/", {500, R"({"code":1})"});
  Sync();
  EXPECT_TRUE(capture.Contains("[netlan]:thread cached list failed"));
  EXPECT_TRUE(Fetched().empty());

  List({{1, "es_main", "1", "u-es"}});
  // Four unusable contents: a good pack under the error code 7, text that is not JSON, an empty
  // text, and an object where the array of entries belongs.
  for (const auto& [text, code] : std::vector<std::pair<std::string, int>>{
           {kPack, 7}, {"not a pack", 0}, {"", 0}, {R"({"key":"play"})", 0}}) {
    SCOPED_TRACE(text);
    // A fresh run for each case. As no file was left by the one before, the pack counts as missing
    // and is asked for again.
    Restart();
    Content(text, code);
    Sync();
    EXPECT_FALSE(std::filesystem::exists(Folder() / "es_main.json"));
    EXPECT_EQ(Spanish("play"), "Jugar");  // the built-in text
  }
  Restart();
  Content(kPack);
  Sync();
  EXPECT_EQ(Spanish("play"), "¡Juega ya!");
  // Four unusable replies and the good one make five content requests; the run with the failed
  // list added none.
  EXPECT_EQ(Fetched().size(), 5u);
}

}  // namespace
}  // namespace MainGame
