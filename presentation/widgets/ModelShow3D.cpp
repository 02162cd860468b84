/*
 * Gives a model view its own texture, makes the camera draw into it and the raw image show it,
 * then parks the camera under a shared manager. Awake allocates the texture first, since both
 * assignments and the later ownership check use it. Parking takes the camera out of the view's own
 * hierarchy, so OnDestroy has to destroy the camera's object explicitly.
 */
#include "presentation/widgets/ModelShow3D.h"

#include <algorithm>
#include <cmath>
#include <vector>

#include "engine/GameObject.h"
#include "engine/Texture.h"
#include "engine/Transform.h"
#include "engine/ui/Camera.h"
#include "engine/ui/RawImage.h"
#include "framework/extensions/UITools.h"

namespace TesselFramework {

std::shared_ptr<engine::Texture> RenderTextureConfig::Allocate() const {
  const int w = std::max(1, static_cast<int>(std::lround(m_Size.x)));
  const int h = std::max(1, static_cast<int>(std::lround(m_Size.y)));
  std::vector<uint8_t> clear(static_cast<size_t>(w) * static_cast<size_t>(h) * 4, 0);
  return engine::Texture::FromPixels(w, h, clear.data());
}

engine::Transform* ModelShow3D::cameraRoot() const {
  return m_Camera ? m_Camera->transform() : nullptr;
}

void ModelShow3D::OnCloned(const engine::CloneMap& map) {
  m_Image = map.Remap(m_Image);
  m_Camera = map.Remap(m_Camera);
}

void ModelShow3D::Awake() {
  m_RenderTexture = m_Config.Allocate();
  if (m_Camera) m_Camera->set_targetTexture(m_RenderTexture);
  if (m_Image) m_Image->set_texture(m_RenderTexture);
  if (ModelShow3DMgr* mgr = ModelShow3DMgr::S()) mgr->AddModelShow(this);
}

void ModelShow3D::OnDestroy() {
  // The image is cleared only while it still shows this view's texture; a picture assigned to it
  // since then stays.
  if (m_Image && m_Image->texture() == m_RenderTexture) m_Image->set_texture(nullptr);
  m_RenderTexture.reset();
  if (m_Camera) engine::Destroy(m_Camera->gameObject());
}

void ModelShow3DMgr::AddModelShow(ModelShow3D* target) {
  if (target == nullptr || target->cameraRoot() == nullptr) return;
  engine::Transform* camera = target->cameraRoot();
  camera->SetParent(transform(), true);
  camera->set_localPosition(RequestNextPosition());
  camera->set_localScale({1, 1, 1});
  UITools::SetScenetLayer(gameObject(), kModelLayer);
  // A camera that drew every layer into its picture would also take all of them off the screen.
  target->m_Camera->set_cullingMask(1 << kModelLayer);
}

// Must run after the new camera is attached, because the child count includes it: a count of 1
// means no other camera is parked. With the default offset, the first two get x = 100 and 200.
engine::Vector3 ModelShow3DMgr::RequestNextPosition() {
  if (transform()->childCount() == 1)
    m_NextCount = 1;
  else
    ++m_NextCount;
  return {static_cast<float>(m_NextCount * m_OffsetX), 0, 0};
}

}  // namespace TesselFramework
