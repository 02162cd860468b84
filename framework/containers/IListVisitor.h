#pragma once
// Visitors over the elements of a list, as an object or as a plain callback.
#include <functional>

namespace TesselFramework {

template <class T>
class IListVisitor {
 public:
  virtual ~IListVisitor() = default;
  virtual void Visit(const T& data) = 0;
};

template <class T>
using ListVisitorDelegate = std::function<void(const T&)>;

template <class T>
class ISCList {
 public:
  virtual ~ISCList() = default;
  virtual void Accept(IListVisitor<T>& visitor) = 0;
  virtual void Accept(const ListVisitorDelegate<T>& visitor) = 0;
};

}  // namespace TesselFramework
