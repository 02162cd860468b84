#pragma once
// One HTTP request on a thread of its own, reported through callbacks on that thread.
//
//   ThreadDownLoader::StartGet(url, onBytes, onFailed)
//       ->SetTimeOut(20000)
//       ->SetFinishCallBack(onFinish)
//       ->StartThread();
//
// Set-up is complete before the worker runs: the factories only configure, and StartThread
// (once; later calls do nothing) sends. The request carries the fixed user agent, the content
// type "application/json", the body with "POST" only, and the time-out (3000 ms unless set) as
// both its time-out and its read-write time-out (HttpTransport).
//
// Outcome, on the worker thread:
//  - success: a complete reply with a 2xx status whose body is exactly its declared
//    Content-Length (0 gives an empty body): the success callback with the bytes, then the
//    finish callback. The body is not inspected: an error envelope is a success here.
//  - failure: anything else (a refused address, an address that is not http or https, a
//    time-out, an error status, no declared length, a short or long body), or a success or
//    finish callback that throws: the failure callback, then the finish callback, and the line
//    "thread <method> <path> failed:<why>" (Net_ERROR).
//  - while the program quits a failure calls nothing and logs nothing.
// A failure or finish callback that throws in turn is logged as "thread <method> <path> action
// err:<why>" and goes no further. Callbacks that touch game state hand their work to the main
// thread (ThreadMgr::RunOnHalvarThread).
//
// The loader keeps itself alive until its request has ended; callers need not hold it.
#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "flow/backend/HttpTransport.h"
#include "platform/HttpClient.h"

namespace MainGame {

class ThreadDownLoader : public std::enable_shared_from_this<ThreadDownLoader> {
 public:
  using SuccessAction = HttpTransport::SuccessAction;
  using Action = HttpTransport::Action;
  static constexpr int kDefaultTimeOut = 3000;  // milliseconds

  static std::shared_ptr<ThreadDownLoader> StartGet(std::string url, SuccessAction success,
                                                    Action failed);
  static std::shared_ptr<ThreadDownLoader> StartPost(std::string url, std::string body,
                                                     SuccessAction success, Action failed);
  static std::shared_ptr<ThreadDownLoader> StartDelete(std::string url, SuccessAction success,
                                                       Action failed);

  std::shared_ptr<ThreadDownLoader> SetTimeOut(int milliseconds);
  std::shared_ptr<ThreadDownLoader> SetFinishCallBack(Action finish);
  void StartThread();

  const std::string& method() const { return m_Method; }
  int timeOut() const { return m_TimeOut; }

 private:
  ThreadDownLoader(std::string method, std::string url, std::string body, SuccessAction success,
                   Action failed);

  std::string m_Url;
  SuccessAction m_SuccessAction;
  Action m_FailedAction;
  Action m_FinishAction;
  std::string m_PostBody;
  std::string m_Method;
  int m_TimeOut = kDefaultTimeOut;
  bool m_Started = false;
};

}  // namespace MainGame
