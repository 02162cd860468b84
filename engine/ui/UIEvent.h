#pragma once
// UIEvent: the listeners of a widget's event (a button's click, a toggle's value change).
//
//   button->onClick().AddListener({this, &ShopPanel::OnBuy});
//   button->onClick().RemoveListener({this, &ShopPanel::OnBuy});   // by object and function
//   button->onClick().AddListener([this] { Close(); });           // a lambda: remove with
//                                                                  // RemoveAllListeners
// Listeners run in the order added; one that throws is logged and the rest still run.
// A copy (a widget copied by Instantiate) starts without listeners: they belong to the code that
// added them to the original.
#include <exception>
#include <string>

#include "base/DebugLog.h"
#include "base/Delegate.h"

namespace engine {

template <class... Args>
class UIEvent {
 public:
  using Listener = base::Delegate<void(Args...)>;

  UIEvent() = default;
  UIEvent(const UIEvent&) {}
  UIEvent& operator=(const UIEvent&) { return *this; }

  void AddListener(const Listener& listener) { listeners_ += listener; }
  void RemoveListener(const Listener& listener) { listeners_ -= listener; }
  void RemoveAllListeners() { listeners_ = nullptr; }
  int GetListenerCount() const { return static_cast<int>(listeners_.Count()); }

  void Invoke(Args... args) const {
    for (const Listener& one : listeners_.GetInvocationList()) {
      try {
        one(args...);
      } catch (const std::exception& e) {
        base::DebugLogError(std::string("Exception in a UI event listener: ") + e.what());
      }
    }
  }

 private:
  Listener listeners_;
};

}  // namespace engine
