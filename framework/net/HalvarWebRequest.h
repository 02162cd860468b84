#pragma once
// One HTTP exchange that the main thread starts and polls: the transfer runs on a worker thread
// of the platform's HTTP client, and the main thread reads the result once isDone() says so.
// The worker only fills the result; whoever polls acts on it.
//
//   auto web = std::make_shared<HalvarWebRequest>(platform::HttpRequest{.url = url});
//   web->SetRequestHeader("Authorization", token);
//   engine::AsyncOperation sent = web->SendWebRequest();
//   co_await sent;                          // done on the main thread, error() as below
//   if (web->succeeded()) Use(web->text());
//
// Destroying a request whose transfer still runs is safe: the worker's result is dropped.
#include <memory>
#include <mutex>
#include <string>
#include <string_view>
#include <vector>

#include "engine/AsyncOperation.h"
#include "platform/HttpClient.h"

namespace TesselFramework {

class HalvarWebRequest {
 public:
  explicit HalvarWebRequest(platform::HttpRequest request);

  // The request, for changes before it is sent.
  platform::HttpRequest& request() { return m_Request; }
  const std::string& url() const { return m_Request.url; }
  void SetRequestHeader(std::string_view name, std::string_view value);

  // Starts the transfer; a second call only returns the same operation. The operation is done
  // when the transfer ended, with error() as its error when it did not succeed.
  engine::AsyncOperation SendWebRequest();
  bool isSent() const { return m_Sent; }
  bool isDone() const;

  // After isDone():
  // A complete response with a status below 400.
  bool succeeded() const;
  // 0 when no response arrived.
  int responseCode() const;
  // Why it failed: "Request timeout", "HTTP/1.1 <status>", or the transfer's own reason; empty on
  // success.
  std::string error() const;
  std::string text() const;
  const std::vector<uint8_t>& data() const;
  const platform::HttpResponse& response() const;

 private:
  struct Shared {
    std::mutex mutex;
    bool done = false;
    platform::HttpResponse response;
  };

  static std::string ErrorOf(const platform::HttpResponse& response);

  platform::HttpRequest m_Request;
  bool m_Sent = false;
  engine::AsyncOperation m_Operation;
  std::shared_ptr<Shared> m_Shared = std::make_shared<Shared>();
};

}  // namespace TesselFramework
