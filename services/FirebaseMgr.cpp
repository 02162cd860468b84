#include "services/FirebaseMgr.h"

namespace MainGame {

// Both calls are dropped while the service is not ready, and nothing makes it ready yet.

void FirebaseMgr::FirebaseLog(std::string_view /*msg*/) {}

void FirebaseMgr::LogException(const std::exception& /*e*/) {}

}  // namespace MainGame
