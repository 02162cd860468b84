#include "presentation/audio/AudioUnit.h"

#include <algorithm>

#include "base/DebugLog.h"
#include "engine/GameObject.h"
#include "engine/audio/AudioClip.h"
#include "framework/eventing/TimeItem.h"
#include "framework/eventing/Timer.h"
#include "framework/pooling/ObjectPool.h"
#include "presentation/resources/ResLoader.h"
#include "presentation/tweens/GlideHelper.h"

namespace TesselFramework {
namespace {

// Active units by id. A unit in the map is owned by it, so a pooled unit lives while it plays.
std::map<int32_t, std::shared_ptr<AudioUnit>>& UnitMap() {
  static std::map<int32_t, std::shared_ptr<AudioUnit>> map;
  return map;
}
int32_t s_NextID = 0;

}  // namespace

// A unit outlives its engine only in the pool, idle: it has no timer, and its loader (if any)
// lets go of its clip on its own.
AudioUnit::~AudioUnit() = default;

std::shared_ptr<AudioUnit> AudioUnit::GetAudioUnitByID(int32_t id) {
  auto found = UnitMap().find(id);
  return found == UnitMap().end() ? nullptr : found->second;
}

std::shared_ptr<AudioUnit> AudioUnit::Allocate() {
  return ObjectPool<AudioUnit>::S().Allocate();
}

const std::map<int32_t, std::shared_ptr<AudioUnit>>& AudioUnit::activeUnits() {
  return UnitMap();
}

void AudioUnit::SetAudio(engine::GameObject& root, const std::string& name, bool loop,
                         bool isEnable) {
  if (name.empty() || name == m_Name) return;
  auto self = shared_from_this();  // a failed load releases the unit, which may drop it
  if (!m_Source) {
    m_Source = root.AddComponent<engine::AudioSource>();
    if (!isEnable) m_Source->set_enabled(false);
  }
  // The old clip is let go only after the new one is requested, so a clip that shares resources
  // with it is not unloaded and loaded again.
  std::shared_ptr<ResLoader> previous = std::move(m_Loader);
  m_Loader = nullptr;
  CleanResources();

  m_ID = ++s_NextID;
  UnitMap()[m_ID] = self;

  m_Loader = ResLoader::Allocate("AudioUnit");
  m_IsLoop = loop;
  m_Name = name;
  const bool accepted = m_Loader->Add2Load(name, ResListener(this, &AudioUnit::OnResLoadFinish));
  if (previous) previous->Recycle2Cache();
  if (!accepted) {
    // No resource has the name: the load would never report, so the unit ends here.
    Release();
    return;
  }
  m_Loader->LoadSync();
}

void AudioUnit::OnResLoadFinish(bool result, IRes* res) {
  if (!result || res == nullptr) {
    Release();
    return;
  }
  m_AudioClip = res->asset().As<engine::AudioClip>();
  if (!m_AudioClip) {
    base::DebugLogError("Asset Is Invalid AudioClip:" + m_Name);
    Release();
    return;
  }
  PlayAudioClip();
}

void AudioUnit::PlayAudioClip() {
  if (!m_Source || !m_AudioClip) {
    Release();
    return;
  }
  m_Source->set_clip(m_AudioClip);
  m_Source->set_loop(m_IsLoop);
  StartTimer(Clock::kScaled, GetAudioClipLength(), m_IsLoop ? -1 : 1,
             &AudioUnit::OnSoundPlayFinish);
  if (!sourceEnabled()) return;
  if (m_IsLoop) {
    m_Source->Play();
  } else {
    m_Source->PlayOneShot(m_AudioClip);
  }
}

void AudioUnit::StartTimer(Clock clock, float delay, int32_t repeat, void (AudioUnit::*tick)()) {
  CancelTimer();
  std::weak_ptr<AudioUnit> weak = weak_from_this();
  const int32_t madeFor = m_ID;
  Run<int> callback = [weak, madeFor, tick](int) {
    std::shared_ptr<AudioUnit> unit = weak.lock();
    if (unit && unit->m_ID == madeFor) ((*unit).*tick)();
  };
  m_TimerClock = clock;
  m_TimeItemID = clock == Clock::kScaled ? Timer::S()->Post2Scale(callback, delay, repeat)
                                         : Timer::S()->Post2Really(callback, delay, repeat);
}

void AudioUnit::CancelTimer() {
  if (m_TimeItemID >= 1 && Timer::S() != nullptr) Timer::S()->Cancel(m_TimeItemID);
  m_TimeItemID = -1;
}

void AudioUnit::OnSoundPlayFinish() {
  auto self = shared_from_this();
  ++m_PlayCount;
  // A one-shot finish timer is spent now; its id must not be cancelled later as if it were live.
  if (!m_IsLoop) m_TimeItemID = -1;
  const int32_t id = m_ID;
  m_OnFinishListener(id);
  // The listener may have stopped the unit or given it a new clip.
  if (!m_IsLoop && m_ID == id) Release();
}

void AudioUnit::OnResumeTimeTick() {
  auto self = shared_from_this();
  m_TimeItemID = -1;
  const int32_t id = m_ID;
  OnSoundPlayFinish();
  if (m_IsLoop && m_ID == id) {
    StartTimer(Clock::kReal, GetAudioClipLength(), -1, &AudioUnit::OnSoundPlayFinish);
  }
}

void AudioUnit::PlayShoot(float volumeScale) {
  if (!m_AudioClip) return;
  StartTimer(Clock::kScaled, GetAudioClipLength(), m_IsLoop ? -1 : 1,
             &AudioUnit::OnSoundPlayFinish);
  if (sourceEnabled()) m_Source->PlayOneShot(m_AudioClip, volumeScale);
}

void AudioUnit::Pause() {
  if (m_IsPause) return;
  m_LeftDelayTime = -1;
  if (m_TimeItemID >= 1) {
    if (auto item = TimeItem::GetTimeItemByID(m_TimeItemID); item && item->isEnable()) {
      // The due time is on the clock the timer was posted on.
      const float now = m_TimerClock == Clock::kScaled ? Timer::S()->currentScaleTime()
                                                       : Timer::S()->currentUnScaleTime();
      m_LeftDelayTime = std::max(0.0f, item->sortScore() - now);
    }
    CancelTimer();
  }
  m_IsPause = true;
  if (sourceEnabled()) m_Source->Pause();
}

void AudioUnit::Resume() {
  if (!m_IsPause) return;
  if (m_LeftDelayTime >= 0) {
    StartTimer(Clock::kScaled, m_LeftDelayTime, 1, &AudioUnit::OnResumeTimeTick);
  }
  m_IsPause = false;
  if (sourceEnabled()) m_Source->UnPause();
}

void AudioUnit::CleanResources() {
  if (m_OnStopListener) m_OnStopListener(m_ID);
  UnitMap().erase(m_ID);  // the caller holds the unit while this runs
  m_ID = -1;
  m_Name.clear();
  m_OnFinishListener = nullptr;
  m_OnStopListener = nullptr;
  m_PlayCount = 0;
  m_IsPause = false;
  m_LeftDelayTime = -1;
  CancelTimer();
  if (m_Source) {
    if (m_AudioClip && m_Source->clip() == m_AudioClip) {
      if (m_Source->enabled()) m_Source->Stop();
      m_Source->set_clip(nullptr);
    }
    m_Source->set_volume(1);
    m_Source->set_pitch(1);
  }
  m_AudioClip = nullptr;
  if (m_Loader) {
    m_Loader->Recycle2Cache();
    m_Loader = nullptr;
  }
}

void AudioUnit::Release() {
  auto self = shared_from_this();
  CleanResources();
  if (m_UsedCache) Recycle2Cache();
}

void AudioUnit::Recycle2Cache() {
  if (ObjectPool<AudioUnit>::S().Recycle(shared_from_this())) return;
  // The pool is full: only the cached units keep a source between uses.
  if (m_Source) engine::Destroy(m_Source.get());
  m_Source = nullptr;
}

void AudioUnit::SetVolume(float volume) {
  if (m_Source) m_Source->set_volume(volume);
}

void AudioUnit::SetPitch(float pitch) {
  if (m_Source) m_Source->set_pitch(pitch);
}

void AudioUnit::ChangeAudioClip(const std::string& clip) {
  if (clip.empty() || !m_Loader) return;
  m_Loader->ReleaseRes(m_Name);
  auto loaded = m_Loader->LoadSync<engine::AudioClip>(clip);
  m_Name = clip;
  if (!loaded) return;
  m_AudioClip = loaded;
  if (m_Source) {
    m_Source->set_clip(loaded);
    if (m_Source->enabled()) m_Source->Play();
  }
}

void AudioUnit::FadeVolume(float from, float to, float time) {
  engine::Ref<engine::AudioSource> source = m_Source;
  GlideHelper::DoFloat(from, to, time, [source](float value) {
    if (source) source->set_volume(value);
  });
}

float AudioUnit::GetAudioClipLength() const {
  return m_AudioClip ? m_AudioClip->length() + kFinishMargin : 0;
}

}  // namespace TesselFramework
