#include "engine/audio/AudioSystem.h"

#include <algorithm>
#include <atomic>
#include <vector>

#include "engine/Engine.h"
#include "engine/HookHandle.h"
#include "engine/Time.h"
#include "engine/audio/AudioSource.h"

namespace engine {
namespace {

// Before the behaviours' Update: a clip that ended by this frame's time reads as ended there.
constexpr int kHookOrder = -1000;

struct State {
  std::unique_ptr<AudioBackend> backend = std::make_unique<SilentAudioBackend>();
  std::vector<AudioSource*> sources;
  Engine* engine = nullptr;
  HookHandle hook;
};

State& state() {
  static State s;
  return s;
}

void EnsureHooked() {
  State& s = state();
  Engine* current = Engine::Current();
  if (!current || (current == s.engine && s.hook.active())) return;
  s.engine = current;
  s.hook = current->AddHook(
      FramePhase::Update, [] { AudioSystem::Advance(Time::unscaledDeltaTime()); }, kHookOrder);
}

}  // namespace

int NextAudioBackendId() {
  static std::atomic<int> next{0};
  return ++next;
}

SilentAudioBackend::SilentAudioBackend() : id_(NextAudioBackendId()) {}

AudioBackend& AudioSystem::backend() {
  return *state().backend;
}

bool AudioSystem::OpenDevice() {
  if (state().backend->audible()) return true;
  std::unique_ptr<AudioBackend> device = OpenSdlAudioBackend();
  if (!device) return false;
  SwitchTo(std::move(device));
  return true;
}

void AudioSystem::UseSilent() {
  if (!state().backend->audible()) return;
  SwitchTo(std::make_unique<SilentAudioBackend>());
}

void AudioSystem::SwitchTo(std::unique_ptr<AudioBackend> next) {
  State& s = state();
  // The old back end goes last, after every voice has left it.
  std::unique_ptr<AudioBackend> old = std::move(s.backend);
  for (AudioSource* source : s.sources) {
    for (auto& v : source->main_)
      old->Stop(v.backendVoice);
    for (auto& v : source->shots_)
      old->Stop(v.backendVoice);
  }
  s.backend = std::move(next);
  for (AudioSource* source : s.sources)
    source->MoveVoices();
}

void AudioSystem::Advance(float seconds) {
  // A snapshot: ending voices may run code that enables or disables sources.
  std::vector<AudioSource*> sources = state().sources;
  for (AudioSource* source : sources) {
    auto& live = state().sources;
    if (std::find(live.begin(), live.end(), source) == live.end()) continue;
    source->Advance(seconds);
  }
}

void AudioSystem::Register(AudioSource* source) {
  EnsureHooked();
  state().sources.push_back(source);
}

void AudioSystem::Unregister(AudioSource* source) {
  auto& v = state().sources;
  v.erase(std::remove(v.begin(), v.end(), source), v.end());
}

}  // namespace engine
