/*
 * Decides whether a service address is acceptable, using curl's URL parser for the parts and plain
 * text checks for what the parser would not report. Check stops at the first rule broken and puts
 * that reason in why, if given. Plain http depends on the loopback test, which works on the host
 * text alone and looks up no name.
 */
#include "platform/ServiceUrl.h"

#include <arpa/inet.h>

#include <cstring>
#include <memory>

#include "platform/CurlLibrary.h"

namespace platform {
namespace {

// Runs only for a handle that was really created, which also means the library was found; Part
// relies on the same and does not test for null.
struct UrlHandle {
  void operator()(CURLU* handle) const { CurlLibrary()->url_cleanup(handle); }
};

// A part of the parsed address, or the empty text when it has none.
std::string Part(CURLU* handle, CURLUPart part) {
  const CurlApi* curl = CurlLibrary();
  char* text = nullptr;
  if (curl->url_get(handle, part, &text, 0) != CURLUE_OK || text == nullptr) return {};
  std::string value = text;
  // The text was allocated by curl, so curl's own free must release it, after the copy is made.
  curl->free(text);
  return value;
}

bool Fail(std::string* why, const char* reason) {
  if (why != nullptr) *why = reason;
  return false;
}

}  // namespace

bool ServiceUrl::IsLoopbackHost(std::string_view hostView) {
  std::string host(hostView);
  for (char& c : host)
    c = (c >= 'A' && c <= 'Z') ? static_cast<char>(c - 'A' + 'a') : c;
  if (host == "localhost") return true;
  in_addr v4{};
  if (inet_pton(AF_INET, host.c_str(), &v4) == 1) return (ntohl(v4.s_addr) >> 24) == 127;
  // inet_pton takes only the bare form, so "[::1]" becomes "::1" first.
  if (host.size() > 2 && host.front() == '[' && host.back() == ']') {
    host = host.substr(1, host.size() - 2);
  }
  in6_addr v6{};
  return inet_pton(AF_INET6, host.c_str(), &v6) == 1 &&
         std::memcmp(&v6, &in6addr_loopback, sizeof(v6)) == 0;
}

bool ServiceUrl::Check(std::string_view url, std::string* why) {
  if (url.empty()) return Fail(why, "the address is empty");
  for (char c : url) {
    // Where char is signed, a byte from 0x80 up would be negative and wrongly count as a control
    // character.
    const auto u = static_cast<unsigned char>(c);
    if (u <= 0x20 || u == 0x7f) return Fail(why, "the address holds spaces or control characters");
  }
  const CurlApi* curl = CurlLibrary();
  if (curl == nullptr) return Fail(why, "the HTTP library cannot be loaded");
  std::unique_ptr<CURLU, UrlHandle> handle(curl->url());
  if (!handle) return Fail(why, "out of memory");
  if (curl->url_set(handle.get(), CURLUPART_URL, std::string(url).c_str(), 0) != CURLUE_OK) {
    return Fail(why, "the address does not parse");
  }
  std::string scheme = Part(handle.get(), CURLUPART_SCHEME);
  for (char& c : scheme)
    c = (c >= 'A' && c <= 'Z') ? static_cast<char>(c - 'A' + 'a') : c;
  if (scheme != "http" && scheme != "https") return Fail(why, "the address is not http or https");
  const std::string host = Part(handle.get(), CURLUPART_HOST);
  if (host.empty()) return Fail(why, "the address names no host");
  // The longest name the name system carries; a longer one can never resolve.
  if (host.size() > ServiceUrl::kMaxHostLength) {
    return Fail(why, "the host name is longer than 253 characters");
  }
  if (!Part(handle.get(), CURLUPART_USER).empty() ||
      !Part(handle.get(), CURLUPART_PASSWORD).empty()) {
    return Fail(why, "the address holds a user name or password");
  }
  // The raw text is searched too, because a bare "?" or "#" at the end can leave the parsed part
  // empty.
  if (!Part(handle.get(), CURLUPART_QUERY).empty() || url.find('?') != std::string_view::npos ||
      url.find('#') != std::string_view::npos) {
    return Fail(why, "the address holds a query or a fragment");
  }
  if (scheme == "http" && !IsLoopbackHost(host)) {
    return Fail(why, "plain http is allowed only to the loopback address");
  }
  return true;
}

}  // namespace platform
