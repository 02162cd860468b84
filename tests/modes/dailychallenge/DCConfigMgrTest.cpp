// The daily challenge's month configurations against the local back-end: the six languages'
// chain, the cache files and versions, a month registered in the run that downloads it, its
// background theme after a restart, and the replies that must not change anything.
#include <gtest/gtest.h>

#include <filesystem>
#include <string>
#include <vector>

#include "framework/storage/PathHelper.h"
#include "framework/threading/ThreadMgr.h"
#include "modes/dailychallenge/DCConfigMgr.h"
#include "platform/Clock.h"
#include "platform/Preferences.h"
#include "tests/support/FakeBackendTest.h"

namespace MainGame {
namespace {

namespace fs = std::filesystem;

// 2024-05-07 10:00 UTC: the back-end's fixture month is May 2024.
constexpr int64_t kMay7 = 1'715'076'000'000;
const std::vector<AllLanguage> kCachedLanguages = {AllLanguage::English,    AllLanguage::Spanish,
                                                   AllLanguage::Portuguese, AllLanguage::Indonesian,
                                                   AllLanguage::French,     AllLanguage::Malaysia};

class DCConfigMgrTest : public testsupport::FakeBackendTest {
 protected:
  DCConfigMgrTest() {
    platform::Clock::SetManual(kMay7);
    TesselFramework::PathHelper::Reset();
    DCConfigMgr::ResetInstance();
    TesselFramework::ThreadMgr::S();  // runs the main-thread queue every frame
  }
  ~DCConfigMgrTest() override { TesselFramework::PathHelper::Reset(); }

  // The six languages' chains to their end, then the load of English (as Init does).
  void RunChain() {
    const size_t before = RequestsTo("/dc/thesaurus/version/");
    DCConfigMgr::S().CacheOtherDcInThread();
    DCConfigMgr::S().LoadDcConfig(AllLanguage::English);
    // Each language asks for its version; the chain is over when none is under way any more.
    ASSERT_TRUE(FramesUntil([&] {
      return RequestsTo("/dc/thesaurus/version/") >= before + kCachedLanguages.size() &&
             DCConfigMgr::S().pendingRequests() == 0;
    }));
    Frames(2);  // the hand-offs of the last replies
  }
  size_t RequestsTo(const std::string& path) const {
    size_t count = 0;
    for (const auto& request : const_cast<DCConfigMgrTest*>(this)->backend().Received())
      count += request.path == path ? 1 : 0;
    return count;
  }
  static std::string Version(AllLanguage lan) {
    return platform::Preferences::S().GetString(DCConfigMgr::VersionPrefKey("202405", lan));
  }
  static bool Cached(AllLanguage lan) {
    return fs::exists(DCConfigMgr::CacheFilePath("202405", lan, false));
  }
};

TEST_F(DCConfigMgrTest, OfflineNothingIsCachedAndTheMonthIsNotOffered) {
  backend().Stop();
  DCConfigMgr::S().CacheOtherDcInThread();
  DCConfigMgr::S().LoadDcConfig(AllLanguage::English);
  ASSERT_TRUE(FramesUntil([] { return DCConfigMgr::S().pendingRequests() == 0; }));
  Frames(30);
  EXPECT_EQ(DCConfigMgr::S().GetDcNetInfo("202405"), nullptr);
  for (AllLanguage lan : kCachedLanguages)
    EXPECT_FALSE(Cached(lan));
}

TEST_F(DCConfigMgrTest, AnOnlineStartBringsTheMonthAtOnceAndItsThemeAfterARestart) {
  RunChain();
  EXPECT_EQ(RequestsTo("/dc/thesaurus/version/"), 6u);
  EXPECT_EQ(RequestsTo("/dc/thesaurus/"), 6u);
  for (const auto& request : backend().Received())
    EXPECT_EQ(request.verdict, "ok") << request.path;
  for (AllLanguage lan : kCachedLanguages) {
    EXPECT_TRUE(Cached(lan));
    EXPECT_EQ(Version(lan), "1");
  }
  EXPECT_TRUE(fs::exists(DCConfigMgr::ThemePicturePath("dc_spring")));

  // Registered in this run, words deciphered, but no background theme until the next load.
  ASSERT_NE(DCConfigMgr::S().GetDcNetInfo("202405"), nullptr);
  EXPECT_EQ(DCConfigMgr::S().GetDcRewardThemeConfig("202405"), nullptr);
  const DCNetLevelConfig* day7 = DCConfigMgr::S().GetDcLevelInfoByDay("202405", 7);
  ASSERT_NE(day7, nullptr);
  EXPECT_EQ(day7->GetWords(), (std::vector<std::string>{"DRUM", "NOTE", "PIANO"}));
  EXPECT_EQ(day7->GetDate(), base::DateTime(2024, 5, 7, base::DateTimeKind::Local));
  EXPECT_TRUE(DCConfigMgr::IsToday("202405", 7));
  EXPECT_FALSE(DCConfigMgr::IsToday("202405", 8));

  DCConfigMgr::ResetInstance();
  DCConfigMgr::S().LoadDcConfig(AllLanguage::English);
  const Model::ThemeConfig* theme = DCConfigMgr::S().GetDcRewardThemeConfig("202405");
  ASSERT_NE(theme, nullptr);
  EXPECT_EQ(theme->id, 202405);
  EXPECT_EQ(theme->background, "dc_spring");
  EXPECT_EQ(theme->color, 3);
  ASSERT_NE(DCConfigMgr::S().GetDcRewards("202405"), nullptr);
  EXPECT_EQ(DCConfigMgr::S().GetDcRewards("202405")->size(), 4u);
  EXPECT_EQ(DCConfigMgr::S().GetDcLevelInfoByDay("202405", 7)->GetWords().size(), 3u);
}

TEST_F(DCConfigMgrTest, TheSameEditionWithACacheIsNotFetchedAgain) {
  RunChain();
  // English alone has an older version stored: only it fetches its month again.
  platform::Preferences::S().SetString(DCConfigMgr::VersionPrefKey("202405", AllLanguage::English),
                                       "0");
  RunChain();
  EXPECT_EQ(RequestsTo("/dc/thesaurus/version/"), 12u);
  EXPECT_EQ(RequestsTo("/dc/thesaurus/"), 7u);
  EXPECT_EQ(Version(AllLanguage::English), "1");

  // A cache file that went missing is fetched again although the version matches.
  fs::remove(DCConfigMgr::CacheFilePath("202405", AllLanguage::French, false));
  RunChain();
  EXPECT_EQ(RequestsTo("/dc/thesaurus/"), 8u);
  EXPECT_TRUE(Cached(AllLanguage::French));
}

TEST_F(DCConfigMgrTest, AThemeNameThatIsNoPlainFileNameGivesNoPicture) {
  backend().SetReply("/dc/thesaurus/", {200, R"({"code":0,"message":"m","results":{
      "dataEdition":"1","yearMonth":"202405","imgUrl":{"$file":"theme/300011.png"},
      "themeName":"../x","dayData":[],"rewards":[]}})"});
  RunChain();
  EXPECT_TRUE(Cached(AllLanguage::English));
  EXPECT_FALSE(fs::exists(dataDir().path() / "x.jpg"));
  EXPECT_FALSE(fs::exists(dataDir().path() / "Theme"));
  DCConfigMgr::ResetInstance();
  DCConfigMgr::S().LoadDcConfig(AllLanguage::English);
  EXPECT_NE(DCConfigMgr::S().GetDcNetInfo("202405"), nullptr);
  EXPECT_EQ(DCConfigMgr::S().GetDcRewardThemeConfig("202405"), nullptr);
}

TEST_F(DCConfigMgrTest, AFailedReplyKeepsThePreviousCacheAndVersion) {
  RunChain();
  backend().SetReply("/dc/thesaurus/version/",
                     {200, R"({"code":0,"message":"m","results":{"dataEdition":"2"}})"});
  backend().SetReply("/dc/thesaurus/", {200, R"({"code":5,"message":"m","results":null})"});
  RunChain();
  EXPECT_EQ(Version(AllLanguage::English), "1");
  EXPECT_TRUE(Cached(AllLanguage::English));
}

}  // namespace
}  // namespace MainGame
