// Single-level downloads against the local back-end, and the variant draw.
#include "flow/levels/SingleLevelDownLoader.h"

#include <gtest/gtest.h>

#include <chrono>
#include <thread>

#include "tests/flow/levels/LevelFixture.h"
#include "tests/support/FakeBackendTest.h"

namespace MainGame::testing {
namespace {

// Used both to script replies and to pick out the level requests in Ranges, so both follow the
// same route.
constexpr const char* kPath = "/SingleLevelQuestionBank/";

class SingleLevelDownLoaderTest : public LevelFixture {
 protected:
  SingleLevelDownLoaderTest()
      : backend_(std::make_unique<fakebackend::FakeBackend>(fakebackend::FakeBackend::Options{
            testsupport::FakeBackendKeys(), fakebackend::FakeBackend::DefaultFixtures(), 0})),
        settings_(backend_->url()) {}
  ~SingleLevelDownLoaderTest() override { backend_->Stop(); }

  fakebackend::FakeBackend& backend() { return *backend_; }

  // Checks the condition before the first frame, so one that already holds costs no game time. The
  // limit is ten seconds of real time, not game time; the short sleep gives the back-end time to
  // answer between frames. Returns false on timeout.
  bool FramesUntil(const std::function<bool()>& done, double frameSeconds = 1.0 / 60) {
    const auto until = std::chrono::steady_clock::now() + std::chrono::seconds(10);
    while (!done()) {
      if (std::chrono::steady_clock::now() > until) return false;
      Frame(frameSeconds);
      std::this_thread::sleep_for(std::chrono::milliseconds(1));
    }
    return true;
  }
  // Starts a fetch and runs frames until its reply has been handled.
  std::shared_ptr<SingleLevelDownLoader> Fetch(int32_t start, int32_t end,
                                               AllLanguage lan = AllLanguage::English) {
    // A failed reply also ends the fetch, so this returns after the first attempt without waiting
    // for a retry. The loader is handed back so that the caller can read how many retries are
    // left.
    auto loader = std::make_shared<SingleLevelDownLoader>();
    loader->FetchSingleLevels(start, end, lan);
    EXPECT_TRUE(FramesUntil([&] { return !loader->isFetching(); }));
    return loader;
  }
  // Lists the asked ranges in order of arrival, as the query's text. Requests to other paths are
  // skipped, so the size counts level fetches alone, retries included.
  std::vector<std::pair<std::string, std::string>> Ranges() const {
    std::vector<std::pair<std::string, std::string>> ranges;
    for (const auto& request : backend_->Received()) {
      if (request.path != kPath) continue;
      ranges.emplace_back(request.query.find("startLevel")->second,
                          request.query.find("endLevel")->second);
    }
    return ranges;
  }
  // A reply with one level of the language and its variants (words, ratio, key).
  static std::string Reply(const std::string& language, int32_t level,
                           const std::vector<std::tuple<std::string, int, std::string>>& variants) {
    // The bank always says level 99 and pads the words with spaces, so a test that reads level 12
    // and "CAT" shows that the number comes from the enclosing entry and the words are trimmed.
    // Each variant has the same one-row board.
    std::string config;
    for (const auto& [words, ratio, key] : variants) {
      if (!config.empty()) config += ",";
      config += R"({"key":")" + key + R"(","ratio":)" + std::to_string(ratio) +
                R"(,"bank":{"$encipher":{"levelNumber":99,"title":"single","words":" )" + words +
                R"( "}},"board":{"$encipher":{"rows":1,"cols":3,"board":[["C","A","T"]]}}})";
    }
    return R"({"code":0,"message":"ok","results":{"language":")" + language +
           R"(","data":[{"level":)" + std::to_string(level) + R"(,"config":[)" + config + "]}]}}";
  }
  static std::string EmptyReply() {
    return R"({"code":0,"message":"ok","results":{"language":"en","data":[]}})";
  }

 private:
  // Must stay declared before settings_, which is built from this server's URL. Destruction runs
  // the other way: the server is stopped in the destructor body, then the settings go, then the
  // server object.
  std::unique_ptr<fakebackend::FakeBackend> backend_;
  testsupport::ScopedBackendSettings settings_;
};

TEST_F(SingleLevelDownLoaderTest, TheVariantIsTheFirstWhoseRunningSumExceedsTheDraw) {
  backend().SetReply(kPath, {200, Reply("en", 12, {{"CAT,DOG", 30, "a"}, {"SUN", 70, "b"}})});
  Fetch(12, 22);
  struct Case {
    double r;
    int32_t group;
    std::vector<std::string> words;
  };
  // With ratios 30 and 70 the running sums are 30 and 100. A draw of 0.25 counts as 25, below 30,
  // and takes variant 0; 0.30 counts as 30, which does not exceed 30, so variant 1 is taken. The
  // pair pins the comparison as strict.
  for (const Case& c : {Case{0.25, 0, {"CAT", "DOG"}}, Case{0.30, 1, {"SUN"}}}) {
    random->doubles = {c.r};
    // Starts at a value no variant has, so a 0 afterwards must have been written by the call.
    int32_t group = -1;
    std::optional<std::string> key;
    auto info = SingleLevelDownLoader::GetSingleLevelInfo(AllLanguage::English, 12, group, key);
    ASSERT_TRUE(info);
    EXPECT_EQ(group, c.group) << c.r;
    EXPECT_EQ(key, c.group == 0 ? "a" : "b");
    EXPECT_EQ(info->words, c.words);
    EXPECT_EQ(info->levelNumber, 12);
    EXPECT_EQ(SingleLevelDownLoader::GetSingleLevelBoard(AllLanguage::English, 12)->ToString(),
              "1,3,C:A:T");
  }
}

TEST_F(SingleLevelDownLoaderTest, RatiosShortOfTheDrawKeepTheFirstVariantWithoutKey) {
  backend().SetReply(kPath, {200, Reply("en", 5, {{"CAT", 40, "a"}, {"SUN", 50, "b"}})});
  Fetch(5, 15);
  // Before any draw there is no board to give.
  EXPECT_FALSE(SingleLevelDownLoader::GetSingleLevelBoard(AllLanguage::English, 5));
  // The ratios add up to 90 and the draw counts as 95, so no running sum exceeds it. Group 0 is
  // then a fallback, and the empty key is what tells it from a real draw of the first variant.
  random->doubles = {0.95};
  int32_t group = -1;
  std::optional<std::string> key;
  ASSERT_TRUE(SingleLevelDownLoader::GetSingleLevelInfo(AllLanguage::English, 5, group, key));
  EXPECT_EQ(group, 0);
  EXPECT_FALSE(key);
}

TEST_F(SingleLevelDownLoaderTest, AWinFetchesAheadOnlyWhenFewerThanThreeLevelsAreLeft) {
  // Replies without levels are enough here: the download record is made from the range asked for,
  // not from the levels received.
  backend().SetReply(kPath, {200, EmptyReply()});
  auto loader = std::make_shared<SingleLevelDownLoader>();
  loader->TryRefreshSingleLevelsOnLevelFinish(AllLanguage::English, 3);  // no records: fetch
  ASSERT_TRUE(FramesUntil([&] { return !loader->isFetching(); }));
  Fetch(12, 22);
  EXPECT_EQ(SingleLevelDownLoader::GetDownRecordMaxLevel(AllLanguage::English), 22);
  EXPECT_TRUE(SingleLevelDownLoader::HasDownRecord(AllLanguage::English, 22));
  EXPECT_FALSE(SingleLevelDownLoader::HasDownRecord(AllLanguage::English, 23));

  auto win = std::make_shared<SingleLevelDownLoader>();
  // Level 22 is the furthest recorded, so 10 levels are left after 12 and nothing is asked. After
  // 20 only 2 are left, and the fetch starts at the level after the win: 21 to 31.
  win->TryRefreshSingleLevelsOnLevelFinish(AllLanguage::English, 12);
  EXPECT_FALSE(win->isFetching());
  win->TryRefreshSingleLevelsOnLevelFinish(AllLanguage::English, 20);
  ASSERT_TRUE(FramesUntil([&] { return !win->isFetching(); }));
  const auto ranges = Ranges();
  // The three are the fetch after level 3 (4 to 14), the explicit 12 to 22, and the one after
  // level 20. A request after level 12 would make a fourth.
  ASSERT_EQ(ranges.size(), 3u);
  EXPECT_EQ(ranges[0], std::make_pair(std::string("4"), std::string("14")));
  EXPECT_EQ(ranges[2], std::make_pair(std::string("21"), std::string("31")));
  for (const auto& request : backend().Received())
    EXPECT_EQ(request.verdict, "ok");
}

TEST_F(SingleLevelDownLoaderTest, TheReplyIsStoredUnderItsOwnLanguageAndTheRangeUnderTheAsked) {
  // The request asks for English while the reply names Portuguese, so each lookup below shows
  // which of the two languages was used as its key; -1 means nothing is held.
  backend().SetReply(kPath, {200, Reply("PT", 30, {{"GATO", 100, "k"}})});
  Fetch(30, 40);
  EXPECT_EQ(SingleLevelDownLoader::GetSingleLevelEndLevel(AllLanguage::Portuguese), 30);
  EXPECT_EQ(SingleLevelDownLoader::GetSingleLevelEndLevel(AllLanguage::English), -1);
  EXPECT_EQ(SingleLevelDownLoader::GetDownRecordMaxLevel(AllLanguage::English), 40);
  EXPECT_EQ(SingleLevelDownLoader::GetDownRecordMaxLevel(AllLanguage::Portuguese), -1);
}

TEST_F(SingleLevelDownLoaderTest, ASingleLevelReplacesTheListAndTheBoardOfItsLevel) {
  SetMainList(Levels(40));
  backend().SetReply(kPath, {200, Reply("en", 25, {{"CAT", 100, "k"}})});
  Fetch(25, 35);
  Record().unlockLevel = 25;
  Record().levelNum = 25;
  // Differs from levelNum on purpose: the check for 25 below passes only if setting up the single
  // level overwrites this value.
  Record().realLevelNum = 27;
  Progress().SetLevelNum();
  Progress().InitGameLevel();
  EXPECT_TRUE(Progress().isSingleLevel);
  EXPECT_EQ(Progress().singleLevelGroup, 0);
  // Group 0 would also result from the fallback; the key proves that the variant was really drawn.
  EXPECT_EQ(Progress().singleLevelKey, "k");
  EXPECT_EQ(Record().realLevelNum, 25);
  ASSERT_TRUE(Progress().LevelProgress());
  EXPECT_EQ(Progress().LevelProgress()->words, std::vector<std::string>{"CAT"});
  EXPECT_EQ(Progress().LevelProgress()->board->ToString(), "1,3,C:A:T");
}

TEST_F(SingleLevelDownLoaderTest, FailuresAreRetriedThreeTimesThreeSecondsApart) {
  backend().SetReply(kPath, {500, "{}"});
  auto loader = Fetch(40, 50);
  EXPECT_EQ(loader->retriesLeft(), 2);
  // Game time stands still while nothing is asked again.
  for (int retry = 1; retry <= 3; ++retry) {
    // At 60 frames a second, 170 frames are about 2.8 s, just short of the delay, so the request
    // count must not have moved yet.
    Frames(170);
    EXPECT_EQ(Ranges().size(), static_cast<size_t>(retry)) << retry;
    ASSERT_TRUE(FramesUntil([&] { return Ranges().size() == static_cast<size_t>(retry) + 1; }));
    // The back-end sees a request before the loader has handled its reply. Without this wait the
    // next 170 frames would start before the next delay does.
    ASSERT_TRUE(FramesUntil([&] { return !loader->isFetching(); }));
  }
  EXPECT_EQ(loader->retriesLeft(), 0);
  // About 6.7 s, more than two delays, so a fifth request would have shown up.
  Frames(400);
  EXPECT_EQ(Ranges().size(), 4u);
  EXPECT_EQ(Ranges().back(), std::make_pair(std::string("40"), std::string("50")));

  // An undecodable variant fails the reply the same way; the stored levels stay.
  backend().SetReply(kPath, {200, Reply("en", 41, {{"CAT", 100, "k"}})});
  // Puts level 41 in the store first, so that the broken reply has something it could damage.
  Fetch(41, 51);
  backend().SetReply(kPath,
                     {200, R"({"code":0,"results":{"language":"en","data":[{"level":42,)"
                           R"("config":[{"key":"x","ratio":100,"bank":"ABC","board":""}]}]}})"});
  auto broken = Fetch(42, 52);
  EXPECT_EQ(broken->retriesLeft(), 2);
  EXPECT_EQ(SingleLevelDownLoader::GetSingleLevelEndLevel(AllLanguage::English), 41);

  // An error code is not retried.
  backend().SetReply(kPath, {200, R"({"code":5,"message":"no"})"});
  auto refused = Fetch(60, 70);
  // Still the full three, whereas a failed attempt leaves two straight away.
  EXPECT_EQ(refused->retriesLeft(), 3);
}

}  // namespace
}  // namespace MainGame::testing
