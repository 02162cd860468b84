#pragma once
// Ref<T>: a weak handle to a scene object that reads null once the object is destroyed.
//
// Hold every scene object that must survive a frame boundary this way. A destroyed object is
// freed at the end of the frame in which Destroy was called; from then on get() is null and
// operator-> throws MissingReferenceError instead of touching freed memory.
//
//   Ref<Button> button = go->GetComponent<Button>();
//   ...
//   if (button) button->Press();
#include <compare>
#include <cstddef>
#include <memory>
#include <stdexcept>
#include <type_traits>
#include <vector>

#include "engine/Object.h"

namespace engine {

class MissingReferenceError : public std::runtime_error {
 public:
  MissingReferenceError() : std::runtime_error("the object behind a Ref has been destroyed") {}
};

template <class T>
class Ref {
 public:
  Ref() = default;
  Ref(std::nullptr_t) {}  // NOLINT: a null handle converts like a null pointer
  Ref(T* object)          // NOLINT: handles are taken from raw pointers everywhere
      : token_(object ? object->lifeToken() : nullptr), object_(object) {}
  template <class U>
  requires std::is_convertible_v<U*, T*> Ref(
      const Ref<U>& other)  // NOLINT: like pointer conversions
      : token_(other.token_), object_(other.object_) {}

  // The object, or null when it has been destroyed (or the handle is empty).
  T* get() const { return token_ && token_->alive ? object_ : nullptr; }
  T* operator->() const {
    T* object = get();
    if (!object) throw MissingReferenceError();
    return object;
  }
  T& operator*() const { return *operator->(); }
  explicit operator bool() const { return get() != nullptr; }

  void reset() {
    token_.reset();
    object_ = nullptr;
  }

  // Handles compare by what they point at now, so a destroyed one equals nullptr.
  friend bool operator==(const Ref& a, const Ref& b) { return a.get() == b.get(); }
  friend bool operator==(const Ref& a, std::nullptr_t) { return a.get() == nullptr; }
  friend bool operator==(const Ref& a, const T* b) { return a.get() == b; }

 private:
  template <class U>
  friend class Ref;
  std::shared_ptr<detail::LifeToken> token_;
  T* object_ = nullptr;
};

// Handles to every element of an owning list: a snapshot to walk while hooks change the list.
template <class T>
std::vector<Ref<T>> RefsOf(const std::vector<std::unique_ptr<T>>& owned) {
  std::vector<Ref<T>> refs;
  refs.reserve(owned.size());
  for (const auto& p : owned)
    refs.emplace_back(p.get());
  return refs;
}

}  // namespace engine
