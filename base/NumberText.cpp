// Number text. Sections: the digit buffer; standard layouts; custom patterns; entry points;
// parsing.
#include "base/NumberText.h"

#include <charconv>
#include <cmath>
#include <cstring>
#include <limits>
#include <vector>

#include "base/FormatError.h"
#include "base/Hex.h"

namespace base {
namespace {

// --- The digit buffer ------------------------------------------------------------------------

// value = 0.d1 d2 d3 ... x 10^scale; no leading or trailing zeros; no digits means zero.
struct Digits {
  std::string digits;
  // Place of the decimal point, counted from the first digit: 123.45 is "12345" with scale 3, and
  // 0.00123 is "123" with scale -2.
  int scale = 0;
  bool negative = false;

  // '\0' stands for "digits used up"; the layouts turn it into a zero or into nothing, depending
  // on the place.
  char At(size_t i) const { return i < digits.size() ? digits[i] : '\0'; }
};

// Restores the form the layouts rely on: no trailing zeros, and scale 0 once no digit is left. The
// scale needs no other change, because it counts from the front.
void Trim(Digits& number) {
  while (!number.digits.empty() && number.digits.back() == '0')
    number.digits.pop_back();
  if (number.digits.empty()) number.scale = 0;
}

// Reads the output of to_chars in scientific form, "d.ddde+XX".
Digits FromScientific(std::string_view text, bool negative) {
  Digits number;
  number.negative = negative;
  size_t e = text.find('e');
  for (size_t i = 0; i < e; ++i) {
    if (text[i] != '.') number.digits.push_back(text[i]);
  }
  int exponent = 0;
  // from_chars accepts a leading '-' but not a '+', so the plus that to_chars writes is stepped
  // over first.
  std::from_chars(text.data() + e + 1 + (text[e + 1] == '+' ? 1 : 0), text.data() + text.size(),
                  exponent);
  // to_chars puts one digit before the point and Digits puts none, hence the plus one: "1.5e+03"
  // becomes "15" with scale 4.
  number.scale = exponent + 1;
  size_t lead = 0;
  while (lead < number.digits.size() && number.digits[lead] == '0')
    ++lead;
  number.digits.erase(0, lead);
  Trim(number);
  return number;
}

// Rounds the binary value to significantDigits before any layout sees it, which hides the noise of
// the binary form: 0.1 + 0.2 at 15 digits becomes "3" with scale 0, not 0.30000000000000004.
template <class F>
Digits FromFloating(F value, int significantDigits) {
  char buffer[64];
  const F magnitude = std::fabs(value);
  // Negative zero loses its sign here, so "G", "F2" and custom patterns print it as plain zero.
  // ShortestDigits keeps the sign for "R".
  if (magnitude == 0) return Digits{};
  auto result = std::to_chars(buffer, buffer + sizeof buffer, magnitude,
                              std::chars_format::scientific, significantDigits - 1);
  return FromScientific(std::string_view(buffer, static_cast<size_t>(result.ptr - buffer)),
                        value < 0);
}

// Without a precision, to_chars gives the fewest digits that read back as the same F. The type
// matters: 0.1f gives "1" as a float, but a longer run of digits if it were widened to double
// first.
template <class F>
Digits ShortestDigits(F value) {
  char buffer[64];
  const F magnitude = std::fabs(value);
  if (magnitude == 0) {
    Digits zero;
    zero.negative = std::signbit(value);
    return zero;
  }
  auto result =
      std::to_chars(buffer, buffer + sizeof buffer, magnitude, std::chars_format::scientific);
  return FromScientific(std::string_view(buffer, static_cast<size_t>(result.ptr - buffer)),
                        value < 0);
}

Digits FromInteger(uint64_t magnitude, bool negative) {
  Digits number;
  number.negative = negative;
  if (magnitude == 0) return number;
  number.digits = std::to_string(magnitude);
  // The scale must be taken before Trim drops the zeros: 1200 becomes "12" with scale 4.
  number.scale = static_cast<int>(number.digits.size());
  Trim(number);
  return number;
}

// Keeps `position` digits, rounding half away from zero on the next one. A number that
// rounds to zero loses its sign.
void RoundNumber(Digits& number, int position) {
  std::string& d = number.digits;
  int i = 0;
  // position may lie past the digits, where nothing is rounded, or below zero. For 0.0001 at "F2"
  // it is -3 + 2 = -1: i stays 0, no digit is looked at, and the number becomes zero.
  while (i < position && static_cast<size_t>(i) < d.size())
    ++i;
  if (i == position && static_cast<size_t>(i) < d.size() && d[static_cast<size_t>(i)] >= '5') {
    // A carry drops the run of nines and raises the digit before it: "12996" kept to 4 digits
    // becomes "13". The dropped places are zeros, which Digits does not store.
    while (i > 0 && d[static_cast<size_t>(i - 1)] == '9')
      --i;
    if (i > 0) {
      ++d[static_cast<size_t>(i - 1)];
    } else {
      // No digit is left to raise, so the carry opens a new leading place: 0.96 at one decimal has
      // "96" with scale 0 and becomes "1" with scale 1, which is 1.0.
      ++number.scale;
      d = "1";
      i = 1;
    }
  } else {
    // Zeros at the cut are dropped as well, so the result still has no trailing zeros: "1203" kept
    // to 3 digits becomes "12".
    while (i > 0 && d[static_cast<size_t>(i - 1)] == '0')
      --i;
  }
  if (i <= 0) {
    d.clear();
    number.scale = 0;
    number.negative = false;
    return;
  }
  d.resize(static_cast<size_t>(i));
}

// --- Standard layouts ------------------------------------------------------------------------

void AppendExponent(std::string& out, int value, char letter, int minDigits, bool positiveSign) {
  out.push_back(letter);
  if (value < 0) {
    out.push_back('-');
    value = -value;
  } else if (positiveSign) {
    out.push_back('+');
  }
  std::string digits = std::to_string(value);
  // minDigits pads and never cuts: 5 with minDigits 3 gives 005, while 1234 would stay whole.
  if (static_cast<int>(digits.size()) < minDigits) {
    out.append(static_cast<size_t>(minDigits) - digits.size(), '0');
  }
  out += digits;
}

// Expects a number already rounded to `decimals` places, since digits beyond them are left out
// without rounding. Places past the stored digits are filled with zeros: "12" with scale 4 and 2
// decimals gives 1200.00.
void AppendFixed(std::string& out, const Digits& number, int decimals, bool groups) {
  size_t next = 0;
  if (number.scale > 0) {
    std::string whole;
    for (int i = 0; i < number.scale; ++i) {
      const char c = number.At(next);
      whole.push_back(c != '\0' ? c : '0');
      if (c != '\0') ++next;
    }
    if (groups) {
      for (size_t i = 0; i < whole.size(); ++i) {
        // A comma goes where the digits still to come are a multiple of three: in "1234567" that
        // is before index 1 and index 4.
        if (i > 0 && (whole.size() - i) % 3 == 0) out.push_back(',');
        out.push_back(whole[i]);
      }
    } else {
      out += whole;
    }
  } else {
    out.push_back('0');
  }
  if (decimals > 0) {
    out.push_back('.');
    int position = number.scale;
    // A negative scale means zeros between the point and the first digit: 0.005 is "5" with scale
    // -2, so two zeros come before the 5. They use up decimals too.
    while (position < 0 && decimals > 0) {
      out.push_back('0');
      ++position;
      --decimals;
    }
    for (; decimals > 0; --decimals) {
      const char c = number.At(next);
      out.push_back(c != '\0' ? c : '0');
      if (c != '\0') ++next;
    }
  }
}

void AppendScientific(std::string& out, const Digits& number, int digits, char letter) {
  size_t next = 0;
  out.push_back(number.At(0) != '\0' ? number.digits[next++] : '0');
  // `digits` includes the one before the point, so 1 means there is no fraction and no point
  // ("E0").
  if (digits != 1) out.push_back('.');
  while (--digits > 0) {
    const char c = number.At(next);
    out.push_back(c != '\0' ? c : '0');
    if (c != '\0') ++next;
  }
  // The scale counts from a point before the first digit and the exponent from one after it, hence
  // the minus one. Zero has scale 0 and would otherwise show an exponent of -1. For example,
  // 1234.5 as "E2" gives 1.23E+003.
  AppendExponent(out, number.digits.empty() ? 0 : number.scale - 1, letter, 3, true);
}

void AppendGeneral(std::string& out, const Digits& number, int maxDigits, char letter) {
  int position = number.scale;
  bool scientific = false;
  // Scales from -3 to maxDigits are written plainly: 0.00012 has scale -3 and stays as it is,
  // while 0.000012 has scale -4 and becomes 1.2E-05.
  if (position > maxDigits || position < -3) {
    position = 1;
    scientific = true;
  }
  size_t next = 0;
  if (position > 0) {
    do {
      const char c = number.At(next);
      out.push_back(c != '\0' ? c : '0');
      if (c != '\0') ++next;
    } while (--position > 0);
  } else {
    out.push_back('0');
  }
  // The point is written only when digits still follow, so 3 prints as "3" and no padding zeros
  // appear after the fraction.
  if (number.At(next) != '\0' || position < 0) {
    out.push_back('.');
    for (; position < 0; ++position)
      out.push_back('0');
    while (number.At(next) != '\0')
      out.push_back(number.digits[next++]);
  }
  if (scientific) AppendExponent(out, number.scale - 1, letter, 2, true);
}

// Lays out a floating or integral number for a standard letter with its precision (-1 none).
// Returns false for a letter that the layout does not know.
bool Standard(std::string& out, Digits number, char letter, int precision, int defaultDigits) {
  const char upper = static_cast<char>(letter & ~0x20);
  switch (upper) {
    case 'G': {
      int maxDigits = precision;
      // "G0" means the same as "G". FormatIntegral passes a default of 0, but it handles "G"
      // without a positive precision itself, so maxDigits is at least 1 here.
      if (maxDigits < 1) maxDigits = defaultDigits;
      RoundNumber(number, maxDigits);
      if (number.negative) out.push_back('-');
      AppendGeneral(out, number, maxDigits, letter == 'g' ? 'e' : 'E');
      return true;
    }
    case 'F':
    case 'N': {
      const int decimals = precision < 0 ? 2 : precision;
      // The digits to keep are those before the point (scale) plus the decimals: 12.345 at "F2"
      // keeps 2 + 2, and the 5 that follows makes it 12.35. The sign is written only after this,
      // because rounding to zero clears it: -0.001 gives 0.00.
      RoundNumber(number, number.scale + decimals);
      if (number.negative) out.push_back('-');
      AppendFixed(out, number, decimals, upper == 'N');
      return true;
    }
    case 'E': {
      const int digits = (precision < 0 ? 6 : precision) + 1;
      RoundNumber(number, digits);
      if (number.negative) out.push_back('-');
      AppendScientific(out, number, digits, letter == 'e' ? 'e' : 'E');
      return true;
    }
    case 'P': {
      const int decimals = precision < 0 ? 2 : precision;
      // Multiplying by 100 is a shift of the point: 0.256 goes from scale 0 to 2 and prints as "26
      // %" under "P0". Zero is skipped because it must keep scale 0.
      if (!number.digits.empty()) number.scale += 2;
      RoundNumber(number, number.scale + decimals);
      if (number.negative) out.push_back('-');
      AppendFixed(out, number, decimals, true);
      out += " %";
      return true;
    }
    default:
      return false;
  }
}

// Splits "F2" into the letter and the precision; '\0' for a custom pattern.
char ParseSpecifier(std::string_view format, int& precision) {
  // Any letter with at most two digits counts as a specifier here; the callers decide whether they
  // know it. Everything else is a custom pattern, "F100" included, whose F and 1 are then literal
  // text.
  precision = -1;
  if (format.empty()) return 'G';
  const char c = format[0];
  const bool letter = (c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z');
  const auto digit = [&](size_t i) { return format[i] >= '0' && format[i] <= '9'; };
  if (letter) {
    if (format.size() == 1) return c;
    if (format.size() == 2 && digit(1)) {
      precision = format[1] - '0';
      return c;
    }
    if (format.size() == 3 && digit(1) && digit(2)) {
      precision = (format[1] - '0') * 10 + (format[2] - '0');
      return c;
    }
  }
  return '\0';
}

// --- Custom patterns -------------------------------------------------------------------------

// Start of the section for positive (0), negative (1) or zero (2) numbers.
size_t FindSection(std::string_view format, int section) {
  if (section == 0) return 0;
  size_t src = 0;
  while (src < format.size()) {
    const char c = format[src++];
    if (c == '\'' || c == '"') {
      // Semicolons inside quotes, or after a backslash below, are text and do not end a section.
      while (src < format.size() && format[src++] != c) {
      }
    } else if (c == '\\') {
      if (src < format.size()) ++src;
    } else if (c == ';') {
      if (--section != 0) continue;
      // An empty or absent section falls back to the first: with "0;;z" a negative number uses
      // "0". A result of 0 therefore also tells Custom that the pattern has no section of its own
      // for the number.
      if (src < format.size() && format[src] != ';') return src;
      return 0;
    }
  }
  return 0;
}

// Goes over the chosen section twice. The first pass only measures: placeholders, point, grouping,
// scaling and exponent. The number is then scaled and rounded to what the placeholders can show,
// and the second pass writes it, walking the section by the same rules. A change to how one pass
// reads a character must be made in the other as well.
std::string Custom(Digits number, std::string_view format) {
  int digitCount, decimalPos, firstDigit, lastDigit, thousandPos, thousandCount, scaleAdjust;
  bool scientific, thousandSeps;
  size_t section = FindSection(format, number.digits.empty() ? 2 : (number.negative ? 1 : 0));
  // Runs a second time only when rounding turns the number into zero and the pattern has a
  // different section for that. The digits are empty by then, so there is no third round.
  while (true) {
    digitCount = 0;
    decimalPos = -1;
    firstDigit = 0x7FFFFFFF;
    lastDigit = 0;
    scientific = false;
    thousandPos = -1;
    thousandCount = 0;
    thousandSeps = false;
    scaleAdjust = 0;
    size_t src = section;
    while (src < format.size() && format[src] != ';') {
      const char c = format[src++];
      switch (c) {
        case '#':
          ++digitCount;
          break;
        case '0':
          // firstDigit is the number of placeholders before the first '0', lastDigit the number up
          // to and including the last one. Together they mark the places that must show a digit
          // even when the number has none.
          if (firstDigit == 0x7FFFFFFF) firstDigit = digitCount;
          ++digitCount;
          lastDigit = digitCount;
          break;
        case '.':
          if (decimalPos < 0) decimalPos = digitCount;
          break;
        case ',':
          // A comma between placeholders asks for grouping; commas directly left of the point each
          // divide by 1000 instead. Which one it is shows only once the point is known, so the
          // place and the run length are noted here.
          if (digitCount > 0 && decimalPos < 0) {
            if (thousandPos >= 0) {
              if (thousandPos == digitCount) {
                ++thousandCount;
                break;
              }
              thousandSeps = true;
            }
            thousandPos = digitCount;
            thousandCount = 1;
          }
          break;
        case '%':
          scaleAdjust += 2;
          break;
        case '\'':
        case '"':
          while (src < format.size() && format[src++] != c) {
          }
          break;
        case '\\':
          if (src < format.size()) ++src;
          break;
        case 'E':
        case 'e':
          // An E is an exponent only when a zero follows, with or without a sign between.
          // Otherwise it is literal text.
          if ((src < format.size() && format[src] == '0') ||
              (src + 1 < format.size() && (format[src] == '+' || format[src] == '-') &&
               format[src + 1] == '0')) {
            // The first step passes the sign or the first zero. The zeros must be consumed here,
            // or they would be counted as digit placeholders.
            while (++src < format.size() && format[src] == '0') {
            }
            scientific = true;
          }
          break;
        default:
          break;
      }
    }
    if (decimalPos < 0) decimalPos = digitCount;
    if (thousandPos >= 0) {
      if (thousandPos == decimalPos) {
        // With "0,," the commas sit at the point and count two, so the scale drops by 6 and
        // 12345678 prints as 12.
        scaleAdjust -= thousandCount * 3;
      } else {
        thousandSeps = true;
      }
    }
    if (!number.digits.empty()) {
      number.scale += scaleAdjust;
      // With an exponent, each placeholder takes one significant digit. Otherwise the whole digits
      // all stay and only the places after the point limit them: 1.2345 with "0.##" keeps 1 + 3 -
      // 1 = 3 digits, giving 1.23.
      const int position = scientific ? digitCount : number.scale + digitCount - decimalPos;
      RoundNumber(number, position);
      if (number.digits.empty()) {
        // A number rounded to zero takes the zero section: -0.001 with "0.00;(0.00);nil" starts in
        // the second section and prints "nil".
        const size_t zero = FindSection(format, 2);
        if (zero != section) {
          section = zero;
          continue;
        }
      }
    } else {
      number.negative = false;
      number.scale = 0;
    }
    break;
  }

  // From here both are measured from the point: firstDigit is the number of whole places that must
  // show, lastDigit is minus the number of decimals that must show. "#00.0#" gives 2 and -1.
  firstDigit = firstDigit < decimalPos ? decimalPos - firstDigit : 0;
  lastDigit = lastDigit > decimalPos ? decimalPos - lastDigit : 0;
  int digPos, adjust;
  // digPos is the place of the next digit, with 1 for the units and 0 for the first decimal.
  // adjust compares the whole digits with the whole placeholders: 12345 in "0" has 4 digits too
  // many, 7 in "000" has 2 placeholders too many. With an exponent the digits fill the
  // placeholders exactly.
  if (scientific) {
    digPos = decimalPos;
    adjust = 0;
  } else {
    digPos = number.scale > decimalPos ? number.scale : decimalPos;
    adjust = number.scale - decimalPos;
  }

  // Where group separators go, counted in digits from the decimal point.
  std::vector<int> groupPositions;
  if (thousandSeps) {
    const int totalDigits = digPos + (adjust < 0 ? adjust : 0);
    // Counts the whole digits that will really be printed, forced zeros included, so that no
    // separator is planned to the left of them. Seven digits give the positions 3 and 6.
    const int numDigits = firstDigit > totalDigits ? firstDigit : totalDigits;
    for (int total = 3; numDigits > total; total += 3)
      groupPositions.push_back(total);
  }
  // Output runs from left to right, so the separator farthest from the point comes first.
  int groupIndex = static_cast<int>(groupPositions.size()) - 1;

  std::string out;
  // A section of its own for negative numbers brings its own sign or brackets: -5 gives "(5)" with
  // "0;(0)", but "-5" with "0".
  if (number.negative && section == 0) out.push_back('-');
  bool decimalWritten = false;
  size_t next = 0;
  // Must run after a digit is written and before digPos goes down: the comma for position 3
  // belongs right behind the fourth digit from the point.
  const auto separator = [&] {
    if (thousandSeps && digPos > 1 && groupIndex >= 0 &&
        digPos == groupPositions[static_cast<size_t>(groupIndex)] + 1) {
      out.push_back(',');
      --groupIndex;
    }
  };
  size_t src = section;
  while (src < format.size() && format[src] != ';') {
    char c = format[src++];
    // Digits that have no placeholder are all written in front of the first one, or of the point:
    // 1234 with "0-0" puts out 12 first, then one digit for each placeholder, giving "123-4".
    if (adjust > 0 && (c == '#' || c == '0' || c == '.')) {
      while (adjust > 0) {
        const char d = number.At(next);
        out.push_back(d != '\0' ? d : '0');
        if (d != '\0') ++next;
        separator();
        --digPos;
        --adjust;
      }
    }
    switch (c) {
      case '#':
      case '0': {
        char d;
        // This placeholder stands left of the number's first digit. It shows a zero from the first
        // '0' of the pattern on and nothing before it, so 7 prints as "007" with "000" and as "7"
        // with "##0".
        if (adjust < 0) {
          ++adjust;
          d = digPos <= firstDigit ? '0' : '\0';
        } else {
          d = number.At(next);
          if (d != '\0') {
            ++next;
          } else {
            // Once the digits are used up, zeros continue only as far as the last '0' of the
            // pattern: 1 with "0.0#" gives 1.0.
            d = digPos > lastDigit ? '0' : '\0';
          }
        }
        if (d != '\0') {
          out.push_back(d);
          separator();
        }
        --digPos;
        break;
      }
      case '.':
        if (digPos != 0 || decimalWritten) break;
        // The point is left out when nothing would follow it: 5 with "0.##" prints as 5, not "5.".
        if (lastDigit < 0 || (decimalPos < digitCount && number.At(next) != '\0')) {
          out.push_back('.');
          decimalWritten = true;
        }
        break;
      case '%':
        out.push_back('%');
        break;
      case ',':
        break;
      case '\'':
      case '"':
        while (src < format.size() && format[src] != c)
          out.push_back(format[src++]);
        if (src < format.size()) ++src;
        break;
      case '\\':
        if (src < format.size()) out.push_back(format[src++]);
        break;
      case 'E':
      case 'e': {
        bool positiveSign = false;
        int minDigits = 0;
        if (scientific) {
          if (src < format.size() && format[src] == '0') {
            ++minDigits;
          } else if (src + 1 < format.size() && format[src] == '+' && format[src + 1] == '0') {
            positiveSign = true;
          } else if (src + 1 < format.size() && format[src] == '-' && format[src + 1] == '0') {
          } else {
            out.push_back(c);
            break;
          }
          // The first step passes the sign, or the zero already counted above, so "E+00" and "E00"
          // both give two digits.
          while (++src < format.size() && format[src] == '0')
            ++minDigits;
          if (minDigits > 10) minDigits = 10;
          // The exponent is relative to the whole placeholders, not to one digit: 1234 with
          // "00.0E+0" keeps "123" and gets 4 - 2, giving 12.3E+2.
          const int exponent = number.digits.empty() ? 0 : number.scale - decimalPos;
          AppendExponent(out, exponent, c, minDigits, positiveSign);
          // Only the first exponent carries a value. A later one is copied as text together with
          // its sign and zeros, which the first pass did not count as placeholders either.
          scientific = false;
        } else {
          out.push_back(c);
          if (src < format.size()) {
            if (format[src] == '+' || format[src] == '-') out.push_back(format[src++]);
            while (src < format.size() && format[src] == '0')
              out.push_back(format[src++]);
          }
        }
        break;
      }
      default:
        out.push_back(c);
        break;
    }
  }
  return out;
}

// --- Entry points ----------------------------------------------------------------------------

template <class F>
std::string NonFinite(F value) {
  if (std::isnan(value)) return "NaN";
  return value > 0 ? "Infinity" : "-Infinity";
}

// maxDigits is enough to tell any two values of F apart (17 for double, 9 for float);
// precisionDigits is the shorter count used unless the format asks for more. NaN and the
// infinities are answered before the format is read, so even an unknown letter does not throw for
// them.
template <class F>
std::string FormatFloating(F value, std::string_view format, int precisionDigits, int maxDigits) {
  if (!std::isfinite(value)) return NonFinite(value);
  int precision;
  const char letter = ParseSpecifier(format, precision);
  const char upper = static_cast<char>(letter & ~0x20);
  std::string out;
  if (letter == '\0') return Custom(FromFloating(value, precisionDigits), format);
  if (upper == 'R') {
    Digits number = ShortestDigits(value);
    // The shortest digits are not rounded again; this count only sets where scientific notation
    // begins. 1e15 has one digit and scale 16, above 15, and prints as 1E+15, while
    // 1234567890123456 needs 16 digits, gets the limit 17 and stays plain.
    const int digits =
        static_cast<int>(number.digits.size()) <= precisionDigits ? precisionDigits : maxDigits;
    if (number.negative && number.digits.empty()) return "-0";
    if (number.negative) out.push_back('-');
    AppendGeneral(out, number, digits, 'E');
    return out;
  }
  int digits = precisionDigits;
  // The precision of "E" leaves out the digit before the point, hence the minus one. Only "E" and
  // "G" can ask for the longer digits: 0.1 as "G17" gives 0.10000000000000001, whereas "F20" works
  // on 15 digits and fills up with zeros.
  if (upper == 'E' && precision > precisionDigits - 1) digits = maxDigits;
  if (upper == 'G' && precision > precisionDigits) digits = maxDigits;
  // "D" and "X" are for integers only; for a floating value they end here as unknown.
  if (!Standard(out, FromFloating(value, digits), letter, precision, precisionDigits)) {
    throw FormatError("unknown number format");
  }
  return out;
}

// Takes the value in two forms: magnitude and sign for the decimal layouts, and the raw two's
// complement bits for "X".
std::string FormatIntegral(uint64_t magnitude, bool negative, uint64_t bitsValue,
                           std::string_view format, int bits) {
  int precision;
  const char letter = ParseSpecifier(format, precision);
  if (letter == '\0') return Custom(FromInteger(magnitude, negative), format);
  const char upper = static_cast<char>(letter & ~0x20);
  std::string out;
  // Without a positive precision "G" prints every digit. "G3" goes on to Standard, where 12345
  // becomes 1.23E+04.
  if (upper == 'D' || (upper == 'G' && precision <= 0)) {
    std::string digits = std::to_string(magnitude);
    if (negative) out.push_back('-');
    // The zeros go between sign and digits, and the sign does not count: -5 as "D3" gives -005.
    if (upper == 'D' && static_cast<int>(digits.size()) < precision) {
      out.append(static_cast<size_t>(precision) - digits.size(), '0');
    }
    return out + digits;
  }
  if (upper == 'X') {
    // A narrow negative value arrives sign-extended to 64 bits; the mask makes a 32-bit -1 print
    // eight F, not sixteen. 64 bits must skip it, since shifting by the full width is undefined.
    if (bits < 64) bitsValue &= (uint64_t{1} << bits) - 1;
    const char* alphabet = letter == 'x' ? "0123456789abcdef" : "0123456789ABCDEF";
    std::string hex;
    do {
      hex.insert(hex.begin(), alphabet[bitsValue & 15]);
      bitsValue >>= 4;
    } while (bitsValue != 0);
    if (static_cast<int>(hex.size()) < precision) {
      hex.insert(0, static_cast<size_t>(precision) - hex.size(), '0');
    }
    return hex;
  }
  if (!Standard(out, FromInteger(magnitude, negative), letter, precision, 0)) {
    throw FormatError("unknown number format");
  }
  return out;
}

}  // namespace

std::string ToRoundTripText(double value) {
  return FormatNumber(value, "R");
}
std::string ToRoundTripText(float value) {
  return FormatNumber(value, "R");
}
std::string ToGeneralText(double value) {
  return FormatNumber(value, "G");
}
std::string ToGeneralText(float value) {
  return FormatNumber(value, "G");
}

std::string FormatNumber(double value, std::string_view format) {
  return FormatFloating(value, format, 15, 17);
}

std::string FormatNumber(float value, std::string_view format) {
  return FormatFloating(value, format, 7, 9);
}

std::string FormatNumber(int64_t value, std::string_view format, int bits) {
  // Adding one before the negation keeps the smallest int64 in range: its magnitude, 2^63, does
  // not fit the signed type.
  const uint64_t magnitude =
      value < 0 ? static_cast<uint64_t>(-(value + 1)) + 1 : static_cast<uint64_t>(value);
  return FormatIntegral(magnitude, value < 0, static_cast<uint64_t>(value), format, bits);
}

std::string FormatNumber(uint64_t value, std::string_view format, int bits) {
  return FormatIntegral(value, false, value, format, bits);
}

// --- Parsing ---------------------------------------------------------------------------------

namespace {

bool Has(NumberStyles styles, NumberStyles flag) {
  return (static_cast<uint32_t>(styles) & static_cast<uint32_t>(flag)) != 0;
}

bool IsWhite(char c) {
  return c == ' ' || (c >= '\t' && c <= '\r');
}

// The text without the leading and trailing white space that styles allows.
std::string_view TrimAllowedWhite(std::string_view text, NumberStyles styles) {
  if (Has(styles, NumberStyles::AllowLeadingWhite)) {
    while (!text.empty() && IsWhite(text.front()))
      text.remove_prefix(1);
  }
  if (Has(styles, NumberStyles::AllowTrailingWhite)) {
    while (!text.empty() && IsWhite(text.back()))
      text.remove_suffix(1);
  }
  return text;
}

constexpr std::string_view kCurrency = "\xC2\xA4";  // U+00A4, the invariant currency sign
constexpr size_t kMaxDigits = 800;  // more than any double needs for correct rounding

// The result of the grammar, before a target type is chosen. As in Digits, the value is 0.digits x
// 10^scale: "12.5" gives "125" with scale 2, and "0.05" gives "5" with scale -1.
struct Parsed {
  std::string digits;      // significant digits, without leading zeros
  bool truncated = false;  // non-zero digits beyond kMaxDigits were dropped
  int64_t scale = 0;
  bool negative = false;
};

// The number grammar of the styles; the whole text must be used.
bool ParseNumber(std::string_view text, NumberStyles styles, Parsed& number) {
  // Bits of what has been seen so far. The text is read in four steps: what may stand before the
  // number, the digits, the exponent, and what may stand after it.
  constexpr int kSign = 1, kParens = 2, kDigits = 4, kNonZero = 8, kDecimal = 16, kCurrencyS = 32;
  int state = 0;
  size_t p = 0;
  bool currencyAvailable = Has(styles, NumberStyles::AllowCurrencySymbol);
  const auto at = [&](size_t i) { return i < text.size() ? text[i] : '\0'; };
  const auto matches = [&](size_t i, std::string_view what) {
    return text.substr(i < text.size() ? i : text.size()).starts_with(what);
  };
  while (true) {
    const char c = at(p);
    // White space after a sign is not skipped unless a currency sign was read too, so "- 5" is
    // refused for want of a digit.
    if (!IsWhite(c) || !Has(styles, NumberStyles::AllowLeadingWhite) ||
        ((state & kSign) != 0 && (state & kCurrencyS) == 0)) {
      if (Has(styles, NumberStyles::AllowLeadingSign) && (state & kSign) == 0 &&
          (c == '+' || c == '-')) {
        state |= kSign;
        number.negative = c == '-';
      } else if (c == '(' && Has(styles, NumberStyles::AllowParentheses) && (state & kSign) == 0) {
        state |= kSign | kParens;
        number.negative = true;
      } else if (currencyAvailable && matches(p, kCurrency)) {
        state |= kCurrencyS;
        currencyAvailable = false;
        // One less than the symbol's length, because the step at the end of the loop adds the last
        // byte.
        p += kCurrency.size() - 1;
      } else {
        break;
      }
    }
    if (p >= text.size()) break;
    ++p;
  }
  // Commas are skipped wherever they follow a digit before the point. Group sizes are not checked,
  // so "1,2,3" reads as 123.
  while (true) {
    const char c = at(p);
    if (c >= '0' && c <= '9') {
      state |= kDigits;
      if (c != '0' || (state & kNonZero) != 0) {
        if (number.digits.size() < kMaxDigits) {
          number.digits.push_back(c);
        } else if (c != '0') {
          number.truncated = true;
        }
        // Counts whole digits even when they are past kMaxDigits and not stored, so a very long
        // number keeps its size.
        if ((state & kDecimal) == 0) ++number.scale;
        state |= kNonZero;
      } else if ((state & kDecimal) != 0) {
        --number.scale;
      }
      // The limit is checked before the exponent is read, so a text with more whole digits than
      // this is refused even if a negative exponent would bring its value back into range.
      if (number.scale > 100000 || number.scale < -100000) return false;
    } else if (c == '.' && Has(styles, NumberStyles::AllowDecimalPoint) &&
               (state & kDecimal) == 0) {
      state |= kDecimal;
    } else if (c == ',' && Has(styles, NumberStyles::AllowThousands) && (state & kDigits) != 0 &&
               (state & kDecimal) == 0) {
    } else {
      break;
    }
    ++p;
  }
  if ((state & kDigits) == 0) return false;
  while (!number.digits.empty() && number.digits.back() == '0')
    number.digits.pop_back();
  if ((at(p) == 'E' || at(p) == 'e') && Has(styles, NumberStyles::AllowExponent)) {
    const size_t mark = p;
    ++p;
    bool negativeExponent = false;
    if (at(p) == '+') {
      ++p;
    } else if (at(p) == '-') {
      ++p;
      negativeExponent = true;
    }
    if (at(p) >= '0' && at(p) <= '9') {
      int64_t exponent = 0;
      while (at(p) >= '0' && at(p) <= '9') {
        // Further digits are still consumed but no longer added, so a long exponent cannot
        // overflow. Everything above 1000 then counts as 9999.
        if (exponent <= 1000) exponent = exponent * 10 + (at(p) - '0');
        ++p;
      }
      if (exponent > 1000) exponent = 9999;
      number.scale += negativeExponent ? -exponent : exponent;
    } else {
      // An E without digits is not an exponent. Reading goes back to it, and the loop below
      // refuses it, so "5E+" fails.
      p = mark;
    }
  }
  while (p < text.size()) {
    const char c = text[p];
    if (!IsWhite(c) || !Has(styles, NumberStyles::AllowTrailingWhite)) {
      // An opening parenthesis sets kSign as well, so a trailing sign is refused after either of
      // them: neither "-5-" nor "(5)-" is a number.
      if (Has(styles, NumberStyles::AllowTrailingSign) && (state & kSign) == 0 &&
          (c == '+' || c == '-')) {
        state |= kSign;
        number.negative = c == '-';
      } else if (c == ')' && (state & kParens) != 0) {
        state &= ~kParens;
      } else if (currencyAvailable && matches(p, kCurrency)) {
        currencyAvailable = false;
        p += kCurrency.size() - 1;
      } else {
        return false;
      }
    }
    ++p;
  }
  if ((state & kParens) != 0) return false;
  // A zero keeps its sign: "-0" reads as the double -0.0 (integers ignore it).
  if (number.digits.empty()) number.scale = 0;
  return true;
}

std::optional<uint64_t> ParseHex(std::string_view text, NumberStyles styles, int bits) {
  text = TrimAllowedWhite(text, styles);
  if (text.empty()) return std::nullopt;
  uint64_t value = 0;
  for (const char c : text) {
    const int digit = HexDigitValue(c);
    if (digit < 0) return std::nullopt;
    // The top four bits must be free before the next shift. This limits the value, not the length:
    // at 32 bits, leading zeros may go on for any number of digits.
    if ((value >> (bits - 4)) != 0) return std::nullopt;
    value = (value << 4) | static_cast<uint64_t>(digit);
  }
  return value;
}

// The integer value of the parsed number; none when it has a fraction or is out of range.
std::optional<int64_t> ToInteger(const Parsed& number, int64_t min, int64_t max) {
  if (number.digits.empty()) return 0;
  // A scale below the digit count means digits after the point: "1.5" has two digits with scale 1
  // and is refused, while "1.5E1" has scale 2 and reads as 15. The largest int64 has 19 digits, so
  // a larger scale cannot fit.
  if (number.truncated || number.scale < static_cast<int64_t>(number.digits.size()) ||
      number.scale > 19) {
    return std::nullopt;
  }
  uint64_t magnitude = 0;
  for (int64_t i = 0; i < number.scale; ++i) {
    const uint64_t digit = static_cast<size_t>(i) < number.digits.size()
                               ? number.digits[static_cast<size_t>(i)] - '0'
                               : 0;
    if (magnitude > (UINT64_MAX - digit) / 10) return std::nullopt;
    magnitude = magnitude * 10 + digit;
  }
  if (number.negative) {
    // The magnitude of min, computed without negating min itself, which would overflow for int64.
    // For int32 it is 2147483648, one more than max.
    if (magnitude > static_cast<uint64_t>(-(min + 1)) + 1) return std::nullopt;
    return magnitude == 0 ? 0 : -static_cast<int64_t>(magnitude - 1) - 1;
  }
  if (magnitude > static_cast<uint64_t>(max)) return std::nullopt;
  return static_cast<int64_t>(magnitude);
}

template <class T>
std::optional<T> ParseInteger(std::string_view text, NumberStyles styles) {
  constexpr int64_t kMin = std::numeric_limits<T>::min();
  constexpr int64_t kMax = std::numeric_limits<T>::max();
  if (Has(styles, NumberStyles::AllowHexSpecifier)) {
    // Hexadecimal digits give the two's complement bits of the type.
    std::optional<uint64_t> bits = ParseHex(text, styles, static_cast<int>(sizeof(T) * 8));
    if (!bits) return std::nullopt;
    using Unsigned = std::make_unsigned_t<T>;
    // Narrowing through the unsigned type keeps the bits, so "FFFFFFFF" reads as -1 for int32.
    return static_cast<T>(static_cast<Unsigned>(*bits));
  }
  Parsed number;
  if (!ParseNumber(text, styles, number)) return std::nullopt;
  std::optional<int64_t> value = ToInteger(number, kMin, kMax);
  if (!value) return std::nullopt;
  return static_cast<T>(*value);
}

std::optional<double> ParseFloating(std::string_view text, NumberStyles styles) {
  Parsed number;
  if (!ParseNumber(text, styles, number)) {
    // The symbols, with the same white space as numbers.
    const std::string_view symbol = TrimAllowedWhite(text, styles);
    // The symbols must match exactly, case included; "nan" and "+Infinity" give no value.
    if (symbol == "NaN") return std::numeric_limits<double>::quiet_NaN();
    if (symbol == "Infinity") return std::numeric_limits<double>::infinity();
    if (symbol == "-Infinity") return -std::numeric_limits<double>::infinity();
    return std::nullopt;
  }
  if (number.digits.empty()) return number.negative ? -0.0 : 0.0;
  if (number.scale > 400) return std::nullopt;  // far beyond the largest double
  if (number.scale < -400) return number.negative ? -0.0 : 0.0;
  // The number is rebuilt as a plain literal so that from_chars does the one correct rounding:
  // "12.5" becomes "0.125e2". The sign stays out and is applied at the end, which also turns a
  // negative underflow into -0.0.
  std::string literal = "0." + number.digits;
  if (number.truncated) {
    // Put back the zeros trimmed from the kept digits, then one digit that keeps the rounding
    // direction of the dropped tail.
    literal.append(kMaxDigits - number.digits.size(), '0');
    literal.push_back('1');
  }
  literal += "e" + std::to_string(number.scale);
  double value = 0;
  const auto result = std::from_chars(literal.data(), literal.data() + literal.size(), value);
  // from_chars reports the same error for too large and too small, so the sign of the scale tells
  // them apart.
  if (result.ec == std::errc::result_out_of_range) {
    // Overflow is an error; underflow is zero.
    if (number.scale > 0) return std::nullopt;
    value = 0;
  } else if (result.ec != std::errc()) {
    return std::nullopt;
  }
  if (std::isinf(value)) return std::nullopt;
  return number.negative ? -value : value;
}

}  // namespace

std::optional<int32_t> ParseInt32(std::string_view text, NumberStyles styles) {
  return ParseInteger<int32_t>(text, styles);
}

std::optional<int64_t> ParseInt64(std::string_view text, NumberStyles styles) {
  return ParseInteger<int64_t>(text, styles);
}

std::optional<double> ParseDouble(std::string_view text, NumberStyles styles) {
  return ParseFloating(text, styles);
}

std::optional<float> ParseFloat(std::string_view text, NumberStyles styles) {
  std::optional<double> value = ParseFloating(text, styles);
  if (!value) return std::nullopt;
  // A finite value above the largest float is refused, while a text that says "Infinity" passes.
  // Values too small for a float are not an error and narrow to zero.
  if (std::isfinite(*value) && std::fabs(*value) > std::numeric_limits<float>::max()) {
    return std::nullopt;
  }
  return static_cast<float>(*value);
}

}  // namespace base
