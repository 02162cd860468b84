#pragma once
// Case mapping through ICU, character by character, so the text keeps its length in UTF-16
// units ("ß" stays "ß" in upper case) as the tile and word code expects.
//
// A culture is a language tag such as "en-US", "tr" or "tr-TR"; the empty tag is the
// invariant culture. Turkish and Azeri map i <-> İ and ı <-> I; other cultures map i <-> I
// (and ı -> I, İ -> i). The invariant culture leaves ı in upper case and İ in lower case as
// they are.
#include <string>
#include <string_view>

namespace base {

std::string ToUpper(std::string_view text, std::string_view culture);
std::string ToLower(std::string_view text, std::string_view culture);
std::string ToUpperInvariant(std::string_view text);
std::string ToLowerInvariant(std::string_view text);
// The first letter of every word (by ICU's word boundaries) in title case and the others in
// lower case: "hELLO wORLD" -> "Hello World".
std::string ToTitleCase(std::string_view text, std::string_view culture);

}  // namespace base
