/*
 * Makes clips out of WAV or OGG Vorbis bytes, reading the rate, channels and length from the
 * headers without decoding any sound. ReadInfo picks the parser by the first four bytes. Load and
 * Silence both end in FromBytes, the one place that fills in a clip, which keeps the bytes as they
 * came. A failure gives null or an empty optional, with the reason in the caller's error string or
 * in the log.
 */
#include "engine/audio/AudioClip.h"

#include <cstring>
#include <fstream>
#include <iterator>

#include "base/DebugLog.h"

namespace engine {
namespace {

// Built from single bytes, so the result depends on neither the host's byte order nor alignment:
// 44 AC 00 00 in hex gives 44100.
uint32_t Le32(const uint8_t* p) {
  return static_cast<uint32_t>(p[0]) | static_cast<uint32_t>(p[1]) << 8 |
         static_cast<uint32_t>(p[2]) << 16 | static_cast<uint32_t>(p[3]) << 24;
}
uint16_t Le16(const uint8_t* p) {
  return static_cast<uint16_t>(p[0] | p[1] << 8);
}
// Eight bytes of FF come out as -1, which OGG uses for a page on which no packet ends.
int64_t Le64(const uint8_t* p) {
  uint64_t v = 0;
  for (int i = 7; i >= 0; --i)
    v = v << 8 | p[i];
  return static_cast<int64_t>(v);
}

std::optional<AudioClip::Info> ReadWav(const std::vector<uint8_t>& b, std::string* error) {
  if (b.size() < 12 || std::memcmp(b.data() + 8, "WAVE", 4) != 0) {
    *error = "not a WAVE file";
    return std::nullopt;
  }
  int channels = 0, rate = 0, bits = 0, format = 0, blockAlign = 0;
  size_t pos = 12;
  // A chunk is an 8-byte header and a body padded to an even length, so one of 5 bytes takes a
  // step of 8 + 5 + 1 = 14. The condition also keeps the subtraction for available from wrapping
  // below zero.
  while (pos + 8 <= b.size()) {
    uint32_t size = Le32(b.data() + pos + 4);
    const uint8_t* body = b.data() + pos + 8;
    size_t available = b.size() - pos - 8;
    if (std::memcmp(b.data() + pos, "fmt ", 4) == 0) {
      if (size < 16 || available < 16) {
        *error = "its format chunk is too short";
        return std::nullopt;
      }
      format = Le16(body);
      channels = Le16(body + 2);
      rate = static_cast<int>(Le32(body + 4));
      blockAlign = Le16(body + 12);
      bits = Le16(body + 14);
      // 0xFFFE marks the extensible layout, where the real format is the first two bytes of the
      // sub-format at offset 24; hence the 26 bytes needed.
      if (format == 0xFFFE && size >= 40 && available >= 26) format = Le16(body + 24);
    } else if (std::memcmp(b.data() + pos, "data", 4) == 0) {
      if (channels <= 0 || rate <= 0 || bits <= 0) {
        *error = "its data comes before a valid format chunk";
        return std::nullopt;
      }
      if (format != 1 && format != 3) {
        *error = "its sample format " + std::to_string(format) + " is not PCM or float";
        return std::nullopt;
      }
      // A file cut short counts only the bytes present: 1000 declared but 600 there, in frames of
      // 4 bytes, gives 150 samples per channel.
      size_t bytes = std::min<size_t>(size, available);
      // Without a block size, each sample is rounded up to whole bytes: 24-bit stereo gives 6. The
      // checks above keep the divisor above zero.
      int frame = blockAlign > 0 ? blockAlign : channels * ((bits + 7) / 8);
      return AudioClip::Info{rate, channels, static_cast<int64_t>(bytes / frame)};
    }
    // In size_t: a chunk size near 4 GiB must not wrap round to a step of zero.
    pos += 8 + static_cast<size_t>(size) + (size & 1);
  }
  *error = "it has no data chunk";
  return std::nullopt;
}

// OGG: the rate and channels from the Vorbis identification header on the first page, the sample
// count from the granule position of the last page.
std::optional<AudioClip::Info> ReadOgg(const std::vector<uint8_t>& b, std::string* error) {
  // First page: 27-byte header, segment table, then the first packet.
  if (b.size() < 28) {
    *error = "its first page is cut short";
    return std::nullopt;
  }
  size_t segments = b[26];
  // The segment table has one byte per segment, so with a single segment the packet starts at byte
  // 28.
  size_t packet = 27 + segments;
  // The 16 bytes reach to the end of the rate, the last field read below.
  if (b.size() < packet + 16 || b[packet] != 1 || std::memcmp(b.data() + packet + 1, "vorbis", 6)) {
    *error = "it is not an OGG Vorbis stream";
    return std::nullopt;
  }
  int channels = b[packet + 11];
  int rate = static_cast<int>(Le32(b.data() + packet + 12));
  if (channels <= 0 || rate <= 0) {
    *error = "its Vorbis header has no channels or rate";
    return std::nullopt;
  }
  // The last page that carries a granule position.
  for (size_t i = b.size() >= 27 ? b.size() - 27 : 0;; --i) {
    // The scan runs backwards from the last place where a 27-byte page header still fits, so the
    // position at i + 6 lies inside the data.
    if (std::memcmp(b.data() + i, "OggS", 4) == 0) {
      int64_t granule = Le64(b.data() + i + 6);
      if (granule >= 0) return AudioClip::Info{rate, channels, granule};
    }
    // i is unsigned, so the loop must stop here before the decrement wraps it round.
    if (i == 0) break;
  }
  *error = "it has no page with a sample position";
  return std::nullopt;
}

std::string BaseName(const std::string& path) {
  size_t slash = path.find_last_of("/\\");
  std::string file = slash == std::string::npos ? path : path.substr(slash + 1);
  size_t dot = file.find_last_of('.');
  // A name whose only dot comes first keeps it: ".wav" stays ".wav", while "b.tar.ogg" becomes
  // "b.tar".
  return dot == std::string::npos || dot == 0 ? file : file.substr(0, dot);
}

}  // namespace

std::optional<AudioClip::Info> AudioClip::ReadInfo(const std::vector<uint8_t>& bytes,
                                                   std::string* error) {
  std::string scratch;
  // The parsers write to error without testing it, so a null one is replaced here.
  if (!error) error = &scratch;
  if (bytes.size() >= 4 && std::memcmp(bytes.data(), "RIFF", 4) == 0) return ReadWav(bytes, error);
  if (bytes.size() >= 4 && std::memcmp(bytes.data(), "OggS", 4) == 0) return ReadOgg(bytes, error);
  *error = "it is neither a WAV nor an OGG file";
  return std::nullopt;
}

std::shared_ptr<AudioClip> AudioClip::Load(const std::string& path, std::string* error) {
  std::ifstream in(path, std::ios::binary);
  if (!in) {
    std::string message = "AudioClip: cannot open '" + path + "'";
    if (error) {
      *error = message;
    } else {
      base::DebugLogError(message);
    }
    return nullptr;
  }
  std::vector<uint8_t> bytes((std::istreambuf_iterator<char>(in)),
                             std::istreambuf_iterator<char>());
  std::string why;
  // FromBytes reads the same headers again, but it can only log a failure; checking here lets the
  // reason and the path reach the caller's error.
  std::optional<Info> info = ReadInfo(bytes, &why);
  if (!info) {
    std::string message = "AudioClip: '" + path + "' cannot be read: " + why;
    if (error) {
      *error = message;
    } else {
      base::DebugLogError(message);
    }
    return nullptr;
  }
  return FromBytes(BaseName(path), std::move(bytes));
}

std::shared_ptr<AudioClip> AudioClip::FromBytes(std::string name, std::vector<uint8_t> bytes) {
  std::string error;
  std::optional<Info> info = ReadInfo(bytes, &error);
  if (!info) {
    base::DebugLogError("AudioClip: '" + name + "' cannot be read: " + error);
    return nullptr;
  }
  std::shared_ptr<AudioClip> clip(new AudioClip());
  clip->name_ = std::move(name);
  clip->bytes_ = std::move(bytes);
  clip->frequency_ = info->frequency;
  clip->channels_ = info->channels;
  clip->samples_ = info->samples;
  // Both parsers refuse a rate of zero or less, so the division holds. Samples are counted per
  // channel: 66150 at 44100 Hz last 1.5 seconds, mono or stereo.
  clip->lengthSeconds_ = static_cast<double>(info->samples) / info->frequency;
  return clip;
}

std::shared_ptr<AudioClip> AudioClip::Silence(std::string name, double seconds, int frequency,
                                              int channels) {
  // A 16-bit PCM WAV of zeros, so that a sounding back end can play it too.
  auto frames = static_cast<uint32_t>(seconds * frequency + 0.5);
  // Two bytes a sample: half a second of mono at 44100 Hz is 22050 frames and 44100 bytes, after a
  // 44-byte header.
  uint32_t dataBytes = frames * static_cast<uint32_t>(channels) * 2;
  std::vector<uint8_t> b(44 + dataBytes, 0);
  auto put32 = [&](size_t at, uint32_t v) {
    for (int i = 0; i < 4; ++i)
      b[at + i] = static_cast<uint8_t>(v >> (8 * i));
  };
  auto put16 = [&](size_t at, uint16_t v) {
    b[at] = static_cast<uint8_t>(v);
    b[at + 1] = static_cast<uint8_t>(v >> 8);
  };
  std::memcpy(b.data(), "RIFF", 4);
  // The RIFF size leaves out its own first 8 bytes, so it is the other 36 header bytes plus the
  // data.
  put32(4, 36 + dataBytes);
  std::memcpy(b.data() + 8, "WAVEfmt ", 8);
  put32(16, 16);
  put16(20, 1);
  put16(22, static_cast<uint16_t>(channels));
  put32(24, static_cast<uint32_t>(frequency));
  put32(28, static_cast<uint32_t>(frequency * channels * 2));
  put16(32, static_cast<uint16_t>(channels * 2));
  put16(34, 16);
  std::memcpy(b.data() + 36, "data", 4);
  put32(40, dataBytes);
  // The header is read back like any other, so zero channels or a zero frequency gives null here
  // too.
  return FromBytes(std::move(name), std::move(b));
}

}  // namespace engine
