/*
 * Hands start-up to the application manager, when there is one to call.
 */
#include "flow/AppLoader.h"

#include "flow/startup/ApplicationMgr.h"

namespace MainGame {

void AppLoader::Start() {
  if (ApplicationMgr* mgr = ApplicationMgr::S()) mgr->Init();
}

}  // namespace MainGame
