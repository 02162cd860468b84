// Feeds arbitrary bytes to the asset table file's reader; whatever it accepts must write back and
// read again to the same package.
#include <cstddef>
#include <cstdint>
#include <span>

#include "fuzz/FuzzSupport.h"
#include "presentation/resources/AssetTableFile.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  using namespace TesselFramework;
  auto package = AssetTableFile::Parse(std::span(data, size));
  if (!package) return 0;
  auto bytes = AssetTableFile::Write(*package);
  FUZZ_CHECK(bytes);
  auto again = AssetTableFile::Parse(*bytes);
  FUZZ_CHECK(again && again->m_Key == package->m_Key &&
             again->m_ABUnitArray.size() == package->m_ABUnitArray.size() &&
             again->m_AssetDataArray.has_value() == package->m_AssetDataArray.has_value());
  return 0;
}
