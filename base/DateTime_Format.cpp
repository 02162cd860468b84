// DateTime text: formatting with custom and standard patterns, exact and ISO 8601 parsing.
//
// Sections: shared tables and helpers; formatting; exact parsing; ISO 8601 and general parsing.
#include <string>

#include "base/DateTime.h"
#include "base/FormatError.h"
#include "base/TimeZone.h"

namespace base {
namespace {

// --- Shared tables and helpers ---------------------------------------------------------------

constexpr const char* kMonthNames[12] = {"January",   "February", "March",    "April",
                                         "May",       "June",     "July",     "August",
                                         "September", "October",  "November", "December"};
// Entries count from zero, so FormatToken looks up the month minus one and ParseToken adds one to
// the index it finds: "Mar" is entry 2 and month 3.
constexpr const char* kMonthAbbreviations[12] = {"Jan", "Feb", "Mar", "Apr", "May", "Jun",
                                                 "Jul", "Aug", "Sep", "Oct", "Nov", "Dec"};
constexpr const char* kDayNames[7] = {"Sunday",   "Monday", "Tuesday", "Wednesday",
                                      "Thursday", "Friday", "Saturday"};
// Sunday comes first because the numeric value of DayOfWeek indexes both day tables. Parsing
// stores the same index and Assemble compares it with the weekday of the finished date, so
// reordering a table would break both directions.
constexpr const char* kDayAbbreviations[7] = {"Sun", "Mon", "Tue", "Wed", "Thu", "Fri", "Sat"};

// The invariant standard patterns; 'U' converts to UTC first.
std::string_view StandardPattern(char format) {
  switch (format) {
    case 'd':
      return "MM/dd/yyyy";
    case 'D':
      return "dddd, dd MMMM yyyy";
    case 'f':
      return "dddd, dd MMMM yyyy HH:mm";
    case 'F':
      return "dddd, dd MMMM yyyy HH:mm:ss";
    case 'g':
      return "MM/dd/yyyy HH:mm";
    case 'G':
      return "MM/dd/yyyy HH:mm:ss";
    case 'm':
    case 'M':
      return "MMMM dd";
    case 'o':
    case 'O':
      // Seven 'f' letters keep every digit of the tick fraction, and K adds the zone according to
      // the value's kind.
      return "yyyy'-'MM'-'dd'T'HH':'mm':'ss'.'fffffffK";
    case 'r':
    case 'R':
      // GMT has to be quoted: outside quotes its 'M' would be taken as a month number.
      return "ddd, dd MMM yyyy HH':'mm':'ss 'GMT'";
    case 's':
      return "yyyy'-'MM'-'dd'T'HH':'mm':'ss";
    case 't':
      return "HH:mm";
    case 'T':
      return "HH:mm:ss";
    case 'u':
      return "yyyy'-'MM'-'dd HH':'mm':'ss'Z'";
    case 'U':
      return "dddd, dd MMMM yyyy HH:mm:ss";
    case 'y':
    case 'Y':
      return "yyyy MMMM";
    default:
      // An empty pattern means the letter is unknown; ToString(format) then throws, while
      // ParseExact returns no value.
      return {};
  }
}

size_t RepeatCount(std::string_view format, size_t pos) {
  // Counts the run of equal characters starting at pos, which must lie inside the format:
  // "yyyy-MM" gives 4 at position 0. The length of the run selects the width or style of a token.
  size_t end = pos + 1;
  while (end < format.size() && format[end] == format[pos])
    ++end;
  return end - pos;
}

// As printf's "%0*lld": at least minDigits characters, the sign among them. Written by hand:
// the formatted call cost most of a record's JSON text with a few dates in it.
void AppendDigits(std::string& out, long long value, int minDigits) {
  // The magnitude is taken in unsigned arithmetic, because negating the smallest long long as a
  // signed value would overflow.
  unsigned long long magnitude = value < 0 ? 0ULL - static_cast<unsigned long long>(value)
                                           : static_cast<unsigned long long>(value);
  char digits[24];
  int count = 0;
  // Digits come out lowest first and are copied backwards below. The test sits at the end of the
  // loop so that zero still yields one digit.
  do {
    digits[count++] = static_cast<char>('0' + magnitude % 10);
    magnitude /= 10;
  } while (magnitude != 0);
  if (value < 0) out.push_back('-');
  // The sign uses up one place of the width: -5 with three places becomes "-05".
  for (int width = count + (value < 0 ? 1 : 0); width < minDigits; ++width)
    out.push_back('0');
  while (count > 0)
    out.push_back(digits[--count]);
}

void AppendOffset(std::string& out, TimeSpan offset, size_t tokenLength) {
  // One letter gives plain hours, two pad the hours, and three or more add the minutes: 330
  // minutes show as "+5", "+05" or "+05:30".
  int64_t minutes = offset.Ticks() / TimeSpan::TicksPerMinute;
  // The sign comes from the whole minute count before it is made positive, so -30 minutes shows as
  // "-00:30" although its hour part is zero.
  out.push_back(minutes < 0 ? '-' : '+');
  if (minutes < 0) minutes = -minutes;
  if (tokenLength <= 1) {
    AppendDigits(out, minutes / 60, 1);
  } else {
    AppendDigits(out, minutes / 60, 2);
    if (tokenLength >= 3) {
      out.push_back(':');
      AppendDigits(out, minutes % 60, 2);
    }
  }
}

// The offset that 'z' and 'K' show for a value.
TimeSpan DisplayOffset(const DateTime& value) {
  // Any kind other than Utc is treated as local time here, so its ticks are looked up as local
  // ones.
  if (value.Kind() == DateTimeKind::Utc) return TimeSpan();
  return TimeZone::Local()->GetUtcOffsetFromLocal(value.Ticks());
}

// Appends a quoted literal starting at format[pos] (the quote); returns the position after it.
size_t AppendQuoted(std::string& out, std::string_view format, size_t pos) {
  // Serves both directions: FormatCustom appends to its result, ParseCustom collects the literal
  // to compare with the text. Only the kind of quote that opened the literal closes it, so the
  // other kind may stand inside, and a backslash takes the next character as it is.
  const char quote = format[pos];
  size_t i = pos + 1;
  while (i < format.size() && format[i] != quote) {
    if (format[i] == '\\') {
      ++i;
      if (i >= format.size()) throw FormatError("unterminated escape in date format");
    }
    out.push_back(format[i]);
    ++i;
  }
  if (i >= format.size()) throw FormatError("unterminated quote in date format");
  return i + 1;
}

// --- Formatting ------------------------------------------------------------------------------

void FormatToken(std::string& out, const DateTime& value, char token, size_t length) {
  switch (token) {
    case 'h': {
      // Hours 0 and 12 both leave remainder 0 and show as 12, while 15 shows as 3.
      int hour = value.Hour() % 12;
      AppendDigits(out, hour == 0 ? 12 : hour, length >= 2 ? 2 : 1);
      return;
    }
    case 'H':
      AppendDigits(out, value.Hour(), length >= 2 ? 2 : 1);
      return;
    case 'm':
      AppendDigits(out, value.Minute(), length >= 2 ? 2 : 1);
      return;
    case 's':
      AppendDigits(out, value.Second(), length >= 2 ? 2 : 1);
      return;
    case 'f':
    case 'F': {
      if (length > 7) throw FormatError("too many fraction digits in date format");
      // The part below one second has seven digits, and dropping the last ones truncates instead
      // of rounding. For 500,000 ticks and "ff", five divisions leave 5, which is padded to "05".
      long long fraction = value.Ticks() % TimeSpan::TicksPerSecond;
      for (size_t i = length; i < 7; ++i)
        fraction /= 10;
      if (token == 'f') {
        AppendDigits(out, fraction, static_cast<int>(length));
        return;
      }
      if (fraction == 0) {
        // Nothing to show: the separator before it goes too.
        if (!out.empty() && out.back() == '.') out.pop_back();
        return;
      }
      std::string digits;
      // Padding has to come before trimming, or leading zeros would be lost: 500,000 ticks with
      // seven letters become "0500000" and then "05".
      AppendDigits(digits, fraction, static_cast<int>(length));
      while (!digits.empty() && digits.back() == '0')
        digits.pop_back();
      out += digits;
      return;
    }
    case 't': {
      const char* designator = value.Hour() < 12 ? "AM" : "PM";
      out += length == 1 ? std::string(1, designator[0]) : std::string(designator);
      return;
    }
    case 'd':
      if (length <= 2) {
        AppendDigits(out, value.Day(), static_cast<int>(length));
      } else {
        const int day = static_cast<int>(value.DayOfWeek());
        out += length == 3 ? kDayAbbreviations[day] : kDayNames[day];
      }
      return;
    case 'M':
      if (length <= 2) {
        AppendDigits(out, value.Month(), static_cast<int>(length));
      } else {
        out +=
            length == 3 ? kMonthAbbreviations[value.Month() - 1] : kMonthNames[value.Month() - 1];
      }
      return;
    case 'y':
      if (length <= 2) {
        AppendDigits(out, value.Year() % 100, static_cast<int>(length));
      } else {
        // From three letters on, the count is only a minimum width, so "yyy" still shows 2024 in
        // full. The cap keeps a very long run of letters from producing equally long padding.
        AppendDigits(out, value.Year(), static_cast<int>(length > 20 ? 20 : length));
      }
      return;
    case 'g':
      out += "A.D.";
      return;
    case 'z':
      AppendOffset(out, DisplayOffset(value), length);
      return;
    case 'K':
      // A value that is neither Utc nor Local gets no zone text at all.
      if (value.Kind() == DateTimeKind::Utc) out.push_back('Z');
      if (value.Kind() == DateTimeKind::Local) AppendOffset(out, DisplayOffset(value), 3);
      return;
    default:
      break;
  }
}

// These letters must have a case in both FormatToken and ParseToken: without one, formatting
// writes nothing for the letter and parsing fails. Letters not listed, such as 'T', are literals
// even outside quotes.
bool IsPatternLetter(char c) {
  return c == 'h' || c == 'H' || c == 'm' || c == 's' || c == 'f' || c == 'F' || c == 't' ||
         c == 'd' || c == 'M' || c == 'y' || c == 'g' || c == 'z' || c == 'K';
}

std::string FormatCustom(const DateTime& value, std::string_view format) {
  // Each branch moves past at least one character of the format or throws, so the walk ends.
  std::string out;
  size_t i = 0;
  while (i < format.size()) {
    const char c = format[i];
    if (IsPatternLetter(c)) {
      // K is always a single token: "KK" shows the zone twice.
      const size_t length = c == 'K' ? 1 : RepeatCount(format, i);
      FormatToken(out, value, c, length);
      i += length;
    } else if (c == '\'' || c == '"') {
      i = AppendQuoted(out, format, i);
    } else if (c == '%') {
      if (i + 1 >= format.size() || format[i + 1] == '%') {
        throw FormatError("'%' at the end of a date format");
      }
      const char next = format[i + 1];
      // Exactly one letter belongs to the percent sign. In "%dd" the second 'd' is therefore a
      // token of its own, and the day is shown twice.
      if (IsPatternLetter(next)) {
        FormatToken(out, value, next, 1);
      } else {
        out.push_back(next);
      }
      i += 2;
    } else if (c == '\\') {
      if (i + 1 >= format.size()) throw FormatError("'\\' at the end of a date format");
      out.push_back(format[i + 1]);
      i += 2;
    } else {
      out.push_back(c);  // ':' and '/' are the invariant separators themselves
      ++i;
    }
  }
  return out;
}

// --- Exact parsing ---------------------------------------------------------------------------

struct Fields {
  // Here -1 marks a field that the text did not give, which lets SetField notice a repeat and
  // Assemble pick a default. The offset needs its own flag because zero is a valid offset.
  int year = -1, month = -1, day = -1, hour = -1, minute = -1, second = -1;
  int64_t fractionTicks = 0;
  int dayOfWeek = -1;
  int timeMark = -1;  // 0 AM, 1 PM
  bool hasOffset = false;
  int64_t offsetTicks = 0;
};

// A cursor over the text being parsed. Its position never passes the end. A failed Digits call may
// already have moved it, so callers abandon the parse and do not try another token at the same
// place.
class Reader {
 public:
  explicit Reader(std::string_view text) : text_(text) {}
  bool AtEnd() const { return pos_ >= text_.size(); }
  char Peek() const { return AtEnd() ? '\0' : text_[pos_]; }
  bool Match(char c) {
    if (AtEnd() || text_[pos_] != c) return false;
    ++pos_;
    return true;
  }
  // Between minDigits and maxDigits ASCII digits.
  bool Digits(size_t minDigits, size_t maxDigits, int64_t& value, size_t* read = nullptr) {
    value = 0;
    size_t count = 0;
    if (maxDigits > 18) return false;  // no field is that long, and the value would overflow
    // Stopping at maxDigits even when more digits follow is what lets fields stand side by side:
    // "yyyyMMdd" splits "20240315" into 2024, 03 and 15.
    while (count < maxDigits && !AtEnd() && Peek() >= '0' && Peek() <= '9') {
      value = value * 10 + (Peek() - '0');
      ++pos_;
      ++count;
    }
    if (read != nullptr) *read = count;
    return count >= minDigits;
  }
  // One of the names, compared without regard to ASCII case; the longest that matches.
  int Name(const char* const* names, int count) {
    int best = -1;
    size_t bestLength = 0;
    for (int i = 0; i < count; ++i) {
      std::string_view name(names[i]);
      // Skips names that cannot beat the best match so far and names longer than the remaining
      // text; the second test also keeps the comparison below within bounds.
      if (name.size() <= bestLength || text_.size() - pos_ < name.size()) continue;
      bool equal = true;
      for (size_t k = 0; k < name.size() && equal; ++k) {
        equal = AsciiLower(text_[pos_ + k]) == AsciiLower(name[k]);
      }
      if (equal) {
        best = i;
        bestLength = name.size();
      }
    }
    // With no match bestLength is still zero, so the position stays where it was and the result is
    // -1.
    pos_ += bestLength;
    return best;
  }

 private:
  static char AsciiLower(char c) { return c >= 'A' && c <= 'Z' ? static_cast<char>(c + 32) : c; }
  std::string_view text_;
  size_t pos_ = 0;
};

bool SetField(int& field, int64_t value) {
  // The range test makes the cast to int lossless and keeps a negative value from being stored as
  // if the field were unset.
  if (value < 0 || value > 100000) return false;
  if (field >= 0 && field != value) return false;  // the same field twice must agree
  field = static_cast<int>(value);
  return true;
}

bool ParseOffset(Reader& in, size_t length, int64_t& ticks) {
  // Reads a sign, the hours and, for three or more letters, the minutes. The colon is optional
  // there, so "+05:30" and "+0530" both give 330 minutes.
  const bool negative = in.Peek() == '-';
  if (!in.Match('+') && !in.Match('-')) return false;
  int64_t hours = 0, minutes = 0;
  if (length <= 2) {
    if (!in.Digits(length == 1 ? 1 : 2, 2, hours)) return false;
  } else {
    if (!in.Digits(1, 2, hours)) return false;
    in.Match(':');
    if (!in.Digits(2, 2, minutes)) return false;
  }
  // Offsets run from -14:00 to +14:00 with both ends included, so 14 hours allow no extra minutes.
  if (hours > 14 || minutes > 59 || (hours == 14 && minutes > 0)) return false;
  ticks = (hours * 60 + minutes) * TimeSpan::TicksPerMinute * (negative ? -1 : 1);
  return true;
}

// The counterpart of FormatToken: takes the text of one token from the reader and records it in
// the fields. False ends the whole parse. Calendar ranges are not checked here; a month of 13 is
// stored and left to the TryCreate call in Assemble.
bool ParseToken(Reader& in, Fields& f, char token, size_t length) {
  int64_t v = 0;
  switch (token) {
    case 'y':
      // A single 'y' takes one or two digits and "yy" exactly two; longer runs take exactly as
      // many digits as there are letters.
      if (length <= 2) {
        if (!in.Digits(length == 1 ? 1 : 2, 2, v)) return false;
        v += v > 29 ? 1900 : 2000;  // two-digit years run 1930 .. 2029
      } else if (!in.Digits(length, length, v)) {
        return false;
      }
      return SetField(f.year, v);
    case 'M':
      if (length <= 2) return in.Digits(length, 2, v) && SetField(f.month, v);
      v = in.Name(length == 3 ? kMonthAbbreviations : kMonthNames, 12);
      return v >= 0 && SetField(f.month, v + 1);
    case 'd':
      if (length <= 2) return in.Digits(length, 2, v) && SetField(f.day, v);
      v = in.Name(length == 3 ? kDayAbbreviations : kDayNames, 7);
      return v >= 0 && SetField(f.dayOfWeek, v);
    case 'h':
    // Both letters fill the same field. An AM/PM mark may come before or after the hour in the
    // text, so the conversion to 24 hours waits for Assemble.
    case 'H':
      return in.Digits(length >= 2 ? 2 : 1, 2, v) && SetField(f.hour, v);
    case 'm':
      return in.Digits(length >= 2 ? 2 : 1, 2, v) && SetField(f.minute, v);
    case 's':
      return in.Digits(length >= 2 ? 2 : 1, 2, v) && SetField(f.second, v);
    case 'f':
    case 'F': {
      size_t read = 0;
      // 'f' wants exactly as many digits as letters, while 'F' accepts fewer or none.
      if (length > 7 || !in.Digits(token == 'f' ? length : 0, length, v, &read)) return false;
      // Missing places are filled with zeros: "25" has two digits, so five multiplications make it
      // 2,500,000 ticks, a quarter of a second.
      for (size_t k = read; k < 7; ++k)
        v *= 10;  // to ticks
      f.fractionTicks = v;
      return true;
    }
    case 't': {
      static constexpr const char* kLong[2] = {"AM", "PM"};
      static constexpr const char* kShort[2] = {"A", "P"};
      v = in.Name(length == 1 ? kShort : kLong, 2);
      return v >= 0 && SetField(f.timeMark, v);
    }
    case 'g': {
      static constexpr const char* kEra[2] = {"A.D.", "AD"};
      return in.Name(kEra, 2) >= 0;
    }
    case 'z':
      if (!ParseOffset(in, length, v)) return false;
      f.hasOffset = true;
      f.offsetTicks = v;
      return true;
    case 'K':
      // The zone is optional for K: text with neither 'Z' nor a sign here passes and leaves
      // hasOffset false.
      if (in.Match('Z')) {
        f.hasOffset = true;
        f.offsetTicks = 0;
      } else if (in.Peek() == '+' || in.Peek() == '-') {
        if (!ParseOffset(in, 3, v)) return false;
        f.hasOffset = true;
        f.offsetTicks = v;
      }
      return true;
    default:
      return false;
  }
}

std::optional<DateTime> Assemble(const Fields& f) {
  int year = f.year, month = f.month, day = f.day;
  // A time without any date part falls on today. Once one date part is given, a missing year is
  // the current one and a missing month or day is 1, so "yyyy MMMM" gives the first of that month.
  if (year < 0 && month < 0 && day < 0) {
    const DateTime today = DateTime::Today();
    year = today.Year();
    month = today.Month();
    day = today.Day();
  } else {
    if (year < 0) year = DateTime::Now().Year();
    if (month < 0) month = 1;
    if (day < 0) day = 1;
  }
  int hour = f.hour < 0 ? 0 : f.hour;
  // 12 AM becomes hour 0, 12 PM stays 12 and 3 PM becomes 15. An hour already in 24-hour form is
  // accepted with PM but refused with AM, so "15 PM" is 15 and "15 AM" fails.
  if (f.timeMark == 0) {
    if (hour > 12) return std::nullopt;
    if (hour == 12) hour = 0;
  } else if (f.timeMark == 1) {
    if (hour > 23) return std::nullopt;
    if (hour < 12) hour += 12;
  }
  std::optional<DateTime> value = DateTime::TryCreate(
      year, month, day, hour, f.minute < 0 ? 0 : f.minute, f.second < 0 ? 0 : f.second);
  if (!value) return std::nullopt;
  // A weekday name never selects the date; it only has to agree with it.
  if (f.dayOfWeek >= 0 && static_cast<int>(value->DayOfWeek()) != f.dayOfWeek) {
    return std::nullopt;
  }
  const int64_t ticks = value->Ticks() + f.fractionTicks;
  if (!f.hasOffset) return DateTime(ticks);
  // Local time is UTC plus the offset, so the offset is subtracted: 10:00 at +02:00 is 08:00 UTC.
  // Near either end of the supported range the result can fall outside, which is why it is tested
  // before a DateTime is built.
  const int64_t utc = ticks - f.offsetTicks;
  if (utc < 0 || utc > DateTime::MaxTicks) return std::nullopt;
  return DateTime(utc, DateTimeKind::Utc).ToLocalTime();
}

std::optional<DateTime> ParseCustom(std::string_view text, std::string_view format) {
  // Walks the format by the same rules as FormatCustom but consumes text instead of writing it. A
  // malformed format counts as a failed parse here, so the exception from AppendQuoted is caught
  // and turned into an empty result.
  Reader in(text);
  Fields fields;
  size_t i = 0;
  while (i < format.size()) {
    const char c = format[i];
    if (IsPatternLetter(c)) {
      const size_t length = c == 'K' ? 1 : RepeatCount(format, i);
      if (!ParseToken(in, fields, c, length)) return std::nullopt;
      i += length;
    } else if (c == '\'' || c == '"') {
      std::string literal;
      try {
        i = AppendQuoted(literal, format, i);
      } catch (const FormatError&) {
        return std::nullopt;
      }
      for (char l : literal) {
        if (!in.Match(l)) return std::nullopt;
      }
    } else if (c == '%') {
      if (i + 1 >= format.size() || format[i + 1] == '%') return std::nullopt;
      const char next = format[i + 1];
      if (IsPatternLetter(next)) {
        if (!ParseToken(in, fields, next, 1)) return std::nullopt;
      } else if (!in.Match(next)) {
        return std::nullopt;
      }
      i += 2;
    } else if (c == '\\') {
      if (i + 1 >= format.size() || !in.Match(format[i + 1])) return std::nullopt;
      i += 2;
    } else {
      if (!in.Match(c)) return std::nullopt;
      ++i;
    }
  }
  // The format has to use up the whole text. Without this test "M/d/yyyy H:mm" would accept a text
  // that goes on with seconds and drop them.
  if (!in.AtEnd()) return std::nullopt;
  return Assemble(fields);
}

// --- ISO 8601 and general parsing ------------------------------------------------------------

bool FixedDigits(std::string_view text, size_t& pos, size_t count, int& value) {
  // The position must not be past the end, or the unsigned subtraction would wrap. It moves only
  // on success, whereas value may be overwritten on failure too.
  if (text.size() - pos < count) return false;
  value = 0;
  for (size_t i = 0; i < count; ++i) {
    const char c = text[pos + i];
    if (c < '0' || c > '9') return false;
    value = value * 10 + (c - '0');
  }
  pos += count;
  return true;
}

}  // namespace

std::string DateTime::ToString() const {
  return FormatCustom(*this, StandardPattern('G'));
}

std::string DateTime::ToString(std::string_view format) const {
  if (format.empty()) return ToString();
  // A single character always names a standard pattern: "d" is the whole numeric date, and the day
  // alone has to be written "%d".
  if (format.size() == 1) {
    const std::string_view pattern = StandardPattern(format[0]);
    if (pattern.empty()) throw FormatError("unknown standard date format");
    if (format[0] == 'U') return FormatCustom(ToUniversalTime(), pattern);
    return FormatCustom(*this, pattern);
  }
  return FormatCustom(*this, format);
}

std::string DateTime::ToIso8601() const {
  // The pattern "yyyy'-'MM'-'dd'T'HH':'mm':'ss.FFFFFFFK" written out by hand: records keyed by
  // moments turn thousands of them into text at every save.
  std::string out;
  // Room for the longest text with a four-digit year: 19 characters of date and time, 8 for the
  // point and fraction, 6 for an offset.
  out.reserve(33);
  AppendDigits(out, Year(), 4);
  out.push_back('-');
  AppendDigits(out, Month(), 2);
  out.push_back('-');
  AppendDigits(out, Day(), 2);
  out.push_back('T');
  AppendDigits(out, Hour(), 2);
  out.push_back(':');
  AppendDigits(out, Minute(), 2);
  out.push_back(':');
  AppendDigits(out, Second(), 2);
  if (const long long fraction = Ticks() % TimeSpan::TicksPerSecond; fraction != 0) {
    out.push_back('.');
    std::string digits;
    AppendDigits(digits, fraction, 7);
    // The fraction is not zero here, so a nonzero digit stops the loop before the string runs
    // empty.
    while (digits.back() == '0')
      digits.pop_back();
    out += digits;
  }
  FormatToken(out, *this, 'K', 1);
  return out;
}

std::optional<DateTime> DateTime::ParseExact(std::string_view text, std::string_view format) {
  if (format.empty()) return std::nullopt;
  if (format.size() == 1) {
    const std::string_view pattern = StandardPattern(format[0]);
    if (pattern.empty()) return std::nullopt;
    std::optional<DateTime> value = ParseCustom(text, pattern);
    // The 'U' pattern carries no zone, so the parsed value is first marked as UTC and then
    // converted, reversing what ToString does for this letter.
    if (value && format[0] == 'U') return value->SpecifyKind(DateTimeKind::Utc).ToLocalTime();
    return value;
  }
  return ParseCustom(text, format);
}

std::optional<DateTime> DateTime::ParseIso8601(std::string_view text) {
  size_t pos = 0;
  int year = 0, month = 0, day = 0, hour = 0, minute = 0, second = 0;
  // Each separator is read only after the test that a character is left, so the order of these
  // conditions matters.
  if (!FixedDigits(text, pos, 4, year) || pos >= text.size() || text[pos++] != '-' ||
      !FixedDigits(text, pos, 2, month) || pos >= text.size() || text[pos++] != '-' ||
      !FixedDigits(text, pos, 2, day)) {
    return std::nullopt;
  }
  int64_t fraction = 0;
  bool hasZone = false;
  bool utc = false;
  int64_t offsetTicks = 0;
  // A date alone is complete. After 'T' the hours and minutes are required, the seconds are
  // optional, and a zone may follow with or without them.
  if (pos < text.size()) {
    if (text[pos++] != 'T' || !FixedDigits(text, pos, 2, hour) || pos >= text.size() ||
        text[pos++] != ':' || !FixedDigits(text, pos, 2, minute)) {
      return std::nullopt;
    }
    if (pos < text.size() && text[pos] == ':') {
      ++pos;
      if (!FixedDigits(text, pos, 2, second)) return std::nullopt;
      if (pos < text.size() && (text[pos] == '.' || text[pos] == ',')) {
        ++pos;
        size_t digits = 0;
        while (pos < text.size() && text[pos] >= '0' && text[pos] <= '9') {
          // Digits past the seventh are read but dropped without rounding, since the seventh
          // decimal place is one tick.
          if (digits < 7) fraction = fraction * 10 + (text[pos] - '0');
          ++digits;
          ++pos;
        }
        if (digits == 0) return std::nullopt;
        for (size_t k = digits; k < 7; ++k)
          fraction *= 10;
      }
    }
    if (pos < text.size()) {
      hasZone = true;
      if (text[pos] == 'Z') {
        utc = true;
        ++pos;
      } else if (text[pos] == '+' || text[pos] == '-') {
        const bool negative = text[pos++] == '-';
        int offsetHours = 0, offsetMinutes = 0;
        if (!FixedDigits(text, pos, 2, offsetHours)) return std::nullopt;
        // The offset may stop after the hours; "+05", "+0530" and "+05:30" are all accepted, but a
        // colon must be followed by two digits.
        if (pos < text.size()) {
          if (text[pos] == ':') ++pos;
          if (!FixedDigits(text, pos, 2, offsetMinutes)) return std::nullopt;
        }
        if (offsetHours > 14 || offsetMinutes > 59 || (offsetHours == 14 && offsetMinutes > 0)) {
          return std::nullopt;
        }
        offsetTicks =
            (offsetHours * 60 + offsetMinutes) * TimeSpan::TicksPerMinute * (negative ? -1 : 1);
      } else {
        return std::nullopt;
      }
      if (pos != text.size()) return std::nullopt;
    }
  }
  std::optional<DateTime> value = TryCreate(year, month, day, hour, minute, second);
  if (!value) return std::nullopt;
  const int64_t ticks = value->Ticks() + fraction;
  // Without a zone the ticks stay as read, and with 'Z' they are only marked as UTC. A numeric
  // offset is taken off to reach UTC and the result converted to local time, so "+00:00" goes
  // through that conversion while 'Z' does not.
  if (!hasZone) return DateTime(ticks);
  if (utc) return DateTime(ticks, DateTimeKind::Utc);
  const int64_t utcTicks = ticks - offsetTicks;
  if (utcTicks < 0 || utcTicks > MaxTicks) return std::nullopt;
  return DateTime(utcTicks, DateTimeKind::Utc).ToLocalTime();
}

std::optional<DateTime> DateTime::Parse(std::string_view text) {
  if (std::optional<DateTime> iso = ParseIso8601(text)) return iso;
  // The month comes first, so "3/4/2024" is 4 March. Each format must match the whole text, so at
  // most one of them fits and their order does not affect the result.
  for (std::string_view format : {"M/d/yyyy H:mm:ss", "M/d/yyyy H:mm", "M/d/yyyy"}) {
    if (std::optional<DateTime> value = ParseCustom(text, format)) return value;
  }
  return std::nullopt;
}

}  // namespace base
