/*
 * Maps the case of UTF-8 text along two paths. Upper and lower case decode one code point at a
 * time, map it by a rule set picked once from the culture tag, and append it as UTF-8 again. Title
 * case depends on word boundaries, so the whole text goes to UTF-16, through ICU under the
 * culture's locale, and back. Both paths ask for the ICU function table on every call and still
 * return a text when it is null.
 */
#include "base/CaseMap.h"

#include "base/IcuLibrary.h"
#include "base/Utf16.h"

namespace base {
namespace {

enum class Rules { Invariant, Turkic, Other };

// Only the language part counts, in either letter case: "tr", "TR" and "tr-TR" are Turkic, while
// "trv" is not, because its third character is no separator. Any other non-empty tag, even a
// malformed one, gives Other.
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

// Without the Unicode library the characters stay as they are.
char32_t Upper(const IcuApi* icu, char32_t c, Rules rules) {
  // Tested before the null check below, so a Turkic i becomes İ even without ICU.
  if (rules == Rules::Turkic && c == U'i') return 0x130;
  if (rules == Rules::Invariant && c == 0x131) return c;
  return icu ? static_cast<char32_t>(icu->toupper(static_cast<UChar32>(c))) : c;
}

char32_t Lower(const IcuApi* icu, char32_t c, Rules rules) {
  if (rules == Rules::Turkic && c == U'I') return 0x131;
  // ICU's own mapping would turn İ into a plain i here.
  if (rules == Rules::Invariant && c == 0x130) return c;
  return icu ? static_cast<char32_t>(icu->tolower(static_cast<UChar32>(c))) : c;
}

// The locale ID of a BCP 47 tag; the root locale for an empty tag or one that does not parse
// whole.
std::string LocaleOf(const IcuApi& icu, std::string_view culture) {
  if (culture.empty()) return "";
  const std::string tag(culture);
  char id[ULOC_FULLNAME_CAPACITY] = {};
  int32_t parsed = 0;
  UErrorCode status = U_ZERO_ERROR;
  const int32_t length = icu.forLanguageTag(tag.c_str(), id, sizeof id, &parsed, &status);
  // A missing terminator is only a warning to ICU, which U_FAILURE does not report. A parsed
  // length short of the tag means that ICU stopped at a part it could not read.
  if (U_FAILURE(status) || status == U_STRING_NOT_TERMINATED_WARNING ||
      parsed != static_cast<int32_t>(tag.size())) {
    return "";
  }
  return std::string(id, static_cast<size_t>(length));
}

// Runs an ICU call that fills a buffer twice: once for the length, then into a buffer that fits.
template <class Char, class Fill>
std::basic_string<Char> Filled(Fill fill) {
  UErrorCode status = U_ZERO_ERROR;
  const int32_t length = fill(nullptr, 0, &status);
  // Overflow is the expected answer to the measuring call. An empty result does not overflow and
  // goes on with length 0.
  if (status != U_BUFFER_OVERFLOW_ERROR && U_FAILURE(status)) return {};
  std::basic_string<Char> out(static_cast<size_t>(length), Char{});
  // ICU functions return at once when entered with a failure status, so the overflow has to be
  // cleared before the second call.
  status = U_ZERO_ERROR;
  fill(out.data(), length, &status);
  if (U_FAILURE(status)) return {};
  return out;
}

template <class Map>
std::string MapEach(std::string_view text, Map map) {
  std::string out;
  out.reserve(text.size());
  size_t pos = 0;
  // The loop ends only because DecodeUtf8 moves pos past what it read.
  while (pos < text.size())
    out += ToUtf8(map(DecodeUtf8(text, pos)));
  return out;
}

}  // namespace

std::string ToUpper(std::string_view text, std::string_view culture) {
  const Rules rules = RulesOf(culture);
  const IcuApi* icu = IcuLibrary();
  return MapEach(text, [icu, rules](char32_t c) { return Upper(icu, c, rules); });
}

std::string ToLower(std::string_view text, std::string_view culture) {
  const Rules rules = RulesOf(culture);
  const IcuApi* icu = IcuLibrary();
  return MapEach(text, [icu, rules](char32_t c) { return Lower(icu, c, rules); });
}

std::string ToUpperInvariant(std::string_view text) {
  return ToUpper(text, {});
}

std::string ToLowerInvariant(std::string_view text) {
  return ToLower(text, {});
}

std::string ToTitleCase(std::string_view text, std::string_view culture) {
  const IcuApi* icu = IcuLibrary();
  if (icu == nullptr) return std::string(text);
  // To UTF-16 and back with malformed sequences as U+FFFD, the title rules of the culture's
  // locale between (word boundaries by the default break rules).
  constexpr UChar32 kReplacement = 0xFFFD;
  const std::u16string wide = Filled<char16_t>([&](UChar* out, int32_t capacity, UErrorCode* s) {
    int32_t length = 0;
    icu->strFromUTF8WithSub(out, capacity, &length, text.data(), static_cast<int32_t>(text.size()),
                            kReplacement, nullptr, s);
    return length;
  });
  const std::string locale = LocaleOf(*icu, culture);
  // Measured afresh, since title case can change the length: "ß" becomes "Ss".
  const std::u16string title = Filled<char16_t>([&](UChar* out, int32_t capacity, UErrorCode* s) {
    return icu->strToTitle(out, capacity, wide.data(), static_cast<int32_t>(wide.size()), nullptr,
                           locale.c_str(), s);
  });
  return Filled<char>([&](char* out, int32_t capacity, UErrorCode* s) {
    int32_t length = 0;
    icu->strToUTF8WithSub(out, capacity, &length, title.data(), static_cast<int32_t>(title.size()),
                          kReplacement, nullptr, s);
    return length;
  });
}

}  // namespace base
