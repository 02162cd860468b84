#pragma once
// The back-end's reply envelope and the small reply records that several features share. Field
// names are the wire's; every record reads tolerantly (base/Json.h): missing members keep their
// defaults, unknown ones are ignored, and a member of the wrong type fails the whole read.
//
//   std::optional<Respond<std::vector<NetLanInfo>>> reply = ParseRespond<...>(text, api);
//   if (reply && reply->code == 0 && reply->results) Use(*reply->results);
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "base/DebugLog.h"
#include "base/Json.h"
#include "presentation/localisation/NetLanInfo.h"

namespace MainGame {

// Every back-end reply: one JSON object.
template <class T>
struct Respond {
  int32_t code = 0;          // 0: success; any other value is a failure, logged by the caller
  std::string st;            // the server's clock: decimal milliseconds since 1970-01-01 UTC
  std::string message;       // the server's text; the game never reads it
  std::optional<T> results;  // the path's payload; none when missing or null

  static void DescribeJson(base::JsonFields<Respond>& f) {
    f.Field("code", &Respond::code);
    f.Field("st", &Respond::st);
    f.Field("message", &Respond::message);
    f.Field("results", &Respond::results);
  }
};

// The envelope of a reply text to the request path `api` ("/user/start/"); none when the text is
// no JSON object of that shape (nested deeper than base::kMaxJsonDepth included), with the line
// "back-end reply of <api> refused: <why>" (the reason names the place in the text, never its
// bytes). No state: safe on the transports' worker threads.
template <class T>
std::optional<Respond<T>> ParseRespond(std::string_view text, std::string_view api) {
  std::string error;
  std::optional<Respond<T>> reply = base::FromJson<Respond<T>>(text, &error);
  if (!reply) {
    base::DebugLogError("back-end reply of " + std::string(api) +
                        " refused: " + (error.empty() ? std::string("not a reply object") : error));
  }
  return reply;
}

// One level of a level list; `words` joined by ",", enciphered as a payload in downloaded lists.
struct NetLevelInfo {
  int32_t levelNumber = 0;
  int32_t unique_id = 0;
  std::string title;
  std::string words;

  static void DescribeJson(base::JsonFields<NetLevelInfo>& f) {
    f.Field("levelNumber", &NetLevelInfo::levelNumber);
    f.Field("unique_id", &NetLevelInfo::unique_id);
    f.Field("title", &NetLevelInfo::title);
    f.Field("words", &NetLevelInfo::words);
  }
};

struct NetLevelInfoResult {
  std::string data_ver;  // the list's version
  std::vector<NetLevelInfo> chapters;

  static void DescribeJson(base::JsonFields<NetLevelInfoResult>& f) {
    f.Field("data_ver", &NetLevelInfoResult::data_ver);
    f.Field("chapters", &NetLevelInfoResult::chapters);
  }
};

// One downloadable picture of a feature's configuration.
struct NetImgInfo {
  std::string name;
  int32_t id = 0;
  std::string url;
  std::string md5;

  static void DescribeJson(base::JsonFields<NetImgInfo>& f) {
    f.Field("name", &NetImgInfo::name);
    f.Field("id", &NetImgInfo::id);
    f.Field("url", &NetImgInfo::url);
    f.Field("md5", &NetImgInfo::md5);
  }
};

// NetLanInfo, one language pack of the pack list, is declared with the localisation below the
// flow (presentation/localisation/NetLanInfo.h), which keeps the cached list.

struct FileInfo {
  std::string url;
  std::string md5;  // hex MD5 of the file's bytes
  int32_t size = 0;
  std::string fileType;

  static void DescribeJson(base::JsonFields<FileInfo>& f) {
    f.Field("url", &FileInfo::url);
    f.Field("md5", &FileInfo::md5);
    f.Field("size", &FileInfo::size);
    f.Field("fileType", &FileInfo::fileType);
  }
};

// One entry of the video list.
struct NetFileInfo {
  std::string name;
  FileInfo file;

  static void DescribeJson(base::JsonFields<NetFileInfo>& f) {
    f.Field("name", &NetFileInfo::name);
    f.Field("file", &NetFileInfo::file);
  }
};

}  // namespace MainGame
