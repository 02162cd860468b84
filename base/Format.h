#pragma once
// Composite formatting in the invariant culture: "{index[,alignment][:format]}" items in a
// text, "{{" and "}}" for braces.
//
//   base::Format("{0} of {1}", 3, 10)             -> "3 of 10"
//   base::Format("[{0,5}|{0,-5}]", 42)            -> "[   42|42   ]"
//   base::Format("{0:F2} {1:D3} {2:yyyy-MM-dd}", 1.005, 7, date)
//   base::Format(text, args)                      // args: std::vector<std::any>
//
// Numbers take the specifiers of NumberText.h, DateTime those of DateTime.h, Guid 'D' 'N' 'B'
// 'P'; texts, characters and bools ignore a format. The default text of a double is its
// general form ("0.3"), of a bool "True" or "False", of a DateTime "MM/dd/yyyy HH:mm:ss", of
// an empty value the empty text. The alignment pads with spaces to that many UTF-16 units,
// on the left when positive and on the right when negative.
//
// A malformed text, an index beyond the arguments or a bad specifier throws FormatError. The
// format text is never handed to printf.
#include <any>
#include <cstdint>
#include <span>
#include <string>
#include <string_view>
#include <variant>
#include <vector>

#include "base/DateTime.h"
#include "base/Guid.h"
#include "base/TimeSpan.h"

namespace base {

class FormatArg {
 public:
  FormatArg() = default;                    // an empty value: the empty text
  FormatArg(std::nullptr_t) {}              // NOLINT(google-explicit-constructor)
  FormatArg(bool value) : value_(value) {}  // NOLINT
  FormatArg(char value)
      : value_(static_cast<char16_t>(static_cast<unsigned char>(value))) {}  // NOLINT
  FormatArg(char16_t value) : value_(value) {}                               // NOLINT
  FormatArg(char32_t value);                                                 // NOLINT
  template <std::integral T>
  requires(!std::same_as<T, bool> && !std::same_as<T, char> && !std::same_as<T, char16_t> &&
           !std::same_as<T, char32_t> && !std::same_as<T, wchar_t> && !std::same_as<T, char8_t>)
      FormatArg(T value) {  // NOLINT
    if constexpr (std::is_signed_v<T>) {
      value_ = Signed{static_cast<int64_t>(value), static_cast<int>(sizeof(T) * 8)};
    } else {
      value_ = Unsigned{static_cast<uint64_t>(value), static_cast<int>(sizeof(T) * 8)};
    }
  }
  FormatArg(float value) : value_(value) {}   // NOLINT
  FormatArg(double value) : value_(value) {}  // NOLINT
  FormatArg(const char* value);               // NOLINT; null is the empty value
  FormatArg(std::string_view value) : value_(std::string(value)) {}  // NOLINT
  FormatArg(const std::string& value) : value_(value) {}             // NOLINT
  FormatArg(const DateTime& value) : value_(value) {}                // NOLINT
  FormatArg(const TimeSpan& value) : value_(value) {}                // NOLINT
  FormatArg(const Guid& value) : value_(value) {}                    // NOLINT

  // An argument from a std::any holding one of the types above (an empty any is the empty
  // value). Throws FormatError for any other type.
  static FormatArg FromAny(const std::any& value);

  // The argument's text for a format (empty: the default text); throws FormatError.
  std::string ToText(std::string_view format) const;

 private:
  struct Signed {
    int64_t value;
    int bits;
  };
  struct Unsigned {
    uint64_t value;
    int bits;
  };
  std::variant<std::monostate, Signed, Unsigned, float, double, bool, char16_t, std::string,
               DateTime, TimeSpan, Guid>
      value_;
};

std::string Format(std::string_view format, std::span<const FormatArg> args);
std::string Format(std::string_view format, const std::vector<std::any>& args);

template <class... Args>
std::string Format(std::string_view format, const Args&... args) {
  const FormatArg list[] = {FormatArg(args)..., FormatArg()};
  return Format(format, std::span<const FormatArg>(list, sizeof...(Args)));
}

}  // namespace base
