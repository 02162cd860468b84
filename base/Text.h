#pragma once
// Ordinal text helpers on UTF-8: trimming with the Unicode white space set, splitting that
// keeps empty pieces, and byte-wise (ordinal) comparisons.
//
// White space is Unicode's White_Space set: U+0009..U+000D, U+0020, U+0085, U+00A0, U+1680,
// U+2000..U+200A, U+2028, U+2029, U+202F, U+205F, U+3000 (not U+200B or U+FEFF).
#include <string>
#include <string_view>
#include <vector>

namespace base {

bool IsWhiteSpace(char32_t c);

std::string Trim(std::string_view text);
std::string TrimStart(std::string_view text);
std::string TrimEnd(std::string_view text);
// Trims any of the characters (code points) in `characters` instead of white space.
std::string Trim(std::string_view text, std::string_view characters);
std::string TrimStart(std::string_view text, std::string_view characters);
std::string TrimEnd(std::string_view text, std::string_view characters);

// Pieces between separators, empty ones included: Split("a,,b,", ',') is {"a", "", "b", ""}.
// The empty text gives one empty piece.
std::vector<std::string> Split(std::string_view text, char separator);
// The same with a text separator; an empty separator gives the whole text as one piece.
std::vector<std::string> Split(std::string_view text, std::string_view separator);
// Splits at any of the characters (code points) in `separators`.
std::vector<std::string> SplitAny(std::string_view text, std::string_view separators);
std::string Join(std::string_view separator, const std::vector<std::string>& pieces);

bool StartsWith(std::string_view text, std::string_view prefix);
bool EndsWith(std::string_view text, std::string_view suffix);
bool Contains(std::string_view text, std::string_view part);
// Every occurrence, left to right, without overlaps; an empty `from` changes nothing.
std::string Replace(std::string_view text, std::string_view from, std::string_view to);

}  // namespace base
