#pragma once
// The base address of an outside service, as settings or the command line give it. The HTTP
// client applies the same rules to every request; checking them where the address is read
// reports a wrong address once, at start, instead of failing every request.
//
//   std::string why;
//   if (!platform::ServiceUrl::Check(url, &why)) Log("back-end address refused: " + why);
//
// The reasons never quote the address: it is configuration and stays out of logs.
#include <cstddef>
#include <string>
#include <string_view>

namespace platform {

class ServiceUrl {
 public:
  static constexpr size_t kMaxHostLength = 253;

  // True for an "http" or "https" address with a host of at most kMaxHostLength characters and
  // without spaces, control characters, a user name or password, a query or a fragment, where
  // plain "http" names the loopback address (127.0.0.0/8, ::1, "localhost"). Otherwise false,
  // with the reason in *why.
  static bool Check(std::string_view url, std::string* why);
  // The one loopback rule: the HTTP client asks it too, so an address passes both or neither.
  // Case-blind; IPv6 may come bracketed.
  static bool IsLoopbackHost(std::string_view host);
};

}  // namespace platform
