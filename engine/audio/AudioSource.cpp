/*
 * Keeps a clock for each playing clip and mirrors it to a voice at the back end. StartVoice
 * creates a Voice, StopVoice and RestartBackend act on its back end half, and Advance moves its
 * time on and drops it at its end. A backendVoice of 0 means nothing sounds, yet the Voice is
 * still timed, so a failed start does not change when a clip ends. AudioSystem advances registered
 * sources only, so the timing depends on OnEnable having registered this one.
 */
#include "engine/audio/AudioSource.h"

#include <algorithm>
#include <cmath>

#include "base/DebugLog.h"
#include "engine/Engine.h"
#include "engine/Time.h"
#include "engine/audio/AudioClip.h"
#include "engine/audio/AudioSystem.h"

namespace engine {
namespace {

// Frame times are floats: a clip counts as ended this close to its end.
constexpr double kEpsilon = 1e-6;

// Gives -1 outside a frame, which tells Advance to hold no voice back.
int64_t CurrentFrameOrNone() {
  Engine* e = Engine::Current();
  return e && e->inFrame() ? Time::frameCount() : -1;
}

}  // namespace

// Copies settings only. Voices and registered_ keep their defaults: a copied backendVoice would
// let one source stop the other's sound, and the copy has to register its own pointer.
AudioSource::AudioSource(const AudioSource& other)
    : Cloneable(other),
      clip_(other.clip_),
      loop_(other.loop_),
      volume_(other.volume_),
      pitch_(other.pitch_),
      mute_(other.mute_),
      playOnEnable_(other.playOnEnable_) {}

AudioSource::~AudioSource() {
  Stop();
  // AudioSystem holds raw pointers, so a source must not go while it is still listed there.
  if (registered_) AudioSystem::Unregister(this);
}

void AudioSource::OnEnable() {
  if (!registered_) {
    AudioSystem::Register(this);
    registered_ = true;
  }
  if (playOnEnable_ && clip_) Play();
}

void AudioSource::OnDisable() {
  Stop();
  if (registered_) {
    AudioSystem::Unregister(this);
    registered_ = false;
  }
}

void AudioSource::set_clip(std::shared_ptr<AudioClip> value) {
  // Setting the same clip again leaves it playing.
  if (value == clip_) return;
  for (Voice& v : main_)
    StopVoice(v);
  main_.clear();
  clip_ = std::move(value);
}

void AudioSource::set_loop(bool value) {
  // Only the flag changes here; the back end voice runs on as it was started, and Advance settles
  // the difference when the clip reaches its end.
  loop_ = value;
  for (Voice& v : main_)
    v.loop = value;
}

void AudioSource::set_volume(float value) {
  volume_ = std::clamp(value, 0.0f, 1.0f);
  for (Voice& v : main_)
    AudioSystem::backend().SetVolume(v.backendVoice, VoiceVolume(v));
  for (Voice& v : shots_)
    AudioSystem::backend().SetVolume(v.backendVoice, VoiceVolume(v));
}

void AudioSource::set_pitch(float value) {
  value = std::max(0.01f, value);
  // The back end takes the pitch only at Start, so a change restarts each voice at its current
  // time. An equal value returns early to spare that.
  if (value == pitch_) return;
  pitch_ = value;
  for (Voice& v : main_)
    RestartBackend(v);
  for (Voice& v : shots_)
    RestartBackend(v);
}

void AudioSource::set_mute(bool value) {
  mute_ = value;
  // Sends the new effective volume to every voice; volume_ itself stays as it was.
  set_volume(volume_);
}

float AudioSource::VoiceVolume(const Voice& voice) const {
  // Volume 0.5 with scale 0.5 gives 0.25; with scale 3 the product 1.5 is cut to 1.
  return mute_ ? 0.0f : std::clamp(volume_ * voice.volumeScale, 0.0f, 1.0f);
}

AudioSource::Voice AudioSource::StartVoice(std::shared_ptr<AudioClip> clip, bool loop,
                                           float volumeScale, double at) {
  Voice v;
  v.clip = std::move(clip);
  v.loop = loop;
  v.volumeScale = volumeScale;
  v.time = at;
  v.startFrame = CurrentFrameOrNone();
  v.backendLoop = loop;
  v.backendVoice = AudioSystem::backend().Start(*v.clip, VoiceVolume(v), pitch_, loop, at);
  return v;
}

void AudioSource::StopVoice(Voice& voice) {
  if (voice.backendVoice) AudioSystem::backend().Stop(voice.backendVoice);
  voice.backendVoice = 0;
}

void AudioSource::RestartBackend(Voice& voice) {
  AudioBackend& b = AudioSystem::backend();
  if (voice.backendVoice) b.Stop(voice.backendVoice);
  voice.backendLoop = voice.loop;
  voice.backendVoice = b.Start(*voice.clip, VoiceVolume(voice), pitch_, voice.loop, voice.time);
  // A new back end voice starts out sounding, so a paused one has to be paused again.
  if (voice.paused && voice.backendVoice) b.Pause(voice.backendVoice);
}

void AudioSource::MoveVoices() {
  for (Voice& v : main_) {
    // SwitchTo has already stopped these voices on the old back end. Their numbers mean nothing to
    // the new one, so they are cleared before RestartBackend could pass them to Stop.
    v.backendVoice = 0;
    RestartBackend(v);
  }
  for (Voice& v : shots_) {
    v.backendVoice = 0;
    RestartBackend(v);
  }
}

void AudioSource::Play() {
  if (!clip_) return;
  if (!isActiveAndEnabled()) {
    base::DebugLogWarning("AudioSource: cannot play on a disabled source ('" +
                          (gameObject() ? gameObject()->name() : std::string("?")) + "')");
    return;
  }
  // Only the main clip is replaced; one-shots play on.
  for (Voice& v : main_)
    StopVoice(v);
  main_.clear();
  main_.push_back(StartVoice(clip_, loop_, 1, 0));
}

void AudioSource::PlayOneShot(std::shared_ptr<AudioClip> clip, float volumeScale) {
  if (!clip) return;
  if (!isActiveAndEnabled()) {
    base::DebugLogWarning("AudioSource: cannot play on a disabled source ('" +
                          (gameObject() ? gameObject()->name() : std::string("?")) + "')");
    return;
  }
  shots_.push_back(StartVoice(std::move(clip), false, std::max(0.0f, volumeScale), 0));
}

void AudioSource::Pause() {
  for (auto* list : {&main_, &shots_}) {
    for (Voice& v : *list) {
      if (v.paused) continue;
      v.paused = true;
      if (v.backendVoice) AudioSystem::backend().Pause(v.backendVoice);
    }
  }
}

void AudioSource::UnPause() {
  for (auto* list : {&main_, &shots_}) {
    for (Voice& v : *list) {
      if (!v.paused) continue;
      v.paused = false;
      if (v.backendVoice) AudioSystem::backend().Resume(v.backendVoice);
    }
  }
}

void AudioSource::Stop() {
  for (Voice& v : main_)
    StopVoice(v);
  for (Voice& v : shots_)
    StopVoice(v);
  main_.clear();
  shots_.clear();
}

float AudioSource::time() const {
  return main_.empty() ? 0.0f : static_cast<float>(main_.front().time);
}

bool AudioSource::isPlaying() const {
  for (const auto* list : {&main_, &shots_}) {
    for (const Voice& v : *list) {
      if (!v.paused) return true;
    }
  }
  return false;
}

bool AudioSource::isPaused() const {
  return !main_.empty() && main_.front().paused;
}

void AudioSource::Advance(double seconds) {
  int64_t frame = CurrentFrameOrNone();
  auto step = [&](std::vector<Voice>& list) {
    for (auto it = list.begin(); it != list.end();) {
      Voice& v = *it;
      // A voice started during this frame is not charged for the frame's time, which passed before
      // it began.
      if (v.paused || (frame >= 0 && v.startFrame == frame)) {
        ++it;
        continue;
      }
      double length = v.clip->lengthSeconds();
      v.time += seconds * pitch_;
      if (v.time < length - kEpsilon) {
        ++it;
        continue;
      }
      // A clip of length 0 ends here even when looping, which also keeps fmod from dividing by
      // zero.
      if (v.loop && length > 0) {
        // The overshoot carries into the next pass: length 2 and time 5.5 continue at 1.5.
        v.time = std::fmod(v.time, length);
        if (v.time > length - kEpsilon) v.time = 0;
        // A voice started without looping at the back end (loop switched on since) starts over.
        if (!v.backendLoop) {
          // RestartBackend starts at v.time, so the time is 0 during the call to sound the whole
          // clip, then gets its overshoot back.
          double at = v.time;
          v.time = 0;
          RestartBackend(v);
          v.time = at;
        }
        ++it;
        continue;
      }
      StopVoice(v);
      it = list.erase(it);
    }
  };
  step(main_);
  step(shots_);
}

}  // namespace engine
