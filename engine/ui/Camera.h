#pragma once
// Camera: maps between screen pixels, viewport fractions and the world for code that places UI
// over scene objects, and decides which layers a camera-space canvas draws.
//
// Cameras are orthographic: orthographicSize is half the height of the view in world units,
// centred on the camera's position (rotation and scale of its transform are not used). A camera
// with orthographicSize = Screen::height() / 2 at (Screen::width() / 2, Screen::height() / 2)
// maps world to screen one to one, which is what a UI camera usually does (see MakeScreenCamera).
// Screen points are pixels with y up; their z is the distance in front of the camera, which
// looks along -z (z grows towards the viewer).
#include <cstdint>
#include <memory>
#include <string_view>
#include <vector>

#include "engine/Behaviour.h"
#include "engine/Color.h"
#include "engine/GameObject.h"
#include "engine/MathTypes.h"

namespace engine {

class Texture;

class Camera : public Cloneable<Camera> {
 public:
  static constexpr std::string_view kComponentName = "Camera";

  Camera();
  Camera(const Camera& other);
  ~Camera() override;

  // The first enabled camera tagged "MainCamera", else null.
  static Camera* main();
  static const std::vector<Camera*>& allCameras();
  // The camera whose culling mask decides whether object is drawn: the camera of the root canvas
  // above it (none for an overlay canvas), or outside canvases the main camera. Null: no culling.
  static const Camera* CullingCameraOf(const GameObject* object);
  // False when that camera skips the object's layer (hidden and parked panels, pooled effects).
  static bool LayerShown(const GameObject* object) {
    const Camera* camera = CullingCameraOf(object);
    return !camera || camera->SeesLayer(object->layer());
  }
  // Bit i set: some enabled camera that draws to the screen (no target texture) sees layer i;
  // every bit without one. A layer outside it is drawn by no camera: what a canvas without a
  // camera of its own counts as hidden.
  static uint32_t LayersSeenByAnyCamera();
  // Bit i set: some enabled camera with a target texture sees layer i. Renderers on these
  // layers draw only into those textures, never on the screen (a model parked far off shows in
  // its picture alone), so such a camera's culling mask should hold its own layers only.
  static uint32_t LayersDrawnOffscreen();
  // Sets this camera up to map the screen one to one (size and position from Screen).
  void MakeScreenCamera();

  bool orthographic() const { return true; }
  void set_orthographic(bool) {}
  float orthographicSize() const { return orthographicSize_; }
  void set_orthographicSize(float value) { orthographicSize_ = value; }
  float nearClipPlane() const { return nearClipPlane_; }
  void set_nearClipPlane(float value) { nearClipPlane_ = value; }
  float farClipPlane() const { return farClipPlane_; }
  void set_farClipPlane(float value) { farClipPlane_ = value; }
  float depth() const { return depth_; }
  void set_depth(float value) { depth_ = value; }
  // Bit i set: objects on layer i are drawn. All layers by default.
  int cullingMask() const { return cullingMask_; }
  void set_cullingMask(int value) { cullingMask_ = value; }
  bool SeesLayer(int layer) const {
    return layer >= 0 && layer < 32 && (cullingMask_ & (1 << layer)) != 0;
  }
  Color backgroundColor() const { return backgroundColor_; }
  void set_backgroundColor(Color value) { backgroundColor_ = value; }
  // The texture this camera draws into instead of the screen (model views); null: the screen.
  // Every frame the camera's renderers are drawn into it (engine/shared/CameraTargetPass.h), and
  // its size replaces the screen's in the conversions below.
  const std::shared_ptr<Texture>& targetTexture() const { return targetTexture_; }
  void set_targetTexture(std::shared_ptr<Texture> value) { targetTexture_ = std::move(value); }
  // width / height of the target texture, else of the screen.
  float aspect() const;
  // The size in pixels of what the camera draws into: the target texture, else the screen.
  int pixelWidth() const;
  int pixelHeight() const;

  // Screen points below are pixels of what the camera draws into (see pixelWidth).

  Vector3 ScreenToWorldPoint(Vector3 screen) const;
  Vector3 WorldToScreenPoint(Vector3 world) const;
  Vector3 ScreenToViewportPoint(Vector3 screen) const;
  Vector3 ViewportToScreenPoint(Vector3 viewport) const;
  Vector3 WorldToViewportPoint(Vector3 world) const {
    return ScreenToViewportPoint(WorldToScreenPoint(world));
  }
  Vector3 ViewportToWorldPoint(Vector3 viewport) const {
    return ScreenToWorldPoint(ViewportToScreenPoint(viewport));
  }
  // World units per pixel of what the camera draws into.
  float worldUnitsPerPixel() const;

 private:
  float orthographicSize_ = 5;
  float nearClipPlane_ = 0.3f;
  float farClipPlane_ = 1000;
  float depth_ = 0;
  int cullingMask_ = -1;
  Color backgroundColor_{0, 0, 0, 1};
  std::shared_ptr<Texture> targetTexture_;
};

}  // namespace engine
