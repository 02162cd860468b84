/*
 * Starts one transfer on the HTTP client and keeps its result where the worker and the polling
 * thread can both reach it. The worker stores the response under the mutex, sets done, and only
 * then completes or fails the operation. The reading methods ask isDone() first and give a neutral
 * answer until it is true.
 */
#include "framework/net/HalvarWebRequest.h"

namespace TesselFramework {

HalvarWebRequest::HalvarWebRequest(platform::HttpRequest request) : m_Request(std::move(request)) {}

void HalvarWebRequest::SetRequestHeader(std::string_view name, std::string_view value) {
  for (platform::HttpHeader& header : m_Request.headers) {
    // A name already present, spelled the same, gets the new value in place of a second entry.
    if (header.name == name) {
      header.value = std::string(value);
      return;
    }
  }
  m_Request.headers.push_back({std::string(name), std::string(value)});
}

engine::AsyncOperation HalvarWebRequest::SendWebRequest() {
  if (m_Sent) return m_Operation;
  m_Sent = true;
  engine::AsyncOperationSource source;
  m_Operation = source.operation();
  // The worker holds only a weak pointer, so a destroyed request takes its result store with it
  // and the late response is dropped.
  std::weak_ptr<Shared> target = m_Shared;
  platform::HttpClient::S().StartThread(m_Request,
                                        [target, source](platform::HttpResponse response) {
                                          // Worked out before the response is moved away below; it
                                          // also serves the operation when the request is already
                                          // gone.
                                          std::string error = ErrorOf(response);
                                          if (std::shared_ptr<Shared> shared = target.lock()) {
                                            std::lock_guard lock(shared->mutex);
                                            shared->response = std::move(response);
                                            shared->done = true;
                                          }
                                          // Comes after the store and outside the lock, so code
                                          // woken by the operation finds isDone() true and can
                                          // take the mutex.
                                          if (error.empty()) {
                                            source.Complete();
                                          } else {
                                            source.Fail(std::move(error));
                                          }
                                        });
  return m_Operation;
}

bool HalvarWebRequest::isDone() const {
  std::lock_guard lock(m_Shared->mutex);
  return m_Shared->done;
}

// The result is written once, before done is set, and never again: reading it after isDone()
// needs no lock.
const platform::HttpResponse& HalvarWebRequest::response() const {
  return m_Shared->response;
}

bool HalvarWebRequest::succeeded() const {
  // isDone() must come first: it makes the unlocked read of the response valid. Status 399 counts
  // as success, 404 does not.
  return isDone() && response().ok && response().status < 400;
}

int HalvarWebRequest::responseCode() const {
  return isDone() ? response().status : 0;
}

std::string HalvarWebRequest::error() const {
  if (!isDone()) return "Request not finished";
  return ErrorOf(response());
}

std::string HalvarWebRequest::ErrorOf(const platform::HttpResponse& r) {
  // The order decides the wording: a time-out or abort is named before the general transfer error,
  // and the status is looked at only when the transfer itself was ok.
  if (r.timedOut) return "Request timeout";
  if (r.cancelled) return "Request aborted";
  if (!r.ok) return r.error.empty() ? "Cannot connect to destination host" : r.error;
  if (r.status >= 400) return "HTTP/1.1 " + std::to_string(r.status);
  return {};
}

std::string HalvarWebRequest::text() const {
  return isDone() ? response().BodyText() : std::string();
}

const std::vector<uint8_t>& HalvarWebRequest::data() const {
  // A static empty vector, so that the returned reference stays valid before the transfer has
  // ended.
  static const std::vector<uint8_t> kNone;
  return isDone() ? response().body : kNone;
}

}  // namespace TesselFramework
