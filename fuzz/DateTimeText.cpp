// Date and time text: exact parsing with a fuzzed format, ISO 8601, the general forms, time
// spans, and formatting with a fuzzed format.
#include "base/DateTime.h"
#include "base/FormatError.h"
#include "base/TimeSpan.h"
#include "fuzz/FuzzSupport.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  const std::string_view input = AsText(data, size);
  // "format\ntext"; without a line break the whole input is the text.
  const size_t cut = input.find('\n');
  const std::string_view format =
      cut == std::string_view::npos ? "yyyy-MM-dd HH:mm:ss" : input.substr(0, cut);
  const std::string_view text = cut == std::string_view::npos ? input : input.substr(cut + 1);

  if (std::optional<base::DateTime> value = base::DateTime::ParseExact(text, format)) {
    FUZZ_CHECK(value->Ticks() >= 0 && value->Ticks() <= base::DateTime::MaxTicks);
  }
  if (std::optional<base::DateTime> value = base::DateTime::ParseIso8601(text)) {
    // What ISO 8601 parsing gives, ToIso8601 writes back to the same moment and kind.
    std::optional<base::DateTime> again = base::DateTime::ParseIso8601(value->ToIso8601());
    FUZZ_CHECK(again && *again == *value && again->Kind() == value->Kind());
  }
  base::DateTime::Parse(text);
  if (std::optional<base::TimeSpan> span = base::TimeSpan::Parse(text)) {
    std::optional<base::TimeSpan> again = base::TimeSpan::Parse(span->ToString());
    FUZZ_CHECK(again && *again == *span);
  }
  try {
    base::DateTime(2024, 2, 29, 13, 5, 9, 42).ToString(format);
  } catch (const base::FormatError&) {
  }
  return 0;
}
