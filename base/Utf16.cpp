/*
 * Converts between UTF-8, UTF-16 and code points, and counts or cuts UTF-8 text by UTF-16 code
 * units. Everything that reads UTF-8 loops over DecodeUtf8, which moves the caller's position
 * forward by at least one byte per call, so the loops end. Everything that writes UTF-8 from code
 * points goes through AppendUtf8, which swaps values that cannot be encoded for U+FFFD. No state
 * is kept between calls.
 */
#include "base/Utf16.h"

namespace base {
namespace {

constexpr char32_t kReplacement = 0xFFFD;

void AppendUtf8(std::string& out, char32_t c) {
  if (c >= 0xD800 && c <= 0xDFFF) c = kReplacement;
  if (c > 0x10FFFF) c = kReplacement;
  if (c < 0x80) {
    out.push_back(static_cast<char>(c));
  } else if (c < 0x800) {
    out.push_back(static_cast<char>(0xC0 | (c >> 6)));
    out.push_back(static_cast<char>(0x80 | (c & 0x3F)));
  } else if (c < 0x10000) {
    out.push_back(static_cast<char>(0xE0 | (c >> 12)));
    out.push_back(static_cast<char>(0x80 | ((c >> 6) & 0x3F)));
    out.push_back(static_cast<char>(0x80 | (c & 0x3F)));
  } else {
    out.push_back(static_cast<char>(0xF0 | (c >> 18)));
    out.push_back(static_cast<char>(0x80 | ((c >> 12) & 0x3F)));
    out.push_back(static_cast<char>(0x80 | ((c >> 6) & 0x3F)));
    out.push_back(static_cast<char>(0x80 | (c & 0x3F)));
  }
}

}  // namespace

// pos must be below text.size(), as the lead byte is read unchecked. A malformed sequence skips
// one byte only, so E2 82 41 gives U+FFFD twice, then A.
char32_t DecodeUtf8(std::string_view text, size_t& pos) {
  const auto byte = [&](size_t i) { return static_cast<unsigned char>(text[i]); };
  const unsigned char lead = byte(pos);
  if (lead < 0x80) {
    ++pos;
    return lead;
  }
  size_t extra;
  char32_t c;
  char32_t minimum;
  // C0 and C1 are left out because they could only start an overlong form of a character below
  // 0x80.
  if (lead >= 0xC2 && lead <= 0xDF) {
    extra = 1, c = lead & 0x1F, minimum = 0x80;
  } else if (lead >= 0xE0 && lead <= 0xEF) {
    extra = 2, c = lead & 0x0F, minimum = 0x800;
  } else if (lead >= 0xF0 && lead <= 0xF4) {
    extra = 3, c = lead & 0x07, minimum = 0x10000;
  } else {
    ++pos;
    return kReplacement;
  }
  if (text.size() - pos <= extra) {  // cut off at the end
    ++pos;
    return kReplacement;
  }
  for (size_t i = 1; i <= extra; ++i) {
    const unsigned char next = byte(pos + i);
    if ((next & 0xC0) != 0x80) {
      ++pos;
      return kReplacement;
    }
    c = (c << 6) | (next & 0x3F);
  }
  // Rejects overlong forms, surrogates and values past the last code point: E0 80 80 decodes to 0,
  // below the minimum 0x800.
  if (c < minimum || c > 0x10FFFF || (c >= 0xD800 && c <= 0xDFFF)) {
    ++pos;
    return kReplacement;
  }
  pos += extra + 1;
  return c;
}

std::u16string ToUtf16(std::string_view utf8) {
  std::u16string out;
  // Enough in all cases, since no sequence yields more units than it has bytes.
  out.reserve(utf8.size());
  size_t pos = 0;
  while (pos < utf8.size()) {
    const char32_t c = DecodeUtf8(utf8, pos);
    if (c >= 0x10000) {
      // U+1F600 leaves 0xF600 here, which splits into D83D and DE00.
      out.push_back(static_cast<char16_t>(0xD800 + ((c - 0x10000) >> 10)));
      out.push_back(static_cast<char16_t>(0xDC00 + ((c - 0x10000) & 0x3FF)));
    } else {
      out.push_back(static_cast<char16_t>(c));
    }
  }
  return out;
}

std::string ToUtf8(std::u16string_view utf16) {
  std::string out;
  out.reserve(utf16.size());
  for (size_t i = 0; i < utf16.size(); ++i) {
    const char16_t unit = utf16[i];
    if (unit >= 0xD800 && unit <= 0xDBFF && i + 1 < utf16.size() && utf16[i + 1] >= 0xDC00 &&
        utf16[i + 1] <= 0xDFFF) {
      AppendUtf8(out, 0x10000 + ((static_cast<char32_t>(unit) - 0xD800) << 10) +
                          (static_cast<char32_t>(utf16[i + 1]) - 0xDC00));
      ++i;
    } else {
      AppendUtf8(out, unit);
    }
  }
  return out;
}

std::string ToUtf8(char32_t codePoint) {
  std::string out;
  AppendUtf8(out, codePoint);
  return out;
}

std::u32string ToUtf32(std::string_view utf8) {
  std::u32string out;
  out.reserve(utf8.size());
  size_t pos = 0;
  while (pos < utf8.size())
    out.push_back(DecodeUtf8(utf8, pos));
  return out;
}

std::string ToUtf8(std::u32string_view codePoints) {
  std::string out;
  out.reserve(codePoints.size());
  for (char32_t c : codePoints)
    AppendUtf8(out, c);
  return out;
}

bool IsValidUtf8(std::string_view text) {
  size_t pos = 0;
  while (pos < text.size()) {
    const size_t before = pos;
    const char32_t c = DecodeUtf8(text, pos);
    // A real U+FFFD takes three bytes; a replacement for a bad byte advances by one.
    if (c == kReplacement && pos - before == 1) return false;
  }
  return true;
}

// Bad bytes count as one unit each, so the result equals ToUtf16(utf8).size().
size_t Utf16Length(std::string_view utf8) {
  size_t length = 0;
  size_t pos = 0;
  while (pos < utf8.size())
    length += DecodeUtf8(utf8, pos) >= 0x10000 ? 2 : 1;
  return length;
}

std::string Utf16Substring(std::string_view utf8, size_t start, size_t length) {
  // Keeps the default length from wrapping around when start is added.
  const size_t end = length > SIZE_MAX - start ? SIZE_MAX : start + length;
  std::string out;
  size_t unit = 0;  // code units before the current character
  size_t pos = 0;
  while (pos < utf8.size() && unit < end) {
    const size_t begin = pos;
    const char32_t c = DecodeUtf8(utf8, pos);
    const size_t width = c >= 0x10000 ? 2 : 1;
    // A character belongs to the result when it starts at or after the (moved) start and ends
    // at or before the (moved) end; a boundary inside a pair moves to before the pair.
    const bool startsInside = unit >= start || (width == 2 && unit + 1 == start);
    // With the text a, U+1F600, b, start 2 and length 1 give the whole pair, while start 1 and
    // length 1 give nothing.
    if (startsInside && unit + width <= end) {
      // Writes U+FFFD instead, since copying the bad byte would make the result malformed.
      if (c == kReplacement && pos - begin == 1) {
        AppendUtf8(out, c);  // a bad byte
      } else {
        out.append(utf8.substr(begin, pos - begin));
      }
    }
    unit += width;
  }
  return out;
}

}  // namespace base
