#pragma once
// Skeleton tests: the example box from the content folder, and data written in the test.
#include <cstdlib>
#include <memory>
#include <string>
#include <vector>

#include "engine/Texture.h"
#include "engine/skeleton/SkeletonDataAsset.h"
#include "tests/engine/EngineFixture.h"

namespace enginetest {

inline std::string ContentPath(const std::string& rel) {
  const char* dir = std::getenv("WORDGAME_CONTENT_DIR");
  return std::string(dir ? dir : WORDGAME_SOURCE_DIR "/content") + "/" + rel;
}

inline std::shared_ptr<engine::SkeletonDataAsset> LoadBox() {
  return engine::SkeletonDataAsset::Load(ContentPath("Skeletons/Box/box.skeleton.json"));
}

// Every image name gives a 10 x 10 picture of its own texture.
inline engine::SkeletonJson::ImageLoader TestImages() {
  return [](const std::string& name) -> std::optional<engine::TextureRegion> {
    if (name == "missing") return std::nullopt;
    std::vector<uint8_t> px(10 * 10 * 4, 255);
    engine::TextureRegion r;
    r.texture = engine::Texture::FromPixels(10, 10, px.data());
    r.width = 10;
    r.height = 10;
    r.name = name;
    return r;
  };
}

}  // namespace enginetest
