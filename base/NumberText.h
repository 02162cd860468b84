#pragma once
// Numbers as text in the invariant culture: "." for decimals, "," for groups of three, "-" for
// negatives, "NaN", "Infinity" and "-Infinity".
//
// Formatting (FormatNumber and the composite "{0:F2}") takes a standard specifier, a letter
// with up to two digits of precision:
//   D  integers only: digits, zero-padded to the precision        (-5, "D2") -> "-05"
//   X  integers only: hexadecimal of the type's bits ("x" lower)  (-1, "X") -> "FFFFFFFF"
//   F  fixed decimals, 2 by default                               (1.005, "F2") -> "1.01"
//   N  as F with thousands groups                                 (1234.5, "N1") -> "1,234.5"
//   P  times 100, then as N with " %"                             (0.256, "P1") -> "25.6 %"
//   E  scientific, 6 decimals by default, 3 exponent digits       (1234.5, "E2") -> "1.23E+003"
//   G  general: the shorter of fixed and scientific               (1e15, "G") -> "1E+15"
//   R  floating point only: the shortest text that reads back to the same value
// or a custom pattern built of 0 # . , % \ 'text' E+0 and ";" sections ("0.00", "#,##0").
// A double is first taken to 15 significant digits (a float to 7), then rounded half away
// from zero at the digit shown; G16 and above (E15 and above) use 17 digits (float: 9).
// Malformed specifiers throw FormatError.
//
// Parsing never throws; it returns none for text that does not match the styles or for a
// value out of the type's range.
#include <concepts>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

namespace base {

// Which parts a number text may have; combine with |.
enum class NumberStyles : uint32_t {
  None = 0,
  AllowLeadingWhite = 1,      // spaces, tabs and line breaks before
  AllowTrailingWhite = 2,     // ... and after
  AllowLeadingSign = 4,       // "+" or "-" before the digits
  AllowTrailingSign = 8,      // ... or after them
  AllowParentheses = 16,      // "(1)" is -1
  AllowDecimalPoint = 32,     // "1.5"
  AllowThousands = 64,        // "1,234" (commas anywhere after the first digit, before ".")
  AllowExponent = 128,        // "1e5", "1E-5"
  AllowCurrencySymbol = 256,  // the invariant currency sign U+00A4
  AllowHexSpecifier = 512,    // hexadecimal digits only (integers)
  Integer = 7,
  HexNumber = 515,
  Number = 111,
  Float = 167,
  Any = 511,
};
constexpr NumberStyles operator|(NumberStyles a, NumberStyles b) {
  return static_cast<NumberStyles>(static_cast<uint32_t>(a) | static_cast<uint32_t>(b));
}

// --- Text of numbers ---

// The shortest text that reads back to the same value, laid out as G: 0.1f -> "0.1".
std::string ToRoundTripText(double value);
std::string ToRoundTripText(float value);
// The general form: 15 significant digits for a double, 7 for a float (0.1 + 0.2 -> "0.3").
// This is the text of a number in composite formatting ("{0}").
std::string ToGeneralText(double value);
std::string ToGeneralText(float value);

// Standard or custom specifiers as above; throws FormatError. An empty specifier is "G".
std::string FormatNumber(double value, std::string_view format);
std::string FormatNumber(float value, std::string_view format);
std::string FormatNumber(int64_t value, std::string_view format, int bits = 64);
std::string FormatNumber(uint64_t value, std::string_view format, int bits = 64);
template <std::integral T>
requires(!std::same_as<T, bool>) std::string FormatNumber(T value, std::string_view format) {
  if constexpr (std::is_signed_v<T>) {
    return FormatNumber(static_cast<int64_t>(value), format, static_cast<int>(sizeof(T) * 8));
  } else {
    return FormatNumber(static_cast<uint64_t>(value), format, static_cast<int>(sizeof(T) * 8));
  }
}

// --- Parsing ---

std::optional<int32_t> ParseInt32(std::string_view text,
                                  NumberStyles styles = NumberStyles::Integer);
std::optional<int64_t> ParseInt64(std::string_view text,
                                  NumberStyles styles = NumberStyles::Integer);
// Default styles: Float | AllowThousands. Also accepts "NaN", "Infinity" and "-Infinity".
// A value beyond the type's range is none, not infinity.
std::optional<double> ParseDouble(std::string_view text,
                                  NumberStyles styles = NumberStyles::Float |
                                                        NumberStyles::AllowThousands);
std::optional<float> ParseFloat(std::string_view text,
                                NumberStyles styles = NumberStyles::Float |
                                                      NumberStyles::AllowThousands);

}  // namespace base
