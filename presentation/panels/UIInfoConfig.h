#pragma once
// How a panel class declares its own registry entry, and the 32-bit name hash that becomes its
// UI id.
//
//   class TipDialogPanel : public BaseDialogPanel {
//    public:
//     static constexpr UIInfoConfigAttribute kUIInfo{"TipDialogPanel", 1, 0};
//   };
//
// The first time the manager acts on such a class (open, find, close, hide or show by class)
// the entry {hash of the name, the name, singleton, the cache count} is registered; the call
// then uses the hash as the id. The hash is fixed (no per-process seed): the same name gives the
// same id on every run and machine.
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <typeinfo>

#include "framework/app/MonoSingleton.h"

namespace TesselFramework {

// The hash of a name: two accumulators over its UTF-16 code units (even positions, odd
// positions), each h = (h * 33) ^ unit from 5381, stopping at a unit 0; then h1 + h2 *
// 1566083941, all modulo 2^32, read as signed. The name is given as UTF-8.
constexpr int32_t UIHash(std::string_view utf8) {
  uint32_t h1 = 5381;
  uint32_t h2 = 5381;
  size_t position = 0;
  auto feed = [&](uint32_t unit) {
    if (position % 2 == 0) {
      h1 = (h1 * 33u) ^ unit;
    } else {
      h2 = (h2 * 33u) ^ unit;
    }
    ++position;
  };
  for (size_t i = 0; i < utf8.size();) {
    const auto byte = static_cast<unsigned char>(utf8[i]);
    uint32_t code = byte;
    size_t length = 1;
    if (byte >= 0xF0) {
      code = byte & 0x07u;
      length = 4;
    } else if (byte >= 0xE0) {
      code = byte & 0x0Fu;
      length = 3;
    } else if (byte >= 0xC0) {
      code = byte & 0x1Fu;
      length = 2;
    }
    for (size_t k = 1; k < length && i + k < utf8.size(); ++k)
      code = (code << 6) | (static_cast<unsigned char>(utf8[i + k]) & 0x3Fu);
    i += length;
    if (code == 0) break;
    if (code >= 0x10000) {
      code -= 0x10000;
      feed(0xD800u + (code >> 10));
      feed(0xDC00u + (code & 0x3FFu));
    } else {
      feed(code);
    }
  }
  return static_cast<int32_t>(h1 + h2 * 1566083941u);
}

// A panel class's declaration of its registry entry.
struct UIInfoConfigAttribute {
  constexpr UIInfoConfigAttribute(std::string_view name, int32_t type, int32_t cache)
      : uiName(name), hashID(UIHash(name)), uiType(type), cacheCount(cache) {}
  std::string_view uiName;
  int32_t hashID;
  int32_t uiType;  // 1 on dialogs, 0 on the others; nothing reads it
  int32_t cacheCount;
};

// Registers the declaration's entry (a repeated call logs and keeps the first).
void RegisterUIInfo(const UIInfoConfigAttribute& info);

template <class T>
concept HasUIInfo = requires {
  { T::kUIInfo } -> std::convertible_to<const UIInfoConfigAttribute&>;
};

// The class's UI id, registering its entry on first use; none for a class without the
// declaration.
template <class T>
std::optional<int32_t> UIHashIDOf() {
  if constexpr (HasUIInfo<T>) {
    static const bool registered = (RegisterUIInfo(T::kUIInfo), true);
    (void)registered;
    return T::kUIInfo.hashID;
  } else {
    return std::nullopt;
  }
}

// The class's plain name (its template component name when it has one), for the by-name
// fallbacks and log lines.
template <class T>
std::string PanelClassName() {
  if constexpr (requires { T::kComponentName; }) {
    return std::string(T::kComponentName);
  } else {
    return MonoSingleton::ClassName<T>();
  }
}

}  // namespace TesselFramework
