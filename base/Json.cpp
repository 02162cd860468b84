/*
 * Converts single JSON values to and from C++ scalars for the templates in Json.h, and parses and
 * dumps whole trees. The readers test the JSON type case by case and throw JsonReadError with only
 * a reason; the record and container code that called them adds the path as the error travels
 * outwards, and ReadJson turns it into a message. Each floating-point or character writer exists
 * twice, for a tree and for direct text, and both must produce the same JSON. Map keys that are
 * numbers, dates or guids are wrapped as JSON texts and go through the same readers as values.
 */
#include "base/Json.h"

#include <charconv>

#include "base/JsonNesting.h"
#include "base/NumberText.h"
#include "base/TypeName.h"
#include "base/Utf16.h"

namespace base {

// Called from the innermost level outwards, so "count", then "20", then "propsData" build
// "propsData.20.count". The full text is rebuilt from message_ each time, which keeps the "member"
// prefix from piling up.
void JsonReadError::PrependPath(std::string_view segment) {
  path_ = path_.empty() ? std::string(segment) : std::string(segment) + "." + path_;
  full_ = "member '" + path_ + "': " + message_;
}

namespace detail {
namespace {

// The range from tab to carriage return also takes in line feed, vertical tab and form feed.
// Written out so that the locale has no say, as it would with std::isspace.
bool IsAsciiSpace(char c) {
  return c == ' ' || (c >= '\t' && c <= '\r');
}

// Returns a view into the caller's text, which must outlive it.
std::string_view TrimAsciiSpace(std::string_view text) {
  while (!text.empty() && IsAsciiSpace(text.front()))
    text.remove_prefix(1);
  while (!text.empty() && IsAsciiSpace(text.back()))
    text.remove_suffix(1);
  return text;
}

char AsciiLower(char c) {
  return c >= 'A' && c <= 'Z' ? static_cast<char>(c + 32) : c;
}

}  // namespace

void DuplicateField(const std::type_info& record, const std::string& name) {
  throw JsonSchemaError(TypeName(record) + ": the JSON field \"" + name + "\" is listed twice");
}

// Folds A to Z only; bytes of non-ASCII characters must match exactly.
bool NamesEqualIgnoringCase(std::string_view a, std::string_view b) {
  if (a.size() != b.size()) return false;
  for (size_t i = 0; i < a.size(); ++i) {
    if (AsciiLower(a[i]) != AsciiLower(b[i])) return false;
  }
  return true;
}

// Never returns, which is why the readers below can end with a call to it instead of a return
// statement.
void Mismatch(const char* expected, const Json& json) {
  throw JsonReadError(std::string("expected ") + expected + ", found " + json.type_name());
}

namespace {

// A value stored as its text (a date, a time span, a guid): T::Parse reads it; what is read
// names the kind in its error.
template <class T>
T ReadParsedText(const Json& json, const std::string& what) {
  // Numbers are not accepted here, unlike in ReadText: a date, time span or guid has to be a JSON
  // text.
  if (!json.is_string()) Mismatch((what + " text").c_str(), json);
  const std::string& text = json.get_ref<const std::string&>();
  if (std::optional<T> value = T::Parse(text)) return *value;
  throw JsonReadError("expected " + what + ", found the text \"" + text + "\"");
}

// NaN and the infinities are written as texts.
const char* NonFiniteText(double value) {
  if (std::isnan(value)) return "NaN";
  return value > 0 ? "Infinity" : "-Infinity";
}

// The float's own shortest decimal, so 0.1f is written as 0.1 and not as 0.10000000149011612.
double AsWritten(double value, bool isFloat) {
  // A double is already its own value; only a float gains digits when widened. The float's text is
  // parsed back as a double, so the writer then prints that short decimal.
  if (!isFloat) return value;
  std::optional<double> shortest =
      ParseDouble(ToRoundTripText(static_cast<float>(value)), NumberStyles::Float);
  return shortest ? *shortest : value;
}

}  // namespace

Json WriteFloating(double value, bool isFloat) {
  if (!std::isfinite(value)) return Json(NonFiniteText(value));
  return Json(AsWritten(value, isFloat));
}

void WriteFloatingText(JsonTextWriter& writer, double value, bool isFloat) {
  if (!std::isfinite(value)) {
    writer.String(NonFiniteText(value));
  } else {
    writer.Double(AsWritten(value, isFloat));
  }
}

// The caller passes the limits of the target type, so its narrowing cast afterwards cannot lose
// anything. For int8_t, 127 passes and 128 throws.
int64_t ReadSigned(const Json& json, int64_t min, int64_t max) {
  const auto check = [&](bool inRange, int64_t value) {
    if (!inRange) throw JsonReadError("integer out of range");
    return value;
  };
  // Must precede the next test: is_number_integer is also true for unsigned values, and one above
  // INT64_MAX read as int64_t would come out wrong.
  if (json.is_number_unsigned()) {
    const uint64_t v = json.get<uint64_t>();
    return check(v <= static_cast<uint64_t>(max), static_cast<int64_t>(v));
  }
  if (json.is_number_integer()) {
    const int64_t v = json.get<int64_t>();
    return check(v >= min && v <= max, v);
  }
  if (json.is_number_float()) {
    const double v = json.get<double>();
    // Accepts 3.0 and refuses 3.5, NaN and the infinities. In the range test below, INT64_MAX
    // becomes 2^63 as a double, so the separate strict bound is what keeps 2^63 itself out.
    if (!std::isfinite(v) || v != std::floor(v)) throw JsonReadError("expected an integer");
    // The range first: converting a double beyond it is undefined.
    if (!(v >= static_cast<double>(min) && v <= static_cast<double>(max) &&
          v < 9223372036854775808.0)) {
      throw JsonReadError("integer out of range");
    }
    return static_cast<int64_t>(v);
  }
  if (json.is_boolean()) return check(max >= 1, json.get<bool>() ? 1 : 0);
  if (json.is_string()) {
    std::optional<int64_t> v = ParseInt64(json.get_ref<const std::string&>());
    if (!v)
      throw JsonReadError("expected an integer, found the text \"" + json.get<std::string>() +
                          "\"");
    return check(*v >= min && *v <= max, *v);
  }
  Mismatch("an integer", json);
}

// The counterpart of ReadSigned with 0 as the lower limit; negative numbers are refused, not
// wrapped.
uint64_t ReadUnsigned(const Json& json, uint64_t max) {
  const auto check = [&](bool inRange, uint64_t value) {
    if (!inRange) throw JsonReadError("integer out of range");
    return value;
  };
  if (json.is_number_unsigned()) {
    const uint64_t v = json.get<uint64_t>();
    return check(v <= max, v);
  }
  if (json.is_number_integer()) {
    const int64_t v = json.get<int64_t>();
    // The sign is tested first, because -1 cast to uint64_t would be the largest value and could
    // pass a max of UINT64_MAX.
    return check(v >= 0 && static_cast<uint64_t>(v) <= max, static_cast<uint64_t>(v));
  }
  if (json.is_number_float()) {
    const double v = json.get<double>();
    if (!std::isfinite(v) || v != std::floor(v)) throw JsonReadError("expected an integer");
    // UINT64_MAX rounds up to 2^64 as a double, hence the strict bound beside the comparison with
    // max.
    if (!(v >= 0 && v < 18446744073709551616.0 && v <= static_cast<double>(max))) {
      throw JsonReadError("integer out of range");
    }
    return static_cast<uint64_t>(v);
  }
  if (json.is_boolean()) return json.get<bool>() ? 1 : 0;
  if (json.is_string()) {
    std::string_view text = TrimAsciiSpace(json.get_ref<const std::string&>());
    // std::from_chars takes neither leading spaces nor a plus sign, so " +12 " is cut down to "12"
    // first.
    if (!text.empty() && text.front() == '+') text.remove_prefix(1);
    uint64_t v = 0;
    const auto result = std::from_chars(text.data(), text.data() + text.size(), v);
    // The whole text must be used up: "12a" stops at the a and is refused, as are "-5" and a
    // number too large for 64 bits.
    if (text.empty() || result.ec != std::errc() || result.ptr != text.data() + text.size()) {
      throw JsonReadError("expected an integer, found the text \"" + json.get<std::string>() +
                          "\"");
    }
    return check(v <= max, v);
  }
  Mismatch("an integer", json);
}

double ReadFloating(const Json& json) {
  if (json.is_number()) return json.get<double>();
  if (json.is_boolean()) return json.get<bool>() ? 1 : 0;
  if (json.is_string()) {
    // Texts may carry thousands separators here, which plain JSON numbers cannot.
    std::optional<double> v = ParseDouble(json.get_ref<const std::string&>(),
                                          NumberStyles::Float | NumberStyles::AllowThousands);
    if (!v)
      throw JsonReadError("expected a number, found the text \"" + json.get<std::string>() + "\"");
    return *v;
  }
  Mismatch("a number", json);
}

bool ReadBool(const Json& json) {
  if (json.is_boolean()) return json.get<bool>();
  // Any number other than 0 counts as true, 0.5 and -1 included.
  if (json.is_number()) return json.get<double>() != 0;
  if (json.is_string()) {
    // As text only the two words are taken, in any case and with spaces around them; "1" is
    // refused although the number 1 is accepted.
    std::string_view text = TrimAsciiSpace(json.get_ref<const std::string&>());
    if (NamesEqualIgnoringCase(text, "true")) return true;
    if (NamesEqualIgnoringCase(text, "false")) return false;
    throw JsonReadError("expected true or false, found the text \"" + json.get<std::string>() +
                        "\"");
  }
  Mismatch("true or false", json);
}

std::string ReadText(const Json& json) {
  if (json.is_string()) return json.get<std::string>();
  // Capitalised like the bool keys that KeyText writes, not like JSON's own true and false.
  if (json.is_boolean()) return json.get<bool>() ? "True" : "False";
  if (json.is_number()) return DumpJson(json);
  Mismatch("a text", json);
}

// Counts UTF-16 units, not bytes: "é" is one unit and fits, while an emoji outside the basic plane
// needs two and is refused. For a char field max is 0xFF, so "é" (0xE9) passes and "€" (0x20AC)
// does not.
char16_t ReadChar(const Json& json, char16_t max) {
  if (!json.is_string()) Mismatch("a one-character text", json);
  const std::u16string units = ToUtf16(json.get_ref<const std::string&>());
  if (units.size() != 1 || units[0] > max) {
    throw JsonReadError("expected a one-character text, found \"" + json.get<std::string>() + "\"");
  }
  return units[0];
}

Json WriteChar(char16_t value) {
  return Json(ToUtf8(std::u16string_view(&value, 1)));
}

void WriteCharText(JsonTextWriter& writer, char16_t value) {
  writer.String(ToUtf8(std::u16string_view(&value, 1)));
}

DateTime ReadDateTime(const Json& json) {
  return ReadParsedText<DateTime>(json, "a date");
}

TimeSpan ReadTimeSpan(const Json& json) {
  return ReadParsedText<TimeSpan>(json, "a time span");
}

Guid ReadGuid(const Json& json) {
  return ReadParsedText<Guid>(json, "a guid");
}

// Wrapping the key as a JSON text sends it down the text branch of ReadSigned, so keys get the
// same range checks and messages as values: "300" for an int8_t key is out of range.
int64_t ParseSignedKey(const std::string& key, int64_t min, int64_t max) {
  return ReadSigned(Json(key), min, max);
}

uint64_t ParseUnsignedKey(const std::string& key, uint64_t max) {
  return ReadUnsigned(Json(key), max);
}

}  // namespace detail

std::optional<Json> ParseJson(std::string_view text, std::string* error) {
  Json tree = ParseJsonText<Json>(text, error);
  // A discarded tree is the parser's sign of failure. It differs from a JSON null, which is a
  // valid result and is returned as a value.
  if (tree.is_discarded()) return std::nullopt;
  return std::optional<Json>(std::move(tree));
}

std::string DumpJson(const Json& json) {
  return json.dump(-1, ' ', false, Json::error_handler_t::replace);
}

}  // namespace base
