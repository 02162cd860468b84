// Feeds arbitrary bytes to the binary object-graph reader; whatever it accepts must write back
// and read again.
#include <cstddef>
#include <cstdint>
#include <span>

#include "framework/storage/NrbfReader.h"
#include "framework/storage/NrbfWriter.h"
#include "fuzz/FuzzSupport.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  using namespace TesselFramework;
  const NrbfReader::Limits limits{1 << 20, 1 << 16, 32};
  auto graph = NrbfReader::Read(std::span(data, size), limits, nullptr);
  if (!graph) return 0;
  auto bytes = NrbfWriter::Write(*graph);
  FUZZ_CHECK(bytes);  // whatever reads must be writable
  auto again = NrbfReader::Read(*bytes, limits, nullptr);
  FUZZ_CHECK(again && (again->root() != nullptr || again->FindArray(again->rootId()) != nullptr));
  return 0;
}
