#pragma once
// A task loop run on the main thread, once per frame through HalvarBehaviour. Failures of a pass
// are logged as "main_thread:" + message. Dispose (or destruction) ends the subscription.
#include <functional>
#include <memory>

#include "engine/Ref.h"
#include "framework/app/HalvarBehaviour.h"
#include "framework/threading/IThreadHandler.h"
#include "framework/threading/TaskLoop.h"

namespace TesselFramework {

class MainThreadHandler : public IThreadHandler {
 public:
  MainThreadHandler();
  ~MainThreadHandler() override;
  MainThreadHandler(const MainThreadHandler&) = delete;
  MainThreadHandler& operator=(const MainThreadHandler&) = delete;

  void PostTask(std::shared_ptr<IThreadTask> task) override {
    m_TaskLoop.PostTask(std::move(task));
  }
  void PostAction(std::function<void()> action) override {
    m_TaskLoop.PostAction(std::move(action));
  }
  void Stop() override {}
  void Dispose();

 private:
  void OnUpdate();

  TaskLoop m_TaskLoop;
  engine::Ref<HalvarBehaviour> m_Halvar;  // the fan-out it is subscribed to
};

}  // namespace TesselFramework
