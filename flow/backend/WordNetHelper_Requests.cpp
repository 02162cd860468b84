// Engine web requests of feature configurations, built here and sent by their callers.
#include "flow/backend/WordNetHelper.h"
#include "framework/net/NetHelper.h"

namespace MainGame {
namespace {

using TesselFramework::NetHelper;

// Builds the web requests for feature configurations and returns them without sending. Each
// builder collects its parameters, has the URL signed with the current mode's key, and hands it to
// NetHelper with a time-out. An empty URL, which is what a mode that is off gives, is passed on
// unchecked.
constexpr int kThemeInfoTimeOutSeconds = 20;
// Whole seconds, unlike ThreadDownLoader::SetTimeOut, which takes milliseconds: 3 here is 3000
// there.
constexpr int kDcTimeOutSeconds = 3;
constexpr int kConfigTimeOutSeconds = 10;

// With null parameters the URL still carries the timestamp, the app version and the signature. The
// timestamp is taken now, when the request is built, and not when its caller sends it. The pairs
// are copied during the call, so builders can pass the address of a local.
std::string Url(std::string_view api, const RequestParams* params = nullptr) {
  return WordNetHelper::GetRequestUrl(api, params, WordNetHelper::urlKey());
}

// Shared by the version and the config request, so both ask with the same keys in the same order.
RequestParams DcParams(std::string_view yearMonth, std::string_view lan) {
  RequestParams params;
  params.Add("yearMonth", yearMonth).Add("language", lan);
  return params;
}

}  // namespace

std::shared_ptr<TesselFramework::CustomWebRequest> WordNetHelper::GetThemeInfoRequest(
    TesselFramework::CustomWebRequest::FinishAction success,
    TesselFramework::CustomWebRequest::FailedAction failed, const RequestParams* args) {
  return NetHelper::GetWebRequestStr(Url(bgApi, args), kThemeInfoTimeOutSeconds, std::move(success),
                                     std::move(failed));
}

std::shared_ptr<TesselFramework::HalvarWebRequest> WordNetHelper::GetDcVersionRequest(
    std::string_view yearMonth, std::string_view lan) {
  const RequestParams params = DcParams(yearMonth, lan);
  return NetHelper::GetHalvarWebRequest(Url(dcVersionApi, &params), kDcTimeOutSeconds);
}

std::shared_ptr<TesselFramework::HalvarWebRequest> WordNetHelper::GetDcConfigRequest(
    std::string_view yearMonth, std::string_view lan,
    TesselFramework::CustomWebRequest::FinishAction /*success*/,
    TesselFramework::CustomWebRequest::FailedAction /*failed*/) {
  const RequestParams params = DcParams(yearMonth, lan);
  return NetHelper::GetHalvarWebRequest(Url(dcConfigApi, &params), kDcTimeOutSeconds);
}

std::shared_ptr<TesselFramework::HalvarWebRequest> WordNetHelper::GetStampConfigRequest(
    std::string_view language) {
  RequestParams params;
  params.Add("language", language);
  return NetHelper::GetHalvarWebRequest(Url(stampConfigApi, &params), kConfigTimeOutSeconds);
}

std::shared_ptr<TesselFramework::HalvarWebRequest> WordNetHelper::GetLanListRequest() {
  return NetHelper::GetHalvarWebRequest(Url(lanListApi), kConfigTimeOutSeconds);
}

std::shared_ptr<TesselFramework::HalvarWebRequest> WordNetHelper::GetLanConfigRequest(
    std::string_view uuid) {
  RequestParams params;
  // The value goes in raw: the URL builder escapes it for the query and signs it unescaped, so
  // encoding it here would escape it twice.
  params.Add("uuid", uuid);
  return NetHelper::GetHalvarWebRequest(Url(lanConfigApi, &params), kConfigTimeOutSeconds);
}

}  // namespace MainGame
