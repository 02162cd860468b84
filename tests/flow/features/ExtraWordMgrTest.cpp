#include "flow/features/ExtraWordMgr.h"

#include <gtest/gtest.h>

#include <future>

#include "base/DebugLog.h"
#include "flow/features/WordDictionaryMgr.h"
#include "flow/levels/ZipHelper.h"
#include "framework/threading/ThreadHandler.h"
#include "framework/threading/ThreadMgr.h"
#include "tests/engine/EngineFixture.h"
#include "tests/flow/features/WordTestHost.h"

namespace MainGame {
namespace {

using testing::ScopedWordHost;

std::string Packed(const std::string& wordsJson) {
  return ZipHelper::ZipStr(R"({"wordsarray":)" + wordsJson + "}");
}

class ExtraWordMgrTest : public ::testing::Test {
 protected:
  ExtraWordMgrTest() : mgr_(ExtraWordMgr::ResetInstance()) {
    host_->resources["en_all_words"] = Packed(R"(["CAT","DOG","ÇAY"])");
    host_->resources["tr_all_words"] = Packed(R"(["ÇAY","ŞİŞ"])");
    host_->dictionary = false;  // no definition requests here
  }

  ScopedWordHost host_;
  ExtraWordMgr& mgr_;
};

TEST_F(ExtraWordMgrTest, NothingLoadsBeforeInit) {
  ExtraWordMgr::ResetInstance();
  // A word no shipped list holds: an earlier start-up in this process may have loaded one.
  host_->resources["en_all_words"] = Packed(R"(["QXBEFORE"])");
  ExtraWordMgr::S().LoadExtraWords();
  EXPECT_FALSE(ExtraWordMgr::S().inited());
  EXPECT_FALSE(ExtraWordMgr::S().IsExtraWord("QXBEFORE"));
}

TEST_F(ExtraWordMgrTest, WordsCompareExactly) {
  mgr_.Init();
  ASSERT_NE(ExtraWordMgr::allWords(), nullptr);
  EXPECT_EQ(ExtraWordMgr::allWords()->wordsarray, (std::vector<std::string>{"CAT", "DOG", "ÇAY"}));
  EXPECT_TRUE(mgr_.IsExtraWord("CAT"));
  EXPECT_TRUE(mgr_.IsExtraWord("ÇAY"));
  for (const char* word : {"cat", "CAY", "CA", "", "CATS"}) {
    EXPECT_FALSE(mgr_.IsExtraWord(word)) << word;
  }
}

TEST_F(ExtraWordMgrTest, ALanguageWithoutAListKeepsThePreviousOne) {
  mgr_.Init();
  host_->code = "tr";
  mgr_.LoadExtraWords();
  EXPECT_TRUE(mgr_.IsExtraWord("ŞİŞ"));
  EXPECT_FALSE(mgr_.IsExtraWord("CAT"));
  host_->code = "de";  // no resource
  mgr_.LoadExtraWords();
  EXPECT_TRUE(mgr_.IsExtraWord("ŞİŞ"));
  host_->resources["de_all_words"] = "";  // an empty one counts as none
  mgr_.LoadExtraWords();
  EXPECT_TRUE(mgr_.IsExtraWord("ŞİŞ"));

  base::ScopedLogCapture capture;
  host_->code = "";  // the unknown language
  mgr_.LoadExtraWords();
  EXPECT_TRUE(capture.Contains("has no all word:Unknown"));
  EXPECT_TRUE(mgr_.IsExtraWord("ŞİŞ"));
}

TEST_F(ExtraWordMgrTest, AListThatDoesNotReadLeavesNone) {
  mgr_.Init();
  for (const std::string& bad : {std::string("not compressed"), ZipHelper::ZipStr("{oops"),
                                 ZipHelper::ZipStr(R"({"wordsarray": "CAT"})")}) {
    host_->resources["en_all_words"] = Packed(R"(["CAT"])");
    mgr_.LoadExtraWords();
    ASSERT_TRUE(mgr_.IsExtraWord("CAT"));
    host_->resources["en_all_words"] = bad;
    base::ScopedLogCapture capture;
    mgr_.LoadExtraWords();
    EXPECT_EQ(ExtraWordMgr::allWords(), nullptr) << bad;
    EXPECT_FALSE(mgr_.IsExtraWord("CAT"));
    EXPECT_TRUE(capture.Contains("en_all_words: ")) << capture.Text();
  }
}

TEST_F(ExtraWordMgrTest, CountersPayEveryTargetCountWords) {
  host_->found = 23;
  host_->used = 10;
  EXPECT_EQ(mgr_.AllFindCount(), 23);
  EXPECT_EQ(mgr_.AllUseCount(), 10);
  EXPECT_EQ(mgr_.NowCount(), 13);
  EXPECT_EQ(mgr_.TargetCount(), 10);
  EXPECT_TRUE(mgr_.IsFull());
  mgr_.GetReward();
  EXPECT_EQ(host_->used, 20);
  EXPECT_FALSE(mgr_.IsFull());
  host_->target = 20;  // once the bonus bee was given
  host_->found = 39;
  EXPECT_FALSE(mgr_.IsFull());
  host_->found = 40;
  EXPECT_TRUE(mgr_.IsFull());
}

TEST_F(ExtraWordMgrTest, EveryAddCountsEvenOutsideTheDictionaryGroup) {
  WordDictionaryMgr::ResetInstance();
  mgr_.AddExtra("DOG");
  mgr_.AddExtra("DOG");  // the in-level controller prevents doubles, not this manager
  EXPECT_EQ(host_->found, 2);
  EXPECT_EQ(host_->counted, 2);
  EXPECT_TRUE(WordDictionaryMgr::S().findingWords().empty());  // no definition asked for
}

// At start-up the list is decoded on the worker and taken on the main thread's next frame.
class ExtraWordMgrBackgroundTest : public enginetest::EngineFixture {
 protected:
  ExtraWordMgrBackgroundTest() : mgr_(ExtraWordMgr::ResetInstance()) {
    host_->resources["en_all_words"] = Packed(R"(["CAT","DOG"])");
    host_->resources["tr_all_words"] = Packed(R"(["ÇAY"])");
    host_->dictionary = false;
    TesselFramework::ThreadMgr::S()->Init();
  }
  // The list outlives the manager: leave none behind for the tests that follow, as a list
  // that does not read does.
  ~ExtraWordMgrBackgroundTest() override {
    host_->resources[host_->code + "_all_words"] = "not a packed list";
    mgr_.LoadExtraWords();
  }
  // Everything posted to the worker so far has run (it takes its actions in order).
  void DrainWorker() {
    std::promise<void> done;
    TesselFramework::ThreadMgr::S()->RunOnWorkThread([&done] { done.set_value(); });
    done.get_future().wait();
  }

  ScopedWordHost host_;
  ExtraWordMgr& mgr_;
};

TEST_F(ExtraWordMgrBackgroundTest, TheListArrivesOnAMainThreadFrameAndALaterLoadWins) {
  mgr_.InitInBackground();
  DrainWorker();
  EXPECT_FALSE(mgr_.IsExtraWord("CAT")) << "taken only by the main thread";
  Frame();
  EXPECT_TRUE(mgr_.IsExtraWord("CAT"));

  // A language change while the start-up list is still decoding keeps the new language's list.
  mgr_.InitInBackground();
  host_->code = "tr";
  mgr_.LoadExtraWords();
  EXPECT_TRUE(mgr_.IsExtraWord("ÇAY"));
  DrainWorker();
  Frame();
  EXPECT_TRUE(mgr_.IsExtraWord("ÇAY"));
  EXPECT_FALSE(mgr_.IsExtraWord("CAT"));
}

}  // namespace
}  // namespace MainGame
