#pragma once
// Model views: a 3D model shown inside the UI. Each ModelShow3D has its own camera that looks at
// the model and renders into a texture of its own, which the raw image beside it shows. All such
// cameras are parked under ModelShow3DMgr, 100 units apart along x (100, 200, 300 ...) on render
// layer 9, so that no two views see each other's model and the main scene sees none of them.
//
// The model is whatever renderer (a skeleton, particles, lines) sits under the camera's object,
// in front of it: parked with the camera, it is drawn by that camera alone, every frame, over the
// camera's background colour (transparent lets the panel show around the model), and never on
// the screen itself. The camera's culling mask becomes layer 9 only.
//
// RenderTextureConfig (set in the template) says how big the texture is and how it is sampled.
// The texture is allocated when the view is created and given back, together with the camera's
// object, when the view is destroyed.
#include <cstdint>
#include <memory>
#include <string_view>

#include "base/EnumNames.h"
#include "engine/Behaviour.h"
#include "engine/MathTypes.h"
#include "engine/Ref.h"
#include "framework/app/TMonoSingleton.h"

namespace engine {
class Camera;
class RawImage;
class Texture;
class Transform;
}  // namespace engine

namespace TesselFramework {

enum class RenderTextureFormat : int {
  ARGB32 = 0,
  ARGBHalf = 2,  // 16-bit float channels
};
enum class FilterMode : int { Point = 0, Bilinear = 1, Trilinear = 2 };
enum class TextureWrapMode : int { Repeat = 0, Clamp = 1, Mirror = 2, MirrorOnce = 3 };

constexpr auto EnumNames(RenderTextureFormat) {
  using enum RenderTextureFormat;
  return base::EnumTable<RenderTextureFormat>({{ARGB32, "ARGB32"}, {ARGBHalf, "ARGBHalf"}});
}
constexpr auto EnumNames(FilterMode) {
  using enum FilterMode;
  return base::EnumTable<FilterMode>(
      {{Point, "Point"}, {Bilinear, "Bilinear"}, {Trilinear, "Trilinear"}});
}
constexpr auto EnumNames(TextureWrapMode) {
  using enum TextureWrapMode;
  return base::EnumTable<TextureWrapMode>(
      {{Repeat, "Repeat"}, {Clamp, "Clamp"}, {Mirror, "Mirror"}, {MirrorOnce, "MirrorOnce"}});
}

struct RenderTextureConfig {
  engine::Vector2 m_Size{256, 256};  // width and height in pixels (whole numbers)
  int32_t m_Depth = 24;              // depth-buffer bits
  RenderTextureFormat m_Format = RenderTextureFormat::ARGBHalf;
  FilterMode m_FilterMode = FilterMode::Bilinear;
  TextureWrapMode m_WrapMode = TextureWrapMode::Clamp;
  bool m_ReadWrite = false;  // not used

  // A transparent texture of m_Size (at least 1 x 1).
  std::shared_ptr<engine::Texture> Allocate() const;
};

class ModelShow3D : public engine::Cloneable<ModelShow3D> {
 public:
  static constexpr std::string_view kComponentName = "ModelShow3D";

  engine::Transform* cameraRoot() const;
  const std::shared_ptr<engine::Texture>& renderTexture() const { return m_RenderTexture; }
  void OnCloned(const engine::CloneMap& map) override;

  // Template fields.
  engine::Ref<engine::RawImage> m_Image;
  engine::Ref<engine::Camera> m_Camera;
  RenderTextureConfig m_Config;

 protected:
  void Awake() override;
  void OnDestroy() override;

 private:
  std::shared_ptr<engine::Texture> m_RenderTexture;
};

class ModelShow3DMgr : public TMonoSingleton<ModelShow3DMgr> {
 public:
  static constexpr std::string_view TMonoSingletonName = "[Tools]/ModelShow3DMgr";
  static constexpr int kModelLayer = 9;

  // Parks the view's camera under this object at the next free place, on layer 9, seeing only
  // that layer.
  void AddModelShow(ModelShow3D* target);
  // (counter x m_OffsetX, 0, 0); the counter restarts at 1 when this object holds one child.
  engine::Vector3 RequestNextPosition();

  int32_t m_OffsetX = 100;

 private:
  int32_t m_NextCount = 0;
};

}  // namespace TesselFramework
