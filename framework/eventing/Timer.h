#pragma once
// Delayed and repeating callbacks on the main thread, on two clocks:
//  - real time (Post2Really), which runs on whatever the time scale;
//  - game time (Post2Scale), which follows the time scale and stands still at 0.
//
//   int id = Timer::S()->Post2Really({this, &Panel::OnCountdown}, 1.0f, -1);  // every second
//   Timer::S()->Cancel(id);
//
// Each post returns an id (from 1, never reused in a run). Once per frame every timer whose due
// time is strictly before the frame's clock reading fires: a post made during a frame therefore
// fires on a later frame at the earliest, and a repeat is measured from the frame that ran the
// previous call. Timers with equal due times fire in heap order, not posting order. The callback
// receives the 1-based number of the call. A throwing callback cancels its timer; when it is
// bound to an object the failure also goes to the crash reporter and the low-level log.
//
// A callback bound to a scene object (a component posting `{this, &Panel::OnCountdown}`) dies
// with it: once the object is freed the timer never calls it and is dropped when it reaches the
// top of its heap, as a cancelled one is (Cancel of its id answers true until then). So a
// component needs no clean-up for safety, though cancelling in OnDestroy keeps the heap small.
// Callbacks bound to anything else must be cancelled before their object goes, and lambdas
// capture `engine::Ref` handles, never raw pointers to scene objects.
//
// The timer also watches the local date, every 60 s of real time, and sends
// EngineEventID::OnDateUpdate when it has changed. Lives on "[Tools]/Timer". Main thread only.
#include <cstdint>
#include <memory>
#include <string_view>

#include "base/DateTime.h"
#include "framework/app/TMonoSingleton.h"
#include "framework/eventing/BinaryHeap.h"
#include "framework/eventing/TimeItem.h"

namespace TesselFramework {

class Timer : public TMonoSingleton<Timer> {
 public:
  static constexpr std::string_view TMonoSingletonName = "[Tools]/Timer";

  Timer();

  // repeat: the number of calls; 0 and 1 call once, negative values call without end.
  int32_t Post2Really(const Run<int>& callback, float delay, int32_t repeat);
  int32_t Post2Really(const Run<int>& callback, float delay);
  // One call at a local date-time, in whole seconds from now (truncated toward zero); a time at
  // least a second past logs "Timer Set Pass Time..." and fires on the next frame.
  int32_t Post2Really(const Run<int>& callback, const base::DateTime& toTime);
  int32_t Post2Scale(const Run<int>& callback, float delay, int32_t repeat);
  int32_t Post2Scale(const Run<int>& callback, float delay);
  // Schedule a prepared item (TimeItem::Allocate) on a clock.
  int32_t Post2Really(const std::shared_ptr<TimeItem>& item);
  int32_t Post2Scale(const std::shared_ptr<TimeItem>& item);

  // True when the id belongs to a timer not yet back in the pool (also one cancelled before).
  bool Cancel(int32_t id);

  // Empties both heaps without returning their items to the pool.
  void ResetMgr();
  // Reads both clocks again.
  void StartMgr();
  void Dump() {}

  // The clock readings of the last frame's pass, in seconds (-1 before the singleton hook).
  float currentScaleTime() const { return m_CurrentScaleTime; }
  float currentUnScaleTime() const { return m_CurrentUnScaleTime; }

 protected:
  void OnSingletonInit() override;
  void Update() override;

 private:
  using Heap = BinaryHeap<TimeItem>;

  void ReadClocks();
  static void RunDue(Heap& heap, float now);
  void StartDateChecker();
  void OnPassDayEvent(int count);

  Heap m_UnScaleTimeHeap;
  Heap m_ScaleTimeHeap;
  float m_CurrentUnScaleTime = -1;
  float m_CurrentScaleTime = -1;
  int32_t m_LastDay4Year = 0;
  // With the day of the year, so that the same day a year later counts as a change.
  int32_t m_LastYear = 0;
};

}  // namespace TesselFramework
