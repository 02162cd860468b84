/*
 * Runs word lookups and misspelling reports against a scripted back end, with no real network.
 * Words enter through FindWords, the level hooks or an added bonus word; the test then steps
 * frames until nothing is in flight and compares request bodies, stored entries and a count of
 * download events. Reports run as coroutines on a behaviour, and their end is read from the log
 * and from a callback. The managers are singletons, so the fixture resets the dictionary before
 * each test, and the replies must be set before the call that triggers the request.
 */
#include "flow/features/WordDictionaryMgr.h"

#include <gtest/gtest.h>

#include "base/DebugLog.h"
#include "engine/Behaviour.h"
#include "engine/GameObject.h"
#include "flow/backend/WordNetHelper.h"
#include "flow/features/ExtraWordMgr.h"
#include "flow/features/WordReport.h"
#include "framework/eventing/EnumEventSystem.h"
#include "framework/eventing/EventID.h"
#include "framework/logging/Log.h"
#include "framework/threading/ThreadMgr.h"
#include "platform/Device.h"
#include "tests/flow/features/WordTestHost.h"
#include "tests/support/BackendTestSettings.h"
#include "tests/support/FakeBackendTest.h"

namespace MainGame {
namespace {

using TesselFramework::EnumEventSystem;
using TesselFramework::EventArgs;
using TesselFramework::Log;
using TesselFramework::OnEvent;
using testing::ScopedWordHost;

// Apple and apple become the same key once lower-cased. They differ in existGender (1 against 0)
// and in content, so a test can tell which of the two was kept. zzz has exist 0 and so must not be
// stored.
constexpr const char* kDefinitions = R"({"code":0,"results":[
  {"word":"Apple","exist":1,"existGender":1,"language":"en",
   "content":[{"partOfSpeech":"noun","definition":"a fruit"}]},
  {"word":"apple","exist":1,"existGender":0,"language":"en","content":[]},
  {"word":"zzz","exist":0,"existGender":-1,"language":"en","content":[]}]})";

// Gives a report's coroutine an owner, so that a test can destroy that owner while the report is
// still under way.
class DictionaryHost : public engine::Behaviour {};

class WordDictionaryMgrTest : public testsupport::FakeBackendTest {
 protected:
  WordDictionaryMgrTest() : mgr_(WordDictionaryMgr::ResetInstance()) {
    TesselFramework::ThreadMgr::S();  // runs the main-thread queue every frame
    // The handler captures this, so the destructor has to take it off the event system before the
    // fixture's memory goes away. Using the member is fine here, although it is declared last: all
    // members are built before the constructor's body runs.
    EnumEventSystem::S().Register(MainGame::EventID::OnWordDicInfoDownSuccess, onEvent_);
    // The default answer for every test; a test that needs another one calls SetReply again before
    // it asks.
    backend().SetReply(WordNetHelper::dictionaryApi, {200, kDefinitions});
    Log::set_CurLogFlag(Log::ALL);
  }
  ~WordDictionaryMgrTest() override {
    EnumEventSystem::S().UnRegister(MainGame::EventID::OnWordDicInfoDownSuccess, onEvent_);
  }

  // Runs frames until the dictionary has nothing in flight and the main thread has had its turn.
  void Settle() {
    // ASSERT_TRUE leaves Settle, not the calling test. If the words stay in flight, the failure is
    // recorded and the test carries on with its own checks.
    ASSERT_TRUE(FramesUntil([&] { return mgr_.findingWords().empty(); }));
    Frames(2);
  }

  // Declared before mgr_, so the host is already wired when ResetInstance builds the manager, and
  // it is unwired only after the other members are gone.
  ScopedWordHost host_;
  WordDictionaryMgr& mgr_;
  int events_ = 0;
  OnEvent onEvent_ = [this](int32_t, EventArgs&) { ++events_; };
};

TEST_F(WordDictionaryMgrTest, AsksOnceForEachWordAndStoresWhatTheBackEndKnows) {
  std::vector<std::string> words{"Apple", "zzz"};
  mgr_.FindWords(words);
  EXPECT_EQ(words, (std::vector<std::string>{"apple", "zzz"}));  // lower-cased in place
  // While the request is open, asking again sends nothing.
  std::vector<std::string> again{"APPLE"};
  mgr_.FindWords(again);
  EXPECT_EQ(again, std::vector<std::string>{"apple"});
  Settle();

  // Two FindWords calls but one request: APPLE became apple, which was already in flight, so it
  // was filtered out.
  const auto received = backend().Received();
  ASSERT_EQ(received.size(), 1u);
  EXPECT_EQ(received[0].verdict, "ok");
  // The whole body is compared, which pins the order of the words and the language, the host's
  // code "en".
  EXPECT_EQ(received[0].body, R"({"words":["apple","zzz"],"language":"en"})");
  // Entries above 0 are kept under the lower-cased word, the first one winning.
  ASSERT_EQ(mgr_.wordsExplainDic.size(), 1u);
  const WordsDicNetInfo& apple = mgr_.wordsExplainDic.at("apple");
  EXPECT_EQ(apple.existGender, 1);
  ASSERT_EQ(apple.content.size(), 1u);
  EXPECT_EQ(apple.content[0].definition, "a fruit");
  // One event for the reply, not one for each of its three results.
  EXPECT_EQ(events_, 1);

  // Known words are not asked for again; an unknown one may be.
  std::vector<std::string> known{"apple", "zzz"};
  // apple is in the store and drops out. zzz was answered but not stored, and is no longer in
  // flight, so it goes out again alone.
  mgr_.FindWords(known);
  Settle();
  ASSERT_EQ(backend().ReceivedCount(), 2u);
  EXPECT_EQ(backend().Received()[1].body, R"({"words":["zzz"],"language":"en"})");
}

// Three replies that must store nothing: an HTTP error, a 200 with a non-zero code, and a body
// that is not JSON. Each has to clear pear from the words in flight as well, or the next FindWords
// would send nothing and the final count would stay below 3.
TEST_F(WordDictionaryMgrTest, AFailureOrAnErrorCodeStoresNothing) {
  base::ScopedLogCapture capture;
  backend().SetReply(WordNetHelper::dictionaryApi, {500, "{}"});
  std::vector<std::string> words{"pear"};
  mgr_.FindWords(words);
  Settle();
  EXPECT_TRUE(capture.Contains("[dic]:failed"));

  backend().SetReply(WordNetHelper::dictionaryApi, {200, R"({"code":7,"results":[]})"});
  mgr_.FindWords(words);  // asked again after the failure
  Settle();
  EXPECT_TRUE(capture.Contains("[dic]:7"));
  // An error code inside a 200 reply still logs the success line next to the code, so that line
  // alone does not mean words were stored.
  EXPECT_TRUE(capture.Contains("[dic]:success:"));

  backend().SetReply(WordNetHelper::dictionaryApi, {200, "not json", true});
  mgr_.FindWords(words);
  Settle();
  EXPECT_EQ(backend().ReceivedCount(), 3u);
  EXPECT_TRUE(mgr_.wordsExplainDic.empty());
  EXPECT_EQ(events_, 0);
}

// With the group switch off, each way into the dictionary is tried: a direct call, the level hook
// and an added bonus word. The bonus word must still raise the host's found counter to 1.
TEST_F(WordDictionaryMgrTest, OutsideTheGroupNothingIsAskedButBonusWordsCount) {
  host_->dictionary = false;
  std::vector<std::string> words{"Apple"};
  mgr_.FindWords(words);
  host_->levelWords = {"CAT"};
  mgr_.FindLevelWords();
  ExtraWordMgr::ResetInstance().AddExtra("DOG");
  // A fixed number of frames instead of Settle: with nothing in flight Settle would end after two
  // frames, leaving a stray request less time to show up.
  Frames(5);
  EXPECT_EQ(backend().ReceivedCount(), 0u);
  EXPECT_EQ(host_->found, 1);
  mgr_.wordsExplainDic["cat"] = {};
  mgr_.CleanLevelWordInfo({"cat"});
  EXPECT_EQ(mgr_.wordsExplainDic.size(), 1u);  // nothing is dropped outside the group either
}

TEST_F(WordDictionaryMgrTest, LevelHooksAskForTheLevelsWordsAndDropThemAfterwards) {
  mgr_.FindLevelWords();  // no words: no request
  host_->levelWords = {"CAT", "DOG"};
  mgr_.FindLevelWords();
  // The first request is finished before the bonus hook asks, so the two bodies arrive in a known
  // order.
  Settle();
  host_->bonusWords = {"ACT"};
  mgr_.FindBonusWords();
  Settle();
  const auto received = backend().Received();
  ASSERT_EQ(received.size(), 2u);
  EXPECT_EQ(received[0].body, R"({"words":["cat","dog"],"language":"en"})");
  EXPECT_EQ(received[1].body, R"({"words":["act"],"language":"en"})");
  mgr_.wordsExplainDic["cat"] = {};
  mgr_.wordsExplainDic["dog"] = {};
  // cat is listed and stored, so it goes; owl is listed but was not stored, which must do no harm;
  // dog is stored but not listed, so it stays.
  mgr_.CleanLevelWordInfo({"cat", "owl"});
  EXPECT_FALSE(mgr_.wordsExplainDic.contains("cat"));
  EXPECT_TRUE(mgr_.wordsExplainDic.contains("dog"));
}

TEST_F(WordDictionaryMgrTest, AddedBonusWordsAreLookedUp) {
  // Adding the word both counts it and starts the lookup, and the result is found under the
  // lower-cased key.
  ExtraWordMgr::ResetInstance().AddExtra("Apple");
  Settle();
  EXPECT_TRUE(mgr_.wordsExplainDic.contains("apple"));
  EXPECT_EQ(host_->found, 1);
}

TEST_F(WordDictionaryMgrTest, AWordReportIsSentAndTellsWhetherTheBackEndTookIt) {
  DictionaryHost* host = engine::GameObject::Create("dialog")->AddComponent<DictionaryHost>();
  base::ScopedLogCapture capture;
  std::vector<bool> outcomes;
  auto done = [&outcomes](bool reached) { outcomes.push_back(reached); };
  host->StartCoroutine(WordReport::Send("TEH", done));
  // The coroutine's end is seen through its log line, so the capture has to exist before the
  // report starts.
  ASSERT_TRUE(FramesUntil([&] { return capture.Contains("新版反馈提交成功"); }));
  const auto received = backend().Received();
  ASSERT_EQ(received.size(), 1u);
  EXPECT_EQ(received[0].path, WordNetHelper::misspelled);
  EXPECT_EQ(received[0].verdict, "ok");
  // Level 12 and tag "2" are the test host's defaults. The word goes out as given, in capitals,
  // unlike the lower-cased dictionary requests.
  EXPECT_EQ(received[0].body,
            R"({"language":"en","version":")" + platform::Device::versionName() +
                R"(","level":12,"words":["TEH"],"wordListTag":"2","deviceType":1})");
  EXPECT_EQ(outcomes, std::vector<bool>{true});

  backend().SetReply(WordNetHelper::misspelled, {500, "{}"});
  host->StartCoroutine(WordReport::Send("TEH", done));
  EXPECT_TRUE(FramesUntil([&] { return capture.Contains("新版反馈提交失败"); }));
  // The outcomes pile up in one list, so the second report must add exactly one false after the
  // first one's true.
  EXPECT_EQ(outcomes, (std::vector<bool>{true, false}));

  // Abandoned with its behaviour: no outcome at all, so the word is not taken as reported.
  backend().SetReply(WordNetHelper::misspelled, {200, R"({"code":0})"});
  DictionaryHost* closing = engine::GameObject::Create("closing")->AddComponent<DictionaryHost>();
  closing->StartCoroutine(WordReport::Send("TEH", done));
  // Destroyed before any further frame runs, so the report is cut off while unfinished.
  engine::Destroy(closing->gameObject());
  // Leaves time for a late reply to arrive; the list must still hold the two earlier outcomes.
  Frames(30);
  EXPECT_EQ(outcomes.size(), 2u);
}

TEST_F(WordDictionaryMgrTest, WithoutABackEndAddressAReportFailsAtOnceAndSendsNothing) {
  testsupport::ScopedBackendSettings offline("", "");
  DictionaryHost* host = engine::GameObject::Create("dialog")->AddComponent<DictionaryHost>();
  base::ScopedLogCapture capture;
  std::vector<bool> outcomes;
  host->StartCoroutine(
      WordReport::Send("TEH", [&outcomes](bool reached) { outcomes.push_back(reached); }));
  Frames(3);
  // A report that cannot be sent still answers false, unlike an abandoned one, so the caller is
  // not left waiting.
  EXPECT_EQ(outcomes, std::vector<bool>{false});
  EXPECT_TRUE(capture.Contains("新版反馈提交失败"));
  EXPECT_EQ(backend().ReceivedCount(), 0u);
}

}  // namespace
}  // namespace MainGame
