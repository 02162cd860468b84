#pragma once
// AudioSource: a component that plays clips.
//
//   auto* source = go->AddComponent<AudioSource>();
//   source->set_clip(music);
//   source->set_loop(true);
//   source->Play();
//   source->PlayOneShot(click, 0.5f);   // on top, at half volume
//
// The main clip (Play) has a time and loops or ends; one-shots play once on top of it and of
// each other. Pause and UnPause hold and continue everything playing; Stop ends everything. A
// source that is disabled (or whose object is inactive) plays nothing and stops what it played;
// enabling one that holds a clip plays it from the start when playOnEnable is set (the default).
// Time is real (unscaled) time times the pitch; see AudioSystem.
#include <memory>
#include <string_view>
#include <vector>

#include "engine/Behaviour.h"

namespace engine {

class AudioClip;

class AudioSource : public Cloneable<AudioSource> {
 public:
  static constexpr std::string_view kComponentName = "AudioSource";

  AudioSource() = default;
  AudioSource(const AudioSource& other);
  ~AudioSource() override;

  const std::shared_ptr<AudioClip>& clip() const { return clip_; }
  // A different clip stops the main clip.
  void set_clip(std::shared_ptr<AudioClip> value);
  bool loop() const { return loop_; }
  void set_loop(bool value);
  // 0..1.
  float volume() const { return volume_; }
  void set_volume(float value);
  // Playback speed (and so the length): 2 plays twice as fast. At least 0.01.
  float pitch() const { return pitch_; }
  void set_pitch(float value);
  // Silent but still timed.
  bool mute() const { return mute_; }
  void set_mute(bool value);
  bool playOnEnable() const { return playOnEnable_; }
  void set_playOnEnable(bool value) { playOnEnable_ = value; }

  // Plays the clip from its start (again, when it was playing). Nothing without a clip or while
  // the source is disabled (with a warning).
  void Play();
  // Plays clip once on top, at volume * volumeScale.
  void PlayOneShot(std::shared_ptr<AudioClip> clip, float volumeScale = 1);
  void Pause();
  void UnPause();
  void Stop();

  // Seconds into the main clip (0 when it is not playing or paused).
  float time() const;
  // Something plays and is not paused.
  bool isPlaying() const;
  // The main clip is paused.
  bool isPaused() const;

 protected:
  void OnEnable() override;
  void OnDisable() override;

 private:
  friend class AudioSystem;
  struct Voice {
    std::shared_ptr<AudioClip> clip;
    int backendVoice = 0;
    double time = 0;
    bool loop = false;
    bool backendLoop = false;
    bool paused = false;
    float volumeScale = 1;
    int64_t startFrame = -1;  // started during this frame: waits for the next one
  };

  void Advance(double seconds);
  Voice StartVoice(std::shared_ptr<AudioClip> clip, bool loop, float volumeScale, double at);
  void StopVoice(Voice& voice);
  void RestartBackend(Voice& voice);
  float VoiceVolume(const Voice& voice) const;
  // The back end changed: every voice starts again there at its time.
  void MoveVoices();

  std::shared_ptr<AudioClip> clip_;
  bool loop_ = false;
  float volume_ = 1;
  float pitch_ = 1;
  bool mute_ = false;
  bool playOnEnable_ = true;

  std::vector<Voice> main_;  // none or one
  std::vector<Voice> shots_;
  bool registered_ = false;
};

}  // namespace engine
