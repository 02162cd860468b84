#pragma once
// Ogg Vorbis in memory: the encoder soundgen writes clips with, and the decoder soundcheck reads
// them back with (libvorbisfile, which the mixer of the sound device links as well).
//
//   sounds::Pcm pcm{44100, 1, samples};
//   std::vector<uint8_t> ogg = sounds::EncodeVorbis(pcm, 0.4f, 1234);
//   std::string error;
//   std::optional<sounds::Pcm> back = sounds::DecodeVorbis(ogg, &error);
//
// The stream keeps the exact frame count: a decoded clip is as long as the one encoded.
#include <cstdint>
#include <optional>
#include <string>
#include <vector>

namespace sounds {

// Interleaved float samples, full scale 1.0.
struct Pcm {
  int rate = 44100;
  int channels = 1;
  std::vector<float> samples;

  int64_t frames() const {
    return channels > 0 ? static_cast<int64_t>(samples.size()) / channels : 0;
  }
  double seconds() const { return static_cast<double>(frames()) / rate; }
  float at(int64_t frame, int channel) const {
    return samples[static_cast<size_t>(frame * channels + channel)];
  }
};

// quality: the encoder's variable-bit-rate quality, -0.1 (smallest) to 1.0. serial: the stream's
// serial number; a fixed one makes the same clip encode to the same bytes.
std::vector<uint8_t> EncodeVorbis(const Pcm& pcm, float quality, int serial);

// None, with error set, when the bytes are not a readable Ogg Vorbis stream.
std::optional<Pcm> DecodeVorbis(const std::vector<uint8_t>& bytes, std::string* error);

}  // namespace sounds
