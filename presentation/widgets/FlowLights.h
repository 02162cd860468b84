#pragma once
// Two lights that sweep across an element.
//
// VistraFlowLight: the image's own copy of a sweep material ("UI/FlowLight", whose "_Value" is
// the band's offset) is swept from -600 to 600 in 1.5 s every `interval` seconds while flowing,
// the first sweep `interval` seconds after StartFlow. StopFlow lets a sweep under way finish.
//
// UIFlowLight: a light image that slides along its parent's x axis from its start to m_EndPos.x
// in `time` seconds (linear); with `loop`, again every time + interval seconds, the first slide
// after the first wait.
//
// Both run on game time (scaled).
#include <memory>
#include <string_view>

#include "engine/Behaviour.h"
#include "engine/MathTypes.h"
#include "engine/Ref.h"
#include "engine/Routine.h"

namespace engine {
class Image;
class Material;
}  // namespace engine

namespace TesselFramework {

class VistraFlowLight : public engine::Cloneable<VistraFlowLight> {
 public:
  static constexpr std::string_view kComponentName = "VistraFlowLight";
  // The material property the sweep moves.
  static int Value();

  // Template fields, in declared order.
  engine::Ref<engine::Image> image;
  std::shared_ptr<engine::Material> material;
  int32_t interval = 3;  // seconds between sweeps

  void StartFlow();
  void StopFlow() { m_Flowing = false; }

  bool flowing() const { return m_Flowing; }
  const std::shared_ptr<engine::Material>& ownMaterial() const { return m_Mat; }

 protected:
  void Update() override;
  void OnCloned(const engine::CloneMap& map) override;

 private:
  std::shared_ptr<engine::Material> m_Mat;
  bool m_Flowing = false;
  float m_Timer = 0;
};

class UIFlowLight : public engine::Cloneable<UIFlowLight> {
 public:
  static constexpr std::string_view kComponentName = "UIFlowLight";

  // Template fields, in declared order.
  engine::Vector3 starPos;   // its x, when not 0, replaces the start x
  engine::Vector3 m_EndPos;  // only x is used
  float time = 1;            // seconds of one slide
  float interval = 0;        // seconds between slides
  bool animAuto = false;
  bool loop = false;

  // Restarts the rhythm: one slide now, or with loop the endless round of wait and slide.
  void StartAnim();
  void DoAnim();

 protected:
  void Start() override;

 private:
  engine::Routine LoopRoutine();

  engine::Vector3 m_StartPos;
};

}  // namespace TesselFramework
