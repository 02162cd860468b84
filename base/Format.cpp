/*
 * Expands a format text in one left-to-right pass: literal text is copied until an item opens,
 * then the item's index, width and specifier are read and the argument's text is appended with its
 * padding. The overload for std::any values first turns them into FormatArg objects and then runs
 * that same pass. A FormatArg holds one variant alternative, and that alternative decides how
 * ToText renders it. Errors leave as exceptions, so a caller never receives a half-built text.
 */
#include "base/Format.h"

#include "base/FormatError.h"
#include "base/NumberText.h"
#include "base/Utf16.h"

namespace base {
namespace {

// Merges several lambdas into one callable, so that std::visit picks the operator() matching the
// alternative held.
template <class... Ts>
struct Overloaded : Ts... {
  using Ts::operator()...;
};
template <class... Ts>
Overloaded(Ts...) -> Overloaded<Ts...>;

template <class T>
bool TryCast(const std::any& value, FormatArg& out) {
  // The pointer form of any_cast gives null on a type mismatch instead of throwing, which lets the
  // fold in TryCasts go on to the next type.
  const T* p = std::any_cast<T>(&value);
  if (p == nullptr) return false;
  out = FormatArg(*p);
  return true;
}

template <class... Ts>
bool TryCasts(const std::any& value, FormatArg& out) {
  return (TryCast<Ts>(value, out) || ...);
}

[[noreturn]] void Malformed() {
  throw FormatError("input string was not in a correct format");
}

}  // namespace

FormatArg::FormatArg(char32_t value) {
  // A character of one UTF-16 unit, such as U+00E9, is kept as char16_t. U+1F600 needs two units,
  // which char16_t cannot hold, so it is kept as UTF-8 text.
  std::u16string units = ToUtf16(ToUtf8(value));
  if (units.size() == 1) {
    value_ = units[0];
  } else {
    value_ = ToUtf8(value);
  }
}

FormatArg::FormatArg(const char* value) {
  if (value != nullptr) value_ = std::string(value);
}

FormatArg FormatArg::FromAny(const std::any& value) {
  if (!value.has_value()) return FormatArg();
  FormatArg result;
  // std::any matches exact types without conversions, so long and long long are listed separately
  // even where they have the same size.
  if (TryCasts<int, std::string, const char*, long, long long, float, double, bool, unsigned,
               unsigned long, unsigned long long, short, unsigned short, signed char, unsigned char,
               char, char16_t, char32_t, std::string_view, DateTime, TimeSpan, Guid>(value,
                                                                                     result)) {
    return result;
  }
  if (const auto* p = std::any_cast<char*>(&value)) return FormatArg(static_cast<const char*>(*p));
  if (std::any_cast<std::nullptr_t>(&value) != nullptr) return FormatArg();
  throw FormatError(std::string("cannot format an argument of type ") + value.type().name());
}

std::string FormatArg::ToText(std::string_view format) const {
  // Integers were widened to 64 bits when stored, so their original bit width is passed along with
  // the value.
  return std::visit(Overloaded{
                        [](std::monostate) { return std::string(); },
                        [&](const Signed& v) { return FormatNumber(v.value, format, v.bits); },
                        [&](const Unsigned& v) { return FormatNumber(v.value, format, v.bits); },
                        [&](float v) { return FormatNumber(v, format); },
                        [&](double v) { return FormatNumber(v, format); },
                        [](bool v) { return std::string(v ? "True" : "False"); },
                        [](char16_t v) { return ToUtf8(std::u16string_view(&v, 1)); },
                        [](const std::string& v) { return v; },
                        [&](const DateTime& v) { return v.ToString(format); },
                        [&](const TimeSpan& v) {
                          if (!format.empty() && format != "c")
                            throw FormatError("unknown TimeSpan format");
                          return v.ToString();
                        },
                        [&](const Guid& v) {
                          if (format.empty()) return v.ToString();
                          // Guid::ToString gives the 'D' form for an unknown letter, so a bad
                          // specifier has to be rejected here.
                          if (format.size() != 1 || std::string_view("DdNnBbPp").find(format[0]) ==
                                                        std::string_view::npos) {
                            throw FormatError("unknown Guid format");
                          }
                          return v.ToString(format[0]);
                        },
                    },
                    value_);
}

std::string Format(std::string_view format, std::span<const FormatArg> args) {
  std::string out;
  out.reserve(format.size() + 16 * args.size());
  const size_t length = format.size();
  size_t pos = 0;
  while (true) {
    char c = '\0';
    while (pos < length) {
      c = format[pos++];
      if (c == '}') {
        if (pos < length && format[pos] == '}') {
          ++pos;
        } else {
          Malformed();
        }
      } else if (c == '{') {
        if (pos < length && format[pos] == '{') {
          ++pos;
        } else {
          // Step back onto the brace, so that pos == length below means only that the text has
          // ended. Otherwise a text ending in a lone '{' would pass as complete.
          --pos;
          break;
        }
      }
      out.push_back(c);
    }
    if (pos == length) break;
    // An item: pos is at '{'.
    ++pos;
    if (pos == length || (c = format[pos]) < '0' || c > '9') Malformed();
    size_t index = 0;
    // "12" gives 1, then 1 * 10 + 2 = 12. The bound stops the loop once the value has seven
    // digits, so it cannot overflow.
    do {
      index = index * 10 + static_cast<size_t>(c - '0');
      if (++pos == length) Malformed();
      c = format[pos];
    } while (c >= '0' && c <= '9' && index < 1000000);
    if (index >= args.size()) throw FormatError("index beyond the arguments");
    while (pos < length && (c = format[pos]) == ' ')
      ++pos;
    bool left = false;
    size_t width = 0;
    if (c == ',') {
      ++pos;
      while (pos < length && format[pos] == ' ')
        ++pos;
      if (pos == length) Malformed();
      c = format[pos];
      if (c == '-') {
        left = true;
        if (++pos == length) Malformed();
        c = format[pos];
      }
      if (c < '0' || c > '9') Malformed();
      // Bounded like the index. An eighth digit stays unread and fails the check for the closing
      // brace.
      do {
        width = width * 10 + static_cast<size_t>(c - '0');
        if (++pos == length) Malformed();
        c = format[pos];
      } while (c >= '0' && c <= '9' && width < 1000000);
    }
    while (pos < length && (c = format[pos]) == ' ')
      ++pos;
    std::string spec;
    if (c == ':') {
      ++pos;
      // Doubled braces become one, so "{0:a}}b}" has the specifier "a}b". A single '}' ends it and
      // is stepped back to, for the shared check below.
      while (true) {
        if (pos == length) Malformed();
        c = format[pos++];
        if (c == '{') {
          if (pos < length && format[pos] == '{') {
            ++pos;
          } else {
            Malformed();
          }
        } else if (c == '}') {
          if (pos < length && format[pos] == '}') {
            ++pos;
          } else {
            --pos;
            break;
          }
        }
        spec.push_back(c);
      }
    }
    if (pos == length || format[pos] != '}') Malformed();
    ++pos;
    const std::string text = args[index].ToText(spec);
    // Width counts UTF-16 units, not bytes: "é" is two bytes but one unit, so width 3 adds two
    // spaces. A text longer than the width is not cut.
    const size_t units = width > 0 ? Utf16Length(text) : 0;
    const size_t pad = width > units ? width - units : 0;
    if (!left) out.append(pad, ' ');
    out += text;
    if (left) out.append(pad, ' ');
  }
  return out;
}

std::string Format(std::string_view format, const std::vector<std::any>& args) {
  std::vector<FormatArg> list;
  list.reserve(args.size());
  for (const std::any& arg : args)
    list.push_back(FormatArg::FromAny(arg));
  // The explicit span selects the overload above; a plain vector would match the variadic template
  // better. The span only borrows the list, which lives until the call returns.
  return Format(format, std::span<const FormatArg>(list));
}

}  // namespace base
