#pragma once
// AudioMgr: the game's background music and sound effects.
//
//   int bg = AudioMgr::S()->PlayBg("day_bgm1", true);       // the same name again: the same id
//   AudioMgr::S()->PlaySound("word_find1");                  // a pooled unit, released at its end
//   AudioMgr::S()->PlaySoundShoot("btn_click");              // repeats sound on one unit
//   AudioMgr::S()->Stop(bg);
//   AudioMgr::S()->set_isSoundEnable(false);                 // the settings dialog
//
// Two permanent music units (the background music and a second one) and pooled sound units (five
// kept idle with their sources); every playing clip is an AudioUnit with an id through which it
// is stopped, paused, resumed or given a volume. All sources are components of the manager's own
// object.
//
// The switches are preferences ("sound_state_key_1087", "music_state_key_1088"; 1 on, 0 off, an
// absent key on). Off silences the sources without stopping the bookkeeping: units still end on
// schedule and call their listeners. Switching music on plays the held background clip again, so
// the music is the one the game is at (day or night), not one chosen when it was switched off.
//
// When the application is paused the music units pause with it and resume when it comes back.
// Main thread only.
#include <cstdint>
#include <map>
#include <memory>
#include <string>
#include <string_view>

#include "framework/app/TMonoSingleton.h"
#include "presentation/audio/AudioUnit.h"

namespace TesselFramework {

class AudioMgr : public TMonoSingleton<AudioMgr> {
 public:
  static constexpr std::string_view TMonoSingletonName = "[Tools]/AudioMgr";
  static constexpr std::string_view SOUND_STATE_RECORD_KEY = "sound_state_key_1087";
  static constexpr std::string_view MUSIC_STATE_RECORD_KEY = "music_state_key_1088";
  static constexpr int32_t kMaxCacheSoundCount = 5;

  bool isSoundEnable() const { return m_IsSoundEnable; }
  void set_isSoundEnable(bool value);
  bool isMusicEnable() const { return m_IsMusicEnable; }
  void set_isMusicEnable(bool value);
  int32_t maxPlaySoundCount() const { return m_MaxPlaySoundCount; }
  void set_maxPlaySoundCount(int32_t value);

  // Background music on the main unit; the name it already plays keeps playing (only the listener
  // changes) and gives the same id. customEventID is not used.
  int32_t PlayBg(const std::string& clipName, bool loop = true, AudioListener callBack = nullptr,
                 int32_t customEventID = -1);
  // The same on the second music unit.
  int32_t PlayMusicWithBgm(const std::string& clipName, bool loop = true,
                           AudioListener callBack = nullptr, int32_t customEventID = -1);
  // An effect on a unit of its own; -1 for an empty name or a clip that does not load.
  int32_t PlaySound(const std::string& clipName, bool loop = false,
                    AudioListener callBack = nullptr, int32_t customEventID = -1);
  // An effect repeated often (clicks, coin ticks): while a unit of the name still sounds, it plays
  // again on top of itself on that unit and its id is returned.
  int32_t PlaySoundShoot(const std::string& clipName);
  // One unit per name: -1 while one sounds, unless replace stops it first.
  int32_t PlaySoundSingleton(const std::string& clipName, bool replace);

  // False for an unknown id.
  bool Stop(int32_t id);
  bool Pause(int32_t id);
  bool Resume(int32_t id);
  bool SetVolume(int32_t id, float volume);
  bool SetPitch(int32_t id, float pitch);
  bool SetOnFinishListener(int32_t id, AudioListener listener);

  AudioUnit& GetBGUnit() { return *m_MainUnit; }
  AudioUnit& GetSecondUnit() { return *m_SecondUnit; }
  // The shoot and single-instance units by clip name (dumps, tests).
  const std::map<std::string, std::shared_ptr<AudioUnit>>& singletonSounds() const {
    return m_SingletonSoundMap;
  }

 protected:
  void OnSingletonInit() override;
  void OnApplicationPause(bool paused) override;
  void OnDestroy() override;

 private:
  int32_t PlayOn(AudioUnit& unit, const std::string& clipName, bool loop, AudioListener callBack,
                 bool isEnable);
  int32_t PlaySingleUnit(const std::string& clipName);
  void OnSingleAudioFinish(int32_t id);

  int32_t m_MaxCacheSoundCount = kMaxCacheSoundCount;
  int32_t m_MaxPlaySoundCount = -1;
  std::shared_ptr<AudioUnit> m_MainUnit;
  std::shared_ptr<AudioUnit> m_SecondUnit;
  std::map<std::string, std::shared_ptr<AudioUnit>> m_SingletonSoundMap;
  bool m_IsSoundEnable = true;
  bool m_IsMusicEnable = true;
  // The music units the application's pause paused, to resume when it comes back.
  bool m_PausedMain = false;
  bool m_PausedSecond = false;
};

}  // namespace TesselFramework
