#pragma once
// CameraTargetPass: every frame, each enabled camera that has a target texture draws into that
// texture (an engine system, EngineSystem.h, with a render hook before the UI's).
//
// What such a camera draws: the SortedRenderers (skeletons, particles, lines, trails) on active
// objects whose layer is in its culling mask, in the UI's drawing order (sorting order, then
// hierarchy), each mapped through the camera into the texture's pixels (ScreenMappingOverride),
// over the camera's background colour. Neither masks nor canvases clip them there. The screen's
// own drawing leaves renderers on those layers out (Camera::LayersDrawnOffscreen), so a model
// parked far away is seen in its picture only. Plain Renderers of the scene pass and canvas
// graphics are not drawn by cameras.
//
// Each camera draws on an off-screen device of its texture's size. A frame whose drawing equals
// the last one leaves the texture and its version alone, so a model that stands still costs no
// upload. Nothing is drawn in a frame without a render device (the screen is not drawn either).
#include <cstdint>
#include <memory>
#include <vector>

#include "engine/DrawList.h"
#include "engine/EngineSystem.h"
#include "engine/HookHandle.h"
#include "engine/Ref.h"

namespace engine {

class Camera;
class Engine;
class SdlRenderDevice;
class Texture;

class CameraTargetPass : public EngineSystem {
 public:
  // Before the UI's drawing (order 10): the pictures are filled before anything shows them.
  static constexpr int kRenderOrder = 5;

  explicit CameraTargetPass(Engine& engine);
  ~CameraTargetPass() override;

  // Draws every camera's texture now (the render hook's work).
  void DrawTargets();

 private:
  struct Target {
    Ref<Camera> camera;
    std::unique_ptr<SdlRenderDevice> device;
    const Texture* written = nullptr;  // the texture last filled, and its version then
    uint64_t writtenVersion = 0;
  };
  Target& TargetOf(Camera* camera);
  void Draw(Camera& camera, Target& target);

  std::vector<Target> targets_;
  DrawList list_;
  HookHandle renderHook_;
};

}  // namespace engine
