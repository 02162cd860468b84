/*
 * Subscribes a TaskLoop to HalvarBehaviour's updates, and runs queued actions and then tasks on
 * each one until Dispose.
 */
#include "framework/threading/MainThreadHandler.h"

#include <exception>
#include <string>

#include "base/DebugLog.h"

namespace TesselFramework {

MainThreadHandler::MainThreadHandler() {
  m_Halvar = HalvarBehaviour::S();
  if (m_Halvar) m_Halvar->AddUpdateListener({this, &MainThreadHandler::OnUpdate});
}

MainThreadHandler::~MainThreadHandler() {
  if (m_Halvar) Dispose();
}

void MainThreadHandler::Dispose() {
  base::DebugLogError("halvar main thread dispose");
  // A fan-out that is gone (with its scene) holds nothing of this handler any more.
  if (HalvarBehaviour* halvar = m_Halvar.get()) {
    // Names the same object and method pair that the constructor added.
    halvar->RemoveUpdateListener({this, &MainThreadHandler::OnUpdate});
  }
  m_Halvar.reset();
}

void MainThreadHandler::OnUpdate() {
  try {
    // An exception from an action also skips this update's task pass; what remains queued waits
    // for the next update.
    m_TaskLoop.OnceActionLoop();
    m_TaskLoop.OnceTaskLoop();
  } catch (const std::exception& e) {
    base::DebugLogError(std::string("main_thread:") + e.what());
  } catch (...) {
    base::DebugLogError("main_thread:unknown error");
  }
}

}  // namespace TesselFramework
