#pragma once
// EffectMgr: the game's particle effects (word-found bursts, combo effects, reward sparkles, fly
// trails), shown in world space under the manager's own object or inside the UI.
//
//   EffectMgr::S()->AddEffectPool("FindWordEffect", 100, 5);       // at start-up
//   GameObject* fx = EffectMgr::S()->ShowUIEffect("FindWordEffect", tilePos, 1, 0);
//   EffectMgr::S()->ShowUIEffectInPanel("ToolBoom", at, -1, effectRoot, order + 10);
//   EffectMgr::S()->RecycleEffect(fx);                              // when kept (-1)
//
// Effect templates are UI templates loaded by name through the loader "EffectLoader", which
// holds them for the run; a name is found as the built-in resource "UI/Effects/<name>". Effects
// with a pool (AddEffectPool) are copies from the scene-object pool of that name and go back to
// it; the others are new copies, destroyed when recycled.
//
// Sorting: UI effects in the overlay panel (UIParticlePanel, opened on top when first needed)
// draw at sortOffset + 1000, in front of ordinary panels; effects under a given root take the
// caller's sorting order as it is. Every sorted renderer below the effect (particles, trails,
// lines) gets that order.
//
// Lifetime: above 0, the effect is recycled after that many seconds of game time and then the
// callback runs; 0 or less keeps it until the caller recycles it. The pending recycle dies with
// the effect object, and recycling an effect early drops it too (a pooled copy handed out again
// is never recycled by the timer of its earlier use).
//
// Log lines: "no ui particle panel found!" (Error) when the overlay panel cannot be opened.
// Main thread only.
#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/MathTypes.h"
#include "engine/Ref.h"
#include "framework/app/TMonoSingleton.h"

namespace engine {
class GameObject;
class Transform;
}  // namespace engine

namespace TesselFramework {

class EffectBase;
class ResLoader;
class UIParticlePanel;

class EffectMgr : public TMonoSingleton<EffectMgr> {
 public:
  static constexpr std::string_view TMonoSingletonName = "[Tools]/EffectMgr";
  // Sorting orders of effects in the overlay panel start here.
  static constexpr int kPanelSortingBase = 1000;
  using Callback = std::function<void()>;

  // The resource name of an effect template.
  static std::string EffectPath(const std::string& effectName);

  // Loads the template and makes the pool "name" of its copies: at most max cached, init made
  // now. Nothing when the template is missing or the pool exists.
  void AddEffectPool(const std::string& name, int max, int init);
  // A copy from the pool of that name, else a new copy of the template; named effectName.
  // Null when the template is missing.
  engine::GameObject* AllocateEffectObj(const std::string& effectName);
  // Back to its pool: particles stopped, scale 1, its EffectBase reset. An effect without a pool
  // is destroyed (and its template let go), which answers false; so does null.
  bool RecycleEffect(engine::GameObject* effect);
  // Stops every particle system below the object, with its children.
  static void ResetParticle(engine::GameObject* effectObj);
  // Every sorted renderer below the object draws at order.
  static void SetParticleRender(engine::GameObject* effect, int order);

  // A world effect under the manager's object at worldPos (sortOrder is not used).
  engine::GameObject* ShowEffect(const std::string& effectName, engine::Vector3 worldPos,
                                 int sortOrder, float lifeTime, Callback callback = nullptr);
  // Places an allocated effect under root on the UI layer at worldPos, sorted at sortOrder.
  void DoShowUIEffect(engine::GameObject* effect, engine::Transform* root, int sortOrder,
                      engine::Vector3 worldPos, float lifeTime, Callback callback);
  // In the overlay panel at sortOffset + 1000; null (logged) without the panel or template.
  engine::GameObject* ShowUIEffect(const std::string& effectName, engine::Vector3 worldPos,
                                   float lifeTime, int sortOffset, Callback callback = nullptr);
  // Under root at sortOrder; without a root, ShowUIEffect with offset 0.
  engine::GameObject* ShowUIEffectInPanel(const std::string& effectName, engine::Vector3 worldPos,
                                          float lifeTime, engine::Transform* root, int sortOrder,
                                          Callback callback = nullptr);

  // The effect components being shown (a destroyed one reads null until it is recycled).
  const std::vector<engine::Ref<EffectBase>>& activeEffects() const { return m_ActiveEffects; }
  UIParticlePanel* panel() const { return m_Panel.get(); }

 protected:
  void OnSingletonInit() override;

 private:
  // A new copy of the template under parent, named effectName; null when it is missing.
  engine::GameObject* NewCopy(const std::string& effectName, engine::Transform* parent);
  void AddActive(engine::GameObject* effect, bool markActive);
  // After lifeTime seconds: recycle, then callback; the wait dies with the effect.
  void ScheduleRecycle(engine::GameObject* effect, float lifeTime, Callback callback);
  UIParticlePanel* FindOrOpenPanel();

  std::shared_ptr<ResLoader> m_ResLoader;
  engine::Ref<engine::Transform> m_EffectRoot;
  engine::Ref<UIParticlePanel> m_Panel;
  std::vector<engine::Ref<EffectBase>> m_ActiveEffects;
  // Hidden parent of the pools' template copies.
  engine::Ref<engine::Transform> m_FormletRoot;
};

// The game's start-up hook for effects (its loading sequence calls it; the level screen calls it
// again when it opens, which only makes the pools still missing): makes the pools of the effects
// that a level shows ("FindWordEffect" 100 cached, 5 made at once, one a tile of every found
// word; the line, hint, combo, lightning and reward-flight effects a few each). A pool keeps its
// template and the template's pictures and skeletons loaded for the run.
class EffectRegister {
 public:
  static void Register();
};

}  // namespace TesselFramework
