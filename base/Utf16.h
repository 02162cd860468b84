#pragma once
// UTF-16 at the places that count or cut 16-bit code units, and code points where text is laid
// out; text is UTF-8 everywhere else.
//
// Malformed UTF-8 decodes with one U+FFFD per bad byte, and a lone surrogate encodes as U+FFFD,
// so every result is well formed.
#include <cstddef>
#include <string>
#include <string_view>

namespace base {

std::u16string ToUtf16(std::string_view utf8);
std::string ToUtf8(std::u16string_view utf16);
// One code point (a lone surrogate or a value above U+10FFFF gives U+FFFD).
std::string ToUtf8(char32_t codePoint);
// Code points, for text that is laid out or edited character by character.
std::u32string ToUtf32(std::string_view utf8);
std::string ToUtf8(std::u32string_view codePoints);
bool IsValidUtf8(std::string_view text);

// Number of UTF-16 code units of the text: 2 for each character above U+FFFF.
size_t Utf16Length(std::string_view utf8);
// The code units [start, start + length) as UTF-8. Ends past the text are cut to it, and an
// end that falls between the two halves of a surrogate pair moves to before the pair, so a
// character is never split.
std::string Utf16Substring(std::string_view utf8, size_t start,
                           size_t length = std::u16string::npos);

// Decodes the code point at text[pos] and moves pos past it; U+FFFD (one byte) when malformed.
char32_t DecodeUtf8(std::string_view text, size_t& pos);

}  // namespace base
