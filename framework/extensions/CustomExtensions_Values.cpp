/*
 * Turns numbers, texts and dates into display or comparison values, without changing its inputs.
 * NumToString works on the digit text itself, so its length is not bound by an integer type. The
 * case helpers decode UTF-8 one character at a time, fetch the current culture once per call and
 * map through MapChar or the base library. The remaining functions are short calculations, plus a
 * timer that writes to the debug log.
 */
#include "framework/extensions/CustomExtensions_Values.h"

#include <string>

#include "base/CaseMap.h"
#include "base/DebugLog.h"
#include "base/NumberText.h"
#include "base/Regex.h"
#include "base/Text.h"
#include "base/Utf16.h"
#include "platform/Clock.h"

namespace TesselFramework::CustomExtensions {

namespace {

// Suffixes by the number of dropped three-digit groups minus one: thousands, millions,
// billions, trillions, then 10^15 to 10^24.
const std::array<std::string, 8> m_Symbol = {"K", "M", "B", "T", "aa", "ab", "ac", "ad"};

// There is no overflow check: NumToString passes at most five digits, which fit an int.
int ReadDigits(std::string_view text) {
  int value = 0;
  for (char c : text) {
    if (c < '0' || c > '9') throw std::invalid_argument("not a digit in number text");
    value = value * 10 + (c - '0');
  }
  return value;
}

// Inserts one comma before the last three characters, enough for the six digits that can reach it:
// "12346" gives "12,346".
std::string WithThousandsComma(std::string_view text) {
  if (text.size() <= 3) return std::string(text);
  const size_t head = text.size() - 3;
  std::string out;
  out.reserve(text.size() + 1);
  out.append(text.substr(0, head)).append(",").append(text.substr(head));
  return out;
}

}  // namespace

std::string NumToString(std::string_view digits) {
  const size_t n = digits.size();
  if (n < 4) return std::string(digits);
  if (n <= 6) return WithThousandsComma(digits);
  // g picks the suffix and k is the number of leading digits kept, 3 to 5; the n - k dropped
  // digits are always 3 * (g + 1). Seven digits give g 0 and k 4, nine give g 1 and k 3.
  const size_t g = (n - 6) / 3;
  const size_t k = (n - 6) % 3 + 3;
  if (g >= m_Symbol.size()) throw std::out_of_range("number text longer than 29 digits");
  std::string kept(digits.substr(0, k));
  // At least two digits are dropped here, so position k exists. A carry may add a digit but does
  // not change the suffix: "99999999" keeps 99999, rounds to 100000 and becomes "100,000K".
  if (ReadDigits(digits.substr(k, 1)) > 4) kept = std::to_string(ReadDigits(kept) + 1);
  return WithThousandsComma(kept) + m_Symbol[g];
}

double StrToDouble(std::string_view text) {
  // A failed parse and a real zero both give 0, so callers cannot tell them apart.
  return base::ParseDouble(base::Trim(text), base::NumberStyles::Any).value_or(0.0);
}

std::string DoubleToStr(double value) {
  return base::ToGeneralText(value);
}

namespace {

// One character in the culture's upper or lower case. Characters outside the basic plane are
// two UTF-16 units whose halves have no case, so they stay as they are.
std::string MapChar(char32_t c, bool upper, const std::string& culture) {
  const std::string text = base::ToUtf8(c);
  if (c > 0xFFFF) return text;
  return upper ? base::ToUpper(text, culture) : base::ToLower(text, culture);
}

// The first character upper-cased, then the rest as given or lower-cased.
std::string UpperFirst(std::string_view text, bool lowerRest) {
  if (text.empty()) return std::string(text);
  const std::string culture = CultureText::CurrentCulture();
  size_t pos = 0;
  // Decoding moves pos past the whole first character, so the rest starts on a character boundary
  // even after a multi-byte one.
  const char32_t first = base::DecodeUtf8(text, pos);
  const std::string_view rest = text.substr(pos);
  return MapChar(first, true, culture) +
         (lowerRest ? base::ToLower(rest, culture) : std::string(rest));
}

}  // namespace

std::string FirstToUpper(std::string_view text) {
  return UpperFirst(text, false);
}

std::string OnlyFirstToUpper(std::string_view text) {
  return UpperFirst(text, true);
}

std::string AllWordFirstToUpper(std::string_view text) {
  if (text.empty()) return std::string(text);
  const std::string culture = CultureText::CurrentCulture();
  size_t pos = 0;
  std::string out = MapChar(base::DecodeUtf8(text, pos), true, culture);
  while (pos < text.size()) {
    const char32_t c = base::DecodeUtf8(text, pos);
    // A space is handled together with the character after it. In "a  b" the first space is
    // followed by another and is copied alone below; the second takes "b" with it and gives " B".
    if (c == U' ' && pos < text.size()) {
      size_t next = pos;
      const char32_t following = base::DecodeUtf8(text, next);
      if (following != U' ') {
        out += ' ';
        out += MapChar(following, true, culture);
        pos = next;
        continue;
      }
    }
    out += MapChar(c, false, culture);
  }
  return out;
}

std::string CapitalFirstAny(std::string_view text) {
  if (text.empty()) return {};
  // Built on the first call with a non-empty text and reused afterwards.
  static const base::Regex kWordStart("\\b\\w");
  const std::string culture = CultureText::CurrentCulture();
  return kWordStart.Replace(text, [&culture](const base::RegexMatch& match) {
    return base::ToUpper(match.value, culture);
  });
}

std::string TrimHeadChar(std::string_view text, std::string_view item) {
  // One UTF-16 unit: a character of the basic plane, encoded as one code point.
  if (item.empty() || base::Utf16Length(item) != 1) return std::string(text);
  // substr stops at the text's end, so a remainder shorter than item compares unequal and the loop
  // ends.
  while (text.substr(0, item.size()) == item)
    text.remove_prefix(item.size());
  return std::string(text);
}

int GetWeekOfYear(const base::DateTime& date, std::string_view culture) {
  (void)culture;  // every culture takes the rule of "en-US"
  return base::GetWeekOfYear(date, base::DayOfWeek::Monday);
}

int GetDayOfWeek(const base::DateTime& date, base::DayOfWeek firstDayOfWeek) {
  // Adding 7 keeps the difference from going negative before the remainder: day value 0 with first
  // day 1 gives (0 - 1 + 7) % 7 = 6.
  return (static_cast<int>(date.DayOfWeek()) - static_cast<int>(firstDayOfWeek) + 7) % 7;
}

void ProcessFuncRunTime(std::string_view tag, const std::function<void()>& run) {
  // A monotonic clock, so setting the system time does not distort the result. If run throws,
  // nothing is logged.
  const int64_t start = platform::Clock::MonotonicNs();
  if (run) run();
  const double elapsedMs = static_cast<double>(platform::Clock::MonotonicNs() - start) / 1e6;
  base::DebugLogInfo(base::Format("{0} 运行用时 : {1} ", tag, elapsedMs));
}

float Remap(float value, float oldMin, float oldMax, float outMin, float outMax) {
  // oldMin and oldMax must differ, as their difference is the divisor. A reversed output range
  // works: 2.5 from 0..10 onto 100..0 gives 2.5 * -100 / 10 + 100 = 75.
  return (value - oldMin) * (outMax - outMin) / (oldMax - oldMin) + outMin;
}

}  // namespace TesselFramework::CustomExtensions
