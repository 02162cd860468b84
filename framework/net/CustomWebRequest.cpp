/*
 * Sends one web request from a coroutine and reports its end through one of two callbacks.
 * SendWebRequest hands Run a shared pointer to the wrapper, and Run waits for the transfer, calls
 * the matching callback, then drops both callbacks and the request.
 */
#include "framework/net/CustomWebRequest.h"

#include "framework/logging/Log.h"
#include "framework/net/NetHelper.h"

namespace TesselFramework {

std::shared_ptr<CustomWebRequest> CustomWebRequest::Create(
    std::shared_ptr<HalvarWebRequest> request, FinishAction success, FailedAction failed) {
  return std::shared_ptr<CustomWebRequest>(
      new CustomWebRequest(std::move(request), std::move(success), std::move(failed)));
}

CustomWebRequest::CustomWebRequest(std::shared_ptr<HalvarWebRequest> request, FinishAction success,
                                   FailedAction failed)
    : m_Request(std::move(request)),
      m_FinishAction(std::move(success)),
      m_FailedAction(std::move(failed)) {}

engine::Routine CustomWebRequest::SendWebRequest() {
  return Run(shared_from_this());
}

engine::Routine CustomWebRequest::Run(std::shared_ptr<CustomWebRequest> self) {
  // Set before the first wait, m_Started makes any later routine end here, even one created before
  // the first began to run.
  if (self->m_Started || self->m_Request == nullptr) co_return;
  self->m_Started = true;
  std::shared_ptr<HalvarWebRequest> web = self->m_Request;
  Log::Log_Net("send custom web url:" + NetHelper::UrlForLog(web->url()));
  engine::AsyncOperation sent = web->SendWebRequest();
  co_await sent;
  if (web->succeeded()) {
    self->isSuccess = true;
    // Moved into a local first, so the function object stays alive during its own call; an empty
    // callback is skipped.
    if (FinishAction finish = std::move(self->m_FinishAction)) finish(web->text());
  } else {
    Log::ErrorLog_Net("custom web error:" + web->error() +
                      ",code=" + std::to_string(web->responseCode()) +
                      ",url=" + NetHelper::UrlForLog(web->url()));
    if (FailedAction failed = std::move(self->m_FailedAction)) failed();
  }
  // The callback that was not used is dropped too, which frees its captures and breaks a cycle if
  // one of them holds this wrapper.
  self->m_FinishAction = nullptr;
  self->m_FailedAction = nullptr;
  self->m_Request.reset();
}

}  // namespace TesselFramework
