#pragma once
// One pending timer of Timer: its callback, delay, repeat count and due time on its clock.
//
// States: pooled (id -1) → live (registered under its id, in a heap, enabled) → cancelled (still
// registered and in its heap, disabled, no callback) → back in the pool (unregistered). Live and
// cancelled items are owned by the id map; pooled ones by ObjectPool<TimeItem>.
#include <cstdint>
#include <memory>

#include "base/Delegate.h"
#include "framework/eventing/BinaryHeap.h"
#include "framework/eventing/IBinaryHeapElement.h"
#include "framework/pooling/ICacheAble.h"
#include "framework/pooling/ICacheType.h"

namespace TesselFramework {

// A timer callback; it receives the 1-based number of the current call.
template <class T>
using Run = base::Delegate<void(T)>;

class TimeItem : public IBinaryHeapElement,
                 public ICacheAble,
                 public ICacheType,
                 public std::enable_shared_from_this<TimeItem> {
 public:
  // From the pool, then Set: a live, registered item.
  static std::shared_ptr<TimeItem> Allocate(const Run<int>& callback, float delayTime,
                                            int32_t repeatCount);
  // The registered item of that id, or nullptr.
  static std::shared_ptr<TimeItem> GetTimeItemByID(int32_t id);
  // Disables the registered item of that id and drops its callback. False when the id is not
  // registered (never given, or its item is back in the pool).
  static bool CancelByID(int32_t id);

  // Stores the callback, delay and repeat count (negative: forever; 0 and 1: once) and registers
  // the item under a new id.
  void Set(const Run<int>& callback, float delayTime, int32_t repeatCount);
  void Cancel();
  // Makes one call. A throwing callback is reported (see the source) and cancels the item; a
  // callback whose scene object is gone is not called and cancels it too.
  void OnTimeTick();
  // Enabled, but its callback is bound to a scene object that has been freed.
  bool IsOrphaned() const;
  bool NeedRepeat() const { return m_RepeatCount != 0; }

  void Recycle2Cache() override;
  void OnCacheReset() override;
  bool cacheFlag() const override { return m_IsCache; }
  void set_cacheFlag(bool value) override { m_IsCache = value; }

  float sortScore() const override { return m_SortScore; }
  void set_sortScore(float value) { m_SortScore = value; }
  int32_t heapIndex() const { return m_HeapIndex; }
  void set_heapIndex(int32_t index) override { m_HeapIndex = index; }
  void RebuildHeap(BinaryHeap<TimeItem>& heap) { heap.RebuildAtIndex(m_HeapIndex); }

  int32_t id() const { return m_ID; }
  const Run<int>& callback() const { return m_Callback; }
  bool isEnable() const { return m_IsEnable; }
  float DelayTime() const { return m_DelayTime; }
  int32_t repeatCount() const { return m_RepeatCount; }

 private:
  float m_DelayTime = 0;
  bool m_IsEnable = true;
  int32_t m_RepeatCount = 0;
  float m_SortScore = 0;
  Run<int> m_Callback;
  int32_t m_CallbackTick = 0;
  int32_t m_HeapIndex = 0;
  bool m_IsCache = false;
  int32_t m_ID = -1;
};

}  // namespace TesselFramework
