#pragma once
// The main-thread hand-off and the framework's worker thread.
//
//   // on a download thread:
//   ThreadMgr::RunOnHalvarThread([reply] { Apply(reply); });
//
// RunOnHalvarThread queues an action from any thread (it never touches the scene, so it is safe
// before the component exists); once per frame the component runs everything queued so far, in
// posting order. Actions posted while a batch runs wait for the next frame. Each action is caught
// on its own: a failing one is logged as "main_thread:" + message and the rest of its batch runs.
//
// What an action may hold. It runs on a later frame, when any scene object it names may have been
// destroyed, and it is built on another thread, where a scene object must not be touched at all.
// So an action never captures a raw pointer (or reference, or `this`) of a scene object: take an
// `engine::Ref` on the main thread before the work starts, carry it along, and check it in the
// action, which is the first place it is read:
//
//   engine::Ref<StampPanel> panel = this;                    // main thread, before the download
//   Download(url, [panel](Bytes bytes) {                     // worker thread
//     ThreadMgr::RunOnHalvarThread([panel, bytes = std::move(bytes)] {
//       if (panel) panel->ShowPicture(bytes);                // main thread: gone means skip
//     });
//   });
//
// Managers that live for the whole run (singletons) may be captured as they are. The same rule
// holds for actions and tasks posted to the worker (which must not touch the scene at all).
//
// Init starts the idle worker "WorkThread", which takes actions and tasks through RunOnWorkThread
// and is stopped at quit. Lives on "[App]/ThreadMgr"; everything but RunOnHalvarThread is for the
// main thread.
#include <functional>
#include <memory>
#include <string_view>

#include "framework/app/TMonoSingleton.h"
#include "framework/threading/ThreadHandler.h"

namespace TesselFramework {

class ThreadMgr : public TMonoSingleton<ThreadMgr> {
 public:
  static constexpr std::string_view TMonoSingletonName = "[App]/ThreadMgr";

  ~ThreadMgr() override;

  void Init();
  static void RunOnHalvarThread(std::function<void()> action);
  void RunOnWorkThread(std::function<void()> action);

  ThreadHandler* workThread() const { return m_WorkThread.get(); }

 protected:
  void Update() override;
  // Replaces the component-singleton base's quit handler: stops the worker, sets no flag.
  void OnApplicationQuit() override;

 private:
  std::unique_ptr<ThreadHandler> m_WorkThread;
};

}  // namespace TesselFramework
