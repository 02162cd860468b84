// The model views' drawing pass alone (CameraTargetPass::DrawTargets): one camera with a
// 320 x 220 target texture sees a model of a thick 24-point ring on its own layer.
//   range(0) 0: the model stands still, so the camera's drawing equals the last one and the
//               texture is left alone (what a parked view costs);
//   range(0) 1: the model moves every frame: the ring is drawn again and copied into the
//               texture.
#include <benchmark/benchmark.h>

#include <cmath>
#include <memory>
#include <vector>

#include "engine/Engine.h"
#include "engine/Screen.h"
#include "engine/SdlRenderDevice.h"
#include "engine/Texture.h"
#include "engine/particles/LineRenderer.h"
#include "engine/setup/EngineSetup.h"
#include "engine/shared/CameraTargetPass.h"
#include "engine/ui/Camera.h"
#include "platform/Clock.h"

namespace {

constexpr int kModelLayer = 9;

void BM_ModelViewPass(benchmark::State& state) {
  platform::Clock::SetManual(0);
  engine::RegisterEngineTypes();
  engine::Engine engine;
  engine::Screen::SetSize(1080, 1920);
  auto screen = engine::SdlRenderDevice::CreateOffscreen(1080, 1920);
  engine.SetRenderDevice(screen.get());

  engine::GameObject* cam = engine::GameObject::Create("ModelCamera");
  cam->transform()->set_position({100, 0, 10});
  auto* camera = cam->AddComponent<engine::Camera>();
  camera->set_orthographicSize(110);
  camera->set_cullingMask(1 << kModelLayer);
  camera->set_backgroundColor({0, 0, 0, 0});
  std::vector<uint8_t> clear(320 * 220 * 4, 0);
  camera->set_targetTexture(engine::Texture::FromPixels(320, 220, clear.data()));

  engine::GameObject* model = engine::GameObject::Create("Model");
  model->set_layer(kModelLayer);
  model->transform()->set_position({100, 0, 0});
  auto* ring = model->AddComponent<engine::LineRenderer>();
  std::vector<engine::Vector3> points;
  for (int i = 0; i < 24; ++i) {
    const float a = static_cast<float>(i) * 6.2831853f / 24;
    points.push_back({80 * std::cos(a), 60 * std::sin(a), 0});
  }
  ring->SetPositions(points);
  ring->loop = true;
  ring->useWorldSpace = false;  // the ring moves with its object, in front of the camera
  ring->startWidth = ring->endWidth = 16;
  ring->startColor = {0.9f, 0.35f, 0.2f, 1};
  ring->endColor = {0.3f, 0.7f, 0.9f, 1};
  engine.Step(1.0 / 60);  // the layout pass lists the renderers

  auto& pass = engine.system<engine::CameraTargetPass>();
  const bool moving = state.range(0) != 0;
  float x = 0;
  for (auto _ : state) {
    if (moving) {
      x = x > 20 ? 0 : x + 1;
      model->transform()->set_position({100 + x, 0, 0});
    }
    pass.DrawTargets();
  }
}

}  // namespace

BENCHMARK(BM_ModelViewPass)->Arg(0)->Arg(1)->Unit(benchmark::kMicrosecond);
