#pragma once
// Small components developers put on test scenes; nothing in the game makes or calls them.
//
// ShowFPS: sets the target frame rate to 100 when made; every frame counts, and once 0.05 s of
// real time has passed the rate (frames / elapsed) and the mean interval are taken and the count
// starts again; every GUI pass draws "FPS: <rate>" at (0, 0, 100, 100) and "间隔: <interval>" at
// (0, 100, 100, 100), size 100, colour (0.5, 1, 0.1, 1).
// SinewMoreAnimTest, SinewTest: try out animations and slot swaps on their object's skeletal
// graphic. EditorButtonAttribute marks a method as an editor button; TopBarTest and EditorTest
// hold fields only. ProfilerToolConfig::Instance() is the settings asset
// "Config/ProfilerToolConfig" (a JSON object with "IsEnable"), read once; null when it is missing
// or no such object.
#include <memory>
#include <string>

#include "engine/Behaviour.h"
#include "engine/HookHandle.h"
#include "engine/MathTypes.h"
#include "engine/Ref.h"
#include "engine/ui/GUI.h"

namespace engine {
class Button;
class GameObject;
class SkeletonGraphic;
class Text;
}  // namespace engine

namespace MainGame {

struct EditorButtonAttribute {
  std::string ButtonName;
  EditorButtonAttribute() = default;
  explicit EditorButtonAttribute(std::string name) : ButtonName(std::move(name)) {}
};

class ShowFPS : public engine::Behaviour {
 public:
  double m_lastUpdateShowTime = 0;
  float m_updateTime = 0.05f;  // real seconds between two readings
  int m_frames = 0;
  float m_frameDeltaTime = 0;
  float m_FPS = 0;
  engine::Rect m_fps, m_dtime;
  engine::GUIStyle m_style;

 protected:
  void Awake() override;
  void Start() override;
  void Update() override;
  void OnEnable() override;
  void OnDisable() override;

 private:
  void OnGUI();
  engine::HookHandle gui_;
};

class SinewMoreAnimTest : public engine::Behaviour {
 public:
  engine::Ref<engine::SkeletonGraphic> skeletonGraphic;
  static inline const EditorButtonAttribute kPlay{"播放"}, kPlay2{"单放"}, kPlay3{"Liz"};
  void Play();
  void Play2();
  void Play3();

 protected:
  void Awake() override;
};

class SinewTest : public engine::Behaviour {
 public:
  engine::Ref<engine::SkeletonGraphic> graphic;
  engine::Ref<engine::GameObject> text;  // shown while the animation's "alpha" event has fired
  void Test();

 protected:
  void Awake() override;
  void Start() override { Test(); }
};

class TopBarTest : public engine::Behaviour {
 public:
  engine::Ref<engine::Text> coinText;
  engine::Ref<engine::GameObject> coinFly, oldUI;
  engine::Ref<engine::Button> btn;
};

class EditorTest : public engine::Behaviour {
 public:
  void Reset() {}
};

class ProfilerToolConfig {
 public:
  bool IsEnable = false;
  static std::shared_ptr<ProfilerToolConfig> Instance();
  // For tests: read the asset again at the next Instance().
  static void Forget();

 private:
  static std::shared_ptr<ProfilerToolConfig>& _instance();
  static bool& loaded();
};

}  // namespace MainGame
