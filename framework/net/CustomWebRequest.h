#pragma once
// One web request run as a routine on the main thread, ending in exactly one of two callbacks:
// the success callback with the response body as text, or the failure callback (connection
// error, time-out, a status of 400 or more). The callback runs on the frame on which the
// transfer ends; the request is let go after it returns. Failures are logged on the Net channel
// as "custom web error:<why>,code=<status>,url=<address>" and never thrown; the address in log
// lines is its path alone outside the test app mode (NetHelper::UrlForLog).
//
//   auto request = NetHelper::GetWebRequestStr(url, 5, onText, onFailed);
//   request->web()->SetRequestHeader("Authorization", token);
//   behaviour->StartCoroutine(request->SendWebRequest());
//
// The routine holds the wrapper, so callers need not keep it. It runs once: a later
// SendWebRequest gives a routine that ends at once.
#include <functional>
#include <memory>
#include <string>

#include "engine/Routine.h"
#include "framework/net/HalvarWebRequest.h"

namespace TesselFramework {

class CustomWebRequest : public std::enable_shared_from_this<CustomWebRequest> {
 public:
  using FinishAction = std::function<void(const std::string& text)>;
  using FailedAction = std::function<void()>;

  static std::shared_ptr<CustomWebRequest> Create(std::shared_ptr<HalvarWebRequest> request,
                                                  FinishAction success, FailedAction failed);

  // False until the request ends with success.
  bool isSuccess = false;

  // The request, for headers before it is sent; null once the routine has ended.
  HalvarWebRequest* web() { return m_Request.get(); }
  engine::Routine SendWebRequest();

 private:
  CustomWebRequest(std::shared_ptr<HalvarWebRequest> request, FinishAction success,
                   FailedAction failed);
  static engine::Routine Run(std::shared_ptr<CustomWebRequest> self);

  std::shared_ptr<HalvarWebRequest> m_Request;
  FinishAction m_FinishAction;
  FailedAction m_FailedAction;
  bool m_Started = false;
};

}  // namespace TesselFramework
