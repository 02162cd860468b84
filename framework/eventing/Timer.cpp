/*
 * Keeps one heap per clock, ordered by due time, and drains both once per frame against readings
 * taken at the start of Update. Posting sets an item's score from the last reading plus its delay,
 * so clocks must be read before anything is posted. The heaps get raw pointers while the id map in
 * TimeItem owns the items; cancelling therefore touches just the item, and RunDue removes it
 * later.
 */
#include "framework/eventing/Timer.h"

#include "engine/Time.h"
#include "framework/eventing/EngineEventID.h"
#include "framework/eventing/EnumEventSystem.h"
#include "framework/logging/Log.h"
#include "platform/Clock.h"

namespace TesselFramework {
namespace {

constexpr int64_t kTicksPerSecond = 10'000'000;

// The local wall time now, as date-time ticks.
int64_t NowLocalTicks() {
  const int64_t nowMs = platform::Clock::NowUnixMs();
  return base::DateTime::UnixEpochTicks + (nowMs + platform::Clock::LocalOffsetMs(nowMs)) * 10'000;
}

}  // namespace

Timer::Timer()
    : m_UnScaleTimeHeap(128, eBinaryHeapSortMode::kMin),
      m_ScaleTimeHeap(128, eBinaryHeapSortMode::kMin) {}

void Timer::OnSingletonInit() {
  m_UnScaleTimeHeap.Clear();
  m_ScaleTimeHeap.Clear();
  // Must come before StartDateChecker, whose first due time would otherwise be counted from the
  // initial -1.
  ReadClocks();
  const platform::Clock::LocalTime today = platform::Clock::ToLocal(platform::Clock::NowUnixMs());
  m_LastDay4Year = today.dayOfYear;
  m_LastYear = today.year;
  StartDateChecker();
}

void Timer::ReadClocks() {
  m_CurrentUnScaleTime = static_cast<float>(engine::Time::realtimeSinceStartup());
  m_CurrentScaleTime = engine::Time::time();
}

void Timer::StartMgr() {
  ReadClocks();
}

void Timer::ResetMgr() {
  m_UnScaleTimeHeap.Clear();
  m_ScaleTimeHeap.Clear();
}

int32_t Timer::Post2Really(const Run<int>& callback, float delay, int32_t repeat) {
  std::shared_ptr<TimeItem> item = TimeItem::Allocate(callback, delay, repeat);
  item->set_sortScore(m_CurrentUnScaleTime + delay);
  m_UnScaleTimeHeap.Insert(item.get());
  return item->id();
}

int32_t Timer::Post2Really(const Run<int>& callback, float delay) {
  return Post2Really(callback, delay, 1);
}

int32_t Timer::Post2Really(const Run<int>& callback, const base::DateTime& toTime) {
  const int64_t d = toTime.Ticks() - NowLocalTicks();
  float delay = 0;
  // Whole-second division drops the fraction: 25,000,000 ticks ahead gives a delay of 2 s, and
  // 5,000,000 ticks past gives 0 without the warning.
  if (d <= -kTicksPerSecond) {
    Log::w("Timer Set Pass Time...", Log::Warning);
  } else {
    delay = static_cast<float>(d / kTicksPerSecond);
  }
  return Post2Really(callback, delay, 1);
}

int32_t Timer::Post2Scale(const Run<int>& callback, float delay, int32_t repeat) {
  std::shared_ptr<TimeItem> item = TimeItem::Allocate(callback, delay, repeat);
  item->set_sortScore(m_CurrentScaleTime + delay);
  m_ScaleTimeHeap.Insert(item.get());
  return item->id();
}

int32_t Timer::Post2Scale(const Run<int>& callback, float delay) {
  return Post2Scale(callback, delay, 1);
}

int32_t Timer::Post2Really(const std::shared_ptr<TimeItem>& item) {
  if (!item) return -1;
  // Uses the delay stored by Set; the item must still be registered, since the heap does not keep
  // it alive.
  item->set_sortScore(m_CurrentUnScaleTime + item->DelayTime());
  m_UnScaleTimeHeap.Insert(item.get());
  return item->id();
}

int32_t Timer::Post2Scale(const std::shared_ptr<TimeItem>& item) {
  if (!item) return -1;
  item->set_sortScore(m_CurrentScaleTime + item->DelayTime());
  m_ScaleTimeHeap.Insert(item.get());
  return item->id();
}

bool Timer::Cancel(int32_t id) {
  return TimeItem::CancelByID(id);
}

void Timer::Update() {
  ReadClocks();
  RunDue(m_UnScaleTimeHeap, m_CurrentUnScaleTime);
  RunDue(m_ScaleTimeHeap, m_CurrentScaleTime);
}

void Timer::RunDue(Heap& heap, float now) {
  while (TimeItem* top = heap.Top()) {
    // Live (registered) items are owned by the id map; hold this one while it runs.
    std::shared_ptr<TimeItem> item = top->shared_from_this();
    // A timer of a destroyed object leaves as soon as it reaches the top, due or not.
    if (item->IsOrphaned()) item->Cancel();
    if (!item->isEnable()) {
      // Popped before recycling, so that the heap never points to an item that is back in the
      // pool.
      heap.Pop();
      item->Recycle2Cache();
      continue;
    }
    // The top is the earliest, so the rest can wait too. The strict comparison also ends the pass
    // for a repeat with delay 0: its new score equals now, so it waits for a later frame.
    if (!(item->sortScore() < now)) break;
    // Taken out before the call, because the callback may insert timers into this heap and the
    // score may change only while the item is outside it.
    heap.Pop();
    item->OnTimeTick();
    if (item->isEnable() && item->NeedRepeat()) {
      // Measured from this frame: a 1 s timer due at 11.0 that runs at 11.3 is next due at 12.3,
      // and missed calls are not made up.
      item->set_sortScore(now + item->DelayTime());
      heap.Insert(item.get());
    } else {
      item->Recycle2Cache();
    }
  }
}

void Timer::StartDateChecker() {
  Post2Really(Run<int>(this, &Timer::OnPassDayEvent), 60.0f, -1);
}

void Timer::OnPassDayEvent(int /*count*/) {
  const platform::Clock::LocalTime today = platform::Clock::ToLocal(platform::Clock::NowUnixMs());
  if (today.dayOfYear == m_LastDay4Year && today.year == m_LastYear) return;
  // Stored before the send, so each change is announced once, even when several days have passed
  // between checks.
  m_LastDay4Year = today.dayOfYear;
  m_LastYear = today.year;
  EnumEventSystem::S().Send(EngineEventID::OnDateUpdate);
}

}  // namespace TesselFramework
