// Skeleton, clip and particle data files: any text reads into data or fails with a message
// naming the source, and data that reads can be posed and played.
#include <string>

#include "engine/motion/AnimationClip.h"
#include "engine/particles/ParticleSettings.h"
#include "engine/skeleton/AnimationState.h"
#include "engine/skeleton/Skeleton.h"
#include "engine/skeleton/SkeletonJson.h"
#include "fuzz/FuzzSupport.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  std::string text(AsText(data, size));
  std::string error;
  // Pictures without textures: every name is found.
  auto images = [](const std::string& name) -> std::optional<engine::TextureRegion> {
    engine::TextureRegion r;
    r.width = r.height = 10;
    r.name = name;
    return r;
  };
  auto skeleton = engine::SkeletonJson::Read(text, "f.json", images, &error);
  if (skeleton) {
    engine::Skeleton s(skeleton);
    auto stateData = std::make_shared<engine::AnimationStateData>(skeleton);
    engine::AnimationState state(stateData);
    for (const auto& skin : skeleton->skins)
      s.SetSkin(skin);
    for (const auto& a : skeleton->animations) {
      state.AddAnimation(0, a->name, true, 0);
      state.SetAnimation(1, a->name, false);
    }
    for (int i = 0; i < 8; ++i) {
      state.Update(0.25f);
      state.Apply(s);
      s.UpdateWorldTransform();
    }
  } else {
    FUZZ_CHECK(error.rfind("f.json: ", 0) == 0);
  }
  error.clear();
  auto clip = engine::AnimationClip::Read(text, "c.json", nullptr, &error);
  FUZZ_CHECK(clip || error.rfind("c.json: ", 0) == 0);
  error.clear();
  auto particles = engine::ParticleSettings::Read(text, "p.json", nullptr, &error);
  FUZZ_CHECK(particles || error.rfind("p.json: ", 0) == 0);
  return 0;
}
