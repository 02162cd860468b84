#pragma once
// Forward-only iteration over the framework's own containers.
#include <memory>

namespace TesselFramework {

template <class T>
class Iterator {
 public:
  virtual ~Iterator() = default;
  virtual bool HasNext() = 0;
  // Only valid after HasNext() answered true.
  virtual T Next() = 0;
};

template <class T>
class Iteratable {
 public:
  virtual ~Iteratable() = default;
  // Qualified: the member below reuses the interface's name, as the containers' callers expect.
  virtual std::unique_ptr<TesselFramework::Iterator<T>> Iterator() = 0;
};

}  // namespace TesselFramework
