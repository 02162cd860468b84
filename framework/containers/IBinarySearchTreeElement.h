#pragma once

namespace TesselFramework {

// An element of SCBinarySearchTree. Its score orders the tree and must not change while the
// element is in it.
class IBinarySearchTreeElement {
 public:
  virtual ~IBinarySearchTreeElement() = default;
  virtual float SortScore() const = 0;
};

}  // namespace TesselFramework
