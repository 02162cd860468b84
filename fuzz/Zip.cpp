// Reading zip archives from memory: the directory, every entry, and the name check.
#include "base/ZipReader.h"
#include "fuzz/FuzzSupport.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  std::string error;
  std::optional<base::ZipReader> zip =
      base::ZipReader::OpenMemory(base::Bytes(data, data + size), &error);
  if (!zip) return 0;
  for (size_t i = 0; i < zip->entries().size() && i < 64; ++i) {
    base::IsSafeZipEntryName(zip->entries()[i].name);
    zip->Find(zip->entries()[i].name, true);
    zip->ReadAt(i, &error, 1 << 20);
  }
  return 0;
}
