#pragma once
// AudioUnit: one playing clip of AudioMgr, known to its callers by an integer id.
//
// A unit is inactive (id -1, no clip) while it waits in the pool or as an idle music unit.
// SetAudio gives it a fresh id (ids run 1, 2, 3 ... for the whole run and are never reused),
// loads the clip by name and plays it; a finish timer on game time (the clip's length + 0.2 s)
// tells it when the clip has ended. A single clip then releases the unit; a looping one counts
// the loop and goes on until it is stopped.
//
// Every timer a unit starts (finish, resume, the real-time repeat after a resume) is kept in
// m_TimeItemID and cancelled when the unit is cleaned, paused or re-armed; each callback also
// carries the id the unit had when the timer was made and does nothing when the unit has been
// reassigned since, so a recycled unit is never ended by a timer of its previous clip.
//
// A disabled source (sound or music switched off) plays nothing, but the timers run all the same,
// so a silent unit ends on schedule. Main thread only.
#include <cstdint>
#include <map>
#include <memory>
#include <string>

#include "base/Delegate.h"
#include "engine/Ref.h"
#include "engine/audio/AudioSource.h"
#include "framework/pooling/ICacheAble.h"
#include "framework/pooling/ICacheType.h"

namespace engine {
class AudioClip;
class GameObject;
}  // namespace engine

namespace TesselFramework {

class ResLoader;
class IRes;

// Called with the unit's id.
using AudioListener = base::Delegate<void(int32_t)>;

class AudioUnit : public ICacheAble,
                  public ICacheType,
                  public std::enable_shared_from_this<AudioUnit> {
 public:
  // Added to every clip's length for its finish timer, so the timer never ends a clip that the
  // source is still sounding.
  static constexpr float kFinishMargin = 0.2f;

  AudioUnit() = default;
  ~AudioUnit() override;
  AudioUnit(const AudioUnit&) = delete;
  AudioUnit& operator=(const AudioUnit&) = delete;

  // The active unit with that id, or null.
  static std::shared_ptr<AudioUnit> GetAudioUnitByID(int32_t id);
  // A unit from the pool (a cached one, else a new one).
  static std::shared_ptr<AudioUnit> Allocate();
  // The active units by id (dumps, and the manager's clean-up).
  static const std::map<int32_t, std::shared_ptr<AudioUnit>>& activeUnits();

  // Loads the clip of the name and plays it, with a source on root (made disabled when isEnable
  // is false). An empty name, or the name the unit already plays, changes nothing. A clip that
  // does not load releases the unit at once.
  void SetAudio(engine::GameObject& root, const std::string& name, bool loop, bool isEnable);

  // Plays the clip once more on top of itself and restarts the finish timer from now.
  void PlayShoot(float volumeScale);
  void Pause();
  void Resume();
  void Stop() { Release(); }
  // Cleans the unit; a pooled one goes back to the pool, and loses its source when the pool is
  // full.
  void Release();
  void SetVolume(float volume);
  void SetPitch(float pitch);
  // Puts another clip on the unit's source and plays it; the id, loop flag and timer stay.
  void ChangeAudioClip(const std::string& clip);
  void FadeVolume(float from, float to, float time);
  // The clip's length + kFinishMargin; 0 without a clip.
  float GetAudioClipLength() const;

  int32_t id() const { return m_ID; }
  const std::string& audioName() const { return m_Name; }
  bool isLoop() const { return m_IsLoop; }
  bool isPause() const { return m_IsPause; }
  bool usedCache() const { return m_UsedCache; }
  // The manager's two music units are kept out of the pool this way.
  void set_usedCache(bool value) { m_UsedCache = value; }
  int32_t playCount() const { return m_PlayCount; }
  engine::AudioSource* audioSource() const { return m_Source.get(); }
  const std::shared_ptr<engine::AudioClip>& audioClip() const { return m_AudioClip; }
  int32_t customEventID() const { return -1; }
  // The pending timer (-1: none).
  int32_t timeItemID() const { return m_TimeItemID; }

  void SetOnFinishListener(AudioListener listener) { m_OnFinishListener = std::move(listener); }
  void SetOnStopListener(AudioListener listener) { m_OnStopListener = std::move(listener); }

  bool cacheFlag() const override { return m_IsCache; }
  void set_cacheFlag(bool value) override { m_IsCache = value; }
  void OnCacheReset() override { CleanResources(); }
  void Recycle2Cache() override;

 private:
  void OnResLoadFinish(bool result, IRes* res);
  void PlayAudioClip();
  void OnSoundPlayFinish();
  void OnResumeTimeTick();
  // Starts a timer for this unit's current id and keeps its id; the previous one is cancelled.
  enum class Clock { kScaled, kReal };
  void StartTimer(Clock clock, float delay, int32_t repeat, void (AudioUnit::*tick)());
  void CancelTimer();
  void CleanResources();
  bool sourceEnabled() const { return m_Source && m_Source->enabled(); }

  int32_t m_ID = -1;
  std::shared_ptr<ResLoader> m_Loader;
  engine::Ref<engine::AudioSource> m_Source;
  std::string m_Name;
  bool m_IsLoop = false;
  std::shared_ptr<engine::AudioClip> m_AudioClip;
  int32_t m_TimeItemID = -1;
  Clock m_TimerClock = Clock::kScaled;
  bool m_UsedCache = true;
  bool m_IsCache = false;
  AudioListener m_OnFinishListener;
  AudioListener m_OnStopListener;
  bool m_IsPause = false;
  float m_LeftDelayTime = -1;
  int32_t m_PlayCount = 0;
};

}  // namespace TesselFramework
