// Hexadecimal parsing; what parses must print back to the same bytes.
#include "base/Hex.h"
#include "fuzz/FuzzSupport.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  if (std::optional<base::Bytes> bytes = base::FromHex(AsText(data, size))) {
    FUZZ_CHECK(base::FromHex(base::ToHex(*bytes, (size & 1) != 0)) == bytes);
  }
  return 0;
}
