#pragma once
// What the two request transports (ThreadDownLoader, CustomHttpRequest) share: the request they
// describe, its form on the platform's HTTP client, the checks a reply must pass, and the log
// lines. Neither transport decompresses: a reply's bytes arrive as the server sent them.
//
// Time-outs: `timeOut` bounds connecting and waiting for the reply, `readWriteTimeout` is added
// for reading it, so one exchange ends after at most their sum (redirects included). Both run on
// real time.
//
// Logs name the method and the address as NetHelper::UrlForLog shows it: the path only, outside
// the test app mode, since base addresses are configuration and queries carry signatures and
// ids; error texts of the client then have the host taken out as well.
#include <cstdint>
#include <functional>
#include <string>
#include <string_view>
#include <vector>

#include "platform/HttpClient.h"

namespace MainGame {

struct TransportRequest {
  std::string method = "GET";
  std::string url;
  std::string contentType;
  std::string userAgent;
  std::vector<platform::HttpHeader> headers;
  int timeOut = 3000;           // milliseconds
  int readWriteTimeout = 3000;  // milliseconds

  // Adds a header, or replaces the value of one of the same name.
  void SetRequestHeader(std::string_view name, std::string_view value);
};

class HttpTransport {
 public:
  using SuccessAction = std::function<void(const std::vector<uint8_t>& bytes)>;
  using Action = std::function<void()>;
  struct Callbacks {
    SuccessAction success;
    Action failed;
    Action finish;
  };

  static constexpr const char* kUserAgent =
      "Mozilla/5.0 (Windows NT 10.0; Win64; x64) AppleWebKit/537.36 (KHTML, like Gecko) "
      "Chrome/89.0.4389.82 Safari/537.36";

  // The platform request; the body goes only with "POST" and "PUT" (an empty one as zero bytes).
  static platform::HttpRequest ToHttpRequest(const TransportRequest& request,
                                             const std::string& body);
  // Why the reply cannot be handed over, or the empty text: no complete reply, a status outside
  // 200-299, no declared Content-Length when one is required, a body of another length.
  static std::string ReplyProblem(const platform::HttpResponse& response, bool lengthRequired);
  // Runs the callbacks of a finished exchange on the calling (worker) thread, with the log lines
  // "thread <method> success:<path>", "thread <method> <path> failed:<why>" and, for a failure
  // or finish callback that throws, "thread <method> <path> action err:<why>":
  //  - a reply without a problem: success, then finish; when either throws, as a failure;
  //  - a failure: failed, then finish, unless the program is quitting (then nothing at all).
  static void Deliver(const platform::HttpResponse& response, bool lengthRequired,
                      const std::string& method, const std::string& url,
                      const Callbacks& callbacks);
  // Whether a failure must stay silent: the program is quitting, or the client cancelled it.
  static bool IsQuitting(const platform::HttpResponse& response);
  // The address as log lines show it.
  static std::string LogPath(std::string_view url);
};

}  // namespace MainGame
