#pragma once
// Names of enumeration values: one table per enumeration, written next to it and found by its
// type. Templates, log lines and event texts all read names from that one table.
//
// Declaring the table: a constexpr function EnumNames(E) in the enumeration's own namespace
// (for an enumeration inside a class: in the class's namespace, after the class), so that
// argument-dependent lookup finds it. Its argument only selects the enumeration.
//
//   enum class Corner : int { UpperLeft = 0, UpperRight = 1, LowerLeft = 2, LowerRight = 3 };
//   constexpr auto EnumNames(Corner) {
//     using enum Corner;
//     return base::EnumTable<Corner>({{UpperLeft, "UpperLeft"}, {UpperRight, "UpperRight"},
//                                     {LowerLeft, "LowerLeft"}, {LowerRight, "LowerRight"}});
//   }
//
// Reading it:
//   base::EnumName(Corner::LowerLeft)         // "LowerLeft"; "" for a value the table lacks
//   base::EnumFromName<Corner>("LowerLeft")   // Corner::LowerLeft; nullopt for anything else
//   base::EnumText(value)                      // the name, or the number when there is none
//   base::EnumNameList<Corner>()               // "UpperLeft, UpperRight, LowerLeft, LowerRight"
//   base::IsNamedValue(value)                  // whether the table lists the value
//   if constexpr (base::NamedEnum<E>) ...      // whether E has a table
//
// Rules: names are compared exactly (case matters); a table lists each name and each value
// once, which the compiler checks (a repeated name or value does not compile); the order of the
// table is the order EnumNameList and EnumEntries give. A value may be left out of the table
// (it then has no name and is not read from text).
#include <array>
#include <cstddef>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <type_traits>

namespace base {

template <class E>
struct EnumEntry {
  E value;
  std::string_view name;
};

// The table an EnumNames function returns; the count comes from the list.
template <class E, size_t N>
constexpr std::array<EnumEntry<E>, N> EnumTable(const EnumEntry<E> (&entries)[N]) {
  static_assert(std::is_enum_v<E>, "EnumTable is for enumerations");
  std::array<EnumEntry<E>, N> out{};
  for (size_t i = 0; i < N; ++i)
    out[i] = entries[i];
  return out;
}

// Whether E has a table that argument-dependent lookup finds.
template <class E>
concept NamedEnum = std::is_enum_v<E> && requires {
  EnumNames(E{});
};

namespace detail {

template <class Table>
consteval Table CheckedEnumTable(Table table) {
  for (size_t i = 0; i < table.size(); ++i) {
    for (size_t j = i + 1; j < table.size(); ++j) {
      // Not a constant expression, so a table with a repeat does not compile.
      if (table[i].name == table[j].name) throw "an enumeration table lists a name twice";
      if (table[i].value == table[j].value) throw "an enumeration table lists a value twice";
    }
    if (table[i].name.empty()) throw "an enumeration table has an empty name";
  }
  return table;
}

template <NamedEnum E>
inline constexpr auto kEnumTable = CheckedEnumTable(EnumNames(E{}));

}  // namespace detail

// Every entry of E's table, in the table's order.
template <NamedEnum E>
constexpr std::span<const EnumEntry<E>> EnumEntries() {
  return detail::kEnumTable<E>;
}

template <NamedEnum E>
constexpr std::string_view EnumName(E value) {
  for (const EnumEntry<E>& e : detail::kEnumTable<E>) {
    if (e.value == value) return e.name;
  }
  return {};
}

template <NamedEnum E>
constexpr bool IsNamedValue(E value) {
  return !EnumName(value).empty();
}

template <NamedEnum E>
constexpr std::optional<E> EnumFromName(std::string_view name) {
  for (const EnumEntry<E>& e : detail::kEnumTable<E>) {
    if (e.name == name) return e.value;
  }
  return std::nullopt;
}

// The name, or the underlying number for a value without one (or an enumeration without a
// table): what log lines and event texts print.
template <class E>
requires std::is_enum_v<E> std::string EnumText(E value) {
  if constexpr (NamedEnum<E>) {
    if (std::string_view name = EnumName(value); !name.empty()) return std::string(name);
  }
  return std::to_string(static_cast<std::underlying_type_t<E>>(value));
}

// The names joined with ", ", for messages that list what would have been accepted.
template <NamedEnum E>
std::string EnumNameList() {
  std::string out;
  for (const EnumEntry<E>& e : detail::kEnumTable<E>) {
    if (!out.empty()) out += ", ";
    out += e.name;
  }
  return out;
}

}  // namespace base
