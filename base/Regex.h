#pragma once
// Regular expressions through ICU, on UTF-8 text.
//
// The syntax is ICU's, close to the usual one: \w, \d and \b are Unicode-aware; only "\n"
// ends a line, so "." stops at "\n" and "$" matches at the end and before a final "\n".
// Indices and lengths in results are byte offsets into the UTF-8 input.
//
//   static const base::Regex kWordStart("\\b\\w");
//   std::string title = kWordStart.Replace(text, [](const base::RegexMatch& m) {
//     return base::ToUpperInvariant(m.value);
//   });
//
// A Regex is immutable and may be used from several threads at once.
#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace base {

enum class RegexOptions : uint32_t {
  None = 0,
  IgnoreCase = 1,                // case-insensitive matching
  Multiline = 2,                 // ^ and $ match at every line
  Singleline = 16,               // . matches "\n" too
  IgnorePatternWhitespace = 32,  // white space and # comments in the pattern are ignored
};
constexpr RegexOptions operator|(RegexOptions a, RegexOptions b) {
  return static_cast<RegexOptions>(static_cast<uint32_t>(a) | static_cast<uint32_t>(b));
}

struct RegexGroup {
  bool success = false;  // the group took part in the match
  size_t index = 0;      // byte offset in the input
  size_t length = 0;     // bytes
  std::string value;
};

struct RegexMatch {
  bool success = false;
  size_t index = 0;
  size_t length = 0;
  std::string value;
  std::vector<RegexGroup> groups;  // groups[0] is the whole match
};

class Regex {
 public:
  // Throws std::invalid_argument for a malformed pattern.
  explicit Regex(std::string_view pattern, RegexOptions options = RegexOptions::None);
  // None (and the reason in `error`) for a malformed pattern.
  static std::optional<Regex> TryCreate(std::string_view pattern,
                                        RegexOptions options = RegexOptions::None,
                                        std::string* error = nullptr);

  bool IsMatch(std::string_view input) const;
  // The first match; success false when there is none.
  RegexMatch Match(std::string_view input) const;
  // Every match, left to right, without overlaps.
  std::vector<RegexMatch> Matches(std::string_view input) const;
  // Replaces every match. In `replacement`, $0 or $& is the match, $1 ... a group, ${name} a
  // named group and $$ a dollar; anything else is literal.
  std::string Replace(std::string_view input, std::string_view replacement) const;
  std::string Replace(std::string_view input,
                      const std::function<std::string(const RegexMatch&)>& evaluator) const;

 private:
  struct Compiled;
  Regex() = default;
  std::shared_ptr<const Compiled> compiled_;
};

}  // namespace base
