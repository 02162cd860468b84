/*
 * Carries a timer item from the pool through its calls and back. Set enters it in an id map that
 * shares one mutex with the id counter; the mutex is held just for the lookup or change, not while
 * a callback runs, so callbacks may post and cancel timers. Cancelling disables the item but
 * leaves it in the map and its heap, so whoever runs the heap must pop it before Recycle2Cache.
 */
#include "framework/eventing/TimeItem.h"

#include <cxxabi.h>

#include <cstdio>
#include <cstdlib>
#include <exception>
#include <mutex>
#include <stdexcept>
#include <string>
#include <unordered_map>

#include "base/DebugLog.h"
#include "framework/app/ServiceHooks.h"
#include "framework/pooling/ObjectPool.h"

namespace TesselFramework {
namespace {

struct Registry {
  std::mutex mutex;
  int32_t nextID = 0;  // the id last given out
  std::unordered_map<int32_t, std::shared_ptr<TimeItem>> items;
};

Registry& TimeItems() {
  static Registry registry;
  return registry;
}

std::string TargetText(const void* target) {
  char buffer[32];
  std::snprintf(buffer, sizeof buffer, "%p", target);
  return buffer;
}

std::string MethodText(const std::type_info* type) {
  if (type == nullptr) return "";
  int status = 0;
  char* demangled = abi::__cxa_demangle(type->name(), nullptr, nullptr, &status);
  std::string text = status == 0 && demangled != nullptr ? demangled : type->name();
  // The demangler allocates its result with malloc, so it is freed here once copied; on failure it
  // is null, which free accepts.
  std::free(demangled);
  return text;
}

}  // namespace

std::shared_ptr<TimeItem> TimeItem::Allocate(const Run<int>& callback, float delayTime,
                                             int32_t repeatCount) {
  std::shared_ptr<TimeItem> item = ObjectPool<TimeItem>::S().Allocate();
  item->Set(callback, delayTime, repeatCount);
  return item;
}

std::shared_ptr<TimeItem> TimeItem::GetTimeItemByID(int32_t id) {
  Registry& registry = TimeItems();
  std::lock_guard lock(registry.mutex);
  auto it = registry.items.find(id);
  // The caller gets a share of the ownership, so the item stays valid after the lock is released.
  return it == registry.items.end() ? nullptr : it->second;
}

bool TimeItem::CancelByID(int32_t id) {
  std::shared_ptr<TimeItem> item = GetTimeItemByID(id);
  if (!item) return false;
  item->Cancel();
  return true;
}

// Leaves the enabled flag alone: it relies on an item that is new or has been through
// OnCacheReset.
void TimeItem::Set(const Run<int>& callback, float delayTime, int32_t repeatCount) {
  m_Callback = callback;
  m_CallbackTick = 0;
  m_DelayTime = delayTime;
  m_RepeatCount = repeatCount;
  Registry& registry = TimeItems();
  std::lock_guard lock(registry.mutex);
  // Incremented first, so ids start at 1 and stay apart from -1, the mark of an unregistered item.
  m_ID = ++registry.nextID;
  registry.items[m_ID] = shared_from_this();
}

void TimeItem::Cancel() {
  if (!m_IsEnable) return;
  m_Callback = nullptr;
  m_IsEnable = false;
}

bool TimeItem::IsOrphaned() const {
  // Cancelled items have no callback at all; an orphan still has one, bound to a freed object.
  return m_IsEnable && !(m_Callback == nullptr) && m_Callback.IsEmpty();
}

void TimeItem::OnTimeTick() {
  if (IsOrphaned()) {
    Cancel();
  } else if (!m_Callback.IsEmpty()) {
    // A copy: the callback may cancel this item, which drops m_Callback while it runs.
    const Run<int> callback = m_Callback;
    ++m_CallbackTick;
    auto report = [&](const std::exception& e) {
      if (callback.Target() != nullptr) {
        ServiceHooks::FirebaseLog("timer err:target" + TargetText(callback.Target()) + ",method" +
                                  MethodText(callback.MethodType()));
        ServiceHooks::LogException(e);
        base::DebugLogError(e.what());
      }
      // Disables the item, so the timer pass recycles it instead of inserting it again, whatever
      // its repeat count.
      CancelByID(m_ID);
    };
    try {
      callback(m_CallbackTick);
    } catch (const std::exception& e) {
      report(e);
    } catch (...) {
      report(std::runtime_error("unknown error"));
    }
  }
  // Counted down after the call: a count of 3 goes to 2, 1, then 0, where NeedRepeat turns false
  // after the third call. A count of -1 is never changed and so repeats without end.
  if (m_RepeatCount > 0) --m_RepeatCount;
}

void TimeItem::Recycle2Cache() {
  // Held here: leaving the id map may drop the last other reference.
  std::shared_ptr<TimeItem> self = shared_from_this();
  ObjectPool<TimeItem>::S().Recycle(self);
}

void TimeItem::OnCacheReset() {
  m_Callback = nullptr;
  m_CallbackTick = 0;
  m_IsEnable = true;
  m_HeapIndex = 0;
  if (m_ID != -1) {
    Registry& registry = TimeItems();
    std::lock_guard lock(registry.mutex);
    auto it = registry.items.find(m_ID);
    // Erases the entry only when it still points to this item, so another item's registration is
    // left alone.
    if (it != registry.items.end() && it->second.get() == this) registry.items.erase(it);
  }
  m_ID = -1;
}

}  // namespace TesselFramework
