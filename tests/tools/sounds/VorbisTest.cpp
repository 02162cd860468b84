// The codec pair: a clip comes back as long as it went in, close to what it was, and the
// engine's clip reader sees the same rate, channels and length.
#include "tools/sounds/Vorbis.h"

#include <gtest/gtest.h>

#include <cmath>

#include "engine/audio/AudioClip.h"

namespace sounds {
namespace {

Pcm FrameTone(double hz, int64_t frames, int channels) {
  Pcm pcm;
  pcm.channels = channels;
  for (int64_t i = 0; i < frames; ++i) {
    for (int c = 0; c < channels; ++c)
      pcm.samples.push_back(
          static_cast<float>(0.5 * std::sin(2 * M_PI * hz * (c + 1) * i / 44100)));
  }
  return pcm;
}

TEST(VorbisTest, RoundTripKeepsTheExactLength) {
  // Lengths that fill no block evenly, mono and stereo.
  for (int channels : {1, 2}) {
    for (int64_t frames : {1323, 4096, 10007}) {
      Pcm in = FrameTone(440, frames, channels);
      std::vector<uint8_t> ogg = EncodeVorbis(in, 0.4f, 7);
      std::string error;
      std::optional<Pcm> out = DecodeVorbis(ogg, &error);
      ASSERT_TRUE(out) << error;
      EXPECT_EQ(out->rate, 44100);
      EXPECT_EQ(out->channels, channels);
      EXPECT_EQ(out->frames(), frames) << channels << " channels";

      std::optional<engine::AudioClip::Info> info = engine::AudioClip::ReadInfo(ogg, &error);
      ASSERT_TRUE(info) << error;
      EXPECT_EQ(info->frequency, 44100);
      EXPECT_EQ(info->channels, channels);
      EXPECT_EQ(info->samples, frames);
    }
  }
}

TEST(VorbisTest, RoundTripStaysCloseToTheSignal) {
  Pcm in = FrameTone(440, 22050, 2);
  std::string error;
  std::optional<Pcm> out = DecodeVorbis(EncodeVorbis(in, 0.4f, 7), &error);
  ASSERT_TRUE(out) << error;
  double signal = 0, noise = 0;
  for (size_t i = 0; i < in.samples.size(); ++i) {
    signal += in.samples[i] * in.samples[i];
    double d = in.samples[i] - out->samples[i];
    noise += d * d;
  }
  EXPECT_GT(10 * std::log10(signal / noise), 20.0);  // dB of signal over codec error
}

TEST(VorbisTest, TheSameClipEncodesToTheSameBytes) {
  Pcm in = FrameTone(660, 5000, 1);
  EXPECT_EQ(EncodeVorbis(in, 0.4f, 3), EncodeVorbis(in, 0.4f, 3));
}

TEST(VorbisTest, RefusesWhatIsNotVorbis) {
  std::string error;
  EXPECT_FALSE(DecodeVorbis({'R', 'I', 'F', 'F', 0, 0, 0, 0}, &error));
  EXPECT_EQ(error, "not an Ogg Vorbis stream");
  std::vector<uint8_t> cut = EncodeVorbis(FrameTone(440, 4410, 1), 0.4f, 1);
  cut.resize(40);
  EXPECT_FALSE(DecodeVorbis(cut, &error));
}

}  // namespace
}  // namespace sounds
