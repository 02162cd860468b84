/*
 * Checks the two ways of sending an HTTP request, one on a thread of its own and one from a pool,
 * against a server on the local machine. A request is built, chained with its options and started;
 * its success, failure and finish callbacks then run on a worker thread. Outcome records those
 * calls under a lock, and tests wait on it instead of on the request. The log is part of what is
 * checked: it must give the path and the reason, but not the host. Global log flags and the
 * quitting flag are put back after each test.
 */
#include <gtest/gtest.h>

#include <chrono>
#include <condition_variable>
#include <mutex>
#include <stdexcept>
#include <thread>

#include "base/DebugLog.h"
#include "flow/backend/CustomHttpRequest.h"
#include "flow/backend/ThreadDownLoader.h"
#include "framework/logging/Log.h"
#include "platform/Device.h"
#include "tests/support/LoopbackServer.h"

namespace MainGame {
namespace {

using namespace std::chrono_literals;
using httplib::Request;
using httplib::Response;
using TesselFramework::Log;

// What the callbacks of one request did, in order, and on which thread.
class Outcome {
 public:
  // The callbacks keep a bare pointer to this object, so an Outcome must outlive the request it
  // was handed to. The call is recorded before the throw, so a test sees it even when the callback
  // breaks.
  HttpTransport::SuccessAction Success(bool throws = false) {
    return [this, throws](const std::vector<uint8_t>& bytes) {
      Note("success", std::string(bytes.begin(), bytes.end()));
      if (throws) throw std::runtime_error("success callback broke");
    };
  }
  HttpTransport::Action Failed(bool throws = false) {
    return [this, throws] {
      Note("failed");
      if (throws) throw std::runtime_error("failure callback broke");
    };
  }
  // Throws on the first call alone. The transport calls finish a second time after such a failure,
  // and that call has to get through for the sequence to end.
  HttpTransport::Action Finish(bool throwsOnce = false) {
    return [this, throwsOnce] {
      const bool first = Note("finish") == 1;
      if (throwsOnce && first) throw std::runtime_error("finish callback broke");
    };
  }

  // Waits for `count` calls; the events so far.
  std::vector<std::string> Wait(size_t count, std::chrono::milliseconds limit = 5s) {
    // Returns at `count` calls or at the limit, whichever comes first, and gives back what there
    // is. A missing call therefore shows as a shorter list in the comparison, not as a hang.
    std::unique_lock lock(mutex_);
    changed_.wait_for(lock, limit, [&] { return events_.size() >= count; });
    return events_;
  }
  std::string body() {
    std::lock_guard lock(mutex_);
    return body_;
  }
  std::thread::id thread() {
    std::lock_guard lock(mutex_);
    return thread_;
  }

 private:
  // The number of finish calls so far (for the finish callback).
  int Note(const std::string& event, const std::string& body = {}) {
    // The lock ends with this method, before a callback throws, so a breaking callback does not
    // leave the mutex held.
    std::lock_guard lock(mutex_);
    events_.push_back(event);
    // Other events leave the body alone, so the bytes of a success are still there after finish.
    if (event == "success") body_ = body;
    thread_ = std::this_thread::get_id();
    changed_.notify_all();
    return static_cast<int>(std::count(events_.begin(), events_.end(), "finish"));
  }

  // Guards the events, the body and the thread id: workers write them while the test thread reads.
  std::mutex mutex_;
  std::condition_variable changed_;
  std::vector<std::string> events_;
  std::string body_;
  // The thread of the latest callback, whichever one that was.
  std::thread::id thread_;
};

// The worker logs its line after the callbacks ran, so a test waits for it to appear.
bool LogsEventually(const base::ScopedLogCapture& capture, std::string_view line) {
  // Looks again every millisecond for up to five seconds; a steady clock keeps the limit right if
  // the system time changes.
  const auto end = std::chrono::steady_clock::now() + 5s;
  while (!capture.Contains(line)) {
    if (std::chrono::steady_clock::now() > end) return false;
    std::this_thread::sleep_for(1ms);
  }
  return true;
}

// Fixture with the local server from its base and one Outcome for tests that need no more.
class TransportTest : public testsupport::LoopbackServerTest {
 protected:
  // All log levels are on, as the tests also look for lines about the start and success of a
  // request.
  TransportTest() { Log::set_CurLogFlag(Log::ALL); }
  ~TransportTest() override {
    Log::set_CurLogFlag(Log::Normal | Log::Warning | Log::Error);
    // One test sets the quitting flag, and later failures in the same process would otherwise go
    // unreported.
    platform::Device::SetQuitting(false);
  }

  // Answers GET and POST alike, so one path serves tests that compare the two. The body is copied
  // into the handlers, which run after this call has returned.
  void Serve(const std::string& path, std::string body) {
    server().Handle("GET", path, [body](const Request&, Response& res) {
      res.set_content(body, "application/json");
    });
    server().Handle("POST", path, [body](const Request&, Response& res) {
      res.set_content(body, "application/json");
    });
  }
  // A reply without Content-Length (chunked).
  void ServeChunked(const std::string& path, std::string body) {
    // The provider writes the whole body at once and then ends the stream, so the client learns
    // the length just from the end.
    server().Get(path, [body](const Request&, Response& res) {
      res.set_chunked_content_provider("text/plain", [body](size_t, httplib::DataSink& sink) {
        sink.write(body.data(), body.size());
        sink.done();
        return true;
      });
    });
  }

  Outcome outcome_;
};

// The full path of a success: the callbacks in order, the bytes, the headers as the server saw
// them and the log.
TEST_F(TransportTest, TheRequestThreadDeliversOnItsOwnThread) {
  Serve("/stage/chapters/", R"({"code":0})");
  base::ScopedLogCapture capture;
  ThreadDownLoader::StartGet(server().Url("/stage/chapters/?tag=T"), outcome_.Success(),
                             outcome_.Failed())
      ->SetFinishCallBack(outcome_.Finish())
      ->StartThread();
  EXPECT_EQ(outcome_.Wait(2), (std::vector<std::string>{"success", "finish"}));
  EXPECT_EQ(outcome_.body(), R"({"code":0})");
  // The callbacks run on the worker, so game code that touches main-thread state has to hand over
  // itself.
  EXPECT_NE(outcome_.thread(), std::this_thread::get_id());
  const auto sent = server().Requests().at(0);
  EXPECT_EQ(sent.method, "GET");
  EXPECT_EQ(sent.Header("User-Agent"), HttpTransport::kUserAgent);
  EXPECT_EQ(sent.Header("Content-Type"), "application/json");
  EXPECT_EQ(sent.Header("Accept-Encoding").value_or(""), "");  // nothing is decompressed
  // The logs name the path only: base addresses are configuration.
  EXPECT_TRUE(capture.Contains("thread GET start time out = 3000:/stage/chapters/"));
  EXPECT_TRUE(capture.Contains("thread GET success:/stage/chapters/"));
  // The port stands for the whole base address here: if it is absent, the address was not logged.
  EXPECT_FALSE(capture.Contains(std::to_string(server().port())));
}

TEST_F(TransportTest, TheTimeOutIsChainedBeforeTheStart) {
  // The loader is never started, so the empty address and missing callbacks do not matter.
  auto loader = ThreadDownLoader::StartGet("", nullptr, nullptr)->SetTimeOut(20000);
  EXPECT_EQ(loader->timeOut(), 20000);
  EXPECT_EQ(loader->method(), "GET");
  // Both time-outs: connecting and waiting, then reading on top of it.
  TransportRequest request;
  request.timeOut = 20000;
  request.readWriteTimeout = 20000;
  const platform::HttpRequest http = HttpTransport::ToHttpRequest(request, "");
  EXPECT_EQ(http.connectTimeoutMs, 20000);
  // 20,000 ms to connect and wait plus 20,000 ms to read give 40,000 ms for the whole request,
  // while connecting alone keeps the first limit.
  EXPECT_EQ(http.timeoutMs, 40000);
}

// Three requests to one path: a POST with a body, a POST with an empty one, and a GET that was
// given a body it must not send.
TEST_F(TransportTest, BodiesGoWithPostOnly) {
  Serve("/p/", "ok");
  ThreadDownLoader::StartPost(server().Url("/p/"), R"({"words":["cat"]})", outcome_.Success(),
                              outcome_.Failed())
      ->StartThread();
  outcome_.Wait(1);
  Outcome empty;
  ThreadDownLoader::StartPost(server().Url("/p/"), "", empty.Success(), empty.Failed())
      ->StartThread();
  empty.Wait(1);
  Outcome get;
  CustomHttpRequest::Build(server().Url("/p/"), CustomHttpRequest::GET, get.Success(), get.Failed())
      ->SetPostBody("ignored")
      ->StartRequest();
  get.Wait(1);
  ASSERT_TRUE(server().WaitForRequests(3, 2s));
  auto requests = server().Requests();
  // Longest body first, so the checks do not depend on the order of arrival; the other two are
  // both empty and can stand in either place.
  std::sort(requests.begin(), requests.end(),
            [](const auto& a, const auto& b) { return a.body.size() > b.body.size(); });
  EXPECT_EQ(requests[0].body, R"({"words":["cat"]})");
  EXPECT_EQ(requests[1].body, "");
  EXPECT_EQ(requests[2].body, "");
}

// Compares what the server declared with what came. The two transports differ on one point: a
// missing length is a failure for the request thread but not for the pooled request.
TEST_F(TransportTest, DeclaredLengthsAreKept) {
  Serve("/empty", "");
  ServeChunked("/chunked", "no length");
  server().Get("/short", [](const Request&, Response& res) {
    // Declares 10 bytes, writes 5 and then gives up, which ends the connection early.
    res.set_content_provider(10, "text/plain", [](size_t, size_t, httplib::DataSink& sink) {
      sink.write("12345", 5);
      return false;  // the connection ends after 5 of the 10 declared bytes
    });
  });

  // 0 declared bytes: a success with no bytes.
  ThreadDownLoader::StartGet(server().Url("/empty"), outcome_.Success(), outcome_.Failed())
      ->StartThread();
  EXPECT_EQ(outcome_.Wait(1), std::vector<std::string>{"success"});
  EXPECT_EQ(outcome_.body(), "");

  // No declared length: the request thread fails, the pooled request delivers the bytes.
  Outcome thread, pooled, cut;
  ThreadDownLoader::StartGet(server().Url("/chunked"), thread.Success(), thread.Failed())
      ->StartThread();
  CustomHttpRequest::Build(server().Url("/chunked"), CustomHttpRequest::GET, pooled.Success(),
                           pooled.Failed())
      ->StartRequest();
  CustomHttpRequest::Build(server().Url("/short"), CustomHttpRequest::GET, cut.Success(),
                           cut.Failed())
      ->StartRequest();
  EXPECT_EQ(thread.Wait(1), std::vector<std::string>{"failed"});
  EXPECT_EQ(pooled.Wait(1), std::vector<std::string>{"success"});
  EXPECT_EQ(pooled.body(), "no length");
  // Five bytes arrived, but a cut body counts as a failure and is not delivered in part.
  EXPECT_EQ(cut.Wait(1), std::vector<std::string>{"failed"});
}

// Five ways to fail: an error status, a reply that comes too late, a redirect, a scheme other than
// HTTP and an empty address. For the caller they look the same, failed and then finish; the log
// tells them apart.
TEST_F(TransportTest, FailuresCallFailedThenFinishWithOneLogLine) {
  server().Get("/error", [](const Request&, Response& res) { res.status = 500; });
  server().Get("/slow", [this](const Request&, Response& res) {
    // Holds the reply far beyond the 150 ms time-out set below.
    server().HoldFor(3s);
    res.set_content("late", "text/plain");
  });
  server().Get("/away", [](const Request&, Response& res) {
    res.set_redirect("http://example.invalid/steal");
  });
  base::ScopedLogCapture capture;
  struct Case {
    std::string url;
    const char* why;
  };
  const std::vector<Case> cases{{server().Url("/error"), "status 500"},
                                {server().Url("/slow"), "timed out"},
                                {server().Url("/away"), "refused"},
                                {"ftp://127.0.0.1/file", "scheme"},
                                {"", "malformed"}};
  // Held by pointer because the callbacks keep the address of their Outcome, and a growing vector
  // would move the objects themselves.
  std::vector<std::unique_ptr<Outcome>> outcomes;
  // The requests are started together, so the waiting below takes about as long as the slowest of
  // them.
  for (const Case& c : cases) {
    Outcome& o = *outcomes.emplace_back(std::make_unique<Outcome>());
    ThreadDownLoader::StartGet(c.url, o.Success(), o.Failed())
        ->SetTimeOut(150)
        ->SetFinishCallBack(o.Finish())
        ->StartThread();
  }
  for (size_t i = 0; i < cases.size(); ++i) {
    EXPECT_EQ(outcomes[i]->Wait(2), (std::vector<std::string>{"failed", "finish"})) << cases[i].url;
  }
  for (const Case& c : cases) {
    // The line may come after the callbacks, so it is waited for rather than checked once.
    EXPECT_TRUE(LogsEventually(capture, c.why)) << c.why << "\n" << capture.Text();
  }
  EXPECT_TRUE(capture.Contains("thread GET /error failed:"));
  // A redirect to plain HTTP on another host never leaves the machine.
  EXPECT_EQ(server().RequestCount(), 3u);
  server().Stop();
}

TEST_F(TransportTest, ErrorLinesDoNotNameTheHost) {
  std::string url;
  {
    // The address is taken while the server lives. After the block nobody listens on that port, so
    // connecting fails, and that error text is the one that might name the host.
    testsupport::LoopbackServer closed;
    url = closed.Url("/gone");
  }
  base::ScopedLogCapture capture;
  ThreadDownLoader::StartGet(url, outcome_.Success(), outcome_.Failed())->StartThread();
  EXPECT_EQ(outcome_.Wait(1), std::vector<std::string>{"failed"});
  EXPECT_TRUE(LogsEventually(capture, "thread GET /gone failed:")) << capture.Text();
  EXPECT_FALSE(capture.Contains("127.0.0.1")) << capture.Text();
}

// A callback that throws is handled as a failure of the request itself, so the caller's failure
// path runs even though the bytes arrived.
TEST_F(TransportTest, ThrowingCallbacksCountAsFailures) {
  Serve("/x", "x");
  // The success callback throws: failure, then finish; finish never before them.
  ThreadDownLoader::StartGet(server().Url("/x"), outcome_.Success(true), outcome_.Failed())
      ->SetFinishCallBack(outcome_.Finish())
      ->StartThread();
  EXPECT_EQ(outcome_.Wait(3), (std::vector<std::string>{"success", "failed", "finish"}));

  // The finish callback throws after a success: failure and finish once more.
  Outcome finish;
  CustomHttpRequest::Build(server().Url("/x"), CustomHttpRequest::GET, finish.Success(),
                           finish.Failed())
      ->SetFinishCallBack(finish.Finish(true))
      ->StartRequest();
  // The first finish throws, which leads to failed and a second finish; that one does not throw,
  // so the sequence stops at four.
  EXPECT_EQ(finish.Wait(4), (std::vector<std::string>{"success", "finish", "failed", "finish"}));

  // The failure callback throws in turn: logged, and the worker goes on.
  base::ScopedLogCapture capture;
  // The empty address fails without a server, and the failure callback then throws. There is no
  // further callback to fall back on, so the error goes to the log.
  Outcome broken;
  ThreadDownLoader::StartGet("", broken.Success(), broken.Failed(true))
      ->SetFinishCallBack(broken.Finish())
      ->StartThread();
  EXPECT_EQ(broken.Wait(1), std::vector<std::string>{"failed"});
  // The two spaces after GET belong there: the path between them is empty.
  EXPECT_TRUE(LogsEventually(capture, "thread GET  action err:failure callback broke"));
}

// Both transports get an empty address, which normally fails at once. While the game is quitting,
// neither failed nor finish may run, as what they point to may be going away.
TEST_F(TransportTest, NothingIsCalledForAFailureWhileQuitting) {
  platform::Device::SetQuitting(true);
  base::ScopedLogCapture capture;
  ThreadDownLoader::StartGet("", outcome_.Success(), outcome_.Failed())
      ->SetFinishCallBack(outcome_.Finish())
      ->StartThread();
  CustomHttpRequest::Build("", CustomHttpRequest::POST, outcome_.Success(), outcome_.Failed())
      ->SetFinishCallBack(outcome_.Finish())
      ->StartRequest();
  // Nothing is expected, so this wait always runs its full 300 ms when the test passes.
  EXPECT_TRUE(outcome_.Wait(1, 300ms).empty());
  EXPECT_FALSE(capture.Contains("failed:"));
}

// Headers and the time-out are set on the inner request between building and starting it.
TEST_F(TransportTest, ThePooledRequestCarriesItsHeaders) {
  Serve("/user/archive/get/info/", "{}");
  auto request =
      CustomHttpRequest::Build(server().Url("/user/archive/get/info/"), CustomHttpRequest::POST,
                               outcome_.Success(), outcome_.Failed());
  request->webRequest.SetRequestHeader("Authorization", "GameBasic 42");
  request->webRequest.timeOut = 8000;
  // Setting the connecting time-out directly leaves the reading one at its default.
  EXPECT_EQ(request->webRequest.readWriteTimeout, 3000);
  request->SetPostBody("ABCDEF")->StartRequest();
  request->StartRequest();  // once only
  outcome_.Wait(1);
  // Gives a second request time to arrive, as the count below could not rule it out otherwise.
  std::this_thread::sleep_for(50ms);
  ASSERT_EQ(server().RequestCount(), 1u);
  const auto sent = server().Requests()[0];
  EXPECT_EQ(sent.Header("Authorization"), "GameBasic 42");
  // The pooled request names the character set, unlike the request thread, which sends plain
  // "application/json".
  EXPECT_EQ(sent.Header("Content-Type"), "application/json;charset=UTF-8");
  EXPECT_EQ(sent.Header("User-Agent"), HttpTransport::kUserAgent);
  EXPECT_EQ(sent.body, "ABCDEF");
}

}  // namespace
}  // namespace MainGame
