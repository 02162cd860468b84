/*
 * Drives each frame through a fixed sequence of phases and owns the game objects, hooks and
 * systems that take part. Refresh turns a behaviour's flags into Awake, OnEnable and OnDisable and
 * keeps it in or out of active_, the list the per-frame passes walk. Hooks may change hooks,
 * behaviours and objects while a pass runs, so passes work on copied ids, Refs or fixed bounds,
 * and behaviours that leave active_ leave a hole until Compact may close it. Destruction runs the
 * callbacks first and frees afterwards, in batches where many objects may go at once.
 */
#include "engine/Engine.h"

#include <algorithm>
#include <cstdint>
#include <cstring>
#include <exception>
#include <stdexcept>
#include <typeinfo>

#include "base/DebugLog.h"
#include "base/TypeName.h"
#include "engine/Application.h"
#include "engine/Behaviour.h"
#include "engine/GameObject.h"
#include "engine/Input.h"
#include "engine/RenderDevice.h"
#include "engine/Renderer.h"
#include "engine/RoutineScheduler.h"
#include "engine/Time.h"
#include "engine/UIInput.h"
#include "platform/Clock.h"
#include "platform/Device.h"

namespace engine {
namespace {

Engine* g_current = nullptr;

std::string Describe(const Behaviour* b, const char* hook) {
  std::string name = b->gameObject() ? b->gameObject()->name() : std::string("?");
  return std::string(hook) + " of " + base::TypeName(typeid(*b)) + " on '" + name + "'";
}

// Calls a hook; what it throws is logged and the frame goes on.
template <class F>
void Guarded(const Behaviour* b, const char* hook, F&& call) {
  try {
    call();
  } catch (const std::exception& e) {
    base::DebugLogError("Exception in " + Describe(b, hook) + ": " + e.what());
  } catch (...) {
    base::DebugLogError("Exception in " + Describe(b, hook));
  }
}

template <class F>
void GuardedHook(const char* phase, F&& call) {
  try {
    call();
  } catch (const std::exception& e) {
    base::DebugLogError(std::string("Exception in a ") + phase + " hook: " + e.what());
  } catch (...) {
    base::DebugLogError(std::string("Exception in a ") + phase + " hook");
  }
}

// Some of the eight hook sets from at hold a bit of hook.
bool AnyHas8(const uint8_t* at, uint8_t hook) {
  uint64_t sets;
  std::memcpy(&sets, at, sizeof sets);
  // The multiplication copies hook into all eight bytes, so hook 2 becomes 0x0202020202020202 and
  // a single AND tests eight entries.
  return (sets & (uint64_t{hook} * 0x0101010101010101u)) != 0;
}

}  // namespace

Engine::Engine()
    : routines_(std::make_unique<RoutineScheduler>()), hooks_(std::make_shared<HookList>()) {
  if (g_current) throw std::logic_error("only one Engine may exist at a time");
  g_current = this;
  Time::state() = Time::State{};
  Time::state().startMonotonicNs = platform::Clock::MonotonicNs();
  lastFrameNs_ = Time::state().startMonotonicNs;
  Input::Reset();
  UIInput::Reset();
  Application::Reset();
  // Added first and at order 0: hooks of negative order draw beneath the scene, later ones of
  // order 0 or more draw over it.
  AddRenderHook([this](DrawList& list) { RenderScene(list); }, 0).Release();
  try {
    for (detail::EngineSystemMaker make : detail::EngineSystemMakers())
      systems_.push_back(make(*this));
  } catch (...) {
    // A constructor that throws gets no destructor call, so the systems made so far and g_current
    // are cleaned up here.
    DestroySystems();
    g_current = nullptr;
    throw;
  }
}

Engine::~Engine() {
  routines_->StopAll();
  // Tear the scene down while the engine still exists: behaviours get OnDisable and OnDestroy.
  BeginDestroyBatch();
  while (!roots_.empty()) {
    GameObject* last = roots_.back().get();
    DestroyGameObjectNow(last);
    // During a batch DestroyGameObjectNow only marks the root, so this pop is what frees it. If
    // OnDestroy added a new root, that one is at the back now and goes first; the old root is then
    // met again, returns early and is popped.
    if (!roots_.empty() && roots_.back().get() == last) roots_.pop_back();
  }
  EndDestroyBatch();
  destroyQueue_.clear();
  // OnDisable and OnDestroy may have started routines since the first StopAll.
  routines_->StopAll();
  DestroySystems();
  // Handles hold the list weakly, so one that outlives the engine finds nothing to remove and does
  // nothing.
  hooks_.reset();
  g_current = nullptr;
}

void Engine::DestroySystems() {
  // Last made, first gone: a system may rely on those made before it. A system being destroyed
  // is no longer found.
  while (!systems_.empty()) {
    std::unique_ptr<EngineSystem> last = std::move(systems_.back());
    systems_.pop_back();
    last.reset();
  }
}

Engine* Engine::Current() {
  return g_current;
}

// --- hooks ---------------------------------------------------------------------------------

HookHandle Engine::AddHook(FramePhase phase, std::function<void()> hook, int order) {
  return InsertHook(phase, order, std::move(hook), nullptr);
}

HookHandle Engine::AddRenderHook(std::function<void(DrawList&)> hook, int order) {
  // Render hooks live in the list after every phase (phase value past EndOfFrame).
  return InsertHook(static_cast<FramePhase>(100), order, nullptr, std::move(hook));
}

HookHandle Engine::InsertHook(FramePhase phase, int order, std::function<void()> run,
                              std::function<void(DrawList&)> render) {
  int id = hooks_->nextId++;
  Hook h{id, phase, order, std::move(run), std::move(render)};
  auto& list = hooks_->hooks;
  // upper_bound lands after all equal keys, which keeps hooks of the same phase and order in the
  // order added.
  auto pos = std::upper_bound(list.begin(), list.end(), h, [](const Hook& a, const Hook& b) {
    return a.phase != b.phase ? a.phase < b.phase : a.order < b.order;
  });
  list.insert(pos, std::move(h));
  std::weak_ptr<HookList> weak = hooks_;
  // Removal goes by id because positions shift as other hooks come and go.
  return HookHandle(weak, [weak, id] {
    if (auto registry = weak.lock()) {
      auto& hooks = registry->hooks;
      hooks.erase(
          std::remove_if(hooks.begin(), hooks.end(), [id](const Hook& x) { return x.id == id; }),
          hooks.end());
    }
  });
}

void Engine::RunHooks(FramePhase phase, bool beforeBehaviours) {
  // Ids of the matching hooks first: a hook may add or remove hooks.
  std::vector<int> ids;
  for (const Hook& h : hooks_->hooks) {
    if (h.phase != phase) continue;
    // Only these phases are split around the behaviours or routines. For Input and Layout the sign
    // of the order does not matter, so Tick runs them with a single call; a second would run every
    // hook twice.
    if (phase == FramePhase::FixedStep || phase == FramePhase::Update ||
        phase == FramePhase::LateUpdate || phase == FramePhase::EndOfFrame) {
      if ((h.order < 0) != beforeBehaviours) continue;
    }
    ids.push_back(h.id);
  }
  for (int id : ids) {
    auto& hooks = hooks_->hooks;
    auto it = std::find_if(hooks.begin(), hooks.end(), [id](const Hook& x) { return x.id == id; });
    // A hook removed by an earlier one in this pass is skipped; one added during the pass has no
    // id in the list and waits for the next.
    if (it == hooks.end()) continue;
    std::function<void()> run = it->run;  // the hook may remove itself
    GuardedHook("frame", run);
  }
}

void Engine::RunRenderHooks() {
  auto renderPhase = static_cast<FramePhase>(100);
  std::vector<int> ids;
  for (const Hook& h : hooks_->hooks) {
    if (h.phase == renderPhase) ids.push_back(h.id);
  }
  for (int id : ids) {
    auto& hooks = hooks_->hooks;
    auto it = std::find_if(hooks.begin(), hooks.end(), [id](const Hook& x) { return x.id == id; });
    if (it == hooks.end()) continue;
    std::function<void(DrawList&)> render = it->render;
    GuardedHook("render", [&] { render(drawList_); });
  }
}

// --- behaviours ----------------------------------------------------------------------------

void Engine::Refresh(Behaviour* b) {
  GameObject* go = b->gameObject();
  if (!go) return;
  // Awake depends on the game object being active, not on enabled_, so a disabled behaviour on an
  // active object still wakes. The flag is set before the call so that a nested Refresh cannot
  // wake it twice.
  if (go->activeInHierarchy() && !b->awoken_ && !b->destroyCalled_) {
    b->awoken_ = true;
    Guarded(b, "Awake", [b] { b->Awake(); });
  }
  // Worked out after Awake, which may itself have changed these flags.
  bool should = b->enabled_ && go->activeInHierarchy() && !b->destroyCalled_;
  // Stands before the early return so that routines are stopped even when the behaviour already
  // counted as disabled.
  if (!should && b->routineCount_ > 0) routines_->StopAllOf(b);
  if (should == b->enabledState_) return;
  // Stored before the callbacks: if OnEnable or OnDisable changes a flag and Refresh runs again,
  // it compares against the new state.
  b->enabledState_ = should;
  if (should) {
    Register(b);
    if (!b->started_) pendingStart_.emplace_back(b);
    Guarded(b, "OnEnable", [b] { b->OnEnable(); });
  } else {
    Unregister(b);
    Guarded(b, "OnDisable", [b] { b->OnDisable(); });
  }
}

void Engine::Register(Behaviour* b) {
  b->activeIndex_ = static_cast<int>(active_.size());
  active_.push_back(b);
  // Starts with all three per-frame hooks except those already found missing; ForEachActive clears
  // more as it learns.
  activeHooks_.push_back(static_cast<uint8_t>(kEveryHook & ~b->missingHooks_));
  // The 65th entry has (65 - 1) / 64 = 1 and so opens the second block.
  size_t block = (active_.size() - 1) / kHookBlock;
  if (block == blockHooks_.size()) blockHooks_.push_back(0);
  blockHooks_[block] |= activeHooks_.back();
  if (b->AsRenderer()) ++activeRenderers_;
}

void Engine::Unregister(Behaviour* b) {
  if (b->activeIndex_ < 0) return;
  if (b->AsRenderer()) --activeRenderers_;
  // Leaves a hole instead of erasing, so the indices of other behaviours and of a running pass
  // stay valid. The block's bits are not recounted: a bit too many only costs a scan.
  active_[static_cast<size_t>(b->activeIndex_)] = nullptr;
  activeHooks_[static_cast<size_t>(b->activeIndex_)] = 0;  // a hole has nothing to call
  b->activeIndex_ = -1;
  ++activeHoles_;
  Compact();
}

void Engine::Compact() {
  if (iterating_ > 0 || batchingDestroys_ || activeHoles_ == 0) return;
  // Waits until holes make up a quarter of the list or number 64, so the cost of a sweep is spread
  // over many removals. A list of 100 is swept at 25 holes, a list of 1000 at 64.
  if (activeHoles_ * 4 < active_.size() && activeHoles_ < 64) return;
  size_t out = 0;
  for (size_t i = 0; i < active_.size(); ++i) {
    Behaviour* b = active_[i];
    if (!b) continue;
    // out never passes i, so entries slide down in order without overwriting one that is still to
    // be read.
    b->activeIndex_ = static_cast<int>(out);
    activeHooks_[out] = activeHooks_[i];
    active_[out++] = b;
  }
  active_.resize(out);
  activeHooks_.resize(out);
  activeHoles_ = 0;
  // Rounds up, so 65 entries need two blocks.
  blockHooks_.assign((out + kHookBlock - 1) / kHookBlock, 0);
  for (size_t block = 0; block < blockHooks_.size(); ++block)
    RecountBlockHooks(block);
}

// Rebuilt from the entries because OR-ing can only add bits; this is how a block loses one.
void Engine::RecountBlockHooks(size_t block) {
  uint8_t hooks = 0;
  for (size_t i = block * kHookBlock, end = std::min(i + kHookBlock, activeHooks_.size()); i < end;
       ++i)
    hooks |= activeHooks_[i];
  blockHooks_[block] = hooks;
}

template <class F>
void Engine::ForEachActive(uint8_t hook, F&& call) {
  // While this is above zero Compact does nothing, so index i keeps meaning the same entry even if
  // a callback disables behaviours or starts a nested pass.
  ++iterating_;
  // Behaviours enabled during the pass wait for the next one.
  for (size_t i = 0, n = active_.size(); i < n; ++i) {
    if (hook) {
      // Most behaviours (the UI's graphics and layout parts) have no per-frame hook, and a
      // screen with cached panels has thousands of them: step over whole blocks, then eight
      // entries at a time, without this hook.
      while (i < n) {
        // A block step may overshoot n: with n = 100, skipping the block at 64 gives 128, which
        // ends the loop and is caught by the check below.
        if (i % kHookBlock == 0 && !(blockHooks_[i / kHookBlock] & hook)) {
          i += kHookBlock;
        } else if (i % 8 == 0 && i + 8 <= n && !AnyHas8(&activeHooks_[i], hook)) {
          i += 8;
        } else if (!(activeHooks_[i] & hook)) {
          ++i;
        } else {
          break;
        }
      }
      if (i >= n) break;
    }
    Behaviour* b = active_[i];
    // Skips holes as well as behaviours enabled but still waiting for Start.
    if (!b || !b->started_) continue;
    call(b);
    // Still in its place (neither disabled nor destroyed by its hook) and found without it.
    if (hook && active_[i] == b && (b->missingHooks_ & hook)) {
      activeHooks_[i] = static_cast<uint8_t>(activeHooks_[i] & ~hook);
      RecountBlockHooks(i / kHookBlock);
    }
  }
  --iterating_;
  Compact();
}

void Engine::RunStarts() {
  while (!pendingStart_.empty()) {
    std::vector<Ref<Behaviour>> pending;
    // Start may enable further behaviours, which adds to pendingStart_. Swapping it out keeps this
    // loop's vector unchanged, and the outer loop goes on until no new ones appear.
    pending.swap(pendingStart_);
    for (const Ref<Behaviour>& ref : pending) {
      Behaviour* b = ref.get();
      // One disabled before its Start is dropped here; Refresh queues it again when it is next
      // enabled. started_ also makes a second entry for the same behaviour harmless.
      if (!b || b->started_ || !b->enabledState_) continue;
      b->started_ = true;
      Guarded(b, "Start", [b] { b->Start(); });
    }
  }
}

// --- the frame -----------------------------------------------------------------------------

void Engine::Step(double seconds) {
  // Adding 0.5 rounds to the nearest nanosecond: 1/60 s becomes 16666667, not 16666666.
  platform::Clock::AdvanceNs(static_cast<int64_t>(seconds * 1e9 + 0.5));
  Tick();
}

void Engine::Tick() {
  if (inFrame_) {
    base::DebugLogError("Engine::Tick called during a frame; ignored");
    return;
  }
  inFrame_ = true;

  // 1. Time
  Time::State& t = Time::state();
  int64_t now = platform::Clock::MonotonicNs();
  // A clock that went backwards counts as no time passed, so neither time total ever decreases
  // here.
  double unscaled = std::max<int64_t>(0, now - lastFrameNs_) * 1e-9;
  lastFrameNs_ = now;
  // The cap applies to scaled time only, which also bounds how many fixed steps one long frame can
  // owe; unscaled time keeps the full delta.
  double capped = std::min<double>(unscaled, Time::maximumDeltaTime());
  double scaled = capped * t.timeScale;
  t.frameCount += 1;
  t.unscaledDeltaTime = static_cast<float>(unscaled);
  t.deltaTime = static_cast<float>(scaled);
  t.unscaledTime += unscaled;
  t.time += scaled;

  // 2. Input
  RunHooks(FramePhase::Input, true);
  Input::BeginFrame();

  // 3. Fixed steps
  RunStarts();
  fixedAccumulator_ += scaled;
  const double fixed = Time::fixedDeltaTime();
  // With a fixed step of 0.02, a debt of 0.05 runs two steps and carries 0.01 into the next frame.
  // The small tolerance keeps rounding error from putting off a step that is due.
  while (fixedAccumulator_ + 1e-9 >= fixed) {
    fixedAccumulator_ -= fixed;
    t.fixedTime += fixed;
    t.inFixedStep = true;
    RunHooks(FramePhase::FixedStep, true);
    ForEachActive(Behaviour::kFixedUpdateHook,
                  [](Behaviour* b) { Guarded(b, "FixedUpdate", [b] { b->FixedUpdate(); }); });
    RunHooks(FramePhase::FixedStep, false);
    t.inFixedStep = false;
  }

  // 4. Update
  RunStarts();
  RunHooks(FramePhase::Update, true);
  ForEachActive(Behaviour::kUpdateHook,
                [](Behaviour* b) { Guarded(b, "Update", [b] { b->Update(); }); });
  RunHooks(FramePhase::Update, false);

  // 5. Routines
  routines_->ResumeFramePass();

  // 6. LateUpdate
  RunHooks(FramePhase::LateUpdate, true);
  ForEachActive(Behaviour::kLateUpdateHook,
                [](Behaviour* b) { Guarded(b, "LateUpdate", [b] { b->LateUpdate(); }); });
  RunHooks(FramePhase::LateUpdate, false);

  // 7. Layout
  RunHooks(FramePhase::Layout, true);

  // 8. Render
  if (renderDevice_) {
    // Cleared only when there is a device to draw for, and just before filling, so drawList()
    // keeps the frame's drawing until the next render.
    drawList_.Clear();
    RunRenderHooks();
    renderDevice_->Render(drawList_, clearColor_);
  }

  // 9. End of frame
  RunHooks(FramePhase::EndOfFrame, true);
  routines_->ResumeEndOfFramePass();
  RunHooks(FramePhase::EndOfFrame, false);

  // 10. Destroy
  ProcessDestroys();

  // 11. Scene change
  if (!pendingScene_.empty()) {
    // Emptied before loading, while inFrame_ is still true: a LoadScene call from the builder is
    // stored again and happens at the end of the next frame.
    std::string name;
    name.swap(pendingScene_);
    DoLoadScene(name);
  }

  inFrame_ = false;
}

void Engine::RenderScene(DrawList& list) {
  // A scene of UI only (the toolkit draws its canvases itself) has nothing to walk for.
  if (activeRenderers_ == 0) return;
  // Depth-first, sibling order: later ones draw on top. The stack keeps its memory from frame
  // to frame (taken out while in use, should a renderer ever walk the scene itself).
  std::vector<const GameObject*> stack;
  stack.swap(renderStack_);
  // Pushed in reverse so that the first sibling is popped first. For roots A and B, A and its
  // whole subtree are drawn before B.
  for (auto it = roots_.rbegin(); it != roots_.rend(); ++it)
    stack.push_back(it->get());
  while (!stack.empty()) {
    const GameObject* go = stack.back();
    stack.pop_back();
    // Its children are never pushed, so an inactive object hides its whole subtree.
    if (!go->activeInHierarchy()) continue;
    // An object's own renderers run before its children's, so children draw on top of it.
    for (const auto& c : go->components()) {
      if (Renderer* r = c->AsRenderer(); r && r->isActiveAndEnabled()) {
        Guarded(r, "Render", [r, &list] { r->Render(list); });
      }
    }
    const auto& children = go->children();
    for (auto it = children.rbegin(); it != children.rend(); ++it)
      stack.push_back(it->get());
  }
  renderStack_.swap(stack);
}

// --- application ---------------------------------------------------------------------------

void Engine::SetPaused(bool paused) {
  if (paused == Application::isPaused()) return;
  // Hook 0 turns off the skipping, so every started behaviour is called whichever per-frame hooks
  // it has. They are told before NotifyPause runs.
  ForEachActive(0, [paused](Behaviour* b) {
    Guarded(b, "OnApplicationPause", [b, paused] { b->OnApplicationPause(paused); });
  });
  Application::NotifyPause(paused);
}

void Engine::SetFocused(bool focused) {
  if (focused == Application::isFocused()) return;
  ForEachActive(0, [focused](Behaviour* b) {
    Guarded(b, "OnApplicationFocus", [b, focused] { b->OnApplicationFocus(focused); });
  });
  Application::NotifyFocus(focused);
}

void Engine::Quit() {
  if (quitDone_) return;
  // Set first, so a call to Quit from one of the callbacks below returns at once.
  quitDone_ = true;
  Application::NotifyQuitStarted();
  platform::Device::SetQuitting(true);
  ForEachActive(
      0, [](Behaviour* b) { Guarded(b, "OnApplicationQuit", [b] { b->OnApplicationQuit(); }); });
  Application::NotifyQuit();
}

// --- destruction ---------------------------------------------------------------------------

void Engine::QueueDestroy(Object* object) {
  if (!object || object->destroying_) return;
  // Asking twice for the same object queues it once.
  object->destroying_ = true;
  destroyQueue_.emplace_back(object);
}

void Engine::ProcessDestroys() {
  if (destroyQueue_.empty()) return;
  BeginDestroyBatch();
  // Destroys asked for while tearing down (in OnDestroy) are handled in the same pass.
  for (size_t i = 0; i < destroyQueue_.size(); ++i) {
    // Indexing, with the size read again each time, allows the queue to grow and reallocate during
    // DestroyNow. An object that is already gone reads null and is skipped.
    Object* object = destroyQueue_[i].get();
    if (object) DestroyNow(object);
  }
  destroyQueue_.clear();
  EndDestroyBatch();
}

void Engine::BeginDestroyBatch() {
  batchingDestroys_ = true;
}

void Engine::EndDestroyBatch() {
  // Freeing one object at a time would erase it from its container and rewrite the behaviour
  // list every few removals: quadratic when a pool or a whole scene goes at once. Instead each
  // container that lost objects is swept once, keeping the others in order.
  std::vector<std::unique_ptr<GameObject>> freed;
  for (const Ref<GameObject>& ref : doomed_) {
    GameObject* go = ref.get();
    // The first doomed object of a container sweeps out all its doomed siblings and clears their
    // flags, so the rest are passed over here.
    if (!go || !go->freePending_) continue;
    auto& siblings = go->Siblings();
    size_t kept = 0;
    for (auto& p : siblings) {
      if (p->freePending_) {
        p->freePending_ = false;
        // Kept alive until every container is swept: a doomed object may sit in the tree of
        // another one that has already been taken out.
        freed.push_back(std::move(p));
      } else {
        // Until the first removal this moves a pointer onto itself, which unique_ptr allows.
        siblings[kept++] = std::move(p);
      }
    }
    siblings.resize(kept);
  }
  doomed_.clear();
  // Frees run destructors, which may unregister behaviours: still no compaction until the end.
  freed.clear();
  batchingDestroys_ = false;
  Compact();
}

void Engine::DestroyNow(Object* object) {
  if (auto* go = dynamic_cast<GameObject*>(object)) {
    DestroyGameObjectNow(go);
  } else if (auto* c = dynamic_cast<Component*>(object)) {
    DestroyComponentNow(c);
  }
}

void Engine::DestroyGameObjectNow(GameObject* root) {
  // A callback may ask again for an object already being torn down; that call ends here.
  if (root->destroyStarted_) return;
  Ref<GameObject> rootRef(root);
  // Mark the whole tree so nothing in it wakes again while it is torn down.
  std::vector<GameObject*> tree;
  tree.push_back(root);
  // The vector grows as children are appended, so this walks level by level and every parent comes
  // before its children.
  for (size_t i = 0; i < tree.size(); ++i) {
    tree[i]->destroyStarted_ = true;
    tree[i]->destroying_ = true;
    for (const auto& child : tree[i]->children_)
      tree.push_back(child.get());
  }
  // Callbacks may free parts of the tree, so the raw pointers are not used past this point.
  std::vector<Ref<GameObject>> refs(tree.begin(), tree.end());
  // OnDisable, parents first.
  root->PropagateActive();
  // OnDestroy, parents first, for every behaviour that woke.
  for (const Ref<GameObject>& ref : refs) {
    GameObject* go = ref.get();
    if (!go) continue;
    std::vector<Ref<Component>> components = RefsOf(go->components_);
    for (const Ref<Component>& cref : components) {
      auto* b = dynamic_cast<Behaviour*>(cref.get());
      if (!b || b->destroyCalled_) continue;
      // With this set, Refresh sees the behaviour as disabled: it stops its routines and, if
      // OnDisable has not run yet, calls it before OnDestroy.
      b->destroyCalled_ = true;
      Refresh(b);
      if (b->awoken_) Guarded(b, "OnDestroy", [b] { b->OnDestroy(); });
    }
  }
  GameObject* go = rootRef.get();
  if (!go) return;
  if (batchingDestroys_) {
    go->freePending_ = true;
    doomed_.push_back(rootRef);
    return;
  }
  // Free it: take it out of its container; the unique_ptr frees the whole tree.
  auto& siblings = go->Siblings();
  auto it = std::find_if(siblings.begin(), siblings.end(),
                         [go](const std::unique_ptr<GameObject>& p) { return p.get() == go; });
  if (it == siblings.end()) return;
  // Taken out of the container before it is freed, so destructors that look at the siblings no
  // longer find it there.
  std::unique_ptr<GameObject> owned = std::move(*it);
  siblings.erase(it);
  owned.reset();
}

void Engine::DestroyComponentNow(Component* component) {
  GameObject* go = component->gameObject();
  if (!go) return;
  if (component == go->transform()) {
    base::DebugLogError("A Transform cannot be destroyed; destroy its GameObject instead");
    // Undoes the mark from QueueDestroy, since the Transform lives on.
    component->destroying_ = false;
    return;
  }
  Ref<Component> ref(component);
  if (auto* b = dynamic_cast<Behaviour*>(component); b && !b->destroyCalled_) {
    b->destroyCalled_ = true;
    Refresh(b);
    if (b->awoken_) Guarded(b, "OnDestroy", [b] { b->OnDestroy(); });
  }
  // OnDisable or OnDestroy may have removed the component already, for instance through
  // DestroyImmediate.
  if (!ref) return;
  auto& list = go->components_;
  auto it = std::find_if(list.begin(), list.end(),
                         [component](const auto& p) { return p.get() == component; });
  if (it == list.end()) return;
  std::unique_ptr<Component> owned = std::move(*it);
  list.erase(it);
  go->componentRolesStale_ = true;
  owned.reset();
}

void Destroy(Object* object) {
  if (!object) return;
  if (Engine* e = Engine::Current()) e->QueueDestroy(object);
}

// Runs the callbacks before returning. A component is freed at once too, but a game object
// destroyed during a batch is freed when the batch ends.
void DestroyImmediate(Object* object) {
  if (!object) return;
  if (Engine* e = Engine::Current()) e->DestroyNow(object);
}

// --- scenes --------------------------------------------------------------------------------

void Engine::RegisterScene(const std::string& name, std::function<void()> builder) {
  for (auto& [n, b] : scenes_) {
    if (n == name) {
      b = std::move(builder);
      return;
    }
  }
  scenes_.emplace_back(name, std::move(builder));
}

bool Engine::LoadScene(const std::string& name) {
  bool known = std::any_of(scenes_.begin(), scenes_.end(),
                           [&](const auto& entry) { return entry.first == name; });
  if (!known) {
    base::DebugLogError("Scene '" + name + "' is not registered");
    return false;
  }
  if (inFrame_) {
    // Several requests in one frame leave only the last. True means the scene is known, not that
    // it is built yet.
    pendingScene_ = name;
  } else {
    DoLoadScene(name);
  }
  return true;
}

void Engine::DoLoadScene(const std::string& name) {
  // Collected first because OnDestroy may add or remove roots while they are torn down.
  std::vector<Ref<GameObject>> doomed;
  for (const auto& root : roots_) {
    if (!root->persistent_) doomed.emplace_back(root.get());
  }
  BeginDestroyBatch();
  for (const Ref<GameObject>& ref : doomed) {
    if (GameObject* go = ref.get()) DestroyGameObjectNow(go);
  }
  EndDestroyBatch();
  activeScene_ = name;
  for (const auto& [n, builder] : scenes_) {
    if (n == name) {
      // Copied because the builder may register scenes, which can move the entries of scenes_; the
      // break leaves the loop before it touches them again.
      std::function<void()> build = builder;
      GuardedHook("scene builder", build);
      break;
    }
  }
}

}  // namespace engine
