/*
 * Plays music on two units held by the manager and effects on pooled units, all reached afterwards
 * through an integer id. A play call goes through AudioUnit::SetAudio, which assigns the id and
 * may release the unit again before it returns. The id calls search the active units, so an id
 * whose clip has ended gives false. m_SingletonSoundMap keeps one unit per clip name, and the
 * unit's stop listener removes the entry. OnSingletonInit has to run before the play calls,
 * because it sets up the pool and both music units.
 */
#include "presentation/audio/AudioMgr.h"

#include <vector>

#include "base/DebugLog.h"
#include "engine/GameObject.h"
#include "engine/audio/AudioSource.h"
#include "framework/pooling/ObjectPool.h"
#include "framework/storage/CPlayerPrefs.h"

namespace TesselFramework {

using Utility::CPlayerPrefs;

void AudioMgr::OnSingletonInit() {
  m_IsSoundEnable = CPlayerPrefs::GetInt(SOUND_STATE_RECORD_KEY, 1) > 0;
  m_IsMusicEnable = CPlayerPrefs::GetInt(MUSIC_STATE_RECORD_KEY, 1) > 0;
  ObjectPool<AudioUnit>::S().Init(m_MaxCacheSoundCount, 1);
  m_MainUnit = AudioUnit::Allocate();
  // Without the cache flag Release only cleans the unit and does not recycle it, so the same
  // object can take the next music clip.
  m_MainUnit->set_usedCache(false);
  m_SecondUnit = AudioUnit::Allocate();
  m_SecondUnit->set_usedCache(false);
}

void AudioMgr::OnDestroy() {
  // Every active unit's source is on this object: end them all now, while their timers and
  // sources still exist, so that no unit outlives the manager holding a timer or a clip.
  m_SingletonSoundMap.clear();
  // Release erases the unit from the map behind activeUnits(), so the loop needs its own copy. The
  // copy also keeps each unit alive until it is done.
  std::vector<std::shared_ptr<AudioUnit>> active;
  for (const auto& [id, unit] : AudioUnit::activeUnits())
    active.push_back(unit);
  for (const auto& unit : active)
    unit->Release();
}

void AudioMgr::set_isSoundEnable(bool value) {
  if (value == m_IsSoundEnable) return;
  m_IsSoundEnable = value;
  CPlayerPrefs::SetInt(SOUND_STATE_RECORD_KEY, value ? 1 : 0);
  engine::AudioSource* music = m_MainUnit ? m_MainUnit->audioSource() : nullptr;
  // Idle pooled units keep their sources on this object and SetAudio sets the enabled state only
  // when it creates a source, so the idle ones have to be switched here too.
  for (engine::AudioSource* source : gameObject()->GetComponents<engine::AudioSource>()) {
    if (source != music) source->set_enabled(value);
  }
}

void AudioMgr::set_isMusicEnable(bool value) {
  if (value == m_IsMusicEnable) return;
  m_IsMusicEnable = value;
  CPlayerPrefs::SetInt(MUSIC_STATE_RECORD_KEY, value ? 1 : 0);
  for (AudioUnit* unit : {m_MainUnit.get(), m_SecondUnit.get()}) {
    if (unit && unit->audioSource()) unit->audioSource()->set_enabled(value);
  }
}

void AudioMgr::set_maxPlaySoundCount(int32_t value) {
  if (value == m_MaxPlaySoundCount) return;
  m_MaxPlaySoundCount = value;
  // The stored cache count only grows: 8 raises it from 5 to 8, and a later 3 leaves it at 8.
  if (m_MaxCacheSoundCount < value) m_MaxCacheSoundCount = value;
  ObjectPool<AudioUnit>::S().set_maxCreateCount(value);
}

// The listener is set after SetAudio because taking a new clip clears the old listeners. After a
// failed load the returned id is -1.
int32_t AudioMgr::PlayOn(AudioUnit& unit, const std::string& clipName, bool loop,
                         AudioListener callBack, bool isEnable) {
  unit.SetAudio(*gameObject(), clipName, loop, isEnable);
  unit.SetOnFinishListener(std::move(callBack));
  return unit.id();
}

int32_t AudioMgr::PlayBg(const std::string& clipName, bool loop, AudioListener callBack,
                         int32_t /*customEventID*/) {
  return PlayOn(*m_MainUnit, clipName, loop, std::move(callBack), m_IsMusicEnable);
}

int32_t AudioMgr::PlayMusicWithBgm(const std::string& clipName, bool loop, AudioListener callBack,
                                   int32_t /*customEventID*/) {
  return PlayOn(*m_SecondUnit, clipName, loop, std::move(callBack), m_IsMusicEnable);
}

int32_t AudioMgr::PlaySound(const std::string& clipName, bool loop, AudioListener callBack,
                            int32_t /*customEventID*/) {
  if (clipName.empty()) return -1;
  // This pointer keeps the unit valid for the id check below even when a failed load has released
  // it.
  std::shared_ptr<AudioUnit> unit = AudioUnit::Allocate();
  unit->SetAudio(*gameObject(), clipName, loop, m_IsSoundEnable);
  // A clip that did not load released the unit already.
  if (unit->id() < 0) return -1;
  unit->SetOnFinishListener(std::move(callBack));
  return unit->id();
}

int32_t AudioMgr::PlaySingleUnit(const std::string& clipName) {
  const int32_t id = PlaySound(clipName, false, nullptr);
  if (id < 0) return id;
  std::shared_ptr<AudioUnit> unit = AudioUnit::GetAudioUnitByID(id);
  // Set only once the clip is playing, since SetAudio's own clean-up would have dropped it.
  unit->SetOnStopListener({this, &AudioMgr::OnSingleAudioFinish});
  m_SingletonSoundMap[clipName] = unit;
  return id;
}

int32_t AudioMgr::PlaySoundShoot(const std::string& clipName) {
  if (auto found = m_SingletonSoundMap.find(clipName); found != m_SingletonSoundMap.end()) {
    // Restarting the finish timer keeps the entry alive while calls continue: a 0.3 s clip ends at
    // 0.5 s, but a repeat at 0.4 s moves that to 0.9 s.
    found->second->PlayShoot(1.0f);
    return found->second->id();
  }
  return PlaySingleUnit(clipName);
}

int32_t AudioMgr::PlaySoundSingleton(const std::string& clipName, bool replace) {
  if (auto found = m_SingletonSoundMap.find(clipName); found != m_SingletonSoundMap.end()) {
    if (!replace) return -1;
    // Erasing the entry first means the stop listener run by Release finds nothing to remove, and
    // this copy keeps the unit alive until then.
    std::shared_ptr<AudioUnit> unit = found->second;
    m_SingletonSoundMap.erase(found);
    unit->Release();
  }
  return PlaySingleUnit(clipName);
}

// Runs as the stop listener at the start of the unit's clean-up, while its id and name can still
// be looked up. The pointer comparison leaves an entry alone if the name now belongs to another
// unit.
void AudioMgr::OnSingleAudioFinish(int32_t id) {
  std::shared_ptr<AudioUnit> unit = AudioUnit::GetAudioUnitByID(id);
  if (!unit) {
    base::DebugLogError("WTF! Not Impossible.");
    return;
  }
  if (auto found = m_SingletonSoundMap.find(unit->audioName());
      found != m_SingletonSoundMap.end() && found->second == unit) {
    m_SingletonSoundMap.erase(found);
  }
}

bool AudioMgr::Stop(int32_t id) {
  std::shared_ptr<AudioUnit> unit = AudioUnit::GetAudioUnitByID(id);
  if (unit) unit->Release();
  return unit != nullptr;
}

// The result tells only whether the id is active: pausing a unit that is already paused changes
// nothing and still gives true.
bool AudioMgr::Pause(int32_t id) {
  std::shared_ptr<AudioUnit> unit = AudioUnit::GetAudioUnitByID(id);
  if (unit) unit->Pause();
  return unit != nullptr;
}

bool AudioMgr::Resume(int32_t id) {
  std::shared_ptr<AudioUnit> unit = AudioUnit::GetAudioUnitByID(id);
  if (unit) unit->Resume();
  return unit != nullptr;
}

// The volume lasts for the current clip only, since cleaning the unit sets it back to 1.
bool AudioMgr::SetVolume(int32_t id, float volume) {
  std::shared_ptr<AudioUnit> unit = AudioUnit::GetAudioUnitByID(id);
  if (unit) unit->SetVolume(volume);
  return unit != nullptr;
}

bool AudioMgr::SetPitch(int32_t id, float pitch) {
  std::shared_ptr<AudioUnit> unit = AudioUnit::GetAudioUnitByID(id);
  if (unit) unit->SetPitch(pitch);
  return unit != nullptr;
}

// Replaces the listener given at play time. A looping clip calls it after each loop.
bool AudioMgr::SetOnFinishListener(int32_t id, AudioListener listener) {
  std::shared_ptr<AudioUnit> unit = AudioUnit::GetAudioUnitByID(id);
  if (unit) unit->SetOnFinishListener(std::move(listener));
  return unit != nullptr;
}

void AudioMgr::OnApplicationPause(bool paused) {
  // Only what the application's pause paused is resumed: music the game paused itself stays so.
  struct Music {
    AudioUnit* unit;
    bool* pausedHere;
  };
  for (Music music :
       {Music{m_MainUnit.get(), &m_PausedMain}, Music{m_SecondUnit.get(), &m_PausedSecond}}) {
    if (!music.unit) continue;
    // An idle unit has id -1 and is not marked. Resume does nothing on a unit that is no longer
    // paused, such as one given a new clip in the meantime.
    if (paused) {
      *music.pausedHere = music.unit->id() >= 0 && !music.unit->isPause();
      if (*music.pausedHere) music.unit->Pause();
    } else if (*music.pausedHere) {
      *music.pausedHere = false;
      music.unit->Resume();
    }
  }
}

}  // namespace TesselFramework
