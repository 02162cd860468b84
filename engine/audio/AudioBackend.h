#pragma once
// Where sources' voices sound: the sound device (SDL_mixer) or nowhere (the silent back end).
//
// A back end only makes noise. When a voice ends, whether it is paused and where it is in its
// clip is kept by the sources themselves from frame time (AudioSource), identically for every
// back end; the back end is told to start, pause, resume and stop.
#include <memory>
#include <string>

namespace engine {

class AudioClip;

class AudioBackend {
 public:
  virtual ~AudioBackend() = default;

  // A number unique to this back end for the run (clips keep their decoded data per back end).
  virtual int id() const = 0;
  // False for the silent back end.
  virtual bool audible() const = 0;
  // Starts a voice of clip at offsetSeconds; a handle (> 0), or 0 when it cannot sound (which
  // changes nothing about the voice's timing).
  virtual int Start(const AudioClip& clip, float volume, float pitch, bool loop,
                    double offsetSeconds) = 0;
  virtual void Stop(int voice) = 0;
  virtual void Pause(int voice) = 0;
  virtual void Resume(int voice) = 0;
  virtual void SetVolume(int voice, float volume) = 0;
};

// Plays nothing; every call succeeds.
class SilentAudioBackend final : public AudioBackend {
 public:
  SilentAudioBackend();
  int id() const override { return id_; }
  bool audible() const override { return false; }
  int Start(const AudioClip&, float, float, bool, double) override { return ++next_; }
  void Stop(int) override {}
  void Pause(int) override {}
  void Resume(int) override {}
  void SetVolume(int, float) override {}

 private:
  int id_;
  int next_ = 0;
};

// The sound device through SDL_mixer. Open() fails (with a log line) where there is none.
std::unique_ptr<AudioBackend> OpenSdlAudioBackend();

// A fresh id for a back end.
int NextAudioBackendId();

}  // namespace engine
