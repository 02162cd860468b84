#pragma once
// Builders of the framework's web requests, with the common settings: the offered encodings
// "gzip,deflate" (bodies are decoded) and a time-out in whole seconds (0: none).
//
// A POST logs its address path and body length (Normal); the body itself only in the test app
// mode (AppConfig DebugMode), on the Net channel, since bodies carry player data. Log lines name
// an address by its path alone (UrlForLog): queries carry signatures and ids, and so do user
// names in an address; the full address is logged only in the test app mode.
#include <memory>
#include <string>
#include <string_view>

#include "framework/net/CustomWebRequest.h"
#include "framework/net/CustomWebRequestTexture.h"
#include "framework/net/HalvarWebRequest.h"

namespace TesselFramework {

class NetHelper {
 public:
  // A GET; the caller sends it and reads it.
  static std::shared_ptr<HalvarWebRequest> GetHalvarWebRequest(std::string_view url, int timeOut);
  // A GET whose body goes to `success` as text.
  static std::shared_ptr<CustomWebRequest> GetWebRequestStr(std::string_view url, int timeOut,
                                                            CustomWebRequest::FinishAction success,
                                                            CustomWebRequest::FailedAction failed);
  // A POST of `body` as "application/json;charset=utf-8" (an empty body sends zero bytes).
  static std::shared_ptr<CustomWebRequest> GetWebPost(std::string_view url, std::string_view body,
                                                      int timeOut,
                                                      CustomWebRequest::FinishAction success,
                                                      CustomWebRequest::FailedAction failed);
  // A GET of a picture, for CustomWebRequestTexture; logs the address (UrlForLog, Normal).
  static std::shared_ptr<HalvarWebRequest> GetWebRequestTexture(std::string_view url, int timeOut);

  // The path of an address: after the host, before any "?" or "#".
  static std::string UrlPath(std::string_view url);
  // An address as log lines show it: its path, or the whole address in the test app mode.
  static std::string UrlForLog(std::string_view url);

  static constexpr const char* kJsonContentType = "application/json;charset=utf-8";
};

}  // namespace TesselFramework
