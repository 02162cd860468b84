/*
 * Moves two kinds of light on separate clocks. One adds up frame time in Update and sweeps a float
 * on its private material, the other waits in a coroutine and tweens its local x.
 */
#include "presentation/widgets/FlowLights.h"

#include "engine/Time.h"
#include "engine/Transform.h"
#include "engine/tween/Tween.h"
#include "engine/tween/TweenShortcuts.h"
#include "engine/ui/Image.h"
#include "engine/ui/Material.h"
#include "engine/ui/Shader.h"
#include "presentation/tweens/GlideHelper.h"

namespace TesselFramework {

// --- VistraFlowLight ----------------------------------------------------------------------------

int VistraFlowLight::Value() {
  static const int id = engine::Shader::PropertyToID("_Value");
  return id;
}

void VistraFlowLight::StartFlow() {
  m_Flowing = true;
  // Later starts reuse the first copy. The timer also keeps its count over a stop, so the next
  // sweep may come before a full interval.
  if (m_Mat) return;
  m_Mat = material ? std::make_shared<engine::Material>(*material)
                   : std::make_shared<engine::Material>();
  if (engine::Image* img = image.get()) img->set_material(m_Mat);
}

void VistraFlowLight::Update() {
  if (!m_Flowing) return;
  m_Timer += engine::Time::deltaTime();
  if (m_Timer < static_cast<float>(interval)) return;
  m_Timer = 0;
  // The callback shares ownership of the material, so it stays alive until the sweep is over.
  std::shared_ptr<engine::Material> mat = m_Mat;
  GlideHelper::DoFloat(-600, 600, 1.5f, [mat](float v) {
    mat->SetFloat(Value(), v);
  }).SetLink(gameObject());
}

void VistraFlowLight::OnCloned(const engine::CloneMap& map) {
  image = map.Remap(image);
  // A copy makes its own material copy when it starts.
  m_Mat.reset();
  m_Flowing = false;
  m_Timer = 0;
}

// --- UIFlowLight --------------------------------------------------------------------------------

void UIFlowLight::Start() {
  m_StartPos = transform()->localPosition();
  if (starPos.x != 0) m_StartPos.x = starPos.x;
  if (animAuto) StartAnim();
}

void UIFlowLight::StartAnim() {
  // Ends an earlier LoopRoutine, otherwise two loops would move the same light.
  StopAllCoroutines();
  if (!loop) {
    DoAnim();
    return;
  }
  StartCoroutine(LoopRoutine());
}

engine::Routine UIFlowLight::LoopRoutine() {
  while (true) {
    // The wait includes the slide itself: time 1 and interval 2 start a slide every 3 seconds.
    co_await engine::WaitForSeconds(time + interval);
    DoAnim();
  }
}

void UIFlowLight::DoAnim() {
  engine::Vector3 p = m_StartPos;
  if (starPos.x != 0) p.x = starPos.x;
  transform()->set_localPosition(p);
  engine::TweenLocalMoveX(transform(), m_EndPos.x, time).SetEase(engine::Ease::Linear);
}

}  // namespace TesselFramework
