#pragma once
#include <utility>
#include <vector>

namespace TesselFramework {

// One class-wide cache of empty lists of T, without limit. A recycled list keeps its storage,
// so the next Allocate hands it out again without allocating. Main thread only.
template <class T>
class ListPool {
 public:
  // A cached list, or a new one; always empty.
  static std::vector<T> Allocate() {
    auto& cache = CacheStack();
    if (cache.empty()) return {};
    std::vector<T> list = std::move(cache.back());
    cache.pop_back();
    return list;
  }

  // Empties the list and caches it; the caller's variable is left empty.
  static void Recycle(std::vector<T>&& list) {
    list.clear();
    CacheStack().push_back(std::move(list));
  }

  static int currentCount() { return static_cast<int>(CacheStack().size()); }

 private:
  static std::vector<std::vector<T>>& CacheStack() {
    static std::vector<std::vector<T>> m_CacheStack;
    return m_CacheStack;
  }
};

}  // namespace TesselFramework
