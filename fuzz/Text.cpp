// Text helpers on any bytes: UTF-8 and UTF-16 conversion, lengths and cuts, trimming,
// splitting, case mapping and matching with the program's patterns.
#include "base/Text.h"
#include "base/CaseMap.h"
#include "base/Regex.h"
#include "base/Utf16.h"
#include "fuzz/FuzzSupport.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  if (size < 2) return 0;
  const size_t start = data[0] % 16, length = data[1] % 16;
  const std::string_view text = AsText(data + 2, size - 2);

  const std::u16string units = base::ToUtf16(text);
  FUZZ_CHECK(units.size() == base::Utf16Length(text));
  const std::string utf8 = base::ToUtf8(units);
  FUZZ_CHECK(base::IsValidUtf8(utf8));
  FUZZ_CHECK(base::ToUtf16(utf8) == units || utf8.size() != text.size() ||
             !base::IsValidUtf8(text));
  const std::string cut = base::Utf16Substring(text, start, length);
  // A start inside a surrogate pair moves back to include the pair.
  FUZZ_CHECK(base::Utf16Length(cut) <= length + 1);

  base::Trim(text);
  base::Trim(text, "\xC3\xA9x");
  base::Split(text, ',');
  base::SplitAny(text, ",;\xE3\x80\x80");
  FUZZ_CHECK(base::Utf16Length(base::ToUpper(utf8, "tr-TR")) == units.size());
  FUZZ_CHECK(base::Utf16Length(base::ToLowerInvariant(utf8)) == units.size());
  base::ToTitleCase(text, "en");

  static const base::Regex kWordStart("\\b\\w");
  static const base::Regex kPlaceholder("<([^<]*)>");
  kWordStart.Replace(text,
                     [](const base::RegexMatch& m) { return base::ToUpperInvariant(m.value); });
  for (const base::RegexMatch& m : kPlaceholder.Matches(text)) {
    FUZZ_CHECK(m.index + m.length <= text.size());
  }
  return 0;
}
