/*
 * Puts a profile-frame picture under the open top bar and flies it along a curve while it shrinks.
 * CreateBoard builds the item from its template, and FlyBoard starts the sound, trail and tweens
 * through PlayFly. When the move completes, the item plays its collect effect first and the
 * caller's callback runs last. The tweens are linked to the item's object, and delayed code
 * reaches the item through engine::Ref, because the item can go before the code runs.
 */
#include "playerdata/rewards/EffectCtrl.h"

#include "engine/GameObject.h"
#include "engine/Instantiate.h"
#include "engine/Object.h"
#include "engine/ui/AssetSource.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/UITemplate.h"
#include "framework/logging/Log.h"
#include "playerdata/rewards/TopBarPanel.h"
#include "presentation/audio/AudioMgr.h"
#include "presentation/panels/UIMgr.h"
#include "presentation/tweens/GlideHelper.h"

namespace MainGame {

void BoardItem::DescribeView(engine::ViewFields<BoardItem>& v) {
  v.Bind<&BoardItem::img>("btn/img");
  v.Bind<&BoardItem::trail>("trail");
  v.Bind<&BoardItem::btn>("btn");
  v.Bind<&BoardItem::collectEffect>("collect");
}

using TesselFramework::GlideHelper;

void BoardItem::InitShow(const std::shared_ptr<engine::Sprite>& sprite) {
  isUnlock = false;
  if (engine::Image* image = img.get()) {
    image->set_material(nullptr);
    image->set_sprite(sprite);
    // The native size comes from the sprite in place, so this has to follow set_sprite.
    image->SetNativeSize();
  }
}

void BoardItem::PlayFly() {
  TesselFramework::AudioMgr::S()->PlaySoundShoot("light_fly");
  if (engine::GameObject* t = trail.get()) t->SetActive(true);
}

void BoardItem::PlayCollectEffect() {
  if (engine::GameObject* t = trail.get()) t->SetActive(false);
  // The picture is bound at btn/img, below the button, so hiding the button's object hides the
  // picture too.
  if (engine::Button* b = btn.get()) b->gameObject()->SetActive(false);
  if (engine::GameObject* e = collectEffect.get()) e->SetActive(true);
  GlideHelper::Delay(
      kCollectLinger,
      [self = engine::Ref<BoardItem>(this)] {
        if (BoardItem* item = self.get()) engine::Destroy(item);
      },
      gameObject());
}

BoardItem* EffectCtrl::CreateBoard(const std::shared_ptr<engine::Sprite>& id,
                                   engine::Vector3 startPos) {
  TopBarPanel* bar = TesselFramework::UIMgr::S()->FindPanel<TopBarPanel>();
  if (!bar) return nullptr;
  std::string error;
  auto source = engine::AssetSource::current().LoadTemplate(BoardItem::kTemplate, &error);
  if (!source) {
    TesselFramework::Log::e("board item: " + error);
    return nullptr;
  }
  engine::GameObject* go = engine::Instantiate(*source, bar->transform());
  go->transform()->set_position(startPos);
  BoardItem* item = go->GetComponent<BoardItem>();
  if (item) item->InitShow(id);
  return item;
}

BoardItem* EffectCtrl::FlyBoard(const std::shared_ptr<engine::Sprite>& id, engine::Vector3 startPos,
                                engine::Vector3 endPos, float interval,
                                std::function<void()> callBack) {
  BoardItem* item = CreateBoard(id, startPos);
  if (!item) {
    if (callBack) callBack();
    return nullptr;
  }
  FlyBoard(item, startPos, endPos, interval, std::move(callBack));
  return item;
}

void EffectCtrl::FlyBoard(BoardItem* item, engine::Vector3 startPos, engine::Vector3 endPos,
                          float interval, std::function<void()> callBack) {
  if (!item) return;
  // Looked up again because the caller may hold the item for a while between CreateBoard and this
  // call, and the top bar can close meanwhile.
  if (!TesselFramework::UIMgr::S()->FindPanel<TopBarPanel>()) {
    if (callBack) callBack();
    return;
  }
  item->PlayFly();
  // Scale and move share one interval, so the picture reaches a fifth of its size just as it
  // arrives at endPos.
  GlideHelper::DoScale(item->transform(), kArrivedScale, interval).SetLink(item->gameObject());
  GlideHelper::DoBezierMove(item->transform(), startPos, endPos, 5, 0, interval, 0)
      .SetLink(item->gameObject())
      .OnComplete([ref = engine::Ref<BoardItem>(item), callBack = std::move(callBack)] {
        // Only the collect effect needs the item; the callback runs even if the component has gone
        // by then.
        if (BoardItem* board = ref.get()) board->PlayCollectEffect();
        if (callBack) callBack();
      });
}

}  // namespace MainGame
