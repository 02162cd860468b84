// Sections: set-up and pools, allocation and recycling, showing.
#include "presentation/widgets/EffectMgr.h"

#include <algorithm>

#include "engine/GameObject.h"
#include "engine/Instantiate.h"
#include "engine/Transform.h"
#include "engine/particles/ParticleSystem.h"
#include "engine/tween/Tween.h"
#include "engine/tween/Tweens.h"
#include "engine/ui/SortedRenderer.h"
#include "engine/ui/UITemplate.h"
#include "framework/app/LayerDefine.h"
#include "framework/extensions/CustomExtensions_Scene.h"
#include "framework/logging/Log.h"
#include "framework/pooling/ScenetPoolMgr.h"
#include "presentation/panels/UIID.h"
#include "presentation/panels/UIMgr.h"
#include "presentation/resources/ResLoader.h"
#include "presentation/tweens/GlideHelper.h"
#include "presentation/widgets/EffectBase.h"
#include "presentation/widgets/UIParticlePanel.h"

namespace TesselFramework {

using engine::GameObject;
using engine::Transform;
using engine::Vector3;

// --- set-up and pools -------------------------------------------------------------------------

std::string EffectMgr::EffectPath(const std::string& effectName) {
  // NewCopy loads and RecycleEffect releases under this one string, so both must build it here.
  return "Resources/UI/Effects/" + effectName;
}

// Has to run before any pool is added: NewCopy returns null while there is no loader. The holder
// is switched off before anything is put below it, so pool templates parented there are never
// active in the scene.
void EffectMgr::OnSingletonInit() {
  m_ResLoader = ResLoader::Allocate("EffectLoader");
  m_EffectRoot = transform();
  GameObject* holder = GameObject::Create("formlets", transform());
  holder->SetActive(false);
  m_FormletRoot = holder->transform();
}

void EffectMgr::AddEffectPool(const std::string& name, int max, int init) {
  ScenetPoolMgr* pools = ScenetPoolMgr::S();
  // Checked before the copy is made, so a repeated call leaves no second template under the hidden
  // holder.
  if (!pools || pools->HasPool(name)) return;
  GameObject* formlet = NewCopy(name, m_FormletRoot.get());
  if (!formlet) return;
  pools->AddPool(name, formlet, max, init);
}

GameObject* EffectMgr::NewCopy(const std::string& effectName, Transform* parent) {
  if (!m_ResLoader) return nullptr;
  auto tmpl = m_ResLoader->LoadSync<engine::UITemplate>(EffectPath(effectName));
  if (!tmpl) return nullptr;
  GameObject* copy = engine::Instantiate(*tmpl, parent);
  // The name doubles as the pool key that RecycleEffect reads back from the object.
  if (copy) copy->set_name(effectName);
  return copy;
}

// --- allocation and recycling -----------------------------------------------------------------

GameObject* EffectMgr::AllocateEffectObj(const std::string& effectName) {
  ScenetPoolMgr* pools = ScenetPoolMgr::S();
  GameObject* effect = nullptr;
  if (pools && pools->HasPool(effectName)) {
    // A null answer from an existing pool is passed on to the caller; there is no fallback to a
    // fresh copy.
    effect = pools->Allocate(effectName);
  } else {
    effect = NewCopy(effectName, m_EffectRoot.get());
  }
  if (!effect) return nullptr;
  // The pool recognises its copies by name.
  effect->set_name(effectName);
  effect->SetActive(true);
  return effect;
}

bool EffectMgr::RecycleEffect(GameObject* effect) {
  if (!effect) return false;
  // A wait for this effect's lifetime must not reach the object's next use.
  engine::Tweens::Kill(effect);
  ScenetPoolMgr* pools = ScenetPoolMgr::S();
  // The name is the only link from an object to its pool, so an effect renamed while shown would
  // take the destroy branch below. It is copied here because the release needs it before the
  // object goes.
  const std::string name = effect->name();
  if (!pools || !pools->HasPool(name)) {
    if (m_ResLoader) m_ResLoader->ReleaseRes(EffectPath(name));
    engine::Destroy(effect);
    // False means that the effect was not pooled, not that recycling failed. This branch leaves
    // before the active list is touched; AddActive drops the dead entry later.
    return false;
  }
  ResetParticle(effect);
  // ShowEffect sets no scale of its own, so scaling done during this use has to be undone before
  // the copy is handed out again.
  effect->transform()->set_localScale(Vector3::one());
  pools->Recycle(name, effect);
  if (EffectBase* base = effect->GetComponent<EffectBase>()) {
    // Only a listed component is reset. Erasing its entry means that a component is reset once for
    // each time it was added, and the next showing has to list it again.
    auto it = std::find_if(m_ActiveEffects.begin(), m_ActiveEffects.end(),
                           [base](const auto& ref) { return ref.get() == base; });
    if (it != m_ActiveEffects.end()) {
      base->Reset();
      base->acitve = false;
      m_ActiveEffects.erase(it);
    }
  }
  return true;
}

void EffectMgr::ResetParticle(GameObject* effectObj) {
  if (!effectObj) return;
  for (engine::ParticleSystem* ps :
       effectObj->GetComponentsInChildren<engine::ParticleSystem>(true))
    ps->Stop(true, false);
}

void EffectMgr::SetParticleRender(GameObject* effect, int order) {
  if (!effect) return;
  for (engine::SortedRenderer* r : effect->GetComponentsInChildren<engine::SortedRenderer>(true))
    r->set_sortingOrder(order);
}

void EffectMgr::AddActive(GameObject* effect, bool markActive) {
  EffectBase* base = effect ? effect->GetComponent<EffectBase>() : nullptr;
  if (!base) return;
  // The UI paths pass false: their effects are listed, and so reset on recycling, but the flag is
  // left as it was.
  if (markActive) base->acitve = true;
  // Components destroyed with their objects read null here. Clearing them on each add keeps the
  // list from growing with effects that have no pool.
  std::erase_if(m_ActiveEffects, [](const auto& ref) { return ref.get() == nullptr; });
  // ShowUIEffectInPanel without a root reaches this twice for one effect, once through
  // ShowUIEffect and once itself; this test keeps a single entry.
  const bool present = std::any_of(m_ActiveEffects.begin(), m_ActiveEffects.end(),
                                   [base](const auto& ref) { return ref.get() == base; });
  if (!present) m_ActiveEffects.emplace_back(base);
}

// The effect is the target of the wait, which is how the Kill in RecycleEffect finds it. The
// callback lives in the same closure, so an early recycle drops the callback together with the
// timer.
void EffectMgr::ScheduleRecycle(GameObject* effect, float lifeTime, Callback callback) {
  engine::Ref<GameObject> held = effect;
  GlideHelper::Delay(
      lifeTime,
      [this, held, callback = std::move(callback)] {
        if (GameObject* e = held.get()) RecycleEffect(e);
        if (callback) callback();
      },
      effect)
      .SetTarget(effect);
}

// --- showing ----------------------------------------------------------------------------------

GameObject* EffectMgr::ShowEffect(const std::string& effectName, Vector3 worldPos, int sortOrder,
                                  float lifeTime, Callback callback) {
  (void)sortOrder;
  GameObject* effect = AllocateEffectObj(effectName);
  if (!effect) return nullptr;
  AddActive(effect, true);
  effect->transform()->SetParent(m_EffectRoot.get(), true);
  // Set after the reparenting, so worldPos is final wherever the copy was parented before.
  effect->transform()->set_position(worldPos);
  if (lifeTime > 0) {
    engine::Ref<GameObject> held = effect;
    CustomExtensions::CallWithDelay(this, lifeTime, [this, held, callback = std::move(callback)] {
      if (GameObject* e = held.get()) RecycleEffect(e);
      if (callback) callback();
    });
  }
  return effect;
}

void EffectMgr::DoShowUIEffect(GameObject* effect, Transform* root, int sortOrder, Vector3 worldPos,
                               float lifeTime, Callback callback) {
  // ShowUIEffectInPanel hands over its allocation unchecked, so null has to be accepted here.
  if (!effect) return;
  effect->transform()->SetParent(root, false);
  effect->transform()->set_localScale(Vector3::one());
  CustomExtensions::SetAllLayer(effect, LayerDefine::LAYER_UI);
  SetParticleRender(effect, sortOrder);
  // The world position comes last because SetParent with false keeps the local position, which
  // lands somewhere else under the new root.
  effect->transform()->set_position(worldPos);
  // With a lifeTime of 0 or less the callback is discarded without being run.
  if (lifeTime > 0) ScheduleRecycle(effect, lifeTime, std::move(callback));
}

UIParticlePanel* EffectMgr::FindOrOpenPanel() {
  // The reference reads null once the panel is destroyed, and the next call then looks it up or
  // opens it again. A panel of another type fails the cast and gives null.
  if (UIParticlePanel* live = m_Panel.get()) return live;
  UIMgr* ui = UIMgr::S();
  if (!ui) return nullptr;
  AbstractPanel* found = ui->FindPanel(UIID::UIParticlePanel);
  if (!found) found = ui->OpenTopPanel(UIID::UIParticlePanel);
  m_Panel = dynamic_cast<UIParticlePanel*>(found);
  return m_Panel.get();
}

GameObject* EffectMgr::ShowUIEffect(const std::string& effectName, Vector3 worldPos, float lifeTime,
                                    int sortOffset, Callback callback) {
  // The panel is settled before an effect is allocated, so a failure here takes no copy out of a
  // pool.
  UIParticlePanel* overlay = FindOrOpenPanel();
  if (!overlay) {
    Log::e("no ui particle panel found!");
    return nullptr;
  }
  GameObject* effect = AllocateEffectObj(effectName);
  if (!effect) return nullptr;
  AddActive(effect, false);
  DoShowUIEffect(effect, overlay->transform(), sortOffset + kPanelSortingBase, worldPos, lifeTime,
                 std::move(callback));
  return effect;
}

GameObject* EffectMgr::ShowUIEffectInPanel(const std::string& effectName, Vector3 worldPos,
                                           float lifeTime, Transform* root, int sortOrder,
                                           Callback callback) {
  GameObject* effect = nullptr;
  if (root) {
    effect = AllocateEffectObj(effectName);
    DoShowUIEffect(effect, root, sortOrder, worldPos, lifeTime, std::move(callback));
  } else {
    effect = ShowUIEffect(effectName, worldPos, lifeTime, 0, std::move(callback));
  }
  AddActive(effect, false);
  return effect;
}

// --- the game's pools -------------------------------------------------------------------------

void EffectRegister::Register() {
  EffectMgr* effects = EffectMgr::S();
  if (!effects) return;
  struct Pool {
    const char* name;
    int max, init;
  };
  // Each name is both the pool key and the template's resource name, and has to match what callers
  // pass when showing. A name without a template makes no pool and AddEffectPool reports nothing.
  static constexpr Pool kPools[] = {
      {"FindWordEffect", 100, 5},
      {"WordLineEffect", 10, 1},
      {"ToolTrail", 20, 2},
      {"GridLetterSplash", 20, 2},
      {"combo_effect_1", 3, 1},
      {"combo_effect_2", 3, 1},
      {"combo_effect_3", 3, 1},
      {"combo_effect_4", 3, 1},
      {"combo_effect_5", 3, 1},
      // The rest of what the level screen shows during play. Without a pool each showing would
      // read its template, pictures and skeleton from disk again, in the middle of play.
      {"LightningTrail", 10, 2},
      {"LightningBoom", 10, 2},
      {"ToolBoom", 5, 1},
      {"PropFlyEffect", 10, 1},
  };
  for (const Pool& p : kPools)
    effects->AddEffectPool(p.name, p.max, p.init);
}

}  // namespace TesselFramework
