#pragma once
// A binary min- or max-heap of elements that report their own score and learn their slot.
//
// The heap holds pointers and owns nothing. Slot 0 is unused; the elements sit in slots 1..count,
// the children of slot i in 2i and 2i + 1. An array of n slots holds n - 1 elements, and grows by
// max(n + 4, round(1.6 n)) when full (10 → 16, 26, 42, 67, ...). Sifting moves a hole instead of
// swapping, so every moved element is written once per level.
#include <cmath>
#include <cstdint>
#include <stdexcept>
#include <vector>

#include "framework/eventing/IBinaryHeapElement.h"

namespace TesselFramework {

enum class eBinaryHeapSortMode : int32_t {
  kMin = 0,  // smallest score on top
  kMax = 1,  // largest score on top
};

enum class eBinaryHeapBuildMode : int32_t {
  kNLog = 1,  // insert the elements one by one
  kN = 2,     // append them all, then reorder in one sweep
};

// T: a class with `float sortScore() const` and `void set_heapIndex(int32_t)`, usually an
// IBinaryHeapElement.
template <class T>
class BinaryHeap {
 public:
  static constexpr const char* kNullInsertMessage = "BinaryHeap Not Support Insert Null Object";
  static constexpr int32_t kMaxSize = 1 << 30;

  BinaryHeap(int32_t minSize, eBinaryHeapSortMode sortMode)
      : m_Array(static_cast<size_t>(minSize < 0 ? 0 : minSize), nullptr), m_SortMode(sortMode) {}

  // Starts with dataArray->size() + 1 slots (10 for none) and inserts every element in one sweep.
  // A none array throws std::invalid_argument.
  BinaryHeap(const std::vector<T*>* dataArray, eBinaryHeapSortMode sortMode)
      : m_Array(dataArray != nullptr ? dataArray->size() + 1 : 10, nullptr), m_SortMode(sortMode) {
    Insert(dataArray, eBinaryHeapBuildMode::kN);
  }

  // Drops every element (without telling them) and starts over with 10 slots.
  void Clear() {
    m_Array.assign(10, nullptr);
    m_LastChildIndex = 0;
  }

  void Insert(T* element) {
    if (element == nullptr) throw std::invalid_argument(kNullInsertMessage);
    if (m_LastChildIndex + 1 >= static_cast<int32_t>(m_Array.size())) ResizeArray(-1);
    ++m_LastChildIndex;
    m_Array[m_LastChildIndex] = element;
    SiftUp(m_LastChildIndex);
  }

  // A none array, or one holding none, throws std::invalid_argument and changes nothing.
  void Insert(const std::vector<T*>* dataArray, eBinaryHeapBuildMode buildMode) {
    if (dataArray == nullptr) throw std::invalid_argument(kNullInsertMessage);
    for (T* element : *dataArray) {
      if (element == nullptr) throw std::invalid_argument(kNullInsertMessage);
    }
    const int64_t needed = static_cast<int64_t>(m_LastChildIndex) + dataArray->size() + 1;
    if (needed >= static_cast<int64_t>(m_Array.size())) ResizeArray(needed);
    if (buildMode == eBinaryHeapBuildMode::kNLog) {
      for (T* element : *dataArray)
        Insert(element);
      return;
    }
    // Elements that the sweep leaves in place still learn their slot.
    for (T* element : *dataArray) {
      m_Array[++m_LastChildIndex] = element;
      element->set_heapIndex(m_LastChildIndex);
    }
    Reorder();
  }

  // The top element, removed; nullptr when empty. Its heapIndex is left as it was.
  T* Pop() {
    if (m_LastChildIndex < 1) return nullptr;
    T* top = m_Array[1];
    m_Array[1] = m_Array[m_LastChildIndex];
    m_Array[m_LastChildIndex] = nullptr;
    --m_LastChildIndex;
    SiftDown(1);
    return top;
  }

  T* Top() const { return m_LastChildIndex < 1 ? nullptr : m_Array[1]; }
  bool HasValue() const { return m_LastChildIndex > 0; }
  int32_t Count() const { return m_LastChildIndex; }
  // The number of slots, including the unused slot 0.
  int32_t Capacity() const { return static_cast<int32_t>(m_Array.size()); }

  T* GetElement(int32_t index) const {
    if (index < 0 || index > m_LastChildIndex) return nullptr;
    return m_Array[index];
  }

  void RemoveAt(int32_t index) {
    if (index <= 0 || index > m_LastChildIndex) return;
    if (index == m_LastChildIndex) {
      m_Array[index] = nullptr;
      --m_LastChildIndex;
      return;
    }
    m_Array[index] = m_Array[m_LastChildIndex];
    m_Array[index]->set_heapIndex(index);
    m_Array[m_LastChildIndex] = nullptr;
    --m_LastChildIndex;
    RebuildAtIndex(index);
  }

  // Restores the order after the element at `index` changed its score.
  void RebuildAtIndex(int32_t index) {
    if (index > m_LastChildIndex || index < 1) return;
    if (index > 1 && IsBetter(m_Array[index], m_Array[index / 2])) {
      SiftUp(index);
    } else {
      SiftDown(index);
    }
  }

  void Sort(eBinaryHeapSortMode sortMode) {
    if (sortMode == m_SortMode) return;
    m_SortMode = sortMode;
    Reorder();
  }

  void SortAsCurrentMode() { Reorder(); }

  eBinaryHeapSortMode sortMode() const { return m_SortMode; }

 private:
  bool IsBetter(const T* a, const T* b) const {
    return m_SortMode == eBinaryHeapSortMode::kMin ? a->sortScore() < b->sortScore()
                                                   : a->sortScore() > b->sortScore();
  }

  void SiftUp(int32_t i) {
    T* element = m_Array[i];
    if (element == nullptr) return;
    while (i > 1 && IsBetter(element, m_Array[i / 2])) {
      m_Array[i] = m_Array[i / 2];
      m_Array[i]->set_heapIndex(i);
      i /= 2;
    }
    m_Array[i] = element;
    element->set_heapIndex(i);
  }

  void SiftDown(int32_t i) {
    T* element = m_Array[i];
    if (element == nullptr) return;
    const int32_t count = m_LastChildIndex;
    while (2 * i <= count) {
      int32_t c = 2 * i;
      if (c < count && IsBetter(m_Array[c + 1], m_Array[c])) ++c;
      if (!IsBetter(m_Array[c], element)) break;
      m_Array[i] = m_Array[c];
      m_Array[i]->set_heapIndex(i);
      i = c;
    }
    m_Array[i] = element;
    element->set_heapIndex(i);
  }

  void Reorder() {
    if (m_LastChildIndex < 2) return;
    for (int32_t i = m_LastChildIndex / 2; i >= 1; --i)
      SiftDown(i);
  }

  // wanted: the new number of slots, or -1 to grow by the factor.
  void ResizeArray(int64_t wanted) {
    int64_t size = wanted;
    if (wanted == -1) {
      const int64_t length = static_cast<int64_t>(m_Array.size());
      const float product = m_GrowthFactor * static_cast<float>(length);
      const int64_t grown = static_cast<int64_t>(std::nearbyint(product));
      size = length + 4 > grown ? length + 4 : grown;
    }
    if (size > kMaxSize) {
      throw std::length_error(
          "Binary Heap Size really large (2^18). A heap size this large is probably the cause of "
          "pathfinding running in an infinite loop.\nRemove this check only if a heap this large "
          "is really wanted.");
    }
    m_Array.resize(static_cast<size_t>(size), nullptr);
  }

  std::vector<T*> m_Array;
  float m_GrowthFactor = 1.6f;
  int32_t m_LastChildIndex = 0;
  eBinaryHeapSortMode m_SortMode;
};

}  // namespace TesselFramework
