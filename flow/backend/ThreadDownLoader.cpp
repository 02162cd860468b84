/*
 * Sends one HTTP request on a thread the platform client starts and reports through callbacks
 * there. The three factories only build a loader; the setters may follow, and StartThread does the
 * sending. The reply goes through HttpTransport::Deliver, which settles whether the success or the
 * failure callback runs.
 */
#include "flow/backend/ThreadDownLoader.h"

#include "framework/logging/Log.h"

namespace MainGame {

ThreadDownLoader::ThreadDownLoader(std::string method, std::string url, std::string body,
                                   SuccessAction success, Action failed)
    : m_Url(std::move(url)),
      m_SuccessAction(std::move(success)),
      m_FailedAction(std::move(failed)),
      m_PostBody(std::move(body)),
      m_Method(std::move(method)) {}

// Despite the name nothing is sent yet: the caller must still call StartThread on the result.
std::shared_ptr<ThreadDownLoader> ThreadDownLoader::StartGet(std::string url, SuccessAction success,
                                                             Action failed) {
  return std::shared_ptr<ThreadDownLoader>(
      new ThreadDownLoader("GET", std::move(url), {}, std::move(success), std::move(failed)));
}

std::shared_ptr<ThreadDownLoader> ThreadDownLoader::StartPost(std::string url, std::string body,
                                                              SuccessAction success,
                                                              Action failed) {
  return std::shared_ptr<ThreadDownLoader>(new ThreadDownLoader(
      "POST", std::move(url), std::move(body), std::move(success), std::move(failed)));
}

// No body is taken, and ToHttpRequest would drop one for this method anyway.
std::shared_ptr<ThreadDownLoader> ThreadDownLoader::StartDelete(std::string url,
                                                                SuccessAction success,
                                                                Action failed) {
  return std::shared_ptr<ThreadDownLoader>(
      new ThreadDownLoader("DELETE", std::move(url), {}, std::move(success), std::move(failed)));
}

std::shared_ptr<ThreadDownLoader> ThreadDownLoader::SetTimeOut(int milliseconds) {
  // Has an effect only before StartThread, which copies the value into the request.
  m_TimeOut = milliseconds;
  return shared_from_this();
}

std::shared_ptr<ThreadDownLoader> ThreadDownLoader::SetFinishCallBack(Action finish) {
  // Set this before StartThread: the worker reads the member when the reply arrives, with no lock
  // around it.
  m_FinishAction = std::move(finish);
  return shared_from_this();
}

void ThreadDownLoader::StartThread() {
  // A loader is good for one request; a repeat needs a new one.
  if (m_Started) return;
  m_Started = true;
  TransportRequest request;
  request.method = m_Method;
  request.url = m_Url;
  request.userAgent = HttpTransport::kUserAgent;
  request.contentType = "application/json";
  request.timeOut = m_TimeOut;
  // The same value serves both phases, so a time-out of 5000 allows the whole exchange 10000 ms.
  request.readWriteTimeout = m_TimeOut;
  TesselFramework::Log::Log_Net("thread " + m_Method + " start time out = " +
                                std::to_string(m_TimeOut) + ":" + HttpTransport::LogPath(m_Url));
  // The worker holds the loader (and so its callbacks) until the request has ended.
  platform::HttpClient::S().StartThread(
      HttpTransport::ToHttpRequest(request, m_PostBody),
      [self = shared_from_this()](platform::HttpResponse response) {
        // True makes a declared Content-Length compulsory: a reply without one is a failure here,
        // even with status 200 and a body.
        HttpTransport::Deliver(response, true, self->m_Method, self->m_Url,
                               {self->m_SuccessAction, self->m_FailedAction, self->m_FinishAction});
      });
}

}  // namespace MainGame
