#pragma once
// A registration that undoes itself: dropping the handle removes the hook or listener. It is safe
// to drop after the thing it was registered with is gone. Release() keeps the registration for
// good.
#include <functional>
#include <memory>

namespace engine {

class HookHandle {
 public:
  HookHandle() = default;
  HookHandle(std::weak_ptr<void> owner, std::function<void()> remove)
      : owner_(std::move(owner)), remove_(std::move(remove)) {}
  HookHandle(HookHandle&& other) noexcept { *this = std::move(other); }
  HookHandle& operator=(HookHandle&& other) noexcept {
    if (this != &other) {
      Reset();
      owner_ = std::move(other.owner_);
      remove_ = std::move(other.remove_);
      other.remove_ = nullptr;
    }
    return *this;
  }
  HookHandle(const HookHandle&) = delete;
  HookHandle& operator=(const HookHandle&) = delete;
  ~HookHandle() { Reset(); }

  // Removes the registration now.
  void Reset() {
    if (remove_ && !owner_.expired()) remove_();
    remove_ = nullptr;
  }
  void Release() { remove_ = nullptr; }
  bool active() const { return remove_ && !owner_.expired(); }

 private:
  std::weak_ptr<void> owner_;
  std::function<void()> remove_;
};

}  // namespace engine
