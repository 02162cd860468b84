#pragma once
// The analytics service core and its crash reporter. Until the service has reported itself
// ready, the crash-log calls do nothing.
#include <exception>
#include <string_view>

#include "framework/app/TSingleton.h"

namespace MainGame {

class FirebaseMgr : public TesselFramework::TSingleton<FirebaseMgr> {
 public:
  bool ready() const { return m_Ready; }

  // A line for the crash reporter's log.
  void FirebaseLog(std::string_view msg);
  // A caught exception, recorded as a non-fatal report.
  void LogException(const std::exception& e);

 private:
  bool m_Ready = false;
};

}  // namespace MainGame
