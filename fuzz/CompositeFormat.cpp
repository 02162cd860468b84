// Composite formatting of a fuzzed format text over arguments of every kind.
#include "base/Format.h"
#include "base/FormatError.h"
#include "fuzz/FuzzSupport.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  const std::string_view format = AsText(data, size);
  try {
    base::Format(format, 42, -3.25, std::string("text"), base::DateTime(2024, 1, 2, 3, 4, 5), true,
                 u'x', uint8_t{200}, base::TimeSpan(1, 2, 3), base::Guid());
  } catch (const base::FormatError&) {
  }
  return 0;
}
