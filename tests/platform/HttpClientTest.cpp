// The HTTP client against the loopback server.
#include "platform/HttpClient.h"

#include <arpa/inet.h>
#include <gtest/gtest.h>
#include <netinet/in.h>
#include <sys/socket.h>
#include <unistd.h>

#include <atomic>
#include <chrono>
#include <condition_variable>
#include <mutex>
#include <string>
#include <thread>
#include <vector>

#include "tests/support/LoopbackServer.h"

namespace platform {
namespace {

using namespace std::chrono_literals;
using httplib::Request;
using httplib::Response;
using Steady = std::chrono::steady_clock;

// Gives each test a client next to the loopback server. client_ belongs to the derived class, so
// it is destroyed before the members of the base fixture.
class HttpClientTest : public testsupport::LoopbackServerTest {
 protected:
  // Builds a request with a generous limit of ten seconds. Tests that need another method, limit
  // or header change the returned copy.
  HttpRequest Get(const std::string& path) {
    HttpRequest request;
    request.url = server().Url(path);
    request.timeoutMs = 10'000;
    return request;
  }
  HttpClient client_;
};

// Collects callbacks from worker threads.
class Collector {
 public:
  HttpClient::Callback Callback() {
    // The callback keeps a bare pointer to the collector, so the collector must outlive every
    // request started with it. Tests therefore wait for the callbacks, or shut the client down,
    // before they return.
    return [this](HttpResponse response) {
      std::lock_guard lock(mutex_);
      // Response and thread id are added under one lock, so a waiter that sees the count reached
      // finds both lists complete.
      responses_.push_back(std::move(response));
      threads_.push_back(std::this_thread::get_id());
      changed_.notify_all();
    };
  }
  bool WaitFor(size_t count, std::chrono::milliseconds timeout = 20s) {
    std::unique_lock lock(mutex_);
    // The predicate is checked before sleeping and after each wake-up, so callbacks that came
    // earlier count and spurious wake-ups do not. On time-out the result is whatever the predicate
    // says then.
    return changed_.wait_for(lock, timeout, [&] { return responses_.size() >= count; });
  }
  // Returns a copy made under the lock, so the caller can walk it while workers still add to the
  // original.
  std::vector<HttpResponse> responses() {
    std::lock_guard lock(mutex_);
    return responses_;
  }
  std::vector<std::thread::id> threads() {
    std::lock_guard lock(mutex_);
    return threads_;
  }

 private:
  std::mutex mutex_;
  std::condition_variable changed_;
  std::vector<HttpResponse> responses_;
  std::vector<std::thread::id> threads_;
};

TEST_F(HttpClientTest, GetReturnsStatusHeadersAndBodyBytes) {
  // The explicit length is needed because the string holds a zero byte, where the literal would
  // otherwise end: 3 + 1 + 3 + 1 = 8 bytes.
  const std::string bytes("bin\0ary\xff", 8);
  server().Get("/file", [&](const Request&, Response& res) {
    // A status other than 200 shows that Succeeded does not insist on exactly 200.
    res.status = 201;
    res.set_header("X-Answer", "42");
    res.set_content(bytes, "application/octet-stream");
  });
  HttpRequest request = Get("/file?level=3&lang=en");
  request.headers = {{"X-Token", "abc"}};
  request.userAgent = "TestAgent/1.0";
  HttpResponse response = client_.Perform(request);

  ASSERT_TRUE(response.ok) << response.error;
  EXPECT_TRUE(response.Succeeded());
  EXPECT_EQ(response.status, 201);
  EXPECT_EQ(response.BodyText(), bytes);
  // Set as "X-Answer" and found as "x-answer": the lookup ignores case.
  EXPECT_EQ(response.Header("x-answer"), "42");
  EXPECT_EQ(response.Header("Content-Type"), "application/octet-stream");
  EXPECT_EQ(response.ContentLength(), 8);
  EXPECT_FALSE(response.Header("X-Missing"));
  EXPECT_TRUE(response.error.empty());

  ASSERT_EQ(server().RequestCount(), 1u);
  testsupport::RecordedRequest got = server().Requests()[0];
  EXPECT_EQ(got.method, "GET");
  // The server records the path without its query, which ends up in params.
  EXPECT_EQ(got.path, "/file");
  EXPECT_EQ(got.params.find("level")->second, "3");
  EXPECT_EQ(got.Header("X-Token"), "abc");
  EXPECT_EQ(got.Header("User-Agent"), "TestAgent/1.0");
  EXPECT_TRUE(got.body.empty());
}

TEST_F(HttpClientTest, MethodsSendTheirBodyWithItsContentType) {
  for (const char* method : {"POST", "PUT", "DELETE"}) {
    server().Handle(method, "/echo", [](const Request& req, Response& res) {
      res.set_content(req.method + ":" + req.body, "text/plain");
    });
  }
  struct Case {
    const char* method;
    std::string body;
    const char* contentType;
    // False means that Content-Length is not looked at for this row, not that it has to be absent.
    bool lengthSent;
  } cases[] = {
      {"POST", R"({"a":1})", "application/json;charset=utf-8", true},
      {"POST", "", "application/json;charset=utf-8", true},  // zero bytes, still a POST
      {"PUT", "data", "", true},
      {"DELETE", "", "", false},
      {"GET", "ignored", "", false},
  };
  server().Get("/echo", [](const Request& req, Response& res) {
    res.set_content(req.method + ":" + req.body, "text/plain");
  });
  for (const Case& c : cases) {
    HttpRequest request = Get("/echo");
    request.method = c.method;
    request.body = c.body;
    request.contentType = c.contentType;
    HttpResponse response = client_.Perform(request);
    ASSERT_TRUE(response.Succeeded()) << c.method << ": " << response.error;
    // A GET body is dropped by the client, so the row with "ignored" must come back as "GET:".
    std::string sent = std::string(c.method) + ":" + (std::string(c.method) == "GET" ? "" : c.body);
    EXPECT_EQ(response.BodyText(), sent);
    testsupport::RecordedRequest got = server().Requests().back();
    // value_or makes a missing header equal to an empty contentType, so the PUT row expects that
    // no type is made up for its body.
    EXPECT_EQ(got.Header("Content-Type").value_or(""), c.contentType) << c.method;
    if (c.lengthSent) {
      EXPECT_EQ(got.Header("Content-Length"), std::to_string(c.body.size())) << c.method;
    }
  }
}

TEST_F(HttpClientTest, ErrorStatusIsAResponseButNoSuccess) {
  HttpResponse response = client_.Perform(Get("/nothing-here"));
  // ok says that a complete response arrived, whatever its status; Succeeded also looks at the
  // status. Here no handler matches the path, so the server answers 404.
  EXPECT_TRUE(response.ok);
  EXPECT_EQ(response.status, 404);
  EXPECT_FALSE(response.Succeeded());
}

TEST_F(HttpClientTest, CompressedBodiesAreDecoded) {
  const std::string text(20'000, 'w');
  server().Get("/big", [&](const Request&, Response& res) { res.set_content(text, "text/plain"); });
  HttpRequest request = Get("/big");
  request.headers = {{"Accept-Encoding", "gzip,deflate"}};
  HttpResponse response = client_.Perform(request);
  ASSERT_TRUE(response.Succeeded()) << response.error;
  // Without this check the test would also pass on an uncompressed answer. The header still names
  // the encoding although the body is already decoded.
  EXPECT_EQ(response.Header("Content-Encoding"), "gzip");
  EXPECT_EQ(response.BodyText(), text);
}

TEST_F(HttpClientTest, TimeOutEndsTheRequestInTime) {
  server().Get("/slow", [&](const Request&, Response& res) {
    // The hold is longer than the five seconds allowed below, so a return within that bound comes
    // from the 300 ms limit and not from the server's answer.
    server().HoldFor(10s);
    res.set_content("late", "text/plain");
  });
  HttpRequest request = Get("/slow");
  request.timeoutMs = 300;
  Steady::time_point start = Steady::now();
  HttpResponse response = client_.Perform(request);
  EXPECT_LT(Steady::now() - start, 5s);  // not a hang until the server answers
  EXPECT_FALSE(response.ok);
  EXPECT_TRUE(response.timedOut);
  EXPECT_NE(response.error.find("timed out"), std::string::npos) << response.error;
}

TEST_F(HttpClientTest, ARequestWithoutATimeOutGetsTheDefault) {
  // A stalled server held such a request until shutdown.
  server().Get("/stalled", [&](const Request&, Response& res) {
    server().HoldFor(20s);
    res.set_content("late", "text/plain");
  });
  // The constructor argument replaces the default limit, which keeps the test short: 300 ms
  // instead of the 30 seconds checked at the end.
  HttpClient client(300);
  // Zero and negative values both count as unset. Neither may mean "no limit" or "already
  // expired".
  for (int64_t unset : {int64_t{0}, int64_t{-1}}) {
    HttpRequest request = Get("/stalled");
    request.timeoutMs = unset;
    Steady::time_point start = Steady::now();
    HttpResponse response = client.Perform(request);
    EXPECT_LT(Steady::now() - start, 5s);
    EXPECT_FALSE(response.ok);
    EXPECT_TRUE(response.timedOut) << response.error;
  }
  EXPECT_EQ(HttpClient::kDefaultTimeoutMs, 30'000);
}

TEST_F(HttpClientTest, RefusedConnectionFails) {
  // A bound socket that does not listen: connecting to it is refused, and no one else can take
  // the port meanwhile.
  int fd = ::socket(AF_INET, SOCK_STREAM, 0);
  // The port stays zero from the initialisation, which lets bind pick a free one. getsockname then
  // writes the chosen port back into the same structure, in network byte order, hence ntohs below.
  sockaddr_in address{};
  address.sin_family = AF_INET;
  address.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
  ASSERT_EQ(::bind(fd, reinterpret_cast<sockaddr*>(&address), sizeof(address)), 0);
  socklen_t size = sizeof(address);
  ::getsockname(fd, reinterpret_cast<sockaddr*>(&address), &size);
  HttpRequest request;
  request.url = "http://127.0.0.1:" + std::to_string(ntohs(address.sin_port)) + "/";
  request.timeoutMs = 5000;
  HttpResponse response = client_.Perform(request);
  ::close(fd);
  EXPECT_FALSE(response.ok);
  // A refusal must be told apart from a time-out. The status stays 0 because no response line was
  // ever received.
  EXPECT_FALSE(response.timedOut);
  EXPECT_EQ(response.status, 0);
  EXPECT_FALSE(response.error.empty());
}

TEST_F(HttpClientTest, BodyShorterThanItsLengthFails) {
  server().Get("/short", [](const Request&, Response& res) {
    // The response announces 100 bytes, so the client sees a valid status and headers before the
    // connection ends early.
    res.set_content_provider(100, "text/plain", [](size_t, size_t, httplib::DataSink& sink) {
      sink.write("short", 5);
      return false;  // drop the connection with 95 bytes missing
    });
  });
  HttpResponse response = client_.Perform(Get("/short"));
  // Part of a body is not handed out as a good response, even though the status line had arrived.
  EXPECT_FALSE(response.ok);
  EXPECT_FALSE(response.error.empty());
}

TEST_F(HttpClientTest, OversizedBodiesFail) {
  // The handlers hold their own copies: the server may still be writing a body the client gave
  // up on after this function has returned (its threads stop with the fixture).
  const std::string big(4096, 'x');
  server().Get("/declared", [big](const Request&, Response& res) {
    res.set_content(big, "application/octet-stream");
  });
  server().Get("/chunked", [big](const Request&, Response& res) {
    // A chunked answer announces no length, so the client can notice the excess only by counting
    // what it receives. The provider is called at offsets 0, 1024, 2048 and 3072 and finishes at
    // 4096; the third piece brings the total to 3072, past the cap of 2048.
    res.set_chunked_content_provider("application/octet-stream",
                                     [big](size_t offset, httplib::DataSink& sink) {
                                       if (offset < big.size()) {
                                         // Sending the first 1024 bytes each time is enough, since
                                         // the whole string is one repeated letter.
                                         sink.write(big.data(), 1024);
                                       } else {
                                         sink.done();
                                       }
                                       return true;
                                     });
  });
  for (const char* path : {"/declared", "/chunked"}) {
    HttpRequest request = Get(path);
    request.maxBodyBytes = 2048;
    HttpResponse response = client_.Perform(request);
    EXPECT_FALSE(response.ok) << path;
    EXPECT_NE(response.error.find("larger than 2048 bytes"), std::string::npos) << response.error;
  }
  // The default cap is 64 MiB.
  EXPECT_EQ(HttpRequest().maxBodyBytes, 64 * 1024 * 1024);
  // The same 4096 bytes pass under the default cap, so it was the lowered limit that failed the
  // requests above.
  EXPECT_TRUE(client_.Perform(Get("/declared")).Succeeded());
}

TEST_F(HttpClientTest, FollowsLoopbackRedirects) {
  server().Get("/moved",
               [&](const Request&, Response& res) { res.set_redirect(server().Url("/here")); });
  // Status 303 tells the client to fetch the target with GET whatever the first method was. The
  // relative address also has to be resolved against the request's own.
  server().Post("/form", [](const Request&, Response& res) { res.set_redirect("/here", 303); });
  server().Get("/here", [](const Request& req, Response& res) {
    // Echoing the header into the body lets the test see whether it survived the redirect.
    res.set_content("arrived " + req.get_header_value("Authorization"), "text/plain");
  });
  server().Get("/loop", [](const Request&, Response& res) { res.set_redirect("/loop"); });

  HttpRequest request = Get("/moved");
  request.headers = {{"Authorization", "Bearer t"}};  // same origin: kept
  HttpResponse response = client_.Perform(request);
  ASSERT_TRUE(response.Succeeded()) << response.error;
  EXPECT_EQ(response.BodyText(), "arrived Bearer t");
  EXPECT_EQ(response.finalUrl, server().Url("/here"));

  request = Get("/form");
  request.method = "POST";
  request.body = "x=1";
  response = client_.Perform(request);
  ASSERT_TRUE(response.Succeeded()) << response.error;
  // The newest recorded request is the one to "/here", after the POST was turned into a GET.
  EXPECT_EQ(server().Requests().back().method, "GET");

  response = client_.Perform(Get("/loop"));
  EXPECT_FALSE(response.ok);
  EXPECT_NE(response.error.find("too many redirects"), std::string::npos) << response.error;
  // The four are /moved, /here, /form and /here from the two chains that finished; the six all
  // went to /loop.
  EXPECT_EQ(server().Requests().size(), 4u + 6u);  // the first try and five redirects
}

TEST_F(HttpClientTest, RefusesUnsafeAddressesAndHeaders) {
  server().Get("/away", [](const Request&, Response& res) {
    // The target is plain HTTP to another host. Its query stands for a secret, which the error
    // text must leave out while still naming the address.
    res.set_redirect("http://example.com/steal?sign=s3cr3t");
  });
  HttpResponse response = client_.Perform(Get("/away"));
  EXPECT_FALSE(response.ok);
  EXPECT_NE(response.error.find("redirect to http://example.com/steal refused"), std::string::npos)
      << response.error;
  EXPECT_EQ(response.error.find("s3cr3t"), std::string::npos) << response.error;  // it is logged

  // Each row must fail with its own reason. "127.0.0.1.example.com" shows that the whole host is
  // compared and not just its beginning, and the line break inside a header value would otherwise
  // start a second header.
  struct Case {
    std::string url;
    std::vector<HttpHeader> headers;
    const char* error;
  } cases[] = {
      {"http://192.0.2.1/", {}, "only to the loopback address"},
      {"http://example.com/", {}, "only to the loopback address"},
      {"http://127.0.0.1.example.com/", {}, "only to the loopback address"},
      {"ftp://127.0.0.1/", {}, "unsupported address scheme"},
      {"file:///etc/passwd", {}, "unsupported address scheme"},
      {"not an address", {}, "malformed address"},
      {server().Url("/a b"), {}, "malformed address"},
      {server().Url("/"), {{"X-A", "1\r\nX-Injected: 2"}}, "invalid header"},
      {server().Url("/"), {{"Bad Name", "1"}}, "invalid header"},
  };
  for (const Case& c : cases) {
    HttpRequest request;
    request.url = c.url;
    request.headers = c.headers;
    response = client_.Perform(request);
    EXPECT_FALSE(response.ok) << c.url;
    EXPECT_NE(response.error.find(c.error), std::string::npos) << c.url << ": " << response.error;
  }
  // Three rows do name this server, yet the count stays at one, so a bad address or header is
  // rejected before anything is sent.
  EXPECT_EQ(server().RequestCount(), 1u);  // only the first redirect reached the server
}

TEST_F(HttpClientTest, TlsFailureIsAnError) {
  // The loopback server speaks plain HTTP, so the TLS handshake cannot succeed.
  HttpRequest request;
  request.url = "https://127.0.0.1:" + std::to_string(server().port()) + "/";
  request.timeoutMs = 5000;
  HttpResponse response = client_.Perform(request);
  // Only failure and a non-empty error are checked, because the wording of a handshake error
  // depends on the TLS library.
  EXPECT_FALSE(response.ok);
  EXPECT_FALSE(response.error.empty());
}

TEST_F(HttpClientTest, ASelfSignedCertificateIsRefused) {
  // A second server beside the fixture's own, this one speaking TLS with a self-signed certificate
  // that client_ has no reason to trust.
  testsupport::LoopbackServer tls(testsupport::LoopbackServer::kTls);
  tls.Get("/secret", [](const Request&, Response& res) { res.set_content("x", "text/plain"); });
  HttpRequest request;
  request.url = tls.Url("/secret");
  request.timeoutMs = 5000;
  HttpResponse response = client_.Perform(request);
  EXPECT_FALSE(response.ok);
  EXPECT_EQ(response.status, 0);
  EXPECT_NE(response.error.find("certificate"), std::string::npos) << response.error;
  EXPECT_EQ(tls.RequestCount(), 0u);  // refused in the handshake, before a byte of the request

  // The certificate is sound in every other way (name, dates, use): a client that trusts it
  // gets the answer, so the refusal above is the trust check and nothing else.
  auto fetchTrusting = [&](const testsupport::SelfSignedCertificate& trusted) {
    httplib::SSLClient client("127.0.0.1", tls.port());
    X509_STORE* store = X509_STORE_new();  // the client owns it
    // The store takes its own reference to the certificate, so the caller's object keeps its
    // ownership.
    X509_STORE_add_cert(store, trusted.certificate());
    client.set_ca_cert_store(store);
    client.enable_server_certificate_verification(true);
    httplib::Result result = client.Get("/secret");
    return result ? result->body : std::string("<refused>");
  };
  EXPECT_EQ(fetchTrusting(*tls.certificate()), "x");
  // A freshly made certificate differs from the server's, so trusting it must not help. This shows
  // that the success above depends on the matching certificate and not on verification being off.
  EXPECT_EQ(fetchTrusting(testsupport::SelfSignedCertificate()), "<refused>");
}

TEST_F(HttpClientTest, ThreadsAndPoolCallBackOnTheirWorkers) {
  server().Get("/n", [](const Request& req, Response& res) {
    res.set_content(req.get_param_value("i"), "text/plain");
  });
  Collector collector;
  constexpr int kPooled = 10;
  constexpr int kOwn = 3;
  for (int i = 0; i < kPooled; ++i)
    client_.StartPooled(Get("/n?i=" + std::to_string(i)), collector.Callback());
  // The "t" prefix keeps these bodies apart from the pooled ones: "0" to "9" come from the pool,
  // "t0" to "t2" from own threads.
  for (int i = 0; i < kOwn; ++i)
    client_.StartThread(Get("/n?i=t" + std::to_string(i)), collector.Callback());
  ASSERT_TRUE(collector.WaitFor(kPooled + kOwn));

  // Requests finish in no fixed order, so the bodies are collected and counted. A multiset keeps
  // duplicates, which lets count() reveal an answer delivered twice.
  std::multiset<std::string> bodies;
  for (const HttpResponse& response : collector.responses()) {
    EXPECT_TRUE(response.Succeeded()) << response.error;
    bodies.insert(response.BodyText());
  }
  EXPECT_EQ(bodies.size(), size_t{kPooled + kOwn});
  EXPECT_EQ(bodies.count("t2"), 1u);
  EXPECT_EQ(bodies.count("9"), 1u);
  // No callback may run on the thread that started the requests, so callers need their own
  // locking, as Collector has.
  for (std::thread::id id : collector.threads())
    EXPECT_NE(id, std::this_thread::get_id());
}

TEST_F(HttpClientTest, ShutdownCancelsEverythingAndEveryCallbackRunsOnce) {
  server().Get("/hold", [&](const Request&, Response& res) {
    server().HoldFor(30s);
    res.set_content("late", "text/plain");
  });
  Collector collector;
  HttpRequest slow = Get("/hold");
  // Both this limit and the server's hold are far longer than the ten seconds allowed for
  // Shutdown, so only cancelling can end the requests in time.
  slow.timeoutMs = 60'000;
  // More pooled requests than workers, so some still wait in the queue.
  constexpr int kPooled = HttpClient::kPoolSize + 2;
  for (int i = 0; i < kPooled; ++i)
    client_.StartPooled(slow, collector.Callback());
  client_.StartThread(slow, collector.Callback());
  // Waits until every pool worker and the separate thread have a request at the server. The two
  // pooled requests left over are then still queued, so Shutdown meets running and waiting work at
  // once.
  ASSERT_TRUE(server().WaitForRequests(HttpClient::kPoolSize + 1, 10s));

  Steady::time_point start = Steady::now();
  client_.Shutdown();
  EXPECT_LT(Steady::now() - start, 10s);  // did not wait for the server's answers
  std::vector<HttpResponse> responses = collector.responses();
  // Read without WaitFor on purpose: Shutdown must not return while a callback is outstanding,
  // including those of requests that never left the queue.
  ASSERT_EQ(responses.size(), size_t{kPooled + 1});  // all called back before Shutdown returned
  for (const HttpResponse& response : responses) {
    EXPECT_TRUE(response.cancelled);
    EXPECT_FALSE(response.ok);
    EXPECT_FALSE(response.error.empty());
  }

  // Later requests are cancelled at once.
  EXPECT_TRUE(client_.isShutDown());
  // Perform reports the cancellation in its return value and calls nothing back, so it adds
  // nothing to the count checked below.
  EXPECT_TRUE(client_.Perform(Get("/hold")).cancelled);
  client_.StartThread(Get("/hold"), collector.Callback());
  client_.StartPooled(Get("/hold"), collector.Callback());
  // The earlier kPooled + 1 callbacks plus one from each of the two Start calls above. There is no
  // wait here either, so after shutdown the callback has to run before the Start call returns.
  EXPECT_EQ(collector.responses().size(), size_t{kPooled + 3});
  client_.Shutdown();  // twice is harmless
}

}  // namespace
}  // namespace platform
