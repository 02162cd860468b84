/*
 * Loads each asset kind by handing the file to the asset class's own Load and passing error
 * through. The bodies stand here because the header only forward-declares those classes, which
 * keeps their includes out of the files that include it. The file given is a path, as the header's
 * Locate returns it, not an asset name.
 */
#include "engine/setup/AssetKinds.h"

#include "engine/audio/AudioClip.h"
#include "engine/motion/AnimationClip.h"
#include "engine/particles/ParticleSettings.h"
#include "engine/skeleton/SkeletonDataAsset.h"
#include "engine/video/VideoClip.h"

namespace engine {

std::shared_ptr<SkeletonDataAsset> AssetKind<SkeletonDataAsset>::Load(const std::string& file,
                                                                      AssetSource&,
                                                                      std::string* error) {
  return SkeletonDataAsset::Load(file, error);
}

std::shared_ptr<AnimationClip> AssetKind<AnimationClip>::Load(const std::string& file,
                                                              AssetSource& assets,
                                                              std::string* error) {
  // The clip's loader gets a callback into the same source for its sprites. The callback holds
  // assets by reference, so it must not be used after the source is gone. The nullptr means that
  // LoadSprite has no place to put a message of its own.
  return AnimationClip::Load(
      file, [&assets](const std::string& name) { return assets.LoadSprite(name, nullptr); }, error);
}

std::shared_ptr<ParticleSettings> AssetKind<ParticleSettings>::Load(const std::string& file,
                                                                    AssetSource&,
                                                                    std::string* error) {
  return ParticleSettings::Load(file, error);
}

std::shared_ptr<AudioClip> AssetKind<AudioClip>::Load(const std::string& file, AssetSource&,
                                                      std::string* error) {
  return AudioClip::Load(file, error);
}

std::shared_ptr<VideoClip> AssetKind<VideoClip>::Load(const std::string& file, AssetSource&,
                                                      std::string* error) {
  return VideoClip::Load(file, error);
}

}  // namespace engine
