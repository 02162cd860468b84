/*
 * Trims, splits, joins and searches UTF-8 text. Work that depends on single characters (trimming,
 * SplitAny) decodes code points with DecodeUtf8, which moves the position it is given past the
 * character read. Searches for a whole string compare bytes, which is enough because in valid
 * UTF-8 one character's encoding never starts inside another's. Results are new strings, so they
 * do not depend on the input's lifetime.
 */
#include "base/Text.h"

#include <algorithm>

#include "base/Utf16.h"

namespace base {
namespace {

std::vector<char32_t> CodePoints(std::string_view text) {
  std::vector<char32_t> points;
  size_t pos = 0;
  while (pos < text.size())
    points.push_back(DecodeUtf8(text, pos));
  return points;
}

// Finds the kept byte range [begin, finish) and copies it once; `remove` decides for each code
// point.
template <class Pred>
std::string TrimWith(std::string_view text, bool start, bool end, Pred remove) {
  size_t begin = 0;
  if (start) {
    while (begin < text.size()) {
      size_t next = begin;
      if (!remove(DecodeUtf8(text, next))) break;
      begin = next;
    }
  }
  size_t finish = text.size();
  if (end) {
    // Walk forward and remember where the last kept character ends.
    size_t pos = begin;
    size_t keep = begin;
    // With both ends trimmed, " a b  " starts at begin 1; keep becomes 2 after "a" and 4 after
    // "b", and the last two spaces leave it there, giving "a b". If every character is removed,
    // keep stays at begin and the result is empty.
    while (pos < text.size()) {
      if (!remove(DecodeUtf8(text, pos))) keep = pos;
    }
    finish = keep;
  }
  return std::string(text.substr(begin, finish - begin));
}

bool IsIn(const std::vector<char32_t>& set, char32_t c) {
  return std::find(set.begin(), set.end(), c) != set.end();
}

}  // namespace

bool IsWhiteSpace(char32_t c) {
  return (c >= 0x09 && c <= 0x0D) || c == 0x20 || c == 0x85 || c == 0xA0 || c == 0x1680 ||
         (c >= 0x2000 && c <= 0x200A) || c == 0x2028 || c == 0x2029 || c == 0x202F || c == 0x205F ||
         c == 0x3000;
}

std::string Trim(std::string_view text) {
  return TrimWith(text, true, true, IsWhiteSpace);
}
std::string TrimStart(std::string_view text) {
  return TrimWith(text, true, false, IsWhiteSpace);
}
std::string TrimEnd(std::string_view text) {
  return TrimWith(text, false, true, IsWhiteSpace);
}

std::string Trim(std::string_view text, std::string_view characters) {
  // Decoded once, so that a character of several bytes is matched whole; an empty set trims
  // nothing.
  const std::vector<char32_t> set = CodePoints(characters);
  return TrimWith(text, true, true, [&](char32_t c) { return IsIn(set, c); });
}
std::string TrimStart(std::string_view text, std::string_view characters) {
  const std::vector<char32_t> set = CodePoints(characters);
  return TrimWith(text, true, false, [&](char32_t c) { return IsIn(set, c); });
}
std::string TrimEnd(std::string_view text, std::string_view characters) {
  const std::vector<char32_t> set = CodePoints(characters);
  return TrimWith(text, false, true, [&](char32_t c) { return IsIn(set, c); });
}

std::vector<std::string> Split(std::string_view text, char separator) {
  // The view points at the parameter, which outlives the call, and the pieces are copies.
  return Split(text, std::string_view(&separator, 1));
}

std::vector<std::string> Split(std::string_view text, std::string_view separator) {
  std::vector<std::string> pieces;
  // An empty separator would be found at begin each time, and the loop below would never end.
  if (separator.empty()) {
    pieces.emplace_back(text);
    return pieces;
  }
  size_t begin = 0;
  while (true) {
    const size_t found = text.find(separator, begin);
    if (found == std::string_view::npos) break;
    pieces.emplace_back(text.substr(begin, found - begin));
    begin = found + separator.size();
  }
  // The rest after the last separator is always added, even when empty, so n separators give n + 1
  // pieces.
  pieces.emplace_back(text.substr(begin));
  return pieces;
}

std::vector<std::string> SplitAny(std::string_view text, std::string_view separators) {
  const std::vector<char32_t> set = CodePoints(separators);
  std::vector<std::string> pieces;
  size_t begin = 0;
  size_t pos = 0;
  while (pos < text.size()) {
    // Decoding moves pos past the separator, so its start is kept as the end of the piece. For
    // "a,b;c" split at ",;" the pieces end at 1, 3 and 5.
    const size_t at = pos;
    if (IsIn(set, DecodeUtf8(text, pos))) {
      pieces.emplace_back(text.substr(begin, at - begin));
      begin = pos;
    }
  }
  pieces.emplace_back(text.substr(begin));
  return pieces;
}

std::string Join(std::string_view separator, const std::vector<std::string>& pieces) {
  std::string out;
  for (size_t i = 0; i < pieces.size(); ++i) {
    if (i > 0) out += separator;
    out += pieces[i];
  }
  return out;
}

bool StartsWith(std::string_view text, std::string_view prefix) {
  return text.starts_with(prefix);
}

bool EndsWith(std::string_view text, std::string_view suffix) {
  return text.ends_with(suffix);
}

bool Contains(std::string_view text, std::string_view part) {
  return text.find(part) != std::string_view::npos;
}

std::string Replace(std::string_view text, std::string_view from, std::string_view to) {
  // An empty `from` would match without advancing, forever.
  if (from.empty()) return std::string(text);
  std::string out;
  size_t begin = 0;
  while (true) {
    const size_t found = text.find(from, begin);
    if (found == std::string_view::npos) break;
    out.append(text.substr(begin, found - begin));
    out.append(to);
    // The search goes on in the input after the match, so inserted text is not searched again:
    // replacing "aa" by "a" in "aaa" gives "aa".
    begin = found + from.size();
  }
  out.append(text.substr(begin));
  return out;
}

}  // namespace base
