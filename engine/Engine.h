#pragma once
// Engine: the scene's owner and the frame loop.
//
// One Engine exists at a time (the runner's, or a test's); the scene, Time, Input, Application,
// the routine scheduler and the engine systems (EngineSystem.h: the UI system, tweens, audio,
// effects) belong to it. Creating it resets Time, Input (with UIInput) and Application and makes
// a fresh set of systems; destroying it tears the scene down, then the systems. A test that
// makes an engine has nothing else to reset.
//
// One frame, Engine::Tick(), in this order:
//   1. Time        frameCount + 1; unscaled delta from platform::Clock, scaled delta =
//                  min(delta, maximumDeltaTime) * timeScale; time and unscaledTime advance.
//   2. Input       FramePhase::Input hooks (event sources: the window, scripts), then the queued
//                  events become this frame's Input.
//   3. Fixed steps Start for behaviours not yet started; then while 0.02 s of scaled time is
//                  owed: FixedUpdate on every enabled behaviour, FixedStep hooks.
//   4. Update      Start for behaviours enabled since; Update; Update hooks.
//   5. Routines    routines whose wait is over resume (next frame, seconds, conditions ...).
//   6. LateUpdate  LateUpdate; LateUpdate hooks.
//   7. Layout      Layout hooks (the UI toolkit's rectangle layout).
//   8. Render      with a render device: the draw list is cleared, render hooks fill it in
//                  order (the scene's Renderer components at order 0), the device draws it.
//   9. End of frame  routines waiting for the end of the frame resume; EndOfFrame hooks.
//  10. Destroy     objects and components given to Destroy are torn down (OnDisable, OnDestroy)
//                  in the order given; then the torn-down objects are freed together, each
//                  container swept once and the behaviour list compacted once, so destroying N
//                  objects costs O(N). Their Refs read null from the end of the step on.
//  11. Scene       a scene change asked for during the frame happens.
// Within FixedStep, Update, LateUpdate and EndOfFrame, hooks with order < 0 run before the
// behaviours (or the routines), the others after; equal orders run in the order added.
// Behaviours are called in the order they became enabled.
#include <functional>
#include <memory>
#include <stdexcept>
#include <string>
#include <vector>

#include "base/TypeName.h"
#include "engine/DrawList.h"
#include "engine/EngineSystem.h"
#include "engine/HookHandle.h"
#include "engine/Ref.h"

namespace engine {

class Behaviour;
class Component;
class GameObject;
class Object;
class RenderDevice;
class RoutineScheduler;

enum class FramePhase : int {
  Input = 0,       // before the queued input becomes the frame's
  FixedStep = 1,   // each fixed step
  Update = 2,      // the update pass
  LateUpdate = 3,  // the late update pass
  Layout = 4,      // rectangle layout, after all scene code ran
  EndOfFrame = 5,  // after rendering
};

class Engine {
 public:
  Engine();
  ~Engine();
  Engine(const Engine&) = delete;
  Engine& operator=(const Engine&) = delete;

  // The engine of this run; null when there is none.
  static Engine* Current();

  // Runs one frame (see the top of this file).
  void Tick();
  // Moves a manual platform::Clock on by seconds, then runs one frame: the headless step.
  void Step(double seconds);
  // True while Tick runs.
  bool inFrame() const { return inFrame_; }

  // --- extension points
  HookHandle AddHook(FramePhase phase, std::function<void()> hook, int order = 0);
  HookHandle AddRenderHook(std::function<void(DrawList&)> hook, int order = 0);

  // --- rendering
  void SetRenderDevice(RenderDevice* device) { renderDevice_ = device; }
  RenderDevice* renderDevice() const { return renderDevice_; }
  Color clearColor() const { return clearColor_; }
  void set_clearColor(Color value) { clearColor_ = value; }
  // The last frame's draw list.
  const DrawList& drawList() const { return drawList_; }

  // --- application state (the runner reports these)
  void SetPaused(bool paused);
  void SetFocused(bool focused);
  // The quit sequence: Application::isQuitting() turns true, OnApplicationQuit and the quit
  // listeners run. Once only.
  void Quit();

  // --- scene
  const std::vector<std::unique_ptr<GameObject>>& roots() const { return roots_; }
  // Names a scene that LoadScene can build: builder creates its objects.
  void RegisterScene(const std::string& name, std::function<void()> builder);
  // Destroys every object not kept by DontDestroyOnLoad and builds the named scene: at the end
  // of the frame when called during one, at once otherwise. False for an unknown name.
  bool LoadScene(const std::string& name);
  const std::string& activeSceneName() const { return activeScene_; }

  RoutineScheduler& routines() { return *routines_; }

  // --- systems (see EngineSystem.h)
  // This engine's system of type T; std::logic_error when T is not a registered system.
  template <class T>
  T& system() const {
    T* found = FindSystem<T>();
    if (!found) {
      throw std::logic_error("engine system " + base::TypeName<T>() +
                             " is missing: engine::RegisterEngineTypes() registers the engine's "
                             "systems before the first Engine is made");
    }
    return *found;
  }
  template <class T>
  T* FindSystem() const {
    int slot = detail::EngineSystemSlot<T>::index;
    if (slot < 0 || slot >= static_cast<int>(systems_.size())) return nullptr;
    return static_cast<T*>(systems_[static_cast<size_t>(slot)].get());
  }

 private:
  friend class Behaviour;
  friend class GameObject;
  friend class Transform;
  friend void Destroy(Object*);
  friend void DestroyImmediate(Object*);

  struct Hook {
    int id;
    FramePhase phase;
    int order;
    std::function<void()> run;
    std::function<void(DrawList&)> render;
  };
  struct HookList {
    std::vector<Hook> hooks;  // sorted by phase, order, id
    int nextId = 1;
  };

  // Behaviour bookkeeping: brings OnEnable/OnDisable (and Awake) in line with its flags.
  void Refresh(Behaviour* behaviour);
  void Register(Behaviour* behaviour);
  void Unregister(Behaviour* behaviour);
  void RunStarts();
  // Calls every started, enabled behaviour; with a hook bit, only those that may have it.
  template <class F>
  void ForEachActive(uint8_t hook, F&& call);
  void Compact();
  // Files a hook by phase then order (after those of equal order); its handle takes it out.
  HookHandle InsertHook(FramePhase phase, int order, std::function<void()> run,
                        std::function<void(DrawList&)> render);
  void RunHooks(FramePhase phase, bool beforeBehaviours);
  void RunRenderHooks();
  void RenderScene(DrawList& list);

  void QueueDestroy(Object* object);
  void DestroyNow(Object* object);
  void DestroyGameObjectNow(GameObject* object);
  void DestroyComponentNow(Component* component);
  void ProcessDestroys();
  // Between these, torn-down game objects wait to be freed together (see step 10).
  void BeginDestroyBatch();
  void EndDestroyBatch();
  void DoLoadScene(const std::string& name);
  void DestroySystems();

  std::vector<std::unique_ptr<GameObject>> roots_;
  std::vector<Behaviour*> active_;
  // Beside each of active_: the per-frame hooks still to call (Behaviour's hook bits).
  std::vector<uint8_t> activeHooks_;
  static constexpr uint8_t kEveryHook = 7;
  // For each block of kHookBlock entries of active_, the hooks some of them still have: a pass
  // steps over whole blocks without its hook (screens keep thousands of hook-less UI parts).
  static constexpr size_t kHookBlock = 64;
  std::vector<uint8_t> blockHooks_;
  void RecountBlockHooks(size_t block);
  size_t activeHoles_ = 0;
  int activeRenderers_ = 0;  // enabled Renderer components: the scene pass walks only for them
  int iterating_ = 0;
  std::vector<Ref<Behaviour>> pendingStart_;
  std::vector<Ref<Object>> destroyQueue_;
  bool batchingDestroys_ = false;
  std::vector<Ref<GameObject>> doomed_;  // torn down in the batch, waiting to be freed
  std::unique_ptr<RoutineScheduler> routines_;
  std::shared_ptr<HookList> hooks_;
  std::vector<std::unique_ptr<EngineSystem>> systems_;  // in the order of registration
  RenderDevice* renderDevice_ = nullptr;
  DrawList drawList_;
  std::vector<const GameObject*> renderStack_;  // RenderScene's walk, reused
  Color clearColor_{0, 0, 0, 1};
  int64_t lastFrameNs_ = 0;
  double fixedAccumulator_ = 0;
  bool inFrame_ = false;
  bool quitDone_ = false;
  std::vector<std::pair<std::string, std::function<void()>>> scenes_;
  std::string activeScene_;
  std::string pendingScene_;
};

}  // namespace engine
