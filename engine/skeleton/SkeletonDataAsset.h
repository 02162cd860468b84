#pragma once
// SkeletonDataAsset: skeleton data loaded from a file, with its pictures and mix durations.
//
//   auto asset = SkeletonDataAsset::Load(contentDir + "/Skeletons/Box/box.skeleton.json");
//   if (asset) graphic->set_skeletonDataAsset(asset);
//
// Pictures are PNG files named after the attachments' "image" values, in the file's folder (or
// the folder its "images" member names, relative to the file); they are packed into one texture.
// The same path loaded again while the first asset is still in use gives that asset.
#include <memory>
#include <string>

#include "engine/skeleton/AnimationState.h"
#include "engine/skeleton/SkeletonData.h"
#include "engine/skeleton/SkeletonJson.h"

namespace engine {

class SkeletonDataAsset {
 public:
  // Null when it cannot be read, with a message naming the file and the place: in *error when
  // given, else as an error line.
  static std::shared_ptr<SkeletonDataAsset> Load(const std::string& path,
                                                 std::string* error = nullptr);
  // From text, with pictures found by images (tests, other resource kinds).
  static std::shared_ptr<SkeletonDataAsset> FromText(const std::string& text,
                                                     const std::string& source,
                                                     const SkeletonJson::ImageLoader& images,
                                                     std::string* error = nullptr);

  const std::string& path() const { return path_; }
  const std::shared_ptr<const SkeletonData>& data() const { return data_; }
  // The mixes of the data; states made from the asset share it.
  const std::shared_ptr<AnimationStateData>& stateData() const { return stateData_; }

 private:
  SkeletonDataAsset() = default;
  static std::shared_ptr<SkeletonDataAsset> Make(std::shared_ptr<SkeletonData> data,
                                                 std::string path);
  std::string path_;
  std::shared_ptr<const SkeletonData> data_;
  std::shared_ptr<AnimationStateData> stateData_;
};

}  // namespace engine
