#include "tools/fakebackend/FakeRoutes.h"

namespace fakebackend {
namespace {

std::vector<Route> MakeRoutes() {
  using B = BodyKind;
  using T = Transport;
  std::vector<Route> routes{
      {"/user/start/", "GET", {}, B::None, {}, false, false, T::Engine, 5},
      {"/stage/preview/",
       "GET",
       {"language", "tag", "deviceType"},
       B::None,
       {},
       false,
       false,
       T::Thread,
       3000},
      {"/stage/chapters/", "GET", {"language", "tag"}, B::None, {}, false, false, T::Thread, 3000},
      {"/levelQuestionBank/",
       "GET",
       {"tag", "deviceType"},
       B::None,
       {},
       false,
       false,
       T::Thread,
       10000},
      {"/SingleLevelQuestionBank/",
       "GET",
       {"language", "startLevel", "endLevel"},
       B::None,
       {},
       false,
       false,
       T::Pooled,
       15000},
      {"/paraphrase/", "POST", {}, B::Json, {"words", "language"}, false, false, T::Thread, 3000},
      {"/user/test-group/", "GET", {"deviceId"}, B::None, {}, false, false, T::Pooled, 10000},
      {"/misspelled-words/",
       "POST",
       {},
       B::Json,
       {"language", "version", "level", "words", "wordListTag", "deviceType"},
       false,
       false,
       T::Engine,
       5},
      {"/user/feedback/",
       "POST",
       {},
       B::Json,
       {"name", "email", "content", "version"},
       false,
       false,
       T::Engine,
       5},
      {"/user/feedback-v2/",
       "POST",
       {},
       B::Json,
       {"language", "version", "functions", "content", "deviceType"},
       false,
       false,
       T::Engine,
       5},
      {"/fcm/collect/", "POST", {}, B::Json, {}, false, false, T::Engine, 20},
      {"/filestatic/levelimage/", "GET", {"group"}, B::None, {}, false, false, T::Engine, 20},
      {"/dc/thesaurus/version/",
       "GET",
       {"yearMonth", "language"},
       B::None,
       {},
       false,
       false,
       T::Thread,
       20000},
      {"/dc/thesaurus/",
       "GET",
       {"yearMonth", "language"},
       B::None,
       {},
       false,
       false,
       T::Thread,
       20000},
      {"/stamp/list/", "GET", {"language"}, B::None, {}, false, false, T::Thread, 3000},
      {"/config/list/", "GET", {}, B::None, {}, false, false, T::Thread, 3000},
      {"/config/get/", "GET", {"uuid"}, B::None, {}, false, false, T::Thread, 3000},
      {"/api/puzz/tournament/", "GET", {}, B::None, {}, false, false, T::Thread, 10000},
      {"/api/puzz/video-list/", "GET", {}, B::None, {}, false, false, T::Pooled, 3000},
      // The sign-in exchange: one segment below, naming the social network.
      {"/user/authorize/", "POST", {}, B::Json, {}, false, true, T::Pooled, 5000},
      {"/user/archive/get/info/", "GET", {"deviceType"}, B::None, {}, true, false, T::Pooled, 8000},
      {"/user/archive/get/all/", "GET", {"deviceType"}, B::None, {}, true, false, T::Pooled, 8000},
      {"/user/archive/delete/", "POST", {}, B::None, {}, true, false, T::Pooled, 10000},
  };
  // The record uploads: the payload cipher's text of the record's JSON.
  for (std::string_view path :
       {"/user/archive/update/game-data/", "/user/archive/update/account/",
        "/user/archive/update/ad-data/", "/user/archive/update/daily-task/",
        "/user/archive/update/stamp/", "/user/archive/update/achieve/",
        "/user/archive/update/function/", "/user/archive/update/iap/",
        "/user/archive/update/progress/", "/user/archive/update/daily-challenge/",
        "/user/archive/update/tournament/"}) {
    routes.push_back({path, "POST", {"deviceType"}, B::Payload, {}, true, false, T::Pooled, 10000});
  }
  return routes;
}

}  // namespace

const std::vector<Route>& Routes() {
  static const std::vector<Route> routes = MakeRoutes();
  return routes;
}

const Route* FindRoute(std::string_view path) {
  for (const Route& route : Routes()) {
    if (!route.prefix && route.path == path) return &route;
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
