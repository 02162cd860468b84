// The SDL_mixer back end: clips decoded to the device format on first play, one mixer channel per
// voice, pitch by resampling, start offsets by playing from inside the decoded buffer.
#include <SDL.h>

#include <algorithm>
#include <cmath>
#include <cstring>
#include <map>
#include <unordered_map>
#include <vector>

#include "base/DebugLog.h"
#include "engine/audio/AudioBackend.h"
#include "engine/audio/AudioClip.h"
#include "engine/audio/MixerLibrary.h"

namespace engine {
namespace {

// Also the limit on voices at once: with all 32 channels busy, Start returns 0 and no older voice
// is cut off.
constexpr int kChannels = 32;

// A decoded clip, and copies resampled for other pitches.
struct MixerData : AudioClip::BackendData {
  Mix_Chunk* chunk = nullptr;
  // These chunks only point at samples held in buffers.
  std::map<int, Mix_Chunk*> pitched;  // pitch in hundredths → resampled copy
  // When the outer vector grows, the inner ones are moved and keep their storage, so pointers into
  // them stay valid.
  std::vector<std::vector<uint8_t>> buffers;
  ~MixerData() override {
    const MixerApi* mix = MixerLibrary();  // loaded: the data was made with it
    // Freeing a QuickLoad_RAW chunk leaves its samples alone; buffers releases them after this
    // body has run.
    for (auto& [key, c] : pitched)
      mix->FreeChunk(c);
    if (chunk) mix->FreeChunk(chunk);
  }
};

// Hands out voice numbers that count up from 1 and maps them to mixer channels. owner_ and voices_
// describe the same pairing from both sides, so Start and Release change them together. A number
// whose channel has been given to a later voice is no longer found, which makes late calls on it
// do nothing.
class SdlAudioBackend final : public AudioBackend {
 public:
  SdlAudioBackend(const MixerApi* mix, int frequency, Uint16 format, int channels)
      : mix_(mix),
        id_(NextAudioBackendId()),
        frequency_(frequency),
        format_(format),
        channels_(channels) {
    mix_->AllocateChannels(kChannels);
    // 0 marks a channel without a voice.
    owner_.assign(kChannels, 0);
  }
  ~SdlAudioBackend() override {
    // Halted first, so that the mixer no longer reads the partial chunks freed below.
    mix_->HaltChannel(-1);
    for (auto& [voice, v] : voices_) {
      if (v.partial) mix_->FreeChunk(v.partial);
    }
    mix_->CloseAudio();
  }

  int id() const override { return id_; }
  bool audible() const override { return true; }

  int Start(const AudioClip& clip, float volume, float pitch, bool loop,
            double offsetSeconds) override {
    Mix_Chunk* chunk = ChunkFor(clip, pitch);
    if (!chunk) return 0;
    int frame = FrameBytes();
    Mix_Chunk* partial = nullptr;
    Mix_Chunk* play = chunk;
    // A looping voice gets the whole chunk, since a partial one would repeat only its tail.
    if (offsetSeconds > 0 && !loop) {
      // Played from inside the buffer, which the clip keeps alive.
      auto offset = static_cast<Uint32>(offsetSeconds / pitch * frequency_) * frame;
      // An offset at or past the end leaves nothing to play.
      if (offset >= chunk->alen) return 0;
      // The new chunk borrows the samples without copying them; Release frees only the chunk.
      partial = mix_->QuickLoad_RAW(chunk->abuf + offset, chunk->alen - offset);
      play = partial;
    }
    // A free channel first, so that what the last voice there left behind can go.
    int channel = -1;
    for (int c = 0; c < kChannels; ++c) {
      // SDL_mixer counts a paused channel as playing, so a paused voice keeps its channel.
      if (!mix_->Playing(c)) {
        channel = c;
        break;
      }
    }
    if (channel >= 0) {
      Release(channel);
      // The last argument counts repeats: -1 loops without end, 0 plays once.
      channel = mix_->PlayChannel(channel, play, loop ? -1 : 0);
    }
    // Reached both when no channel is free and when the mixer refuses to play.
    if (channel < 0) {
      if (partial) mix_->FreeChunk(partial);
      return 0;
    }
    int voice = ++next_;
    owner_[static_cast<size_t>(channel)] = voice;
    voices_[voice] = {channel, partial};
    // A channel keeps the volume of its last voice, so it is set for each new one.
    mix_->Volume(channel, Volume(volume));
    return voice;
  }

  void Stop(int voice) override {
    int channel = ChannelOf(voice);
    if (channel >= 0) {
      // The halt comes before Release, which may free the chunk being played.
      mix_->HaltChannel(channel);
      Release(channel);
    }
  }
  void Pause(int voice) override {
    int channel = ChannelOf(voice);
    if (channel >= 0) mix_->Pause(channel);
  }
  void Resume(int voice) override {
    int channel = ChannelOf(voice);
    if (channel >= 0) mix_->Resume(channel);
  }
  void SetVolume(int voice, float volume) override {
    int channel = ChannelOf(voice);
    if (channel >= 0) mix_->Volume(channel, Volume(volume));
  }

 private:
  struct Voice {
    int channel;
    Mix_Chunk* partial;
  };

  static int Volume(float v) {
    // Adding 0.5 rounds to nearest: 0.7 of 128 is 89.6, which becomes 90.
    return static_cast<int>(std::clamp(v, 0.0f, 1.0f) * MIX_MAX_VOLUME + 0.5f);
  }
  // Bytes of one sample across all channels: 16-bit stereo gives 2 * 2 = 4.
  int FrameBytes() const { return channels_ * static_cast<int>(SDL_AUDIO_BITSIZE(format_) / 8); }

  // Gives -1 for 0 and for voices already released. A voice that ended by itself still finds its
  // idle channel until Start reuses it.
  int ChannelOf(int voice) const {
    auto it = voices_.find(voice);
    if (it == voices_.end()) return -1;
    int c = it->second.channel;
    return owner_[static_cast<size_t>(c)] == voice ? c : -1;
  }

  // The channel's voice is over (the channel is idle or halted): forget it.
  void Release(int channel) {
    int old = owner_[static_cast<size_t>(channel)];
    if (old == 0) return;
    auto it = voices_.find(old);
    if (it != voices_.end()) {
      if (it->second.partial) mix_->FreeChunk(it->second.partial);
      voices_.erase(it);
    }
    owner_[static_cast<size_t>(channel)] = 0;
  }

  Mix_Chunk* ChunkFor(const AudioClip& clip, float pitch) {
    // The id is unique to this back end, so data found under it was made here and the cast holds.
    auto* data = static_cast<MixerData*>(clip.backendData(id_));
    if (!data) {
      // The stream reads the clip's bytes in place; the 1 passed to LoadWAV_RW has the mixer close
      // it.
      SDL_RWops* rw =
          SDL_RWFromConstMem(clip.bytes().data(), static_cast<int>(clip.bytes().size()));
      Mix_Chunk* chunk = rw ? mix_->LoadWAV_RW(rw, 1) : nullptr;
      if (!chunk) {
        base::DebugLogError("AudioClip: '" + clip.name() +
                            "' cannot be decoded: " + SDL_GetError());
        return nullptr;
      }
      auto made = std::make_unique<MixerData>();
      made->chunk = chunk;
      data = made.get();
      clip.set_backendData(id_, std::move(made));
    }
    // Pitches are rounded to hundredths, which bounds the number of copies: 1.5 gets key 150,
    // while 1.004 gets 100 and shares the original.
    int key = static_cast<int>(std::lround(pitch * 100));
    if (key <= 0 || key == 100) return data->chunk;
    auto it = data->pitched.find(key);
    if (it != data->pitched.end()) return it->second;
    Mix_Chunk* resampled = Resample(*data, key / 100.0f);
    if (resampled) data->pitched[key] = resampled;
    // When Resample declines, the unpitched chunk plays instead.
    return resampled ? resampled : data->chunk;
  }

  // Linear resampling of 16-bit or float samples: a higher pitch plays faster and shorter.
  Mix_Chunk* Resample(MixerData& data, float pitch) {
    int frame = FrameBytes();
    int sampleBytes = static_cast<int>(SDL_AUDIO_BITSIZE(format_) / 8);
    bool isFloat = SDL_AUDIO_ISFLOAT(format_);
    if (!(sampleBytes == 2 && !isFloat) && !(sampleBytes == 4 && isFloat)) return nullptr;
    size_t inFrames = data.chunk->alen / static_cast<Uint32>(frame);
    // One second at 44100 Hz becomes 22050 frames at pitch 2 and 88200 at pitch 0.5.
    auto outFrames = static_cast<size_t>(static_cast<double>(inFrames) / pitch);
    if (inFrames < 2 || outFrames == 0) return nullptr;
    std::vector<uint8_t> out(outFrames * static_cast<size_t>(frame));
    for (size_t i = 0; i < outFrames; ++i) {
      // Each output frame blends the two input frames around src. At pitch 1.5, frame 1 reads
      // position 1.5: half of frame 1 and half of frame 2. The last input frame stands in for its
      // missing neighbour.
      double src = static_cast<double>(i) * pitch;
      auto a = static_cast<size_t>(src);
      size_t b = std::min(a + 1, inFrames - 1);
      auto f = static_cast<float>(src - static_cast<double>(a));
      for (int c = 0; c < channels_; ++c) {
        if (isFloat) {
          const float* in = reinterpret_cast<const float*>(data.chunk->abuf);
          float v = in[a * channels_ + c] * (1 - f) + in[b * channels_ + c] * f;
          std::memcpy(&out[(i * channels_ + c) * 4], &v, 4);
        } else {
          const int16_t* in = reinterpret_cast<const int16_t*>(data.chunk->abuf);
          auto v =
              static_cast<int16_t>(in[a * channels_ + c] * (1 - f) + in[b * channels_ + c] * f);
          std::memcpy(&out[(i * channels_ + c) * 2], &v, 2);
        }
      }
    }
    // Stored before the chunk is made, because the chunk points into this buffer and must not
    // outlive it.
    data.buffers.push_back(std::move(out));
    auto& buffer = data.buffers.back();
    return mix_->QuickLoad_RAW(buffer.data(), static_cast<Uint32>(buffer.size()));
  }

  const MixerApi* mix_;
  int id_;
  int frequency_;
  Uint16 format_;
  int channels_;
  int next_ = 0;
  std::vector<int> owner_;  // channel → voice sounding there
  std::unordered_map<int, Voice> voices_;
};

}  // namespace

std::unique_ptr<AudioBackend> OpenSdlAudioBackend() {
  if (!(SDL_WasInit(SDL_INIT_AUDIO) & SDL_INIT_AUDIO) && SDL_InitSubSystem(SDL_INIT_AUDIO) != 0) {
    base::DebugLogWarning(std::string("Audio: no sound device (") + SDL_GetError() +
                          "); staying silent");
    return nullptr;
  }
  std::string why;
  const MixerApi* mix = MixerLibrary(&why);
  if (mix == nullptr) {
    base::DebugLogWarning("Audio: the sound mixer cannot be loaded (" + why + "); staying silent");
    return nullptr;
  }
  mix->Init(MIX_INIT_OGG);
  if (mix->OpenAudio(44100, AUDIO_S16SYS, 2, 1024) != 0) {
    base::DebugLogWarning(std::string("Audio: the sound device cannot be opened (") +
                          SDL_GetError() + "); staying silent");
    return nullptr;
  }
  int frequency = 0, channels = 0;
  Uint16 format = 0;
  // The device may run with other values than those asked for, and offsets and resampling need the
  // real ones.
  mix->QuerySpec(&frequency, &format, &channels);
  return std::make_unique<SdlAudioBackend>(mix, frequency, format, channels);
}

}  // namespace engine
