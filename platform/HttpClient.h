#pragma once
// HTTP requests over libcurl.
//
//  - GET, POST, PUT and DELETE with headers, a body and its content type;
//  - a connect time-out and a total time-out in milliseconds (redirects included); a request
//    that sets no total time-out gets the client's default (30 s for the program's client), so
//    a stalled server never holds a request until shutdown;
//  - the status code, the response headers and the body bytes;
//  - Perform runs on the calling thread; StartThread on a thread of its own; StartPooled on a
//    small pool of worker threads. Callbacks run on the worker thread: a caller that changes game
//    state hands the result to the main thread itself;
//  - Shutdown (at quit) cancels every transfer in flight and every queued one: each callback still
//    runs once, with `cancelled` set, before Shutdown returns.
//
// Safety rules that no request can turn off: TLS certificates and host names are always
// checked; plain HTTP goes only to the loopback address (127.0.0.0/8, ::1, "localhost"), also
// after a redirect; a body shorter than its Content-Length, a body over the cap (64 MiB unless
// lowered) and a header with a line break are failures with an error text.
#include <condition_variable>
#include <cstdint>
#include <deque>
#include <functional>
#include <list>
#include <memory>
#include <mutex>
#include <optional>
#include <set>
#include <string>
#include <string_view>
#include <thread>
#include <vector>

namespace platform {

struct HttpHeader {
  std::string name;
  std::string value;
  bool operator==(const HttpHeader&) const = default;
};

struct HttpRequest {
  std::string method = "GET";  // "GET", "POST", "PUT", "DELETE" (or another verb)
  std::string url;
  std::vector<HttpHeader> headers;
  // Sent with every method except GET and HEAD; a POST or PUT with an empty body sends zero bytes.
  std::string body;
  std::string contentType;  // the body's Content-Type; empty sends none
  std::string userAgent;    // empty sends none
  // Offered encodings ("gzip,deflate"); the body is then decoded. A header "Accept-Encoding" in
  // `headers` does the same.
  std::string acceptEncoding;
  int64_t connectTimeoutMs = 0;  // 0: the library's default (300 s)
  int64_t timeoutMs = 0;         // the whole exchange; 0 or less: the client's default
  int64_t maxBodyBytes = int64_t{64} << 20;
  int maxRedirects = 5;  // redirects followed; one more is a failure
};

struct HttpResponse {
  bool ok = false;  // a response arrived in full (whatever its status)
  bool cancelled = false;
  bool timedOut = false;
  int status = 0;  // 0 when no response arrived
  std::vector<HttpHeader> headers;
  std::vector<uint8_t> body;
  std::string error;     // why it failed; empty when ok
  std::string finalUrl;  // after redirects

  // ok and a 2xx status.
  bool Succeeded() const { return ok && status >= 200 && status < 300; }
  // The first header of that name, compared without regard to case.
  std::optional<std::string> Header(std::string_view name) const;
  // The declared Content-Length, when there is a valid one.
  std::optional<int64_t> ContentLength() const;
  std::string BodyText() const { return std::string(body.begin(), body.end()); }
};

class HttpClient {
 public:
  using Callback = std::function<void(HttpResponse response)>;
  static constexpr int kPoolSize = 4;
  static constexpr int64_t kDefaultTimeoutMs = 30'000;

  // defaultTimeoutMs: the total time-out of requests that set none.
  explicit HttpClient(int64_t defaultTimeoutMs = kDefaultTimeoutMs);
  // Shuts down.
  ~HttpClient();
  HttpClient(const HttpClient&) = delete;
  HttpClient& operator=(const HttpClient&) = delete;

  // The program's client.
  static HttpClient& S();

  // Runs the request on the calling thread.
  HttpResponse Perform(const HttpRequest& request);
  // Runs the request on a new thread and calls back there.
  void StartThread(HttpRequest request, Callback callback);
  // Queues the request for the worker pool and calls back on the worker.
  void StartPooled(HttpRequest request, Callback callback);

  // Cancels what runs and what waits, waits for every callback to return, and cancels every
  // later request at once. Safe to call more than once and from a callback.
  void Shutdown();
  bool isShutDown() const;

 private:
  struct Transfer;
  struct Job {
    HttpRequest request;
    Callback callback;
  };
  struct OwnThread {
    std::thread thread;
    std::shared_ptr<bool> done;  // written under mutex_
  };

  HttpResponse PerformOnce(const HttpRequest& request, int64_t timeoutMs, std::string* redirectTo);
  void PoolLoop();
  void ReapFinishedThreads();  // with mutex_ held
  static HttpResponse Cancelled(const HttpRequest& request);

  const int64_t defaultTimeoutMs_;
  mutable std::mutex mutex_;
  std::condition_variable queueChanged_;
  bool shutDown_ = false;
  std::set<Transfer*> transfers_;
  std::deque<Job> queue_;
  std::vector<std::thread> pool_;
  std::list<OwnThread> threads_;
};

}  // namespace platform
