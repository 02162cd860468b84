/*
 * Maps the object's pivot from world to screen to canvas units through one camera, then adds its
 * own rectangle and hands the result to the materials. Refresh either returns before it touches a
 * field or rewrites all four bounds.
 */
#include "presentation/widgets/EffectMask.h"

#include "engine/GameObject.h"
#include "engine/RectTransform.h"
#include "engine/Transform.h"
#include "engine/particles/ParticleSystem.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Material.h"
#include "engine/ui/RectTransformUtility.h"
#include "presentation/panels/UIMgr.h"
#include "presentation/panels/UIRoot.h"

namespace TesselFramework {

void EffectMask::Refresh() {
  UIMgr* ui = UIMgr::S();
  UIRoot* root = ui ? ui->uiRoot() : nullptr;
  engine::Canvas* canvas = root ? root->rootCanvas() : nullptr;
  auto* own = dynamic_cast<engine::RectTransform*>(transform());
  if (!canvas || !own) return;
  auto* canvasRect = dynamic_cast<engine::RectTransform*>(canvas->transform());
  if (!canvasRect) return;
  const engine::Camera* camera = root->uiCamera();
  engine::Vector2 screen =
      engine::RectTransformUtility::WorldToScreenPoint(camera, transform()->position());
  engine::Vector2 local;
  if (!engine::RectTransformUtility::ScreenPointToLocalPointInRectangle(canvasRect, screen, camera,
                                                                        local)) {
    return;
  }
  // The rectangle is measured from the pivot, the point just mapped. With r.x = -100, width 200
  // and local.x = 50, minX is -50 and maxX 150. Scale or rotation relative to the canvas is not
  // applied.
  const engine::Rect r = own->rect();
  minX = r.x + local.x;
  minY = r.y + local.y;
  maxX = minX + r.width;
  maxY = minY + r.height;
  // Inactive children are included, so a system switched on later already has bounds.
  for (engine::ParticleSystem* ps :
       gameObject()->GetComponentsInChildren<engine::ParticleSystem>(true)) {
    engine::Material& m = ps->EnsureMaterial();
    m.SetFloat("_MinX", minX / 100);
    m.SetFloat("_MinY", minY / 100);
    m.SetFloat("_MaxX", maxX / 100);
    m.SetFloat("_MaxY", maxY / 100);
  }
}

}  // namespace TesselFramework
