#pragma once
// The asset kinds of the engine's higher layers: skeletons, clips, particle settings, sounds and
// films.
// Include this where a component with such fields registers: every asset kind is then a field
// type of its own, declared with one line and read by one shared parser (TemplateValue.h), the
// same as pictures, sprites and templates:
//
//   registry.Register<RewardFly>()
//       .Member("cell", &RewardFly::cell)          // std::shared_ptr<UITemplate> "UI/Widgets/Cell"
//       .Member("icon", &RewardFly::icon)          // std::shared_ptr<Sprite>      "coin"
//       .Member("burst", &RewardFly::burst)        // std::shared_ptr<ParticleSettings>
//       .Member("land", &RewardFly::land)          // std::shared_ptr<AnimationClip>
//       .Member("hero", &RewardFly::hero)          // std::shared_ptr<SkeletonDataAsset>
//       .Member("chime", &RewardFly::chime);       // std::shared_ptr<AudioClip>
//
// In a template each is an asset name (null for none): "Skeletons/Hero/hero" is the file
// "Skeletons/Hero/hero.skeleton.json", clips end in ".clip.json", particle settings in
// ".particles.json", sounds in ".wav" or ".ogg", films in ".video.json". Game code loads the same
// names with AssetSource::current().Load<AudioClip>("Sounds/coin", &error).
#include <memory>
#include <string>

#include "engine/ui/AssetSource.h"

namespace engine {

class AnimationClip;
class AudioClip;
class ParticleSettings;
class SkeletonDataAsset;
class VideoClip;

template <>
struct AssetKind<SkeletonDataAsset> {
  static constexpr const char* kWhat = "skeleton data";
  static std::string Locate(AssetSource& assets, const std::string& name, std::string* error) {
    return assets.LocateFile(name, {".skeleton.json"}, error);
  }
  static std::shared_ptr<SkeletonDataAsset> Load(const std::string& file, AssetSource& assets,
                                                 std::string* error);
};

template <>
struct AssetKind<AnimationClip> {
  static constexpr const char* kWhat = "a clip";
  static std::string Locate(AssetSource& assets, const std::string& name, std::string* error) {
    return assets.LocateFile(name, {".clip.json"}, error);
  }
  // Sprite keys of the clip come from the same source.
  static std::shared_ptr<AnimationClip> Load(const std::string& file, AssetSource& assets,
                                             std::string* error);
};

template <>
struct AssetKind<ParticleSettings> {
  static constexpr const char* kWhat = "particle settings";
  static std::string Locate(AssetSource& assets, const std::string& name, std::string* error) {
    return assets.LocateFile(name, {".particles.json"}, error);
  }
  static std::shared_ptr<ParticleSettings> Load(const std::string& file, AssetSource& assets,
                                                std::string* error);
};

template <>
struct AssetKind<AudioClip> {
  static constexpr const char* kWhat = "a sound";
  static std::string Locate(AssetSource& assets, const std::string& name, std::string* error) {
    return assets.LocateFile(name, {".wav", ".ogg"}, error);
  }
  static std::shared_ptr<AudioClip> Load(const std::string& file, AssetSource& assets,
                                         std::string* error);
};

template <>
struct AssetKind<VideoClip> {
  static constexpr const char* kWhat = "a film";
  static std::string Locate(AssetSource& assets, const std::string& name, std::string* error) {
    return assets.LocateFile(name, {".video.json"}, error);
  }
  static std::shared_ptr<VideoClip> Load(const std::string& file, AssetSource& assets,
                                         std::string* error);
};

}  // namespace engine
