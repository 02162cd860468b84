/*
 * Compiles patterns with ICU and runs them over UTF-8 text. The constructor goes through
 * TryCreate, which gets the ICU function table, compiles the pattern and keeps both in a shared
 * Compiled. Every search then runs through ForEachMatch, which turns each hit into a RegexMatch
 * and passes it to a callback that returns whether to go on. The text form of Replace expands its
 * references in a callback given to the other Replace.
 */
#include "base/Regex.h"

#include <stdexcept>

#include "base/IcuLibrary.h"

namespace base {

// The compiled pattern; each search works on a clone of it, as one expression object holds one
// search's state, so a Regex may be used by several threads at once.
struct Regex::Compiled {
  const IcuApi* icu = nullptr;
  URegularExpression* pattern = nullptr;
  // Calls through icu without a check, so whoever makes a Compiled must set icu before it can be
  // destroyed.
  ~Compiled() { icu->regexClose(pattern); }
};

namespace {

// A UText over the UTF-8 input whose native indices are byte offsets.
class Utf8Text {
 public:
  Utf8Text(const IcuApi& icu, std::string_view text) : icu_(icu) {
    UErrorCode status = U_ZERO_ERROR;
    text_ = icu.utextOpenUTF8(nullptr, text.data(), static_cast<int64_t>(text.size()), &status);
  }
  ~Utf8Text() { icu_.utextClose(text_); }
  Utf8Text(const Utf8Text&) = delete;
  Utf8Text& operator=(const Utf8Text&) = delete;
  UText* get() const { return text_; }

 private:
  const IcuApi& icu_;
  UText* text_ = nullptr;
};

uint32_t IcuFlags(RegexOptions options) {
  const auto has = [&](RegexOptions o) {
    return (static_cast<uint32_t>(options) & static_cast<uint32_t>(o)) != 0;
  };
  // UREGEX_UNIX_LINES is set for every pattern, which is what makes "\n" the only line end. The
  // options are mapped one by one because the numbers differ: Multiline is 2 here, while 2 means
  // case-insensitive to ICU.
  uint32_t flags = UREGEX_UNIX_LINES;
  if (has(RegexOptions::IgnoreCase)) flags |= UREGEX_CASE_INSENSITIVE;
  if (has(RegexOptions::Multiline)) flags |= UREGEX_MULTILINE;
  if (has(RegexOptions::Singleline)) flags |= UREGEX_DOTALL;
  if (has(RegexOptions::IgnorePatternWhitespace)) flags |= UREGEX_COMMENTS;
  return flags;
}

RegexMatch CurrentMatch(const IcuApi& icu, URegularExpression* matcher, std::string_view input) {
  RegexMatch match;
  match.success = true;
  UErrorCode status = U_ZERO_ERROR;
  const int32_t count = icu.regexGroupCount(matcher, &status);
  status = U_ZERO_ERROR;
  for (int32_t g = 0; g <= count; ++g) {
    RegexGroup group;
    const int64_t start = icu.regexStart64(matcher, g, &status);
    const int64_t end = icu.regexEnd64(matcher, g, &status);
    // A group that took no part has start -1 and stays an empty, unsuccessful entry, so later
    // groups keep their numbers: (a)|(b) on "b" still gives "b" as groups[2].
    if (U_SUCCESS(status) && start >= 0 && end >= start) {
      group.success = true;
      group.index = static_cast<size_t>(start);
      group.length = static_cast<size_t>(end - start);
      group.value = std::string(input.substr(group.index, group.length));
    }
    // ICU functions do nothing once status holds a failure, so one group's error must not reach
    // the next.
    status = U_ZERO_ERROR;
    match.groups.push_back(std::move(group));
  }
  match.index = match.groups[0].index;
  match.length = match.groups[0].length;
  match.value = match.groups[0].value;
  return match;
}

// Calls `visit` for each match in order.
template <class Visit>
void ForEachMatch(const IcuApi& icu, const URegularExpression* pattern, std::string_view input,
                  Visit visit) {
  UErrorCode status = U_ZERO_ERROR;
  // Declared before the matcher, so that the matcher that reads this text is closed first.
  Utf8Text text(icu, input);
  std::unique_ptr<URegularExpression, decltype(icu.regexClose)> matcher(
      icu.regexClone(pattern, &status), icu.regexClose);
  // A failure in ICU ends the walk without an exception; the caller sees no further matches.
  if (U_FAILURE(status) || !matcher || text.get() == nullptr) return;
  icu.regexSetUText(matcher.get(), text.get(), &status);
  if (U_FAILURE(status)) return;
  // After an empty match ICU moves on by itself, so a pattern such as x* cannot hold the loop in
  // one place.
  while (icu.regexFindNext(matcher.get(), &status) && U_SUCCESS(status)) {
    if (!visit(CurrentMatch(icu, matcher.get(), input))) return;
  }
}

}  // namespace

// An ICU library that cannot be loaded throws the same exception as a malformed pattern.
Regex::Regex(std::string_view pattern, RegexOptions options) {
  std::string error;
  std::optional<Regex> made = TryCreate(pattern, options, &error);
  if (!made) throw std::invalid_argument("bad regular expression: " + error);
  *this = std::move(*made);
}

std::optional<Regex> Regex::TryCreate(std::string_view pattern, RegexOptions options,
                                      std::string* error) {
  std::string why;
  const IcuApi* icu = IcuLibrary(&why);
  if (icu == nullptr) {
    if (error != nullptr) *error = "the Unicode library cannot be loaded: " + why;
    return std::nullopt;
  }
  UErrorCode status = U_ZERO_ERROR;
  UParseError parseError{};
  Utf8Text text(*icu, pattern);
  URegularExpression* compiled =
      icu->regexOpenUText(text.get(), IcuFlags(options), &parseError, &status);
  if (U_FAILURE(status) || !compiled) {
    if (compiled) icu->regexClose(compiled);
    if (error != nullptr) {
      *error =
          std::string(icu->errorName(status)) + " at offset " + std::to_string(parseError.offset);
    }
    return std::nullopt;
  }
  // The private default constructor leaves compiled_ null, and the searches dereference it
  // unchecked, so it is filled before the object is returned.
  Regex regex;
  auto holder = std::make_shared<Compiled>();
  holder->icu = icu;
  holder->pattern = compiled;
  regex.compiled_ = std::move(holder);
  return regex;
}

bool Regex::IsMatch(std::string_view input) const {
  bool found = false;
  ForEachMatch(*compiled_->icu, compiled_->pattern, input, [&](const RegexMatch&) {
    found = true;
    return false;
  });
  return found;
}

RegexMatch Regex::Match(std::string_view input) const {
  RegexMatch first;
  ForEachMatch(*compiled_->icu, compiled_->pattern, input, [&](RegexMatch m) {
    first = std::move(m);
    return false;
  });
  return first;
}

std::vector<RegexMatch> Regex::Matches(std::string_view input) const {
  std::vector<RegexMatch> all;
  ForEachMatch(*compiled_->icu, compiled_->pattern, input, [&](RegexMatch m) {
    all.push_back(std::move(m));
    return true;
  });
  return all;
}

// `copied` is the end of the last match, and the text between matches is copied unchanged. With
// \d+ and an evaluator returning "#", "a1b22" gives "a" and "#", then "b" and "#" as copied goes
// 0, 2, 5, so "a#b#".
std::string Regex::Replace(std::string_view input,
                           const std::function<std::string(const RegexMatch&)>& evaluator) const {
  std::string out;
  size_t copied = 0;
  ForEachMatch(*compiled_->icu, compiled_->pattern, input, [&](const RegexMatch& m) {
    out.append(input.substr(copied, m.index - copied));
    out += evaluator(m);
    copied = m.index + m.length;
    return true;
  });
  out.append(input.substr(copied));
  return out;
}

std::string Regex::Replace(std::string_view input, std::string_view replacement) const {
  const Compiled& compiled = *compiled_;
  return Replace(input, [&](const RegexMatch& m) {
    std::string out;
    for (size_t i = 0; i < replacement.size(); ++i) {
      const char c = replacement[i];
      // A "$" that ends the replacement has nothing to refer to and is kept.
      if (c != '$' || i + 1 >= replacement.size()) {
        out.push_back(c);
        continue;
      }
      const char next = replacement[i + 1];
      int group = -1;
      size_t end = i + 1;
      if (next == '$') {
        out.push_back('$');
        ++i;
        continue;
      }
      if (next == '&') {
        group = 0;
        end = i + 2;
      } else if (next >= '0' && next <= '9') {
        group = 0;
        // Takes all the digits it can, so $12 is group 12 and never group 1 followed by "2"; ${1}2
        // writes the latter. The bound stops the number before it can overflow an int.
        while (end < replacement.size() && replacement[end] >= '0' && replacement[end] <= '9' &&
               group < 100000) {
          group = group * 10 + (replacement[end] - '0');
          ++end;
        }
      } else if (next == '{') {
        const size_t close = replacement.find('}', i + 2);
        if (close != std::string_view::npos) {
          const std::string_view name = replacement.substr(i + 2, close - i - 2);
          UErrorCode status = U_ZERO_ERROR;
          // Names are looked up first; only then is a name of one to five digits read as a number,
          // a length that std::stoi can always hold.
          const int32_t number = compiled.icu->regexGroupNumberFromCName(
              compiled.pattern, name.data(), static_cast<int32_t>(name.size()), &status);
          if (U_SUCCESS(status)) {
            group = number;
            end = close + 1;
          } else if (!name.empty() &&
                     name.find_first_not_of("0123456789") == std::string_view::npos &&
                     name.size() < 6) {
            group = std::stoi(std::string(name));
            end = close + 1;
          }
        }
      }
      if (group < 0 || static_cast<size_t>(group) >= m.groups.size()) {
        out.push_back(c);  // not a reference: literal
        continue;
      }
      // A group that took no part has an empty value and so inserts nothing.
      out += m.groups[static_cast<size_t>(group)].value;
      // The loop's ++i then lands on end, the first character after the reference.
      i = end - 1;
    }
    return out;
  });
}

}  // namespace base
