// Every path of the client against the local back-end, through the transport the game uses for
// it, and the back-end's refusals.
#include <gtest/gtest.h>

#include <atomic>
#include <map>
#include <memory>

#include "base/Json.h"
#include "base/Text.h"
#include "engine/Behaviour.h"
#include "engine/GameObject.h"
#include "flow/backend/CustomHttpRequest.h"
#include "flow/backend/ThreadDownLoader.h"
#include "flow/backend/WordNetHelper.h"
#include "framework/app/AppConfig.h"
#include "framework/net/NetHelper.h"
#include "tests/support/FakeBackendTest.h"
#include "tools/fakebackend/FakeRoutes.h"

namespace MainGame {
namespace {

using fakebackend::BodyKind;
using fakebackend::Route;
using fakebackend::Transport;
using TesselFramework::AppConfig;
using TesselFramework::NetHelper;
using testsupport::BackendTestKeys;

// Sends requests for the back-end's routes through the game's three transports and checks both
// what the callbacks report and what the back-end logged. Prepare turns an entry of the route
// table into a signed URL and body, Send passes it to the route's transport, and a Result counts
// the callbacks while the test steps frames until it has ended. This behaviour only lends its
// coroutines to the engine transport. The refusal test spoils one part of a good request at a
// time, and the last tests read replies, archives and files back.
class PathsHost : public engine::Behaviour {};

// The outcome of one request, written by whichever thread calls back.
struct Result {
  std::atomic<int> successes{0};
  std::atomic<int> failures{0};
  // True after the first callback of either kind. A Result used for two requests has to be
  // compared with a total of 2 instead.
  bool ended() const { return successes + failures > 0; }
};

class FakeBackendPathsTest : public testsupport::FakeBackendTest {
 protected:
  FakeBackendPathsTest() { host_ = engine::GameObject::Create("host")->AddComponent<PathsHost>(); }

  // A record upload in the cloud save's form: the array of one {"key", "value"} pair.
  static constexpr const char* kUploadPairs =
      R"([{"key":"m_GameData_Handler","value":"{\"coins\":120}"}])";

  // A request of the route as its caller makes it: every query parameter and body key it needs.
  struct Prepared {
    std::string url;
    std::string body;
    // Makes Send add the Authorization header, which it does only for the pooled transport.
    // Clearing it gives the same request without a session.
    bool signIn = false;
  };
  Prepared Prepare(const Route& route) {
    RequestParams params;
    // Values are made from their names, so the key "tag" becomes "tag=v-tag" in the URL; the
    // refusal test looks for exactly that text.
    for (std::string_view key : route.query)
      params.Add(std::string(key), key == "deviceType" ? "1" : "v-" + std::string(key));
    std::string path(route.path);
    // A prefix route covers the paths below it, so a last segment is added to form a concrete one.
    if (route.prefix) path += "local/";
    // The parameters have to be complete by now, because the URL is signed here. The body stays
    // empty for a route that needs neither JSON nor a payload.
    Prepared prepared{WordNetHelper::GetRequestUrl(path, &params, WordNetHelper::urlKey()), "",
                      route.signIn};
    if (route.body == BodyKind::Json) {
      base::Json body = base::Json::object();
      for (std::string_view key : route.bodyKeys)
        body[std::string(key)] = key == "words" ? base::Json::array({"cat"}) : base::Json("x");
      prepared.body = base::DumpJson(body);
    } else if (route.body == BodyKind::Payload) {
      prepared.body = *WordNetHelper::EncryptSeverString(kUploadPairs, WordNetHelper::encryptKey(),
                                                         WordNetHelper::payloadIv());
    }
    return prepared;
  }

  // Sends it through the route's transport.
  void Send(const Route& route, const Prepared& request, Result& result) {
    // The callbacks hold a reference to the caller's Result, possibly on another thread, so it
    // must outlive the request.
    auto bytes = [&result](const std::vector<uint8_t>&) { ++result.successes; };
    auto text = [&result](const std::string&) { ++result.successes; };
    auto failed = [&result] { ++result.failures; };
    switch (route.transport) {
      // The time-out is set before StartThread, since the request is under way from then on.
      case Transport::Thread:
        if (route.method == "POST") {
          ThreadDownLoader::StartPost(request.url, request.body, bytes, failed)
              ->SetTimeOut(route.timeOut)
              ->StartThread();
        } else {
          ThreadDownLoader::StartGet(request.url, bytes, failed)
              ->SetTimeOut(route.timeOut)
              ->StartThread();
        }
        break;
      // Header and body likewise go in before StartRequest. A GET passes through SetPostBody too,
      // with an empty body.
      case Transport::Pooled: {
        auto pooled =
            CustomHttpRequest::Build(request.url, std::string(route.method), bytes, failed);
        pooled->webRequest.timeOut = route.timeOut;
        // This value also names the account: the archive test finds its uploads under the same
        // text.
        if (request.signIn) pooled->webRequest.SetRequestHeader("Authorization", "GameBasic 42");
        pooled->SetPostBody(request.body)->StartRequest();
        break;
      }
      // This transport runs as a coroutine on the host behaviour, so it advances only while the
      // test steps frames. It hands over text where the other two hand over bytes.
      case Transport::Engine: {
        auto web =
            route.method == "POST"
                ? NetHelper::GetWebPost(request.url, request.body, route.timeOut, text, failed)
                : NetHelper::GetWebRequestStr(request.url, route.timeOut, text, failed);
        host_->StartCoroutine(web->SendWebRequest());
        break;
      }
    }
  }

  // Sends every route and checks that each is taken.
  void SendEveryPath(const char* mode) {
    const auto& routes = fakebackend::Routes();
    // Each Result has its own allocation, so the references held by the callbacks stay valid when
    // the vector grows.
    std::vector<std::unique_ptr<Result>> results;
    for (const Route& route : routes) {
      Send(route, Prepare(route), *results.emplace_back(std::make_unique<Result>()));
    }
    // All requests are under way together, so the wait is for the whole set and not for each in
    // turn.
    ASSERT_TRUE(FramesUntil([&] {
      return std::all_of(results.begin(), results.end(), [](auto& r) { return r->ended(); });
    }));
    for (size_t i = 0; i < routes.size(); ++i) {
      // Exactly one success: a callback that ran twice would give 2 and fail here.
      EXPECT_EQ(results[i]->successes, 1) << routes[i].path;
    }
    const auto received = backend().Received();
    // Requests may arrive in another order than they were sent, so the log is compared with the
    // route table by count only.
    ASSERT_EQ(received.size(), routes.size());
    for (const auto& request : received) {
      EXPECT_EQ(request.verdict, "ok") << request.path;
      EXPECT_EQ(request.mode, mode) << request.path;
    }
  }

  PathsHost* host_ = nullptr;
};

TEST_F(FakeBackendPathsTest, EveryPathIsTakenInTheReleaseMode) {
  SendEveryPath("production");
}

TEST_F(FakeBackendPathsTest, EveryPathIsTakenInTheTestMode) {
  // The configuration is shared by the whole process, so the mode is put back at the end. A failed
  // ASSERT inside SendEveryPath leaves only that helper, so the restoring line still runs.
  const auto saved = AppConfig::S()->appMode;
  AppConfig::S()->appMode = AppConfig::APP_MODE::DebugMode;
  SendEveryPath("test");
  AppConfig::S()->appMode = saved;
}

TEST_F(FakeBackendPathsTest, RequestsThatTheBackEndWouldNotTakeAreRefused) {
  const Route& chapters = *fakebackend::FindRoute(WordNetHelper::levelInfoApi);
  const Route& upload = *fakebackend::FindRoute("/user/archive/update/game-data/");
  const Route& paraphrase = *fakebackend::FindRoute(WordNetHelper::dictionaryApi);

  // Changes a parameter after signing, so the signature no longer fits the query. Both texts are 9
  // characters long.
  Prepared tampered = Prepare(chapters);
  tampered.url.replace(tampered.url.find("tag=v-tag"), 9, "tag=other");
  Prepared badSign = Prepare(chapters);
  // Swaps the URL's last character, which belongs to the signature: '0' becomes '1' and anything
  // else becomes '0', so the result always differs.
  badSign.url.back() = badSign.url.back() == '0' ? '1' : '0';
  Prepared missing = Prepare(chapters);
  RequestParams onlyLanguage;
  onlyLanguage.Add("language", "en");
  // Signed anew after "tag" is left out, so the request passes the signature check and fails on
  // the parameter alone.
  missing.url = WordNetHelper::GetRequestUrl(chapters.path, &onlyLanguage, WordNetHelper::urlKey());
  Prepared wrongKey = Prepare(upload);
  // The content is the same as in a good upload; only the key differs, so the refusal comes from
  // deciphering.
  wrongKey.body = *WordNetHelper::EncryptSeverString(kUploadPairs, BackendTestKeys::kTestPayloadKey,
                                                     WordNetHelper::payloadIv());
  // A bare record, a pair whose value is no record's text, and no pair at all.
  std::vector<Prepared> notPairs;
  for (const char* payload : {R"({"coins":120})", R"([{"key":"m_GameData_Handler","value":"12"}])",
                              R"([{"key":"m_GameData_Handler","value":{"coins":1}}])", "[]"}) {
    Prepared& prepared = notPairs.emplace_back(Prepare(upload));
    // Enciphered with the right key, so these payloads can be read and are refused for their
    // shape.
    prepared.body = *WordNetHelper::EncryptSeverString(payload, WordNetHelper::encryptKey(),
                                                       WordNetHelper::payloadIv());
  }
  Prepared noHeader = Prepare(upload);
  noHeader.signIn = false;
  Prepared notJson = Prepare(paraphrase);
  notJson.body = "words=cat";

  struct Case {
    // A reference into the route table, while the request beside it is a copy.
    const Route& route;
    Prepared request;
    int status;
    // The start of the expected verdict, also printed when a check fails.
    const char* why;
  };
  std::vector<Case> cases{{chapters, tampered, 403, "bad signature"},
                          {chapters, badSign, 403, "bad signature"},
                          {chapters, missing, 400, "missing query parameter tag"},
                          {upload, wrongKey, 400, "the payload does not decipher"},
                          {upload, noHeader, 401, "missing Authorization"},
                          {paraphrase, notJson, 400, "the body is not a JSON object"}};
  for (const Prepared& prepared : notPairs)
    cases.push_back({upload, prepared, 400, "the payload is not a list of {\"key\", \"value\"}"});
  std::vector<std::unique_ptr<Result>> results;
  for (const Case& c : cases) {
    Send(c.route, c.request, *results.emplace_back(std::make_unique<Result>()));
    // Waiting after each send makes the last entry of the back-end's log the one that belongs to
    // this case.
    ASSERT_TRUE(FramesUntil([&] { return results.back()->ended(); }));
    EXPECT_EQ(results.back()->failures, 1) << c.why;
    const auto seen = backend().Received().back();
    EXPECT_EQ(seen.status, c.status) << c.why;
    // A match at position 0 means that the verdict begins with the reason; further detail may
    // follow it.
    EXPECT_EQ(seen.verdict.rfind(c.why, 0), 0u) << seen.verdict;
  }
}

TEST_F(FakeBackendPathsTest, RepliesAreEnvelopesWithTheirPayloadsEnciphered) {
  std::string text;
  bool done = false;
  RequestParams params;
  params.Add("language", "en").Add("tag", "TEST_WordList_9");
  ThreadDownLoader::StartGet(
      WordNetHelper::GetRequestUrl(WordNetHelper::levelInfoApi, &params, WordNetHelper::urlKey()),
      [&](const std::vector<uint8_t>& bytes) { text.assign(bytes.begin(), bytes.end()); }, nullptr)
      ->SetFinishCallBack([&] { done = true; })
      ->StartThread();
  ASSERT_TRUE(FramesUntil([&] { return done; }));
  std::optional<Respond<base::Json>> reply =
      ParseRespond<base::Json>(text, WordNetHelper::levelInfoApi);
  ASSERT_TRUE(reply);
  EXPECT_EQ(reply->code, 0);
  EXPECT_GE(std::stoll(reply->st), kStartMs);  // "st" is added, from the test's clock
  // The results were parsed as JSON, so they are dumped to text again for the decoder, which takes
  // a string.
  std::optional<std::vector<Model::LevelInfo>> levels =
      WordNetHelper::DecodeLevelInfo(base::DumpJson(*reply->results));
  ASSERT_TRUE(levels);
  EXPECT_EQ(levels->at(0).words, (std::vector<std::string>{"CAT", "ACT", "TAC"}));
  EXPECT_EQ(levels->at(0).uniqueId, 9001);
}

// Records uploaded in the cloud save's form come back in the archive of the same account, in
// that form; another account's archive stays empty.
TEST_F(FakeBackendPathsTest, UploadedRecordsComeBackInTheArchiveAsPairs) {
  const Route& upload = *fakebackend::FindRoute("/user/archive/update/game-data/");
  Result sent;
  Send(upload, Prepare(upload), sent);
  Prepared later = Prepare(upload);
  // Repeats the first record with coins 150 in place of 120 and adds a second one, so the archive
  // must show both a replacement and an addition.
  later.body = *WordNetHelper::EncryptSeverString(
      R"([{"key":"m_GameData_Handler","value":"{\"coins\":150}"},)"
      R"({"key":"m_AdData_Handler","value":"{\"adCount\":2}"}])",
      WordNetHelper::encryptKey(), WordNetHelper::payloadIv());
  // The second upload starts only after the first has ended. Sent together, 120 could arrive last
  // and replace 150.
  ASSERT_TRUE(FramesUntil([&] { return sent.ended(); }));
  Send(upload, later, sent);
  // Both uploads share one Result, and ended() is already true from the first, so the total is
  // compared with 2.
  ASSERT_TRUE(FramesUntil([&] { return sent.successes + sent.failures == 2; }));
  ASSERT_EQ(sent.successes, 2);
  // The account is looked up by its Authorization value. The map is ordered by key, so
  // m_AdData_Handler comes first although it was uploaded second.
  EXPECT_EQ(backend().Archive("GameBasic 42"),
            (std::map<std::string, std::string>{{"m_AdData_Handler", R"({"adCount":2})"},
                                                {"m_GameData_Handler", R"({"coins":150})"}}));

  // The archive as the cloud save reads it: the enciphered array of pairs.
  for (const char* path : {"/user/archive/get/info/", "/user/archive/get/all/"}) {
    std::string text;
    bool done = false;
    RequestParams params;
    params.Add("deviceType", "1");
    // Built by hand because Send only counts outcomes, while this check needs the text of the
    // reply.
    auto request = CustomHttpRequest::Build(
        WordNetHelper::GetRequestUrl(path, &params, WordNetHelper::urlKey()), "GET",
        [&](const std::vector<uint8_t>& bytes) { text.assign(bytes.begin(), bytes.end()); },
        [&] { done = true; });
    request->webRequest.SetRequestHeader("Authorization", "GameBasic 42");
    request->SetFinishCallBack([&] { done = true; });
    request->StartRequest();
    ASSERT_TRUE(FramesUntil([&] { return done; })) << path;
    // Here the results are a single enciphered string, so the envelope is parsed with a string
    // type and deciphered in a separate step.
    std::optional<Respond<std::string>> reply = ParseRespond<std::string>(text, path);
    ASSERT_TRUE(reply && reply->results) << text;
    std::optional<std::string> pairs = WordNetHelper::DecryptServerString(
        *reply->results, WordNetHelper::encryptKey(), WordNetHelper::payloadIv());
    ASSERT_TRUE(pairs);
    EXPECT_EQ(base::Trim(*pairs), R"([{"key":"m_AdData_Handler","value":"{\"adCount\":2}"},)"
                                  R"({"key":"m_GameData_Handler","value":"{\"coins\":150}"}])")
        << path;
  }
  EXPECT_TRUE(backend().Archive("GameBasic 7").empty());
}

TEST_F(FakeBackendPathsTest, FilesStayInsideTheirFolder) {
  Result result;
  // %2E%2E is the encoded form of "..", so the decoded path leaves files/ for the chapters reply
  // under stage/. The URL is joined by hand and carries no signature.
  ThreadDownLoader::StartGet(
      backend().url() + "/files/%2E%2E/stage/chapters/reply.json",
      [&](const auto&) { ++result.successes; }, [&] { ++result.failures; })
      ->StartThread();
  ASSERT_TRUE(FramesUntil([&] { return result.ended(); }));
  EXPECT_EQ(result.failures, 1);
  // The verdict shows that the request was refused at the file lookup and not for its missing
  // signature.
  EXPECT_EQ(backend().Received().back().verdict, "no such file");
}

}  // namespace
}  // namespace MainGame
