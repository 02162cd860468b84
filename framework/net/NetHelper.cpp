#include "framework/net/NetHelper.h"

#include "framework/app/AppConfig.h"
#include "framework/logging/Log.h"

namespace TesselFramework {
namespace {

bool InTestAppMode() {
  const std::shared_ptr<AppConfig> config = AppConfig::S();
  return config != nullptr && config->appMode == AppConfig::APP_MODE::DebugMode;
}

platform::HttpRequest Common(std::string_view method, std::string_view url, int timeOut) {
  platform::HttpRequest request;
  request.method = std::string(method);
  request.url = std::string(url);
  request.acceptEncoding = "gzip,deflate";
  request.timeoutMs = timeOut > 0 ? int64_t{timeOut} * 1000 : 0;
  return request;
}

}  // namespace

std::shared_ptr<HalvarWebRequest> NetHelper::GetHalvarWebRequest(std::string_view url,
                                                                 int timeOut) {
  return std::make_shared<HalvarWebRequest>(Common("GET", url, timeOut));
}

std::shared_ptr<CustomWebRequest> NetHelper::GetWebRequestStr(
    std::string_view url, int timeOut, CustomWebRequest::FinishAction success,
    CustomWebRequest::FailedAction failed) {
  return CustomWebRequest::Create(GetHalvarWebRequest(url, timeOut), std::move(success),
                                  std::move(failed));
}

std::shared_ptr<CustomWebRequest> NetHelper::GetWebPost(std::string_view url, std::string_view body,
                                                        int timeOut,
                                                        CustomWebRequest::FinishAction success,
                                                        CustomWebRequest::FailedAction failed) {
  platform::HttpRequest request = Common("POST", url, timeOut);
  request.body = std::string(body);
  request.contentType = kJsonContentType;
  // A body may carry the device's ids and tokens: its length is logged, never its text.
  Log::i("upload path=" + UrlPath(url) + " body length=" + std::to_string(body.size()));
  return CustomWebRequest::Create(std::make_shared<HalvarWebRequest>(std::move(request)),
                                  std::move(success), std::move(failed));
}

std::shared_ptr<HalvarWebRequest> NetHelper::GetWebRequestTexture(std::string_view url,
                                                                  int timeOut) {
  Log::i(UrlForLog(url));
  return GetHalvarWebRequest(url, timeOut);
}

std::string NetHelper::UrlForLog(std::string_view url) {
  return InTestAppMode() ? std::string(url) : UrlPath(url);
}

std::string NetHelper::UrlPath(std::string_view url) {
  size_t start = url.find("://");
  start = start == std::string_view::npos ? 0 : url.find('/', start + 3);
  if (start == std::string_view::npos) return "/";
  const size_t end = url.find_first_of("?#", start);
  return std::string(url.substr(start, end == std::string_view::npos ? end : end - start));
}

}  // namespace TesselFramework
