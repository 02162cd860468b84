// The game manager's coin and prop effects: thin entries to the inventory's flights, which the
// screens and the finish chain call through the game manager, and the boosters that fly into
// the level screen's buttons.
#include <memory>
#include <utility>

#include "engine/GameObject.h"
#include "engine/Routine.h"
#include "flow/game/GameMgr.h"
#include "framework/app/HalvarBehaviour.h"
#include "framework/logging/Log.h"
#include "playerdata/PropMgr.h"
#include "playerdata/rewards/RewardFlyEffects.h"
#include "presentation/widgets/EffectMgr.h"
#include "puzzle/screen/MainGamePanel.h"
#include "puzzle/screen/PropButton.h"

namespace MainGame {

namespace {

// The level screen's button that counts the prop (the tips or the search button), or null.
PropButton* CountingButton(MainGamePanel& screen, PropEnum prop) {
  if (prop == PropEnum::Tip) return screen.tipsPropBtn.get();
  if (prop == PropEnum::Search) return screen.searchPropBtn.get();
  return nullptr;
}

// PlayGetPropAnim's flight, on the game's behaviour so that it outlives a dialog that asked for
// it: the icons fly from the screen's middle to the button under the screen's top node (above
// the board and the booster row), the props land 0.8 s after the last take-off and the button
// counts them.
engine::Routine PropFlight(engine::Ref<MainGamePanel> screen, PropItem item) {
  engine::Ref<FlyPropItem> fly;
  if (MainGamePanel* panel = screen.get()) {
    fly = engine::Ref<FlyPropItem>(PropMgr::S().GetRewardFlyItem(
        panel->topRoot.get(), item, panel->maxSortingOrder() - 10, panel->transform()->position(),
        panel->GetPropPos(static_cast<int32_t>(item.propEnum)), nullptr));
    if (FlyPropItem* icon = fly.get()) {
      const engine::RoutineHandle flight = icon->StartFlyToTarget(GameMgr::kPropFlySeconds);
      auto flying = engine::WaitUntil([flight, screen] { return !flight.IsRunning() || !screen; });
      co_await flying;
    }
  }
  co_await engine::WaitForSeconds(GameMgr::kPropLandSeconds);
  PropMgr::S().AddProp(item, false);
  if (MainGamePanel* panel = screen.get())
    if (PropButton* button = CountingButton(*panel, item.propEnum)) button->UpdateProp(0);
  // A screen closed under the flight stopped it: the icon goes back to the effects here, or it
  // would show again when the kept screen reopens.
  if (FlyPropItem* icon = fly.get(); icon && !icon->gameObject()->activeInHierarchy())
    TesselFramework::EffectMgr::S()->RecycleEffect(icon->gameObject());
}

// ShowGetPropAnim after it started the level: the flight once the new screen's play has begun.
// A grant that no flight can show (the screen did not open, or closed before play began) is
// added at once, so boosters the player paid for are never lost.
engine::Routine GrantWhenLevelReady(PropItem item) {
  co_await engine::WaitForSeconds(GameMgr::kLevelOpenWaitSeconds);
  MainGamePanel* screen = MainGamePanel::Current();
  if (screen && screen->started()) {
    GameMgr::S().PlayGetPropAnim(item.propEnum, item.count);
    co_return;
  }
  if (screen) {
    auto played = std::make_shared<bool>(false);
    screen->AddGameReadyListener([item, played] {
      *played = true;
      GameMgr::S().PlayGetPropAnim(item.propEnum, item.count);
    });
    const engine::Ref<MainGamePanel> waitingOn(screen);
    auto ready = engine::WaitUntil([played, waitingOn] {
      return *played || !waitingOn || MainGamePanel::Current() != waitingOn.get();
    });
    co_await ready;
    if (*played) co_return;
  }
  TesselFramework::Log::Log_Game("prop grant without level screen:" +
                                 std::to_string(static_cast<int32_t>(item.propEnum)));
  PropMgr::S().AddProp(item, true);
}

}  // namespace

engine::GameObject* GameMgr::PlayAddCoinsAnim(int32_t addCoinsNum, std::function<void()> finished,
                                              bool isOnlyEffect) {
  return PropMgr::S().OldAddCoinsAnim(addCoinsNum, std::move(finished), isOnlyEffect, nullptr);
}

engine::GameObject* GameMgr::PlayAddCoinsFlyAnimWithPos(int32_t addCoinsNum,
                                                        engine::Transform* root,
                                                        engine::Vector3 position, int32_t sortOrder,
                                                        std::function<void()> finished) {
  return PropMgr::S().AddCoinsFlyAnimWithPos(addCoinsNum, root, position, sortOrder,
                                             std::move(finished));
}

void GameMgr::ShowGetPropAnim(PropEnum prop, int32_t count) {
  if (MainGamePanel::Current()) {
    PlayGetPropAnim(prop, count);
    return;
  }
  StartGameLevel();
  TesselFramework::HalvarBehaviour::S()->StartCoroutine(GrantWhenLevelReady(PropItem(prop, count)));
}

void GameMgr::PlayGetPropAnim(PropEnum prop, int32_t count) {
  MainGamePanel* screen = MainGamePanel::Current();
  if (!screen) {
    PropMgr::S().AddProp(prop, count, true);
    return;
  }
  TesselFramework::HalvarBehaviour::S()->StartCoroutine(
      PropFlight(engine::Ref<MainGamePanel>(screen), PropItem(prop, count)));
}

}  // namespace MainGame
