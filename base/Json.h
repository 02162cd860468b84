#pragma once
// JSON records: a struct names its fields once, in order, and is then written as a JSON object
// in that order and read back tolerantly.
//
//   struct PropData {
//     int count = 0;
//     std::optional<std::vector<int>> subProp;        // may be null
//     base::DateTime lastGetTime;
//
//     static void DescribeJson(base::JsonFields<PropData>& f) {
//       f.Field("count", &PropData::count);
//       f.Field("subProp", &PropData::subProp);
//       f.Field("lastGetTime", &PropData::lastGetTime);
//     }
//   };
//
//   struct GameData : IDataClass {
//     std::map<int, PropData> propsData;
//     std::optional<std::string> installTime;         // text or null
//     static void DescribeJson(base::JsonFields<GameData>& f) {
//       f.Field("propsData", &GameData::propsData);
//       f.Field("installTime", &GameData::installTime);
//       f.Getter("isDirty", &IDataClass::isDirty);    // written, never read
//     }
//   };
//
//   std::string text = base::ToJson(data);            // {"propsData":{"20":{...}},...}
//   std::string error;
//   std::optional<GameData> loaded = base::FromJson<GameData>(text, &error);
//   if (!loaded && !error.empty()) { ... }            // "null" gives none without an error
//
// Writing: members in declaration order, no indentation. Integers (64-bit exact), floating
// point in the shortest round-trip form (a float as its own shortest decimal; NaN and the
// infinities as the strings "NaN", "Infinity", "-Infinity"), bools, UTF-8 texts, enumerations
// as integers, char and char16_t as a one-character string ("\u0000" for 0), DateTime as
// ISO 8601 (DateTime::ToIso8601), TimeSpan as "[-][d.]hh:mm:ss[.fffffff]", Guid as its 'D'
// text, optional / unique_ptr / shared_ptr as null or the value, vectors, deques, lists and
// sets as arrays, maps as objects keyed by the key's text (integers in decimal), nested
// records as objects, and base::Json values as they are.
//
// Reading (FromJson, ReadJson) starts from the record's current values, so members missing
// from the text keep them (a fresh record keeps its constructor's values); unknown members
// are ignored; null resets a nullable field and leaves any other field as it was; containers
// are replaced, nested records are filled in place. Numbers written as text ("12"), whole
// floating values into integers (3.0), numbers and bools into texts, and 0/1 or "true" into
// bools are accepted. Anything else that does not fit (a text into a number, a value out of
// the type's range, an object where an array belongs) fails the whole read with a message
// naming the member. Invalid JSON fails with the parser's message (line and column), and so does
// text nested deeper than base::kMaxJsonDepth, before it becomes a tree. Nothing throws past
// FromJson and ReadJson.
//
// A field list that names a member twice is refused when it is first built (the first write or
// read of the type): JsonSchemaError, naming the type and the field. ToJson throws it; FromJson
// and ReadJson return it as their error.
//
// ToJson writes the text directly (JsonTextWriter), field by field, without building a tree;
// ToJsonValue builds the tree. Both give the same JSON: ToJson(x) == DumpJson(ToJsonValue(x)),
// byte for byte.
//
// A type that is not a record can take part through a specialisation of JsonCodec<T>:
//   template <> struct base::JsonCodec<Vector2> {
//     static base::Json Write(const Vector2& v);
//     static void Read(const base::Json& json, Vector2& v, const base::JsonReadOptions& o);
//     // Optional: the same text written directly; without it ToJson dumps Write's value.
//     static void WriteText(base::JsonTextWriter& w, const Vector2& v);
//   };  // Read throws base::JsonReadError for a value that does not fit.
//
// Sections: public types; the field list; conversions (detail); entry points.
#include <nlohmann/json.hpp>

#include <algorithm>
#include <cmath>
#include <concepts>
#include <cstdint>
#include <deque>
#include <functional>
#include <limits>
#include <list>
#include <map>
#include <memory>
#include <optional>
#include <set>
#include <stdexcept>
#include <string>
#include <string_view>
#include <type_traits>
#include <typeinfo>
#include <unordered_map>
#include <unordered_set>
#include <utility>
#include <vector>

#include "base/DateTime.h"
#include "base/Guid.h"
#include "base/JsonNesting.h"
#include "base/JsonTextWriter.h"
#include "base/TimeSpan.h"

namespace base {

// --- Public types ----------------------------------------------------------------------------

// A JSON value that keeps the order of object members.
using Json = nlohmann::ordered_json;

struct JsonReadOptions {
  // Match member names to fields without regard to ASCII case when no exact match exists.
  bool ignoreCase = false;
};

// A value that does not fit its field; `path` names where ("propsData.20.count").
class JsonReadError : public std::exception {
 public:
  explicit JsonReadError(std::string message) : message_(std::move(message)), full_(message_) {}
  const char* what() const noexcept override { return full_.c_str(); }
  const std::string& path() const { return path_; }
  // Adds an outer member or index in front of the path.
  void PrependPath(std::string_view segment);

 private:
  std::string message_;
  std::string path_;
  std::string full_;
};

// A record's field list is wrong: a programming error, raised when the list is first built
// (the first write or read of that type). The message names the type and the field.
class JsonSchemaError : public std::logic_error {
 public:
  using std::logic_error::logic_error;
};

// Customisation point for types that are not records (see the top of this file). Declare a
// specialisation before the first use of the type in a record.
template <class T>
struct JsonCodec {};

template <class T>
class JsonFields;

namespace detail {
template <class T>
Json JsonWrite(const T& value);
template <class T>
void JsonWriteText(JsonTextWriter& writer, const T& value);
template <class T>
void JsonRead(const Json& json, T& value, const JsonReadOptions& options);
template <class T>
const JsonFields<T>& SchemaOf();
bool NamesEqualIgnoringCase(std::string_view a, std::string_view b);
// Throws JsonSchemaError for a field name that a record lists twice.
[[noreturn]] void DuplicateField(const std::type_info& record, const std::string& name);
}  // namespace detail

// --- The field list --------------------------------------------------------------------------

// The ordered list of a record's members; filled once per type by T::DescribeJson.
template <class T>
class JsonFields {
 public:
  // A data member, written and read. It may belong to a base class of T.
  template <class M, class C>
  requires std::is_base_of_v<C, T>
  void Field(std::string name, M C::*member) {
    Entry entry;
    entry.name = std::move(name);
    entry.write = [member](const T& record) { return detail::JsonWrite(record.*member); };
    entry.writeText = [member](JsonTextWriter& writer, const T& record) {
      detail::JsonWriteText(writer, record.*member);
    };
    entry.read = [member](const Json& json, T& record, const JsonReadOptions& options) {
      detail::JsonRead(json, record.*member, options);
    };
    AddEntry(std::move(entry));
  }

  // A read-only property: written from a const member function, ignored when reading.
  template <class R, class C>
  requires std::is_base_of_v<C, T>
  void Getter(std::string name, R (C::*getter)() const) { AddGetter(std::move(name), getter); }
  template <class R, class C>
  requires std::is_base_of_v<C, T>
  void Getter(std::string name, R (C::*getter)() const noexcept) {
    AddGetter(std::move(name), getter);
  }

  // A property with a getter and a setter (such as language() / set_language(value)).
  template <class R, class C, class V, class D>
  requires std::is_base_of_v<C, T> && std::is_base_of_v<D, T>
  void Property(std::string name, R (C::*getter)() const, void (D::*setter)(V)) {
    Entry entry;
    entry.name = std::move(name);
    entry.write = [getter](const T& record) { return detail::JsonWrite((record.*getter)()); };
    entry.writeText = [getter](JsonTextWriter& writer, const T& record) {
      detail::JsonWriteText(writer, (record.*getter)());
    };
    entry.read = [getter, setter](const Json& json, T& record, const JsonReadOptions& options) {
      std::decay_t<V> value = static_cast<std::decay_t<V>>((record.*getter)());
      detail::JsonRead(json, value, options);
      (record.*setter)(std::move(value));
    };
    AddEntry(std::move(entry));
  }

  Json Write(const T& record) const {
    Json object = Json::object();
    for (const Entry& entry : entries_)
      object[entry.name] = entry.write(record);
    return object;
  }

  // The same object as text. WriteMembers writes the members alone, inside an object that the
  // caller opened (a codec that adds members after them).
  void WriteText(JsonTextWriter& writer, const T& record) const {
    writer.BeginObject();
    WriteMembers(writer, record);
    writer.EndObject();
  }
  void WriteMembers(JsonTextWriter& writer, const T& record) const {
    for (const Entry& entry : entries_) {
      writer.Key(entry.name);
      entry.writeText(writer, record);
    }
  }

  bool Has(std::string_view name) const {
    return std::any_of(entries_.begin(), entries_.end(),
                       [&](const Entry& entry) { return entry.name == name; });
  }

  // Whether the JSON object has a member that this list reads (by its exact name); true for a
  // list that reads nothing. A text of some other record, or an emptied one, has none.
  bool ReadsAnyMemberOf(const Json& object) const {
    bool reads = false;
    for (const Entry& entry : entries_) {
      if (!entry.read) continue;
      reads = true;
      if (object.is_object() && object.contains(entry.name)) return true;
    }
    return !reads;
  }

  void Read(const Json& json, T& record, const JsonReadOptions& options) const {
    if (!json.is_object()) throw JsonReadError("expected an object");
    for (const Entry& entry : entries_) {
      if (!entry.read) continue;
      auto found = json.find(entry.name);
      if (found == json.end() && options.ignoreCase) {
        for (auto it = json.begin(); it != json.end(); ++it) {
          if (detail::NamesEqualIgnoringCase(it.key(), entry.name)) {
            found = it;
            break;
          }
        }
      }
      if (found == json.end()) continue;
      try {
        entry.read(*found, record, options);
      } catch (JsonReadError& error) {
        error.PrependPath(entry.name);
        throw;
      }
    }
  }

 private:
  template <class Method>
  void AddGetter(std::string name, Method getter) {
    Entry entry;
    entry.name = std::move(name);
    entry.write = [getter](const T& record) { return detail::JsonWrite((record.*getter)()); };
    entry.writeText = [getter](JsonTextWriter& writer, const T& record) {
      detail::JsonWriteText(writer, (record.*getter)());
    };
    AddEntry(std::move(entry));
  }

  struct Entry {
    std::string name;
    std::function<Json(const T&)> write;
    std::function<void(JsonTextWriter&, const T&)> writeText;
    std::function<void(const Json&, T&, const JsonReadOptions&)> read;  // empty: write only
  };
  // A name listed twice would be written twice and read into the first field only: refused.
  void AddEntry(Entry entry) {
    for (const Entry& existing : entries_) {
      if (existing.name == entry.name) detail::DuplicateField(typeid(T), entry.name);
    }
    entries_.push_back(std::move(entry));
  }

  std::vector<Entry> entries_;
};

// --- Conversions (detail) --------------------------------------------------------------------

namespace detail {

template <class T>
concept Record = requires(JsonFields<T>& fields) {
  T::DescribeJson(fields);
};
template <class T>
concept HasCodec = requires(const T& value) {
  { JsonCodec<T>::Write(value) } -> std::same_as<Json>;
};
template <class T>
concept HasTextCodec = requires(JsonTextWriter& writer, const T& value) {
  JsonCodec<T>::WriteText(writer, value);
};

template <class T>
struct IsOptional : std::false_type {};
template <class U>
struct IsOptional<std::optional<U>> : std::true_type {};
template <class T>
struct IsSmartPointer : std::false_type {};
template <class U>
struct IsSmartPointer<std::unique_ptr<U>> : std::true_type {};
template <class U>
struct IsSmartPointer<std::shared_ptr<U>> : std::true_type {};

template <class T>
concept MapLike = requires {
  typename T::key_type;
  typename T::mapped_type;
};
template <class T>
concept SetLike = requires(T& set, typename T::value_type value) {
  typename T::key_type;
  set.insert(value);
}
&&!MapLike<T>;
template <class T>
concept SequenceLike = requires(T& sequence, typename T::value_type value) {
  sequence.push_back(value);
  sequence.begin();
}
&&!std::is_same_v<T, std::string>;

template <class T>
concept Integer = std::integral<T> && !std::same_as<T, bool> && !std::same_as<T, char> &&
                  !std::same_as<T, char16_t>;

// Non-template pieces (Json.cpp).
Json WriteFloating(double value, bool isFloat);
void WriteFloatingText(JsonTextWriter& writer, double value, bool isFloat);
int64_t ReadSigned(const Json& json, int64_t min, int64_t max);
uint64_t ReadUnsigned(const Json& json, uint64_t max);
double ReadFloating(const Json& json);
bool ReadBool(const Json& json);
std::string ReadText(const Json& json);
char16_t ReadChar(const Json& json, char16_t max);
Json WriteChar(char16_t value);
void WriteCharText(JsonTextWriter& writer, char16_t value);
DateTime ReadDateTime(const Json& json);
TimeSpan ReadTimeSpan(const Json& json);
Guid ReadGuid(const Json& json);
int64_t ParseSignedKey(const std::string& key, int64_t min, int64_t max);
uint64_t ParseUnsignedKey(const std::string& key, uint64_t max);
[[noreturn]] void Mismatch(const char* expected, const Json& json);

template <class K>
std::string KeyText(const K& key) {
  if constexpr (std::is_same_v<K, std::string>) {
    return key;
  } else if constexpr (std::is_same_v<K, bool>) {
    return key ? "True" : "False";
  } else if constexpr (std::is_enum_v<K>) {
    return std::to_string(static_cast<std::underlying_type_t<K>>(key));
  } else if constexpr (Integer<K>) {
    return std::to_string(key);
  } else if constexpr (std::is_same_v<K, DateTime>) {
    return key.ToIso8601();
  } else if constexpr (std::is_same_v<K, Guid>) {
    return key.ToString();
  } else {
    static_assert(sizeof(K) == 0, "unsupported JSON map key type");
  }
}

template <class K>
K ParseKey(const std::string& key) {
  if constexpr (std::is_same_v<K, std::string>) {
    return key;
  } else if constexpr (std::is_same_v<K, bool>) {
    return ReadBool(Json(key));
  } else if constexpr (std::is_enum_v<K>) {
    return static_cast<K>(ParseKey<std::underlying_type_t<K>>(key));
  } else if constexpr (Integer<K> && std::is_signed_v<K>) {
    return static_cast<K>(
        ParseSignedKey(key, std::numeric_limits<K>::min(), std::numeric_limits<K>::max()));
  } else if constexpr (Integer<K>) {
    return static_cast<K>(ParseUnsignedKey(key, std::numeric_limits<K>::max()));
  } else if constexpr (std::is_same_v<K, DateTime>) {
    return ReadDateTime(Json(key));
  } else if constexpr (std::is_same_v<K, Guid>) {
    return ReadGuid(Json(key));
  } else {
    static_assert(sizeof(K) == 0, "unsupported JSON map key type");
  }
}

template <class T>
Json JsonWrite(const T& value) {
  if constexpr (HasCodec<T>) {
    return JsonCodec<T>::Write(value);
  } else if constexpr (Record<T>) {
    return SchemaOf<T>().Write(value);
  } else if constexpr (std::is_same_v<T, Json>) {
    return value;
  } else if constexpr (std::is_same_v<T, bool>) {
    return Json(value);
  } else if constexpr (std::is_same_v<T, char>) {
    return WriteChar(static_cast<unsigned char>(value));
  } else if constexpr (std::is_same_v<T, char16_t>) {
    return WriteChar(value);
  } else if constexpr (std::is_enum_v<T>) {
    return Json(static_cast<std::underlying_type_t<T>>(value));
  } else if constexpr (Integer<T>) {
    return Json(value);
  } else if constexpr (std::is_floating_point_v<T>) {
    return WriteFloating(static_cast<double>(value), std::is_same_v<T, float>);
  } else if constexpr (std::is_same_v<T, std::string>) {
    return Json(value);
  } else if constexpr (std::is_same_v<T, DateTime>) {
    return Json(value.ToIso8601());
  } else if constexpr (std::is_same_v<T, TimeSpan>) {
    return Json(value.ToString());
  } else if constexpr (std::is_same_v<T, Guid>) {
    return Json(value.ToString());
  } else if constexpr (IsOptional<T>::value || IsSmartPointer<T>::value) {
    return value ? JsonWrite(*value) : Json(nullptr);
  } else if constexpr (MapLike<T>) {
    Json object = Json::object();
    using Key = typename T::key_type;
    std::vector<const typename T::value_type*> entries;
    for (const auto& entry : value)
      entries.push_back(&entry);
    if constexpr (!std::is_same_v<T, std::map<Key, typename T::mapped_type>>) {
      // Unordered maps are written in key order, so the text does not depend on hashing.
      std::sort(entries.begin(), entries.end(),
                [](const auto* a, const auto* b) { return a->first < b->first; });
    }
    for (const auto* entry : entries)
      object[KeyText(entry->first)] = JsonWrite(entry->second);
    return object;
  } else if constexpr (SetLike<T> || SequenceLike<T>) {
    Json array = Json::array();
    for (const auto& item : value)
      array.push_back(JsonWrite(item));
    return array;
  } else {
    static_assert(sizeof(T) == 0, "no JSON form for this type: add DescribeJson or a JsonCodec");
  }
}

// The text of JsonWrite's value, case for case.
template <class T>
void JsonWriteText(JsonTextWriter& writer, const T& value) {
  if constexpr (HasTextCodec<T>) {
    JsonCodec<T>::WriteText(writer, value);
  } else if constexpr (HasCodec<T>) {
    writer.Raw(JsonCodec<T>::Write(value));
  } else if constexpr (Record<T>) {
    SchemaOf<T>().WriteText(writer, value);
  } else if constexpr (std::is_same_v<T, Json>) {
    writer.Raw(value);
  } else if constexpr (std::is_same_v<T, bool>) {
    writer.Bool(value);
  } else if constexpr (std::is_same_v<T, char>) {
    WriteCharText(writer, static_cast<unsigned char>(value));
  } else if constexpr (std::is_same_v<T, char16_t>) {
    WriteCharText(writer, value);
  } else if constexpr (std::is_enum_v<T>) {
    // The library takes every underlying type, char included, as a number (bool as itself).
    using Underlying = std::underlying_type_t<T>;
    if constexpr (std::is_same_v<Underlying, bool>) {
      writer.Bool(static_cast<bool>(value));
    } else if constexpr (std::is_signed_v<Underlying>) {
      writer.Int(static_cast<int64_t>(value));
    } else {
      writer.UInt(static_cast<uint64_t>(value));
    }
  } else if constexpr (Integer<T> && std::is_signed_v<T>) {
    writer.Int(value);
  } else if constexpr (Integer<T>) {
    writer.UInt(value);
  } else if constexpr (std::is_floating_point_v<T>) {
    WriteFloatingText(writer, static_cast<double>(value), std::is_same_v<T, float>);
  } else if constexpr (std::is_same_v<T, std::string>) {
    writer.String(value);
  } else if constexpr (std::is_same_v<T, DateTime>) {
    writer.String(value.ToIso8601());
  } else if constexpr (std::is_same_v<T, TimeSpan>) {
    writer.String(value.ToString());
  } else if constexpr (std::is_same_v<T, Guid>) {
    writer.String(value.ToString());
  } else if constexpr (IsOptional<T>::value || IsSmartPointer<T>::value) {
    if (value) {
      JsonWriteText(writer, *value);
    } else {
      writer.Null();
    }
  } else if constexpr (MapLike<T>) {
    using Key = typename T::key_type;
    writer.BeginObject();
    if constexpr (std::is_same_v<T, std::map<Key, typename T::mapped_type>>) {
      for (const auto& [key, item] : value) {
        if constexpr (std::is_same_v<Key, std::string>) {
          writer.Key(key);
        } else {
          writer.Key(KeyText(key));
        }
        JsonWriteText(writer, item);
      }
    } else {
      std::vector<const typename T::value_type*> entries;
      entries.reserve(value.size());
      for (const auto& entry : value)
        entries.push_back(&entry);
      std::sort(entries.begin(), entries.end(),
                [](const auto* a, const auto* b) { return a->first < b->first; });
      for (const auto* entry : entries) {
        writer.Key(KeyText(entry->first));
        JsonWriteText(writer, entry->second);
      }
    }
    writer.EndObject();
  } else if constexpr (SetLike<T> || SequenceLike<T>) {
    writer.BeginArray();
    for (const auto& item : value)
      JsonWriteText(writer, item);
    writer.EndArray();
  } else {
    static_assert(sizeof(T) == 0, "no JSON form for this type: add DescribeJson or a JsonCodec");
  }
}

template <class T>
void JsonRead(const Json& json, T& value, const JsonReadOptions& options) {
  if constexpr (IsOptional<T>::value) {
    if (json.is_null()) {
      value.reset();
      return;
    }
    if (!value) value.emplace();
    JsonRead(json, *value, options);
    return;
  } else if constexpr (IsSmartPointer<T>::value) {
    if (json.is_null()) {
      value.reset();
      return;
    }
    using Pointee = typename T::element_type;
    if (!value) value = T(new Pointee());
    JsonRead(json, *value, options);
    return;
  } else if constexpr (std::is_same_v<T, Json>) {
    value = json;
    return;
  } else {
    if (json.is_null()) return;  // a value that cannot be null keeps what it had
    if constexpr (HasCodec<T>) {
      JsonCodec<T>::Read(json, value, options);
    } else if constexpr (Record<T>) {
      SchemaOf<T>().Read(json, value, options);
    } else if constexpr (std::is_same_v<T, bool>) {
      value = ReadBool(json);
    } else if constexpr (std::is_same_v<T, char>) {
      value = static_cast<char>(ReadChar(json, 0xFF));
    } else if constexpr (std::is_same_v<T, char16_t>) {
      value = ReadChar(json, 0xFFFF);
    } else if constexpr (std::is_enum_v<T>) {
      std::underlying_type_t<T> raw{};
      JsonRead(json, raw, options);
      value = static_cast<T>(raw);
    } else if constexpr (Integer<T> && std::is_signed_v<T>) {
      value = static_cast<T>(
          ReadSigned(json, std::numeric_limits<T>::min(), std::numeric_limits<T>::max()));
    } else if constexpr (Integer<T>) {
      value = static_cast<T>(ReadUnsigned(json, std::numeric_limits<T>::max()));
    } else if constexpr (std::is_floating_point_v<T>) {
      const double read = ReadFloating(json);
      if constexpr (std::is_same_v<T, float>) {
        if (std::isfinite(read) && std::fabs(read) > std::numeric_limits<float>::max()) {
          throw JsonReadError("number out of the range of float");
        }
      }
      value = static_cast<T>(read);
    } else if constexpr (std::is_same_v<T, std::string>) {
      value = ReadText(json);
    } else if constexpr (std::is_same_v<T, DateTime>) {
      value = ReadDateTime(json);
    } else if constexpr (std::is_same_v<T, TimeSpan>) {
      value = ReadTimeSpan(json);
    } else if constexpr (std::is_same_v<T, Guid>) {
      value = ReadGuid(json);
    } else if constexpr (MapLike<T>) {
      if (!json.is_object()) Mismatch("an object", json);
      T map;
      for (auto it = json.begin(); it != json.end(); ++it) {
        try {
          typename T::mapped_type item{};
          JsonRead(it.value(), item, options);
          map.insert_or_assign(ParseKey<typename T::key_type>(it.key()), std::move(item));
        } catch (JsonReadError& error) {
          error.PrependPath(it.key());
          throw;
        }
      }
      value = std::move(map);
    } else if constexpr (SetLike<T> || SequenceLike<T>) {
      if (!json.is_array()) Mismatch("an array", json);
      T items;
      size_t index = 0;
      for (const Json& element : json) {
        try {
          typename T::value_type item{};
          JsonRead(element, item, options);
          if constexpr (SetLike<T>) {
            items.insert(std::move(item));
          } else {
            items.push_back(std::move(item));
          }
        } catch (JsonReadError& error) {
          error.PrependPath(std::to_string(index));
          throw;
        }
        ++index;
      }
      value = std::move(items);
    } else {
      static_assert(sizeof(T) == 0, "no JSON form for this type: add DescribeJson or a JsonCodec");
    }
  }
}

template <class T>
const JsonFields<T>& SchemaOf() {
  static const JsonFields<T> fields = [] {
    JsonFields<T> list;
    T::DescribeJson(list);
    return list;
  }();
  return fields;
}

}  // namespace detail

// --- Entry points ----------------------------------------------------------------------------

// Parses JSON text; none and the parser's message (its place, never the text) for invalid or
// empty text, and for text nested deeper than kMaxJsonDepth (base/JsonNesting.h).
std::optional<Json> ParseJson(std::string_view text, std::string* error = nullptr);
// Compact text of a JSON value; malformed UTF-8 in texts becomes U+FFFD.
std::string DumpJson(const Json& json);

template <class T>
Json ToJsonValue(const T& value) {
  return detail::JsonWrite(value);
}

template <class T>
std::string ToJson(const T& value) {
  std::string text;
  JsonTextWriter writer(text);
  detail::JsonWriteText(writer, value);
  return text;
}

// Fills `value` from a JSON value (see the rules at the top). False, with the reason in
// `error`, when something does not fit; `value` may then be partly filled.
template <class T>
bool ReadJson(const Json& json, T& value, std::string* error = nullptr,
              const JsonReadOptions& options = {}) {
  try {
    detail::JsonRead(json, value, options);
    return true;
  } catch (const std::exception& e) {
    if (error != nullptr) *error = e.what();
    return false;
  }
}

// A fresh T filled from the JSON value; none for null (error left empty) or when something
// does not fit (error set).
template <class T>
std::optional<T> FromJsonValue(const Json& json, std::string* error = nullptr,
                               const JsonReadOptions& options = {}) {
  if (error != nullptr) error->clear();
  if (json.is_null()) return std::nullopt;
  T value{};
  if (!ReadJson(json, value, error, options)) return std::nullopt;
  return value;
}

// A fresh T from JSON text; none for the text "null" (error left empty), for invalid or
// empty text, or when something does not fit (error set).
template <class T>
std::optional<T> FromJson(std::string_view text, std::string* error = nullptr,
                          const JsonReadOptions& options = {}) {
  std::optional<Json> json = ParseJson(text, error);
  if (!json) return std::nullopt;
  return FromJsonValue<T>(*json, error, options);
}

}  // namespace base
