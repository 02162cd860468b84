#pragma once
// The base of the game's application manager: the start-up sequence of four steps, run one after
// the other as routines, with a timing line after each of the first three.
//
//   class ApplicationMgr : public AbstractApplicationMgr<ApplicationMgr> {
//     engine::Routine InitAppEnvironment() override;  // first
//     engine::Routine InitFramework() override;       // second
//     engine::Routine InitThirdSDK() override;        // third
//     engine::Routine StartGame() override;           // fourth
//     void ShowLogoPanel() override;                  // the manager calls it itself
//   };
//   StartCoroutine(StartApp());                       // once per run, on the manager
//
// The lines are "init app env cost:", "init framework cost:" and "init third lib cost:" followed
// by the seconds since the start of the sequence (the stopwatch is never restarted), on the Game
// channel. The base catches nothing: a step that throws ends the sequence.
#include <memory>

#include "engine/Routine.h"
#include "framework/app/TMonoSingleton.h"
#include "framework/app/TimeDebugger.h"

namespace TesselFramework {

template <class T>
class AbstractApplicationMgr : public TMonoSingleton<T> {
 public:
  engine::Routine StartApp() {
    timeDebugger = std::make_shared<TimeDebugger>();
    timeDebugger->StartRecord();
    co_await InitAppEnvironment();
    timeDebugger->ShowCostTime("init app env");
    co_await InitFramework();
    timeDebugger->ShowCostTime("init framework");
    co_await InitThirdSDK();
    timeDebugger->ShowCostTime("init third lib");
    co_await StartGame();
  }

  virtual void ShowLogoPanel() = 0;
  virtual engine::Routine InitAppEnvironment() = 0;
  virtual engine::Routine InitThirdSDK() = 0;
  virtual engine::Routine InitFramework() = 0;
  virtual engine::Routine StartGame() = 0;

  // The stopwatch of the running start-up sequence.
  std::shared_ptr<TimeDebugger> timeDebugger;
};

}  // namespace TesselFramework
