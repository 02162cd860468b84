#pragma once
// A small HTTP server on 127.0.0.1 with a port that the system picks, for tests that need a
// back-end. Each test registers handlers for the paths it serves and can look at every request
// the server got. Unknown paths answer 404.
//
//   class MyTest : public testsupport::LoopbackServerTest {};
//   TEST_F(MyTest, Fetches) {
//     server().Get("/config", [](const httplib::Request&, httplib::Response& res) {
//       res.set_content("{}", "application/json");
//     });
//     ... fetch server().Url("/config") ...
//     EXPECT_EQ(server().Requests().at(0).method, "GET");
//   }
//
// Handlers run on the server's threads. A handler that must answer late (time-outs,
// cancellation) waits with HoldFor, which returns early when the server stops.
//
// LoopbackServer(LoopbackServer::kTls) speaks HTTPS with a self-signed certificate for
// 127.0.0.1 (SelfSignedCertificate): a client that checks certificates must refuse it.
#include <httplib.h>

#include <chrono>
#include <condition_variable>
#include <functional>
#include <map>
#include <memory>
#include <mutex>
#include <optional>
#include <string>
#include <string_view>
#include <thread>
#include <vector>

#include <gtest/gtest.h>

#include "tests/support/SelfSignedCertificate.h"

namespace testsupport {

// What the server received.
struct RecordedRequest {
  std::string method;
  std::string path;
  std::string body;
  std::multimap<std::string, std::string> params;  // query parameters
  httplib::Headers headers;                        // names compared without regard to case

  std::optional<std::string> Header(const std::string& name) const;
};

class LoopbackServer {
 public:
  using Handler = std::function<void(const httplib::Request&, httplib::Response&)>;

  enum class Protocol : int {
    Http = 0,  // plain HTTP
    Tls = 1,   // HTTPS with a self-signed certificate
  };
  static constexpr Protocol kTls = Protocol::Tls;

  // Binds and starts serving; throws when no port can be bound.
  explicit LoopbackServer(Protocol protocol = Protocol::Http);
  ~LoopbackServer();
  LoopbackServer(const LoopbackServer&) = delete;
  LoopbackServer& operator=(const LoopbackServer&) = delete;

  int port() const { return port_; }
  // The certificate of a TLS server; null for plain HTTP.
  const SelfSignedCertificate* certificate() const { return certificate_.get(); }
  // "http://127.0.0.1:<port>" (or "https://...") followed by the path.
  std::string Url(std::string_view path = "/") const;

  // Serves a method ("GET", "POST", ...) on an exact path (no query); replaces an earlier one.
  void Handle(const std::string& method, const std::string& path, Handler handler);
  void Get(const std::string& path, Handler handler) { Handle("GET", path, std::move(handler)); }
  void Post(const std::string& path, Handler handler) { Handle("POST", path, std::move(handler)); }

  std::vector<RecordedRequest> Requests() const;
  size_t RequestCount() const;
  // Waits until `count` requests have arrived or the time has passed; true when they have.
  bool WaitForRequests(size_t count, std::chrono::milliseconds timeout);

  // For handlers: waits for the time or until the server stops. True when it stopped.
  bool HoldFor(std::chrono::milliseconds time);

  // Ends every hold and stops serving; the destructor does it too.
  void Stop();

 private:
  void Serve(const httplib::Request& request, httplib::Response& response);

  std::unique_ptr<SelfSignedCertificate> certificate_;
  std::unique_ptr<httplib::Server> server_;
  Protocol protocol_;
  int port_ = 0;
  std::thread thread_;
  mutable std::mutex mutex_;
  std::condition_variable changed_;
  bool stopping_ = false;
  std::map<std::pair<std::string, std::string>, Handler> handlers_;
  std::vector<RecordedRequest> requests_;
};

// A test fixture with a server started for each test.
class LoopbackServerTest : public ::testing::Test {
 protected:
  LoopbackServer& server() { return *server_; }

 private:
  std::unique_ptr<LoopbackServer> server_ = std::make_unique<LoopbackServer>();
};

}  // namespace testsupport
