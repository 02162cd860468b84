// The reward flights of PropMgr: the coin burst into the top bar, a prop flying to its counter,
// the pooled flying-icon groups, the pet's reward fly, the generic mover and the single reward
// icon. They only show grants; the callers add the props (the coin burst excepted).
#include <any>

#include "engine/GameObject.h"
#include "engine/Instantiate.h"
#include "engine/Object.h"
#include "engine/ui/AssetSource.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/UITemplate.h"
#include "framework/eventing/EnumEventSystem.h"
#include "framework/eventing/EventPayload.h"
#include "framework/extensions/CustomExtensions_Scene.h"
#include "framework/logging/Log.h"
#include "playerdata/PropMgr.h"
#include "playerdata/rewards/FlyPropAnim.h"
#include "playerdata/rewards/RewardFlyEffects.h"
#include "playerdata/rewards/SingleRewardEffect.h"
#include "playerdata/rewards/TopBarPanel.h"
#include "presentation/audio/AudioMgr.h"
#include "presentation/panels/UIID.h"
#include "presentation/panels/UIMgr.h"
#include "presentation/resources/SpriteLoader.h"
#include "presentation/tweens/GlideHelper.h"
#include "presentation/widgets/EffectMgr.h"
#include "presentation/widgets/UIParticlePanel.h"

namespace MainGame {

using TesselFramework::EnumEventSystem;
using TesselFramework::GlideHelper;
using TesselFramework::Log;
using TesselFramework::UIMgr;

namespace {

// Logs the loader's message and returns null on failure. Each caller then takes its own way out,
// and those that were given a completion callback run it at once.
std::shared_ptr<engine::UITemplate> LoadEffectTemplate(const std::string& name) {
  std::string error;
  auto source = engine::AssetSource::current().LoadTemplate(name, &error);
  if (!source) Log::e("reward flight: " + error);
  return source;
}

// The pet's reward fly, on the host so that its waits die with it.
engine::Routine PetRewardFly(std::vector<engine::Ref<FlyPropItem>> items,
                             std::function<void()> callback) {
  // Hides every item before the first wait, so that none shows at full size ahead of its pop. The
  // references are read again after each wait, since an item may be destroyed in between.
  for (auto& ref : items)
    if (FlyPropItem* item = ref.get()) item->transform()->set_localScale({0, 0, 0});
  co_await engine::WaitForSeconds(0.3f);
  // All items grow together from 0 to 1 in half a second, with OutBack overshooting slightly
  // before it settles. The link ends a tween along with its object.
  for (auto& ref : items)
    if (FlyPropItem* item = ref.get())
      GlideHelper::DoScale(item->transform(), 1, 0.5f)
          .SetEase(engine::Ease::OutBack)
          .SetLink(item->gameObject());
  TesselFramework::AudioMgr::S()->PlaySoundShoot("add_one_tip");
  // Counted from the start of the pop, so the items rest for about 0.4 seconds at full size. The
  // first flight starts some 1.2 seconds into the routine.
  co_await engine::WaitForSeconds(0.9f);
  TesselFramework::AudioMgr::S()->PlaySoundShoot("fly_trail");
  // Index 0 exists because ShowPetRewardFly turns away an empty list. The flight is started but
  // not awaited, so the second item leaves right behind it.
  if (FlyPropItem* first = items[0].get())
    first->StartCoroutine(first->DoFlyToTargetWithTrail(0.8f));
  // With a single item this block is skipped and callback runs as soon as the first flight has
  // started. Items after the second pop in but are not flown here.
  if (items.size() > 1) {
    TesselFramework::AudioMgr::S()->PlaySoundShoot("fly_trail");
    if (FlyPropItem* second = items[1].get()) {
      engine::RoutineHandle flight = second->StartCoroutine(second->DoFlyToTargetWithTrail(0.8f));
      // Holds the routine until the second flight is over. If that item is already gone, only the
      // half second below is waited.
      co_await flight;
    }
    co_await engine::WaitForSeconds(0.5f);
  }
  if (callback) callback();
  Log::i("fly finish!!!");
}

}  // namespace

engine::GameObject* PropMgr::OldAddCoinsAnim(int32_t addCoinsNum, std::function<void()> finished,
                                             bool isOnlyEffect, engine::Transform* parent) {
  auto source = LoadEffectTemplate(MainGame::FlyPropAnim::kTemplate);
  TopBarPanel* bar = UIMgr::S()->FindPanel<TopBarPanel>();
  if (!bar || !source) {
    // The coins are in the inventory before whatever finished goes on to show.
    if (!isOnlyEffect) AddProp(PropEnum::Coin, addCoinsNum, false);
    if (finished) finished();
    return nullptr;
  }
  // For a pure effect the coins are already in the inventory and have to be taken off again: 150
  // held with 50 shown gives 100. Otherwise the coins come later and the held count is already the
  // starting value.
  const int32_t before = GetPropCount(PropEnum::Coin) - (isOnlyEffect ? addCoinsNum : 0);
  TesselFramework::SendPayload(EventID::OnPlayAddCoinAni,
                               AddCoinAnimation{.before = before, .added = addCoinsNum});
  // Adds without the row events, because the landing callback below sends OnCoinRefresh once the
  // coins have arrived.
  if (!isOnlyEffect) AddProp(PropEnum::Coin, addCoinsNum, false);
  engine::GameObject* go = engine::Instantiate(*source, parent ? parent : bar->transform());
  go->transform()->set_localPosition({0, 0, 0});
  if (auto* anim = go->GetComponent<MainGame::FlyPropAnim>()) {
    // One above the bar's sorting order, so the coins are drawn in front of it. The callback takes
    // over finished; the branch without the component still owns it and runs it directly.
    anim->PlayAddCoinsAnim(bar->sortOrder() + 1, bar->GetCoinsPosition(),
                           [finished = std::move(finished)] {
                             TesselFramework::AudioMgr::S()->PlaySoundShoot("add_coins");
                             EnumEventSystem::S().Send(EventID::OnCoinRefresh);
                             if (finished) finished();
                           });
  } else if (finished) {
    finished();
  }
  return go;
}

engine::GameObject* PropMgr::AddCoinsFlyAnimWithPos(int32_t addCoinsNum, engine::Transform* root,
                                                    engine::Vector3 position, int32_t sortOrder,
                                                    std::function<void()> finished) {
  // The template is loaded only when there is a root to put it under, so a missing root and a
  // failed load share the fallback below.
  auto source = root ? LoadEffectTemplate(MainGame::FlyPropAnim::kTemplate) : nullptr;
  if (!source) {
    AddProp(PropEnum::Coin, addCoinsNum, false);
    // Callers refresh their counters here; without a flight that is now.
    if (finished) finished();
    return nullptr;
  }
  // The count must be read before AddProp: with 100 held and 50 won the payload is 100 and 50,
  // whereas afterwards before would be 150.
  TesselFramework::SendPayload(
      EventID::OnPlayAddCoinAni,
      AddCoinAnimation{.before = GetPropCount(PropEnum::Coin), .added = addCoinsNum});
  AddProp(PropEnum::Coin, addCoinsNum, false);
  engine::GameObject* go = engine::Instantiate(*source, root);
  go->transform()->set_localPosition({0, 0, 0});
  // Wraps the ending once, so that a real landing and the case without an animation component log
  // and finish alike.
  auto landed = [finished = std::move(finished)] {
    Log::i("coin fly finish");
    if (finished) finished();
  };
  if (auto* anim = go->GetComponent<MainGame::FlyPropAnim>()) {
    anim->PlayCoinsFlyAnim(sortOrder, position, std::move(landed));
  } else {
    landed();
  }
  return go;
}

MainGame::FlyPropAnim* PropMgr::CreateFlyPropAnim(engine::Transform* parent,
                                                  engine::Vector3 startPos) {
  (void)parent;  // only a fallback where there is no top bar, and then nothing can fly
  auto source = LoadEffectTemplate(MainGame::FlyPropAnim::kTemplate);
  TopBarPanel* bar = UIMgr::S()->FindPanel<TopBarPanel>();
  if (!bar || !source) return nullptr;
  engine::GameObject* go = engine::Instantiate(*source, bar->transform());
  // Sets the world position, since startPos is not relative to the bar the object was placed
  // under.
  go->transform()->set_position(startPos);
  auto* anim = go->GetComponent<MainGame::FlyPropAnim>();
  // Both the component and its canvas may be absent from the template; without a canvas the
  // sorting order is left as it was.
  if (anim && anim->canvas) anim->canvas->set_sortingOrder(bar->sortOrder() + 1);
  return anim;
}

MainGame::FlyPropAnim* PropMgr::FlyPropAnim(const PropItem& item, engine::Vector3 targetPos,
                                            std::function<void()> callBack,
                                            engine::Vector3 startPos, bool split,
                                            engine::Vector2 rect) {
  MainGame::FlyPropAnim* anim = CreateFlyPropAnim(nullptr, startPos);
  // Covers a missing bar, a missing template and a template without the component. Running
  // callBack here keeps a caller that waits for the landing from stalling.
  if (!anim) {
    if (callBack) callBack();
    return nullptr;
  }
  anim->split = split;
  anim->UpdateIcon(item.icon(), rect);
  // Reuses the order CreateFlyPropAnim gave the canvas, one above the top bar, or 0 without a
  // canvas.
  const int order = anim->canvas ? anim->canvas->sortingOrder() : 0;
  anim->ShowIcon(order, targetPos, nullptr);
  TesselFramework::AudioMgr::S()->PlaySoundShoot("fly_trail");
  anim->Fly(std::move(callBack), true);
  return anim;
}

FlyPropItem* PropMgr::GetRewardFlyItem(const std::string& resName, engine::Transform* root,
                                       const PropItem& item, int32_t sortOrder,
                                       engine::Vector3 startPos, engine::Vector3 targetPos,
                                       std::function<void()> callBack) {
  // The effect has no life time, so callBack never runs; sortOrder is not used either.
  (void)sortOrder;
  (void)callBack;
  TesselFramework::EffectMgr* effects = TesselFramework::EffectMgr::S();
  engine::GameObject* go = root ? effects->ShowUIEffectInPanel(resName, startPos, -1, root, 0)
                                : effects->ShowUIEffect(resName, startPos, -1, 0);
  FlyPropItem* fly = go ? go->GetComponent<FlyPropItem>() : nullptr;
  // Null either because the effect gave no object or because that object carries no FlyPropItem.
  if (!fly) return nullptr;
  fly->endPos = targetPos;
  fly->propItem = item;
  if (TopBarPanel* bar = UIMgr::S()->FindPanel<TopBarPanel>()) fly->coinText = bar->coinText;
  // Comes after the assignments, so that a pooled item is refreshed with this prop and not with
  // what an earlier use left in it.
  fly->RefreshShow();
  return fly;
}

FlyPropItem* PropMgr::GetRewardFlyItem(engine::Transform* root, const PropItem& item,
                                       int32_t sortOrder, engine::Vector3 startPos,
                                       engine::Vector3 targetPos, std::function<void()> callBack) {
  return GetRewardFlyItem(FlyPropItem::kDefaultEffect, root, item, sortOrder, startPos, targetPos,
                          std::move(callBack));
}

void PropMgr::ShowPetRewardFly(const std::vector<FlyPropItem*>& flyItems, engine::Behaviour* host,
                               std::function<void()> callback) {
  if (flyItems.empty() || !host) return;
  // The raw pointers become references here, before the routine first waits. An item destroyed
  // later then reads as null instead of dangling.
  std::vector<engine::Ref<FlyPropItem>> items(flyItems.begin(), flyItems.end());
  // Both arguments are moved into the routine, which outlives this call. If the host goes first,
  // the routine stops with it and callback does not run.
  host->StartCoroutine(PetRewardFly(std::move(items), std::move(callback)));
}

void PropMgr::FlyItem(const std::string& objName, engine::Transform* effectRoot,
                      engine::Vector3 startPos, engine::Vector3 endPos, float time,
                      std::function<void()> finished) {
  auto source = LoadEffectTemplate(objName);
  // The caller's next step must not depend on the art, so finished runs even when nothing can be
  // shown.
  if (!source) {
    if (finished) finished();
    return;
  }
  engine::GameObject* go = engine::Instantiate(*source, effectRoot);
  TesselFramework::CustomExtensions::ResetTrs(go);
  // Set after ResetTrs, so that the reset cannot undo the start position.
  go->transform()->set_position(startPos);
  GlideHelper::DoMoveTo(go->transform(), endPos, time)
      .SetLink(go)
      .OnComplete([ref = engine::Ref<engine::GameObject>(go), finished = std::move(finished)] {
        // finished runs while the object still exists. The reference is read only afterwards,
        // because finished may itself have destroyed the object.
        if (finished) finished();
        if (engine::GameObject* obj = ref.get()) engine::Destroy(obj);
      });
}

SingleRewardEffect* PropMgr::CreateSingleRewardEffect() {
  // Loaded before the panel is looked up, so a missing template does not open a panel for nothing.
  auto source = LoadEffectTemplate(SingleRewardEffect::kTemplate);
  if (!source) return nullptr;
  // The cast gives null both when no such panel is open and when the one found is of another type;
  // either way the panel is then opened, and that result is checked too.
  auto* panel = dynamic_cast<TesselFramework::UIParticlePanel*>(
      UIMgr::S()->FindPanel(TesselFramework::UIID::UIParticlePanel));
  if (!panel)
    panel = dynamic_cast<TesselFramework::UIParticlePanel*>(
        UIMgr::S()->OpenTopPanel(TesselFramework::UIID::UIParticlePanel));
  if (!panel) return nullptr;
  engine::GameObject* go = engine::Instantiate(*source, panel->transform());
  TesselFramework::CustomExtensions::ResetTrs(go);
  return go->GetComponent<SingleRewardEffect>();
}

std::vector<engine::Vector3> PropMgr::CreatePath(engine::Vector3 startPos, engine::Vector3 endPos) {
  const engine::Vector3 d = endPos - startPos;
  // From (0, 0, 5) to (10, 20, 0) this gives (10, 20, 0), (7, 12, 5) and (9, 18, 5). The end comes
  // first, so callers must not read the list as points in travel order.
  return {endPos,
          {startPos.x + 0.7f * d.x, startPos.y + 0.6f * d.y, startPos.z},
          {startPos.x + 0.9f * d.x, startPos.y + 0.9f * d.y, startPos.z}};
}

}  // namespace MainGame
