#pragma once
// CustomExtensions, part one: small operations on plain values, texts, dictionaries, arrays and
// lists. (The operations on engine objects are in CustomExtensions_Scene.h; include
// CustomExtensions.h for both.)
//
// Sections: numbers - texts - dictionaries - arrays and lists - dates - diagnostics.
//
// Dictionaries: any map type with find/emplace over (key, value) pairs. The game's dictionaries
// enumerate in insertion order (an insertion-ordered map such as nlohmann::ordered_map); the
// members that emit or rebuild entries follow the map's own enumeration order.
//
// Arrays and lists: a std::vector is a list; a std::span (or std::array) is an array. The two
// shuffles differ (see SortRandom), so pass std::span(vector) where the array rule is meant.
#include <algorithm>
#include <array>
#include <cstdint>
#include <functional>
#include <span>
#include <stdexcept>
#include <string>
#include <string_view>
#include <type_traits>
#include <utility>
#include <vector>

#include "base/DateTime.h"
#include "base/Format.h"
#include "base/Random.h"
#include "framework/extensions/CultureText.h"

namespace TesselFramework::CustomExtensions {

// ---- numbers ------------------------------------------------------------------------------

// A digit text abbreviated for display: up to 6 digits with one thousands comma ("123,456"),
// longer ones cut to 3-5 leading digits (rounded half up on the first dropped digit) with the
// dropped magnitude as suffix: "1234567" -> "1,235K", "123456789" -> "123M".
// Throws std::invalid_argument for a non-digit where a digit is read, std::out_of_range for more
// than 29 digits.
std::string NumToString(std::string_view digits);

// The text read as a number in the invariant culture with every number style (white space,
// leading or trailing sign, parentheses, thousands groups, decimal point, exponent, currency
// sign): " 1,234.5 " gives 1234.5. 0 when it is not a number.
double StrToDouble(std::string_view text);
// The invariant general form: a point for decimals, no groups.
std::string DoubleToStr(double value);

// Maps value from [oldMin, oldMax] onto [outMin, outMax] linearly, without clamping.
float Remap(float value, float oldMin, float oldMax, float outMin, float outMax);

// ---- texts --------------------------------------------------------------------------------

// Whether the character is NUL.
inline bool IsEmpty(char32_t c) {
  return c == 0;
}

// Case helpers, in the current culture (the device's language and country), character by
// character. The empty text stays empty.
// The first character upper-cased, the rest unchanged.
std::string FirstToUpper(std::string_view text);
// The first character upper-cased, the rest lower-cased.
std::string OnlyFirstToUpper(std::string_view text);
// The first character and every character directly after a space (code 32) upper-cased, all
// others lower-cased: "hELLO wORLD" gives "Hello World". Tabs and line breaks start no word.
std::string AllWordFirstToUpper(std::string_view text);
// Every word character at a word boundary upper-cased, the rest unchanged: "it's a tEST" gives
// "It'S A TEST".
std::string CapitalFirstAny(std::string_view text);

// Removes leading characters equal to item, which must be one (UTF-16) character to match
// anything: "007" with "0" gives "7", "000" gives "".
std::string TrimHeadChar(std::string_view text, std::string_view item);

// The default text of a value, as composite formatting writes "{0}" (an empty value: "").
template <class V>
std::string DefaultText(const V& value) {
  return base::FormatArg(value).ToText("");
}

// "key=value" pairs joined with "&" in the map's enumeration order, without escaping; an
// empty map gives "".
template <class Map>
std::string AppendUrlStr(const Map& dict) {
  std::string out;
  bool first = true;
  for (const auto& [key, value] : dict) {
    if (!first) out += '&';
    first = false;
    out += DefaultText(key);
    out += '=';
    out += DefaultText(value);
  }
  return out;
}

// ---- dictionaries -------------------------------------------------------------------------

// Replaces the value of a present key (true) or adds the entry (false).
template <class Map, class K, class V>
bool AddAndCover(Map& dict, const K& key, V&& value) {
  auto found = dict.find(key);
  if (found != dict.end()) {
    found->second = std::forward<V>(value);
    return true;
  }
  dict.emplace(key, std::forward<V>(value));
  return false;
}

// The stored value, or the value type's default for an absent key.
template <class Map, class K>
typename Map::mapped_type TryGetValue(const Map& dict, const K& key) {
  auto found = dict.find(key);
  return found == dict.end() ? typename Map::mapped_type{} : found->second;
}
template <class Map, class K>
typename Map::mapped_type GetValue(const Map& dict, const K& key) {
  return TryGetValue(dict, key);
}

// The key of the last entry (in enumeration order) whose value equals value; the key type's
// default when none does.
template <class Map, class V>
typename Map::key_type GetKey(const Map& dict, const V& value) {
  typename Map::key_type key{};
  for (const auto& [k, v] : dict) {
    if (v == value) key = k;
  }
  return key;
}

// A copy with the entries ordered by key (descending when down), stably: numbers by value,
// texts by the current culture's collation (not by character codes). Enumerating the result
// gives that order for insertion-ordered maps (and any vector of pairs); a std::map keeps its
// own order.
template <class Map>
Map SortDictionary(const Map& dict, bool down) {
  using Entry = typename Map::value_type;
  std::vector<const Entry*> entries;
  for (const auto& entry : dict)
    entries.push_back(&entry);
  auto less = [](const Entry* a, const Entry* b) {
    if constexpr (std::is_convertible_v<decltype(a->first), std::string_view>) {
      return CultureText::Compare(a->first, b->first) < 0;
    } else {
      return a->first < b->first;
    }
  };
  if (down) {
    std::stable_sort(entries.begin(), entries.end(),
                     [&](const Entry* a, const Entry* b) { return less(b, a); });
  } else {
    std::stable_sort(entries.begin(), entries.end(), less);
  }
  Map sorted;
  for (const Entry* entry : entries) {
    if constexpr (requires { sorted.emplace_back(entry->first, entry->second); }) {
      sorted.emplace_back(entry->first, entry->second);
    } else {
      sorted.emplace(entry->first, entry->second);
    }
  }
  return sorted;
}

// ---- arrays and lists ---------------------------------------------------------------------

// length elements of data from index on. Throws std::out_of_range outside the source.
template <class T>
std::vector<T> SubArray(std::span<const T> data, int index, int length) {
  if (index < 0 || length < 0 ||
      static_cast<size_t>(index) + static_cast<size_t>(length) > data.size()) {
    throw std::out_of_range("SubArray outside the source");
  }
  return std::vector<T>(data.begin() + index, data.begin() + index + length);
}
template <class T>
std::vector<T> SubArray(const std::vector<T>& data, int index, int length) {
  return SubArray(std::span<const T>(data), index, length);
}

// Exchanges two elements in place. Throws std::out_of_range for an index outside.
template <class Container>
void Swap(Container& items, int i, int j) {
  using std::swap;
  if (i < 0 || j < 0 || static_cast<size_t>(i) >= std::size(items) ||
      static_cast<size_t>(j) >= std::size(items)) {
    throw std::out_of_range("Swap index outside the container");
  }
  swap(items[static_cast<size_t>(i)], items[static_cast<size_t>(j)]);
}

// List form: n = count; while n > 1: j = random in [0, n); n = n - 1; swap j and n. Every order
// is equally likely. Draws from the program's generator. Returns the same list.
template <class T>
std::vector<T>& SortRandom(std::vector<T>& list) {
  return base::Shuffle(list);
}

// Array form: for i from length - 1 down to 1, j = random in [0, i) - never i itself - and swap
// j and i. With two or more elements no element stays in its place (a random single cycle).
template <class T>
std::span<T> SortRandom(std::span<T> array) {
  using std::swap;
  for (int i = static_cast<int>(array.size()) - 1; i >= 1; --i) {
    const int j = base::Random::Global().Range(0, i);
    swap(array[static_cast<size_t>(j)], array[static_cast<size_t>(i)]);
  }
  return array;
}
template <class T, size_t N>
std::array<T, N>& SortRandom(std::array<T, N>& array) {
  SortRandom(std::span<T>(array));
  return array;
}

// count elements of a shuffled copy. The list form picks every element with the same chance;
// the array form follows the array shuffle. Throws std::out_of_range when count exceeds the
// container (or is negative).
template <class T>
std::vector<T> GetRandomChilds(const std::vector<T>& list, int count) {
  if (count < 0 || static_cast<size_t>(count) > list.size()) {
    throw std::out_of_range("GetRandomChilds count larger than the list");
  }
  std::vector<T> copy = list;
  SortRandom(copy);
  copy.resize(static_cast<size_t>(count));
  return copy;
}
template <class T>
std::vector<T> GetRandomChilds(std::span<const T> array, int count) {
  if (count < 0 || static_cast<size_t>(count) > array.size()) {
    throw std::out_of_range("GetRandomChilds count larger than the array");
  }
  std::vector<T> copy(array.begin(), array.end());
  SortRandom(std::span<T>(copy));
  copy.resize(static_cast<size_t>(count));
  return copy;
}

// "List ToString:" and each element's default text followed by end.
template <class T>
std::string ToStr(std::span<const T> array, std::string_view end = ",") {
  std::string out = "List ToString:";
  for (const T& item : array) {
    out += DefaultText(item);
    out += end;
  }
  return out;
}
template <class T>
std::string ToStr(const std::vector<T>& list, std::string_view end = ",") {
  return ToStr(std::span<const T>(list), end);
}

// ---- dates --------------------------------------------------------------------------------

// The week of the year by the culture's rule with Monday as the first day. For "en-US" (and
// an empty culture, which stands for it) week 1 runs from 1 January to the first Sunday and the
// last days of December are in week 53 (or 54), never in week 1: 2024-12-31 is week 53 of
// 2024. Other cultures follow the same rule.
int GetWeekOfYear(const base::DateTime& date, std::string_view culture = {});
// The date's position (0 .. 6) in a week that starts on firstDayOfWeek.
int GetDayOfWeek(const base::DateTime& date, base::DayOfWeek firstDayOfWeek);

// ---- diagnostics --------------------------------------------------------------------------

// Runs the action once and writes "<tag> 运行用时 : <milliseconds> " to the debug log.
void ProcessFuncRunTime(std::string_view tag, const std::function<void()>& run);

}  // namespace TesselFramework::CustomExtensions
