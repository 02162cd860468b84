/*
 * Runs an httplib server on a thread of its own and keeps a copy of what it receives. The
 * constructor binds the port, starts the thread and returns once the accept loop runs; after that
 * Serve records a request, wakes the waiters and runs the matching handler or answers 404. One
 * mutex guards the handlers, the records and the stop flag, and one condition variable announces
 * both new requests and the stop.
 */
#include "tests/support/LoopbackServer.h"

#include <stdexcept>

namespace testsupport {

std::optional<std::string> RecordedRequest::Header(const std::string& name) const {
  auto found = headers.find(name);
  if (found == headers.end()) return std::nullopt;
  return found->second;
}

LoopbackServer::LoopbackServer(Protocol protocol) : protocol_(protocol) {
  if (protocol == Protocol::Tls) {
    certificate_ = std::make_unique<SelfSignedCertificate>();
    auto tls =
        std::make_unique<httplib::SSLServer>(certificate_->certificate(), certificate_->key());
    if (!tls->is_valid()) throw std::runtime_error("the loopback TLS server could not be set up");
    server_ = std::move(tls);
  } else {
    server_ = std::make_unique<httplib::Server>();
  }
  Handler route = [this](const httplib::Request& request, httplib::Response& response) {
    Serve(request, response);
  };
  // The routes match every path and Serve picks the handler when a request comes, so a test can
  // register handlers while the server is already running.
  server_->Get(".*", route);
  server_->Post(".*", route);
  server_->Put(".*", route);
  server_->Delete(".*", route);
  server_->Patch(".*", route);
  server_->Options(".*", route);
  // Idle connections would keep a stopping server waiting.
  server_->set_keep_alive_timeout(1);
  // Binding here rather than on the thread means port_ is set before Url can be called.
  port_ = server_->bind_to_any_port("127.0.0.1");
  if (port_ <= 0) throw std::runtime_error("the loopback server could not bind a port");
  thread_ = std::thread([this] { server_->listen_after_bind(); });
  // A stop before the loop runs would be lost and leave the loop running for ever.
  for (int waited = 0; !server_->is_running(); ++waited) {
    // Gives up after about ten seconds (10,000 waits of 1 ms). The thread must be joined before
    // the throw, since destroying a joinable std::thread ends the process.
    if (waited > 10'000) {
      server_->stop();
      thread_.join();
      throw std::runtime_error("the loopback server did not start");
    }
    std::this_thread::sleep_for(std::chrono::milliseconds(1));
  }
}

LoopbackServer::~LoopbackServer() {
  Stop();
}

std::string LoopbackServer::Url(std::string_view path) const {
  return std::string(protocol_ == Protocol::Tls ? "https" : "http") +
         "://127.0.0.1:" + std::to_string(port_) + std::string(path);
}

void LoopbackServer::Handle(const std::string& method, const std::string& path, Handler handler) {
  std::lock_guard lock(mutex_);
  handlers_[{method, path}] = std::move(handler);
}

std::vector<RecordedRequest> LoopbackServer::Requests() const {
  std::lock_guard lock(mutex_);
  return requests_;
}

size_t LoopbackServer::RequestCount() const {
  std::lock_guard lock(mutex_);
  return requests_.size();
}

bool LoopbackServer::WaitForRequests(size_t count, std::chrono::milliseconds timeout) {
  std::unique_lock lock(mutex_);
  // Counts from the server's start, so requests that came before the call are included.
  return changed_.wait_for(lock, timeout, [&] { return requests_.size() >= count; });
}

bool LoopbackServer::HoldFor(std::chrono::milliseconds time) {
  std::unique_lock lock(mutex_);
  return changed_.wait_for(lock, time, [this] { return stopping_; });
}

void LoopbackServer::Stop() {
  {
    // Set under the mutex so that HoldFor cannot miss the change between testing the flag and
    // going to sleep.
    std::lock_guard lock(mutex_);
    stopping_ = true;
  }
  changed_.notify_all();
  server_->stop();
  if (thread_.joinable()) thread_.join();
}

void LoopbackServer::Serve(const httplib::Request& request, httplib::Response& response) {
  Handler handler;
  {
    std::lock_guard lock(mutex_);
    RecordedRequest record;
    record.method = request.method;
    record.path = request.path;
    record.body = request.body;
    for (const auto& [key, value] : request.params)
      record.params.emplace(key, value);
    record.headers = request.headers;
    requests_.push_back(std::move(record));
    auto found = handlers_.find({request.method, request.path});
    // Copied so that the handler runs without the lock; HoldFor and Requests take the same mutex
    // and would deadlock otherwise.
    if (found != handlers_.end()) handler = found->second;
  }
  changed_.notify_all();
  if (handler) {
    handler(request, response);
  } else {
    response.status = 404;
    response.set_content("no handler for " + request.method + " " + request.path, "text/plain");
  }
}

}  // namespace testsupport
