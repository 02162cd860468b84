/*
 * Describes one HTTP request, then hands it to the platform client's pool and passes the reply to
 * HttpTransport::Deliver. Build, the setters and StartRequest chain through shared pointers, and
 * whatever is to be sent must be set before StartRequest, which converts it at that moment.
 */
#include "flow/backend/CustomHttpRequest.h"

#include "framework/logging/Log.h"

namespace MainGame {

namespace {
constexpr int kReadWriteTimeOut = 3000;  // milliseconds, whatever the time-out
}  // namespace

CustomHttpRequest::CustomHttpRequest(SuccessAction success, Action failed)
    : m_SuccessAction(std::move(success)), m_FailedAction(std::move(failed)) {}

std::shared_ptr<CustomHttpRequest> CustomHttpRequest::Build(std::string url, std::string method,
                                                            SuccessAction success, Action failed) {
  // The constructor is private, which std::make_shared cannot reach; the object must still be
  // owned by a shared pointer, or shared_from_this would throw.
  std::shared_ptr<CustomHttpRequest> request(
      new CustomHttpRequest(std::move(success), std::move(failed)));
  TransportRequest& web = request->webRequest;
  web.method = std::move(method);
  web.url = std::move(url);
  web.userAgent = HttpTransport::kUserAgent;
  web.contentType = "application/json;charset=UTF-8";
  // Copied here, so changing m_TimeOut later affects only requests built afterwards.
  web.timeOut = m_TimeOut;
  web.readWriteTimeout = kReadWriteTimeOut;
  return request;
}

std::shared_ptr<CustomHttpRequest> CustomHttpRequest::SetPostBody(std::string body) {
  m_PostBody = std::move(body);
  return shared_from_this();
}

std::shared_ptr<CustomHttpRequest> CustomHttpRequest::SetFinishCallBack(Action finish) {
  m_FinishAction = std::move(finish);
  return shared_from_this();
}

void CustomHttpRequest::StartRequest() {
  if (m_Started) return;
  m_Started = true;
  TesselFramework::Log::Log_Net("thread " + webRequest.method +
                                " start time out = " + std::to_string(webRequest.timeOut) + ":" +
                                HttpTransport::LogPath(webRequest.url));
  platform::HttpClient::S().StartPooled(
      HttpTransport::ToHttpRequest(webRequest, m_PostBody),
      [self = shared_from_this()](platform::HttpResponse response) {
        // The captured pointer keeps the callbacks alive until the reply is delivered; false
        // accepts a reply that declares no length.
        HttpTransport::Deliver(response, false, self->webRequest.method, self->webRequest.url,
                               {self->m_SuccessAction, self->m_FailedAction, self->m_FinishAction});
      });
}

}  // namespace MainGame
