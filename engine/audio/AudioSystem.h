#pragma once
// AudioSystem: which back end the sources sound through, and the frame step that moves every
// playing source on. An engine system (EngineSystem.h): each Engine has its own, which starts
// silent and closes the sound device when the engine goes.
//
// Sources keep their own time: each frame they advance by the frame's unscaled time (times their
// pitch), so a clip ends after its length whatever the back end, and a silent run (headless,
// tests) ends clips on exactly the frames a sounding one would. The windowed runner calls
// OpenDevice() once its engine exists.
//
// The static calls act on the current engine's system; without an engine they throw
// std::logic_error (Advance does nothing).
#include <memory>
#include <vector>

#include "engine/EngineSystem.h"
#include "engine/HookHandle.h"
#include "engine/audio/AudioBackend.h"

namespace engine {

class AudioSource;

class AudioSystem : public EngineSystem {
 public:
  explicit AudioSystem(Engine& engine);
  ~AudioSystem() override;

  static AudioBackend& backend();
  // Opens the sound device; false (and a warning) when there is none, and the silent back end
  // stays. Voices playing now carry on on the new back end.
  static bool OpenDevice();
  // Back to silence (voices carry on silently).
  static void UseSilent();
  static bool audible() { return backend().audible(); }

  // Moves every playing source on by seconds of real time (the engine's frame does this at the
  // start of its update pass; benchmarks and tools may call it by hand).
  static void Advance(float seconds);

 private:
  friend class AudioSource;
  static AudioSystem& Current();
  static void Register(AudioSource* source);
  static void Unregister(AudioSource* source);
  void SwitchTo(std::unique_ptr<AudioBackend> next);
  void AdvanceSources(float seconds);

  std::unique_ptr<AudioBackend> backend_;
  std::vector<AudioSource*> sources_;
  HookHandle hook_;
};

}  // namespace engine
