#pragma once
#include <cstdint>

namespace TesselFramework {

// An element of a BinaryHeap. The heap reads the score on every comparison and writes the
// element's slot whenever it places it, so the element can later ask to be re-sorted or removed
// in place (BinaryHeap::RebuildAtIndex / RemoveAt with that slot).
class IBinaryHeapElement {
 public:
  virtual ~IBinaryHeapElement() = default;
  virtual float sortScore() const = 0;
  virtual void set_heapIndex(int32_t index) = 0;
};

}  // namespace TesselFramework
