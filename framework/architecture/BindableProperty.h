#pragma once
// A value that tells its listeners when it changes.
//
//   BindableProperty<int> coins{100};
//   Unregister token = coins.RegisterWithInitValue([this](const int& v) { m_CoinText = v; });
//   coins.set_Value(150);              // listeners run with 150
//   coins.set_Value(150);              // same value: nobody is told
//   coins.SetValueWithoutEvent(90);    // quiet change
//
// Listeners run in registration order on the list as it was when the change began; the token
// removes its listener when destroyed (keep it as a member of the listening component). Values
// are compared with ==. Not copyable: listeners belong to one property. Main thread only.
#include <functional>
#include <memory>
#include <utility>

#include "framework/architecture/TypeEventSystem.h"

namespace TesselFramework {

template <class T>
class BindableProperty {
 public:
  BindableProperty() = default;
  explicit BindableProperty(T value) : m_Value(std::move(value)) {}
  BindableProperty(const BindableProperty&) = delete;
  BindableProperty& operator=(const BindableProperty&) = delete;

  const T& Value() const { return m_Value; }
  void set_Value(T value) {
    if (value == m_Value) return;
    m_Value = std::move(value);
    m_Listeners->Invoke(m_Value);
  }
  void SetValueWithoutEvent(T value) { m_Value = std::move(value); }

  [[nodiscard]] Unregister Register(std::function<void(const T&)> onValueChanged) {
    return m_Listeners->Add(std::move(onValueChanged));
  }
  // Registers and calls the listener once with the current value.
  [[nodiscard]] Unregister RegisterWithInitValue(std::function<void(const T&)> onValueChanged) {
    onValueChanged(m_Value);
    return Register(std::move(onValueChanged));
  }

  size_t ListenerCount() const { return m_Listeners->count(); }

 private:
  T m_Value{};
  std::shared_ptr<detail::HandlerList<const T&>> m_Listeners =
      std::make_shared<detail::HandlerList<const T&>>();
};

}  // namespace TesselFramework
