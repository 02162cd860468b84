#include "base/CaseMap.h"

#include <unicode/locid.h>
#include <unicode/uchar.h>
#include <unicode/unistr.h>

#include "base/Utf16.h"

namespace base {
namespace {

enum class Rules { Invariant, Turkic, Other };

Rules RulesOf(std::string_view culture) {
  if (culture.empty()) return Rules::Invariant;
  const auto language = [&](std::string_view code) {
    if (culture.size() < 2) return false;
    const char a = static_cast<char>(culture[0] | 0x20), b = static_cast<char>(culture[1] | 0x20);
    return a == code[0] && b == code[1] &&
           (culture.size() == 2 || culture[2] == '-' || culture[2] == '_');
  };
  return language("tr") || language("az") ? Rules::Turkic : Rules::Other;
}

char32_t Upper(char32_t c, Rules rules) {
  if (rules == Rules::Turkic && c == U'i') return 0x130;
  if (rules == Rules::Invariant && c == 0x131) return c;
  return static_cast<char32_t>(u_toupper(static_cast<UChar32>(c)));
}

char32_t Lower(char32_t c, Rules rules) {
  if (rules == Rules::Turkic && c == U'I') return 0x131;
  if (rules == Rules::Invariant && c == 0x130) return c;
  return static_cast<char32_t>(u_tolower(static_cast<UChar32>(c)));
}

template <class Map>
std::string MapEach(std::string_view text, Map map) {
  std::string out;
  out.reserve(text.size());
  size_t pos = 0;
  while (pos < text.size())
    out += ToUtf8(map(DecodeUtf8(text, pos)));
  return out;
}

}  // namespace

std::string ToUpper(std::string_view text, std::string_view culture) {
  const Rules rules = RulesOf(culture);
  return MapEach(text, [rules](char32_t c) { return Upper(c, rules); });
}

std::string ToLower(std::string_view text, std::string_view culture) {
  const Rules rules = RulesOf(culture);
  return MapEach(text, [rules](char32_t c) { return Lower(c, rules); });
}

std::string ToUpperInvariant(std::string_view text) {
  return ToUpper(text, {});
}

std::string ToLowerInvariant(std::string_view text) {
  return ToLower(text, {});
}

std::string ToTitleCase(std::string_view text, std::string_view culture) {
  icu::UnicodeString unicode = icu::UnicodeString::fromUTF8(
      icu::StringPiece(text.data(), static_cast<int32_t>(text.size())));
  UErrorCode status = U_ZERO_ERROR;
  icu::Locale locale = icu::Locale::forLanguageTag(
      icu::StringPiece(culture.data(), static_cast<int32_t>(culture.size())), status);
  if (U_FAILURE(status) || culture.empty()) locale = icu::Locale::getRoot();
  unicode.toTitle(nullptr, locale);
  std::string out;
  unicode.toUTF8String(out);
  return out;
}

}  // namespace base
