#pragma once
// One HTTP request run as a task on the platform's pool of worker threads, reported through
// callbacks on that worker.
//
//   auto request = CustomHttpRequest::Build(url, CustomHttpRequest::POST, onBytes, onFailed);
//   request->webRequest.timeOut = 10000;
//   request->webRequest.SetRequestHeader("Authorization", header);
//   request->SetPostBody(hexRecord)->SetFinishCallBack(onFinish)->StartRequest();
//
// Build describes the request: the method, the fixed user agent, the content type
// "application/json;charset=UTF-8", and m_TimeOut (3000 ms unless changed) as its time-out and
// read-write time-out. Callers change `webRequest` (its time-out, headers) before StartRequest;
// a changed time-out leaves the read-write time-out at 3000 ms. StartRequest queues the task
// once; later calls do nothing.
//
// Outcome, on the worker: as ThreadDownLoader's (HttpTransport::Deliver), except that a reply
// without a declared length is a success with the bytes as they came. An address that is not
// http or https, or that does not parse, fails through the failure and finish callbacks like any
// other failure. A header of the sign-in kind goes only where the platform client lets it: over
// https, or to the loopback address, and never on to another origin after a redirect.
//
// The request keeps itself alive until it has ended; callers need not hold it.
#include <memory>
#include <string>

#include "flow/backend/HttpTransport.h"

namespace MainGame {

class CustomHttpRequest : public std::enable_shared_from_this<CustomHttpRequest> {
 public:
  using SuccessAction = HttpTransport::SuccessAction;
  using Action = HttpTransport::Action;

  static constexpr const char* GET = "GET";
  static constexpr const char* POST = "POST";
  static constexpr const char* PUT = "PUT";
  // The time-out of every new request, in milliseconds (main thread).
  static inline int m_TimeOut = 3000;

  static std::shared_ptr<CustomHttpRequest> Build(std::string url, std::string method,
                                                  SuccessAction success, Action failed);
  std::shared_ptr<CustomHttpRequest> SetPostBody(std::string body);
  std::shared_ptr<CustomHttpRequest> SetFinishCallBack(Action finish);
  void StartRequest();

  // The request to be sent; change it before StartRequest.
  TransportRequest webRequest;

 private:
  CustomHttpRequest(SuccessAction success, Action failed);

  SuccessAction m_SuccessAction;
  Action m_FailedAction;
  Action m_FinishAction;
  std::string m_PostBody;
  bool m_Started = false;
};

}  // namespace MainGame
