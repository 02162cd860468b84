// The game manager's coin effects: thin entries to the inventory's flights, which the screens
// and the finish chain call through the game manager.
#include <utility>

#include "flow/game/GameMgr.h"
#include "playerdata/PropMgr.h"

namespace MainGame {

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

}  // namespace MainGame
