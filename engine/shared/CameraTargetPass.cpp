/*
 * Fills camera target textures from a render hook. DrawTargets first drops stale entries, then
 * draws each eligible camera with the Target kept for it between frames. Draw collects the
 * renderers' output in the shared list_, renders that on the target's device and copies the pixels
 * to the texture only when they may differ from what it holds.
 */
#include "engine/shared/CameraTargetPass.h"

#include <SDL.h>

#include <algorithm>
#include <cstring>
#include <exception>
#include <string>

#include "base/DebugLog.h"
#include "engine/Engine.h"
#include "engine/GameObject.h"
#include "engine/SdlRenderDevice.h"
#include "engine/Texture.h"
#include "engine/shared/ScreenMapping.h"
#include "engine/ui/Camera.h"
#include "engine/ui/SortedRenderer.h"
#include "engine/ui/UISystem.h"

namespace engine {

CameraTargetPass::CameraTargetPass(Engine& engine) {
  renderHook_ = engine.AddRenderHook([this](DrawList&) { DrawTargets(); }, kRenderOrder);
}

// Defined here because destroying the devices needs the complete SdlRenderDevice, which the header
// only declares.
CameraTargetPass::~CameraTargetPass() = default;

CameraTargetPass::Target& CameraTargetPass::TargetOf(Camera* camera) {
  for (Target& t : targets_) {
    if (t.camera.get() == camera) return t;
  }
  // The null device makes Draw create one. Growing the vector can move the entries, so a returned
  // reference holds only until the next camera is added.
  targets_.push_back({camera, nullptr, nullptr, 0});
  return targets_.back();
}

void CameraTargetPass::DrawTargets() {
  // Cameras that were destroyed or gave their texture back let go of their devices.
  std::erase_if(targets_, [](const Target& t) { return !t.camera || !t.camera->targetTexture(); });
  // By index, not over a copy made each frame: a renderer that makes a camera while drawing only
  // lengthens the list.
  const std::vector<Camera*>& cameras = Camera::allCameras();
  for (size_t i = 0; i < cameras.size(); ++i) {
    Camera* camera = cameras[i];
    if (!camera->targetTexture() || !camera->gameObject() || !camera->isActiveAndEnabled())
      continue;
    Draw(*camera, TargetOf(camera));
  }
}

void CameraTargetPass::Draw(Camera& camera, Target& target) {
  Texture& texture = *camera.targetTexture();
  const int w = texture.width(), h = texture.height();
  if (!target.device || target.device->width() != w || target.device->height() != h) {
    target.device = SdlRenderDevice::CreateOffscreen(w, h);
    // The new device has a new surface, so the record of the last copy no longer counts.
    target.written = nullptr;
    if (!target.device) return;  // logged by the device
  }

  list_.Clear();
  if (UISystem* ui = UISystem::Current()) {
    // In force for the whole loop, so that every Render call below maps through this camera.
    ScreenMappingOverride mapping(&camera);
    for (const UISystem::UnitInfo& unit : ui->units()) {
      SortedRenderer* r = unit.renderer;
      if (!r || !r->gameObject() || !r->isActiveAndEnabled() ||
          !camera.SeesLayer(r->gameObject()->layer())) {
        continue;
      }
      list_.SetBlendMode(r->blendMode());
      try {
        r->Render(list_);
      } catch (const std::exception& e) {
        // One failing renderer costs only its own drawing; the loop goes on, and the blend mode
        // below is reset in either case.
        base::DebugLogError(std::string("Exception in Render of '") + r->gameObject()->name() +
                            "' for camera '" + camera.gameObject()->name() + "': " + e.what());
      }
      list_.SetBlendMode(BlendMode::Alpha);
    }
  }

  const int64_t drawn = target.device->framesDrawn();
  target.device->Render(list_, camera.backgroundColor());
  // Skipping the copy takes all three: the device drew nothing new, this same texture was filled
  // last, and its version has not moved since. If something else changed the texture, the version
  // differs and the picture is copied again.
  if (target.device->framesDrawn() == drawn && target.written == &texture &&
      target.writtenVersion == texture.version()) {
    return;  // the same picture is already in the texture
  }
  const SDL_Surface* from = target.device->surface();
  SDL_Surface* to = texture.surface();
  const size_t row = static_cast<size_t>(w) * 4;
  // Row by row, since the two surfaces may pad their rows differently: a width of 100 copies 400
  // bytes, whatever each pitch is.
  for (int y = 0; y < h; ++y) {
    std::memcpy(static_cast<uint8_t*>(to->pixels) + static_cast<size_t>(y) * to->pitch,
                static_cast<const uint8_t*>(from->pixels) + static_cast<size_t>(y) * from->pitch,
                row);
  }
  texture.MarkChanged();
  target.written = &texture;
  // Read after MarkChanged, so that this copy's own change is not taken for someone else's next
  // frame.
  target.writtenVersion = texture.version();
}

}  // namespace engine
