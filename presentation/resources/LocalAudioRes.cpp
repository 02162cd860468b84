/*
 * Takes a sound file on this machine through the same steps as a download. LoadAsync reports
 * success at once, OnDownLoadResult hands the object to the manager, and the task then reads the
 * file and ends in kReady or in failure. References are checked twice, before the hand-over and
 * after the read.
 */
#include "presentation/resources/LocalAudioRes.h"

#include <filesystem>

#include "engine/audio/AudioClip.h"
#include "framework/logging/Log.h"
#include "framework/pooling/ObjectPool.h"
#include "framework/storage/IOHelper.h"

namespace TesselFramework {

std::shared_ptr<LocalAudioRes> LocalAudioRes::Allocate(const std::string& name) {
  std::shared_ptr<LocalAudioRes> res = ObjectPool<LocalAudioRes>::S().Allocate();
  res->set_name(name);
  // The cut is clamped because substr throws when it starts past the end: a three-letter name
  // gives an empty path.
  res->m_Url = name.substr(std::min(name.size(), std::string_view(kPrefix).size()));
  return res;
}

void LocalAudioRes::LoadAsync() {
  if (!CheckLoadAble() || m_Name.empty()) return;
  m_ResState = eResState::kLoading;
  OnDownLoadResult(true);
}

void LocalAudioRes::OnDownLoadResult(bool result) {
  if (!result) {
    OnResLoadFailed();
  } else if (refCount() <= 0) {
    m_ResState = eResState::kWaiting;
  } else {
    PostToManager();
  }
}

engine::Routine LocalAudioRes::StartIEnumeratorTask(std::function<void()> finish) {
  return LoadNextFrame(std::move(finish), [this] {
    std::optional<std::vector<uint8_t>> bytes =
        m_Url.empty() ? std::nullopt : IOHelper::ReadFileBytes(m_Url);
    std::shared_ptr<engine::AudioClip> clip =
        bytes ? engine::AudioClip::FromBytes(std::filesystem::path(m_Url).stem().string(),
                                             std::move(*bytes))
              : nullptr;
    // An empty path, a file that gave no bytes and bytes that gave no clip all end here.
    if (!clip) {
      Log::e("LocalAudioRes WWW Not Done! Url:" + m_Url);
      OnResLoadFailed();
    } else if (refCount() <= 0) {
      OnResLoadFailed();
    } else {
      m_Asset = clip;
      set_resState(eResState::kReady);
    }
  });
}

void LocalAudioRes::Recycle2Cache() {
  ObjectPool<LocalAudioRes>::S().Recycle(Self<LocalAudioRes>());
}

}  // namespace TesselFramework
