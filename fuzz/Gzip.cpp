// gzip decompression of any bytes, with a small output limit.
#include "base/Gzip.h"
#include "fuzz/FuzzSupport.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  std::string error;
  const base::ByteView input(std::span<const uint8_t>(data, size));
  if (std::optional<base::Bytes> bytes = base::GzipDecompress(input, &error, 1 << 20)) {
    FUZZ_CHECK(base::GzipDecompress(base::GzipCompress(*bytes)) == bytes);
  }
  return 0;
}
