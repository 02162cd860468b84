#pragma once
// Reading our JSON data files (skeletons, clips, particle systems) with messages that name the
// place of a fault: "animations[0].timelines[2].keys[1]: keys out of time order".
//
//   DataReader r;
//   float x = r.NumberMember(obj, "x", 0, place);   // throws DataError naming place.x
//
// The readers throw DataError; the loader catches it and reports "<file>: <message>".
#include <nlohmann/json.hpp>

#include <cmath>
#include <cstdint>
#include <fstream>
#include <limits>
#include <optional>
#include <sstream>
#include <stdexcept>
#include <string>

#include "base/DebugLog.h"
#include "base/EnumNames.h"
#include "base/JsonNesting.h"
#include "engine/Color.h"
#include "engine/ui/TemplateJson.h"

namespace engine::data {

using nlohmann::json;

// A loader's failure: into *error when the caller asked for it, else the error log.
inline void ReportLoadError(const std::string& message, std::string* error) {
  if (error) {
    *error = message;
  } else {
    base::DebugLogError(message);
  }
}

// The whole file; none, reported as "<kind> <path>: cannot be opened", when it cannot be read.
inline std::optional<std::string> ReadDataFile(const std::string& path, const std::string& kind,
                                               std::string* error) {
  std::ifstream in(path, std::ios::binary);
  if (!in) {
    ReportLoadError(kind + " " + path + ": cannot be opened", error);
    return std::nullopt;
  }
  std::stringstream text;
  text << in.rdbuf();
  return text.str();
}

struct DataError : std::runtime_error {
  using std::runtime_error::runtime_error;
};

[[noreturn]] inline void Fail(const std::string& place, const std::string& what) {
  throw DataError(place + ": " + what);
}

inline std::string At(const std::string& place, const std::string& member) {
  return place.empty() ? member : place + "." + member;
}
inline std::string At(const std::string& place, size_t index) {
  return place + "[" + std::to_string(index) + "]";
}

inline const json& AsObject(const json& j, const std::string& place) {
  if (!j.is_object()) Fail(place, "expected an object");
  return j;
}

inline const json& AsArray(const json& j, const std::string& place) {
  if (!j.is_array()) Fail(place, "expected an array");
  return j;
}

// An optional array member (absent or null: empty).
inline const json& ArrayMember(const json& o, const char* name, const std::string& place) {
  static const json empty = json::array();
  auto it = o.find(name);
  if (it == o.end() || it->is_null()) return empty;
  return AsArray(*it, At(place, name));
}

inline float Number(const json& j, const std::string& place) {
  if (!j.is_number()) Fail(place, "expected a number");
  std::optional<float> f = FloatOf(j);
  if (!f) Fail(place, "a number out of range");
  return *f;
}

inline float NumberMember(const json& o, const char* name, float fallback,
                          const std::string& place) {
  auto it = o.find(name);
  if (it == o.end() || it->is_null()) return fallback;
  return Number(*it, At(place, name));
}

// A whole number in the range of int (a JSON integer, or a number with no fraction).
inline int Integer(const json& j, const std::string& place) {
  if (j.is_number_integer()) {
    std::optional<int> n = IntOf(j);
    if (!n) Fail(place, "a whole number out of range");
    return *n;
  }
  if (!j.is_number()) Fail(place, "expected a whole number");
  double d = j.get<double>();
  if (!(d >= INT32_MIN && d <= INT32_MAX) || d != static_cast<double>(static_cast<int64_t>(d))) {
    Fail(place, "expected a whole number");
  }
  return static_cast<int>(d);
}

inline int IntegerMember(const json& o, const char* name, int fallback, const std::string& place) {
  auto it = o.find(name);
  if (it == o.end() || it->is_null()) return fallback;
  return Integer(*it, At(place, name));
}

inline bool BoolMember(const json& o, const char* name, bool fallback, const std::string& place) {
  auto it = o.find(name);
  if (it == o.end() || it->is_null()) return fallback;
  if (!it->is_boolean()) Fail(At(place, name), "expected true or false");
  return it->get<bool>();
}

inline std::string Text(const json& j, const std::string& place) {
  if (!j.is_string()) Fail(place, "expected a text");
  return j.get<std::string>();
}

inline std::string TextMember(const json& o, const char* name, const std::string& place,
                              bool required = false, const std::string& fallback = {}) {
  auto it = o.find(name);
  if (it == o.end() || it->is_null()) {
    if (required) Fail(place, std::string("'") + name + "' is missing");
    return fallback;
  }
  return Text(*it, At(place, name));
}

// A name from the enumeration's table (base/EnumNames.h); anything else fails as
// "unknown <what> '<text>' (<the names>)".
template <base::NamedEnum E>
E EnumValue(const json& j, const std::string& place, const char* what = "value") {
  std::string text = Text(j, place);
  if (std::optional<E> value = base::EnumFromName<E>(text)) return *value;
  Fail(place, std::string("unknown ") + what + " '" + text + "' (" + base::EnumNameList<E>() + ")");
}

// An optional name member: absent, null or empty gives fallback.
template <base::NamedEnum E>
E EnumMember(const json& o, const char* name, E fallback, const std::string& place,
             const char* what = "value") {
  auto it = o.find(name);
  if (it == o.end() || it->is_null() ||
      (it->is_string() && it->get_ref<const std::string&>().empty())) {
    return fallback;
  }
  return EnumValue<E>(*it, At(place, name), what);
}

// [r, g, b] or [r, g, b, a], channels 0..1.
inline Color ColorValue(const json& j, const std::string& place) {
  if (!j.is_array() || (j.size() != 3 && j.size() != 4)) {
    Fail(place, "expected a colour [r, g, b] or [r, g, b, a]");
  }
  Color c;
  c.r = Number(j[0], At(place, 0));
  c.g = Number(j[1], At(place, 1));
  c.b = Number(j[2], At(place, 2));
  c.a = j.size() == 4 ? Number(j[3], At(place, 3)) : 1.0f;
  return c;
}

inline Color ColorMember(const json& o, const char* name, const std::string& place,
                         Color fallback = Color::white()) {
  auto it = o.find(name);
  if (it == o.end() || it->is_null()) return fallback;
  return ColorValue(*it, At(place, name));
}

// Parses text and runs read on it; null with error = "<source>: <message>" on any fault.
template <class T, class F>
std::shared_ptr<T> ReadDocument(const std::string& text, const std::string& source, F&& read,
                                std::string* error) {
  std::string scratch;
  if (!error) error = &scratch;
  // Syntax errors, numbers too large for a double, and nesting deeper than the limit.
  std::string why;
  json root = base::ParseJsonText<json>(text, &why);
  if (root.is_discarded()) {
    *error = source + ": not valid JSON: " + why;
    return nullptr;
  }
  try {
    return read(root);
  } catch (const DataError& e) {
    *error = source + ": " + e.what();
  } catch (const json::exception& e) {
    *error = source + ": " + e.what();
  } catch (const std::exception& e) {
    // Anything else a reader meets (a picture loader's fault ...) fails the load the same way.
    *error = source + ": " + e.what();
  }
  return nullptr;
}

}  // namespace engine::data
