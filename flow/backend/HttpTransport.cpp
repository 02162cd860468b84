/*
 * Carries a request from its description to the platform client's form, and a reply from the
 * client to the caller's callbacks. ToHttpRequest does the first half; Deliver does the second,
 * asking ReplyProblem for a verdict and then running the success or the failure path. Addresses
 * pass through LogPath before they are logged, and error texts have the host removed when the
 * address was shortened.
 */
#include "flow/backend/HttpTransport.h"

#include <exception>
#include <stdexcept>

#include "framework/logging/Log.h"
#include "framework/net/NetHelper.h"
#include "platform/Device.h"

namespace MainGame {
namespace {

// Header names ignore case, so "accept" matches "Accept". Only ASCII letters are folded: 'A' is
// 65, and 65 + 32 is 97, 'a'.
bool SameName(std::string_view a, std::string_view b) {
  if (a.size() != b.size()) return false;
  for (size_t i = 0; i < a.size(); ++i) {
    auto lower = [](char c) { return c >= 'A' && c <= 'Z' ? static_cast<char>(c + 32) : c; };
    if (lower(a[i]) != lower(b[i])) return false;
  }
  return true;
}

// The address's host, for scrubbing it out of error texts.
std::string HostOf(std::string_view url) {
  size_t start = url.find("://");
  if (start == std::string_view::npos) return {};
  start += 3;
  // With no delimiter the search gives npos, and npos minus start is still large enough for substr
  // to take the whole rest.
  std::string_view authority = url.substr(start, url.find_first_of("/?#", start) - start);
  // User information and port are both cut: an authority of "u@h:80" gives "h".
  if (size_t at = authority.rfind('@'); at != std::string_view::npos) {
    authority.remove_prefix(at + 1);
  }
  // A bracketed IPv6 host contains colons itself, so it ends at the bracket and not at the first
  // colon: "[::1]:80" gives "[::1]".
  if (!authority.empty() && authority.front() == '[') {
    return std::string(authority.substr(0, authority.find(']') + 1));
  }
  return std::string(authority.substr(0, authority.find(':')));
}

// The client's error texts may quote the host, which is configuration and stays out of logs.
std::string Scrubbed(std::string why, std::string_view url) {
  const std::string host = HostOf(url);
  // An empty search text would match at every position, so it must not reach the loop.
  if (host.empty()) return why;
  for (size_t at = why.find(host); at != std::string::npos; at = why.find(host, at)) {
    why.replace(at, host.size(), "<host>");
    // Six is the length of "<host>". Stepping over the replacement keeps the loop finite even when
    // the host is itself "host", which the replacement contains.
    at += 6;
  }
  return why;
}

}  // namespace

void TransportRequest::SetRequestHeader(std::string_view name, std::string_view value) {
  for (platform::HttpHeader& header : headers) {
    if (SameName(header.name, name)) {
      header.value = std::string(value);
      return;
    }
  }
  headers.push_back({std::string(name), std::string(value)});
}

platform::HttpRequest HttpTransport::ToHttpRequest(const TransportRequest& request,
                                                   const std::string& body) {
  platform::HttpRequest http;
  http.method = request.method;
  http.url = request.url;
  http.headers = request.headers;
  http.contentType = request.contentType;
  http.userAgent = request.userAgent;
  if (request.method == "POST" || request.method == "PUT") http.body = body;
  http.connectTimeoutMs = request.timeOut > 0 ? request.timeOut : 0;
  // Widened before adding, so two large int values cannot overflow. The defaults give 3000 + 3000
  // = 6000 ms; if either part is zero or negative, the total is passed as 0.
  const int64_t total = int64_t{request.timeOut} + request.readWriteTimeout;
  http.timeoutMs = request.timeOut > 0 && request.readWriteTimeout > 0 ? total : 0;
  return http;
}

std::string HttpTransport::ReplyProblem(const platform::HttpResponse& response,
                                        bool lengthRequired) {
  if (!response.ok) return response.error.empty() ? "no reply" : response.error;
  if (response.status < 200 || response.status > 299) {
    return "the server answered with status " + std::to_string(response.status);
  }
  std::optional<int64_t> declared = response.ContentLength();
  if (!declared) {
    if (lengthRequired) return "the reply declares no Content-Length";
    return {};
  }
  // Catches a body that was cut short or runs over, even when the client reported the exchange as
  // complete.
  if (*declared != static_cast<int64_t>(response.body.size())) {
    return "the reply's body has " + std::to_string(response.body.size()) +
           " bytes, not the declared " + std::to_string(*declared);
  }
  return {};
}

void HttpTransport::Deliver(const platform::HttpResponse& response, bool lengthRequired,
                            const std::string& method, const std::string& url,
                            const Callbacks& callbacks) {
  using TesselFramework::Log;
  const std::string path = LogPath(url);
  std::string why = ReplyProblem(response, lengthRequired);
  // A throw from success or finish lands in the failure path below with its message as the reason.
  // When finish is the one that throws, it is therefore called a second time, after failed.
  if (why.empty()) {
    try {
      Log::Log_Net("thread " + method + " success:" + path);
      if (callbacks.success) callbacks.success(response.body);
      if (callbacks.finish) callbacks.finish();
      return;
    } catch (const std::exception& e) {
      why = e.what();
    } catch (...) {
      why = "unknown error";
    }
  }
  // Also reached after a success callback threw; while quitting, neither the callbacks nor the log
  // line follow.
  if (IsQuitting(response)) return;
  // An exception must not leave a worker thread: that would end the program.
  try {
    // When failed throws, finish is skipped, and the "failed" line below is still logged after the
    // "action err" one.
    if (callbacks.failed) callbacks.failed();
    if (callbacks.finish) callbacks.finish();
  } catch (const std::exception& e) {
    Log::ErrorLog_Net("thread " + method + " " + path + " action err:" + e.what());
  } catch (...) {
    Log::ErrorLog_Net("thread " + method + " " + path + " action err:unknown error");
  }
  // If the log form equals the address, the host is already visible in the line and scrubbing
  // would gain nothing.
  if (path != url) why = Scrubbed(why, url);
  Log::ErrorLog_Net("thread " + method + " " + path + " failed:" + why);
}

bool HttpTransport::IsQuitting(const platform::HttpResponse& response) {
  return response.cancelled || platform::Device::isQuitting();
}

std::string HttpTransport::LogPath(std::string_view url) {
  return TesselFramework::NetHelper::UrlForLog(url);
}

}  // namespace MainGame
