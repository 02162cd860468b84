#pragma once
// The listener type of EnumEventSystem and how event keys are written in log lines.
#include <any>
#include <concepts>
#include <cstdint>
#include <string>
#include <type_traits>
#include <vector>

#include "base/Delegate.h"

namespace TesselFramework {

// The arguments of one send. Every listener receives the sender's own array, so a listener may
// leave a mark in it for the listeners after it and for the sender.
using EventArgs = std::vector<std::any>;

// A listener: (key as int32, arguments). Two listeners bound to the same object and member
// function are equal, so a freshly made one unregisters the one registered earlier:
//   EnumEventSystem::S().Register(EventID::OnCoinRefresh, OnEvent(this, &TopBar::OnCoinRefresh));
using OnEvent = base::Delegate<void(int32_t key, EventArgs& args)>;

// An event key: an enumeration or an integer, used as int32.
template <class K>
concept EventKey = std::is_enum_v<K> || std::is_integral_v<K>;

template <EventKey K>
constexpr int32_t EventKeyValue(K key) {
  return static_cast<int32_t>(key);
}

// The key as log lines write it: an enumeration's member name when the enumeration offers
// `const char* EnumMemberName(K)` next to it (found by argument-dependent lookup, nullptr for a
// value without a name), otherwise the number.
template <EventKey K>
std::string EventKeyText(K key) {
  if constexpr (std::is_enum_v<K>) {
    if constexpr (requires {
                    { EnumMemberName(key) } -> std::convertible_to<const char*>;
                  }) {
      if (const char* name = EnumMemberName(key)) return name;
    }
  }
  return std::to_string(EventKeyValue(key));
}

}  // namespace TesselFramework
