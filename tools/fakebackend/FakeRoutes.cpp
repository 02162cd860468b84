/*
 * Builds the table of paths that the local back-end answers and finds the entry for a request
 * path. Small helpers fill in one entry each for a GET, a POST or a signed-in path, and the list
 * is put together once, on first use. Lookup walks it in order and returns a pointer into it, or
 * null. After that first use nothing changes the table, so threads can read it without a lock.
 */
#include "tools/fakebackend/FakeRoutes.h"

namespace fakebackend {
namespace {

using B = BodyKind;
using T = Transport;
using Keys = std::vector<std::string_view>;

// The values follow the order of Route's fields, so a field added in the middle there shifts them
// here. The views point at string literals, which live as long as the program.
Route Get(std::string_view path, Keys query, Transport transport, int timeOut) {
  return {path, "GET", std::move(query), B::None, {}, false, false, transport, timeOut};
}

Route Post(std::string_view path, BodyKind body, Keys bodyKeys, Transport transport, int timeOut,
           Keys query = {}) {
  return {path,  "POST", std::move(query), body,   std::move(bodyKeys),
          false, false,  transport,        timeOut};
}

// Works on its own copy and returns it, so it can wrap either helper inside the list.
Route SignedIn(Route route) {
  route.signIn = true;
  return route;
}

std::vector<Route> MakeRoutes() {
  std::vector<Route> routes{
      Get("/user/start/", {}, T::Engine, 5),
      Get("/stage/preview/", {"language", "tag", "deviceType"}, T::Thread, 3000),
      Get("/stage/chapters/", {"language", "tag"}, T::Thread, 3000),
      Get("/levelQuestionBank/", {"tag", "deviceType"}, T::Thread, 10000),
      Get("/SingleLevelQuestionBank/", {"language", "startLevel", "endLevel"}, T::Pooled, 15000),
      Post("/paraphrase/", B::Json, {"words", "language"}, T::Thread, 3000),
      Get("/user/test-group/", {"deviceId"}, T::Pooled, 10000),
      Post("/misspelled-words/", B::Json,
           {"language", "version", "level", "words", "wordListTag", "deviceType"}, T::Engine, 5),
      Post("/user/feedback/", B::Json, {"name", "email", "content", "version"}, T::Engine, 5),
      Post("/user/feedback-v2/", B::Json,
           {"language", "version", "functions", "content", "deviceType"}, T::Engine, 5),
      Post("/fcm/collect/", B::Json, {}, T::Engine, 20),
      Get("/filestatic/levelimage/", {"group"}, T::Engine, 20),
      Get("/dc/thesaurus/version/", {"yearMonth", "language"}, T::Thread, 20000),
      Get("/dc/thesaurus/", {"yearMonth", "language"}, T::Thread, 20000),
      Get("/stamp/list/", {"language"}, T::Thread, 3000),
      Get("/config/list/", {}, T::Thread, 3000),
      Get("/config/get/", {"uuid"}, T::Thread, 3000),
      Get("/api/puzz/tournament/", {}, T::Thread, 10000),
      Get("/api/puzz/video-list/", {}, T::Pooled, 3000),
      SignedIn(Get("/user/archive/get/info/", {"deviceType"}, T::Pooled, 8000)),
      SignedIn(Get("/user/archive/get/all/", {"deviceType"}, T::Pooled, 8000)),
      SignedIn(Post("/user/archive/delete/", B::None, {}, T::Pooled, 10000)),
  };
  // The sign-in exchange: one segment below, naming the social network.
  Route exchange = Post("/user/authorize/", B::Json, {}, T::Pooled, 5000);
  // Set by hand because neither helper offers it. This is the only entry that matches by prefix;
  // all others need the exact path, including the last slash.
  exchange.prefix = true;
  routes.push_back(exchange);
  // The record uploads: the payload cipher's text of the record's JSON.
  for (std::string_view path :
       {"/user/archive/update/game-data/", "/user/archive/update/account/",
        "/user/archive/update/ad-data/", "/user/archive/update/daily-task/",
        "/user/archive/update/stamp/", "/user/archive/update/achieve/",
        "/user/archive/update/function/", "/user/archive/update/iap/",
        "/user/archive/update/progress/", "/user/archive/update/daily-challenge/",
        "/user/archive/update/tournament/"}) {
    routes.push_back(SignedIn(Post(path, B::Payload, {}, T::Pooled, 10000, {"deviceType"})));
  }
  return routes;
}

}  // namespace

const std::vector<Route>& Routes() {
  // Initialized once even if several server threads arrive together, and never resized later, so
  // the pointers that FindRoute returns stay valid.
  static const std::vector<Route> routes = MakeRoutes();
  return routes;
}

const Route* FindRoute(std::string_view path) {
  for (const Route& route : Routes()) {
    if (!route.prefix && route.path == path) return &route;
    // Exactly one segment that is not empty must follow the prefix, with a closing slash. For the
    // 16 characters of "/user/authorize/", the path "/user/authorize/abc/" has 20, more than 17,
    // and the middle part is the 3 characters "abc". "/user/authorize//" has only 17 and fails,
    // and "/user/authorize/a/b/" fails on the slash inside "a/b".
    if (route.prefix && path.size() > route.path.size() + 1 && path.starts_with(route.path) &&
        path.back() == '/' &&
        path.substr(route.path.size(), path.size() - route.path.size() - 1).find('/') ==
            std::string_view::npos) {
      return &route;
    }
  }
  return nullptr;
}

}  // namespace fakebackend
