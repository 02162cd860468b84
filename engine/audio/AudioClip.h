#pragma once
// AudioClip: a sound loaded from a WAV or OGG (Vorbis) file, shared by the sources that play it.
//
// The length comes from the file itself (sample count / rate), so every back end, the silent one
// included, agrees on when a clip ends. Decoding for playback is the back end's business and
// happens on first play.
//
//   std::shared_ptr<AudioClip> click = AudioClip::Load(dir + "/btn_click.wav");
//   if (click) source->PlayOneShot(click);
#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <vector>

namespace engine {

class AudioClip {
 public:
  // Null when the file is missing, not a WAV or OGG Vorbis file, or damaged, with a message
  // naming the file and what is wrong: in *error when given, else as an error line.
  static std::shared_ptr<AudioClip> Load(const std::string& path, std::string* error = nullptr);
  // The same from bytes already in memory; name is used for messages and as the clip's name.
  static std::shared_ptr<AudioClip> FromBytes(std::string name, std::vector<uint8_t> bytes);
  // A clip of silence of the given length (tests, placeholders).
  static std::shared_ptr<AudioClip> Silence(std::string name, double seconds, int frequency = 44100,
                                            int channels = 1);

  // The file name without folder and extension ("btn_click").
  const std::string& name() const { return name_; }
  // Seconds.
  float length() const { return static_cast<float>(lengthSeconds_); }
  double lengthSeconds() const { return lengthSeconds_; }
  int frequency() const { return frequency_; }
  int channels() const { return channels_; }
  int64_t samples() const { return samples_; }
  const std::vector<uint8_t>& bytes() const { return bytes_; }

  // What the back end made of the bytes (decoded samples); kept with the clip.
  struct BackendData {
    virtual ~BackendData() = default;
  };
  BackendData* backendData(int backendId) const {
    return backendId == backendId_ ? backendData_.get() : nullptr;
  }
  void set_backendData(int backendId, std::unique_ptr<BackendData> data) const {
    backendId_ = backendId;
    backendData_ = std::move(data);
  }

  // Facts read from a file's header: rate, channels and sample count.
  struct Info {
    int frequency = 0;
    int channels = 0;
    int64_t samples = 0;
  };
  // WAV (PCM or IEEE float) and OGG Vorbis; none with error set otherwise.
  static std::optional<Info> ReadInfo(const std::vector<uint8_t>& bytes, std::string* error);

 private:
  AudioClip() = default;
  std::string name_;
  std::vector<uint8_t> bytes_;
  double lengthSeconds_ = 0;
  int frequency_ = 0;
  int channels_ = 0;
  int64_t samples_ = 0;
  mutable int backendId_ = 0;
  mutable std::unique_ptr<BackendData> backendData_;
};

}  // namespace engine
