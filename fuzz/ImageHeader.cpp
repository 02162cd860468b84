// The picture header reader, on arbitrary bytes: it never reads past them, and what it accepts
// has a kind and a size of at least one pixel a side.
#include <cstddef>
#include <cstdint>
#include <span>
#include <string>

#include "base/ImageHeader.h"
#include "fuzz/FuzzSupport.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  std::string error;
  std::optional<base::ImageHeader> header = base::ReadImageHeader(std::span(data, size), &error);
  if (!header) {
    FUZZ_CHECK(!error.empty());
    return 0;
  }
  FUZZ_CHECK(header->width >= 1 && header->height >= 1);
  FUZZ_CHECK(std::string(base::ImageFormatType(header->format)).size() >= 3);
  // The same bytes give the same answer.
  FUZZ_CHECK(base::ReadImageHeader(std::span(data, size)) == header);
  return 0;
}
