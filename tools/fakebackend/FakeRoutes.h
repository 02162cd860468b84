#pragma once
// What the local back-end knows of each path of the game's back-end: the method, the caller's
// query parameters that must be there, the body's kind and keys, whether the sign-in header is
// needed, and (for the tests that send every path) the transport and time-out the game uses.
#include <string_view>
#include <vector>

namespace fakebackend {

enum class Transport {
  Thread,  // ThreadDownLoader
  Pooled,  // CustomHttpRequest
  Engine,  // the framework's web request (NetHelper), time-out in seconds
};

enum class BodyKind {
  None,     // nothing is read
  Json,     // a JSON object holding `bodyKeys`
  Payload,  // the payload cipher's hex text of a JSON record
};

struct Route {
  std::string_view path;  // a "/...//" path; with `prefix`, every path one segment below it
  std::string_view method;
  std::vector<std::string_view> query;
  BodyKind body = BodyKind::None;
  std::vector<std::string_view> bodyKeys;
  bool signIn = false;  // needs the "Authorization" header
  bool prefix = false;
  Transport transport = Transport::Thread;
  int timeOut = 3000;  // milliseconds, or seconds for the engine request
};

// Every path of the back-end, in the order of the client's path list.
const std::vector<Route>& Routes();
// The route of a request path, or null.
const Route* FindRoute(std::string_view path);

}  // namespace fakebackend
