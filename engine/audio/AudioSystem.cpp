#include "engine/audio/AudioSystem.h"

#include <algorithm>
#include <atomic>
#include <stdexcept>
#include <vector>

#include "engine/Engine.h"
#include "engine/Time.h"
#include "engine/audio/AudioSource.h"

namespace engine {
namespace {

// Before the behaviours' Update: a clip that ended by this frame's time reads as ended there.
constexpr int kHookOrder = -1000;

}  // namespace

int NextAudioBackendId() {
  static std::atomic<int> next{0};
  return ++next;
}

SilentAudioBackend::SilentAudioBackend() : id_(NextAudioBackendId()) {}

AudioSystem::AudioSystem(Engine& engine) : backend_(std::make_unique<SilentAudioBackend>()) {
  hook_ = engine.AddHook(
      FramePhase::Update, [this] { AdvanceSources(Time::unscaledDeltaTime()); }, kHookOrder);
}

AudioSystem::~AudioSystem() {
  // The scene is gone by now, and its sources with it; the device closes with the back end.
  sources_.clear();
}

AudioSystem& AudioSystem::Current() {
  Engine* engine = Engine::Current();
  if (!engine) throw std::logic_error("sound plays on an engine, and there is none");
  return engine->system<AudioSystem>();
}

AudioBackend& AudioSystem::backend() {
  return *Current().backend_;
}

bool AudioSystem::OpenDevice() {
  AudioSystem& system = Current();
  if (system.backend_->audible()) return true;
  std::unique_ptr<AudioBackend> device = OpenSdlAudioBackend();
  if (!device) return false;
  system.SwitchTo(std::move(device));
  return true;
}

void AudioSystem::UseSilent() {
  AudioSystem& system = Current();
  if (!system.backend_->audible()) return;
  system.SwitchTo(std::make_unique<SilentAudioBackend>());
}

void AudioSystem::SwitchTo(std::unique_ptr<AudioBackend> next) {
  // The old back end goes last, after every voice has left it.
  std::unique_ptr<AudioBackend> old = std::move(backend_);
  for (AudioSource* source : sources_) {
    for (auto& v : source->main_)
      old->Stop(v.backendVoice);
    for (auto& v : source->shots_)
      old->Stop(v.backendVoice);
  }
  backend_ = std::move(next);
  for (AudioSource* source : sources_)
    source->MoveVoices();
}

void AudioSystem::Advance(float seconds) {
  Engine* engine = Engine::Current();
  if (AudioSystem* system = engine ? engine->FindSystem<AudioSystem>() : nullptr) {
    system->AdvanceSources(seconds);
  }
}

void AudioSystem::AdvanceSources(float seconds) {
  // A snapshot: ending voices may run code that enables or disables sources.
  std::vector<AudioSource*> sources = sources_;
  for (AudioSource* source : sources) {
    if (std::find(sources_.begin(), sources_.end(), source) == sources_.end()) continue;
    source->Advance(seconds);
  }
}

void AudioSystem::Register(AudioSource* source) {
  Current().sources_.push_back(source);
}

void AudioSystem::Unregister(AudioSource* source) {
  Engine* engine = Engine::Current();
  AudioSystem* system = engine ? engine->FindSystem<AudioSystem>() : nullptr;
  if (!system) return;
  auto& v = system->sources_;
  v.erase(std::remove(v.begin(), v.end(), source), v.end());
}

}  // namespace engine
