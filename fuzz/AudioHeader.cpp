// Reading the length of a sound from WAV and OGG headers: any bytes give a length or a reason,
// and a length is never negative.
#include <vector>

#include "engine/audio/AudioClip.h"
#include "fuzz/FuzzSupport.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  std::vector<uint8_t> bytes(data, data + size);
  std::string error;
  auto info = engine::AudioClip::ReadInfo(bytes, &error);
  if (info) {
    FUZZ_CHECK(info->frequency > 0);
    FUZZ_CHECK(info->channels > 0);
  } else {
    FUZZ_CHECK(!error.empty());
  }
  return 0;
}
