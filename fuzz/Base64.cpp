// Base64 decoding; what decodes must encode back to the same bytes.
#include "base/Base64.h"
#include "fuzz/FuzzSupport.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  if (std::optional<base::Bytes> bytes = base::Base64Decode(AsText(data, size))) {
    FUZZ_CHECK(base::Base64Decode(base::Base64Encode(*bytes)) == bytes);
  }
  return 0;
}
