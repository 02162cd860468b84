/*
 * Keeps the worn effect in step between a bindable property and the player record, and lists the
 * owned effects from PropMgr.
 */
#include "home/themes/BlockEffectModule.h"

#include "framework/logging/Log.h"
#include "playerdata/GameData.h"
#include "playerdata/PropMgr.h"
#include "playerdata/SaveDataMgr.h"

namespace MainGame {

using TesselFramework::Log;

GameData& BlockEffectModule::gameData() const {
  return SaveDataMgr::S().GetGameData();
}

void BlockEffectModule::OnInit() {
  // Set silently, since the value has just come from the record and needs no saving.
  curEffectId.SetValueWithoutEvent(gameData().curBlockEffectId);
  m_Listening = curEffectId.Register([this](const int32_t& id) { OnEffectChanged(id); });
}

void BlockEffectModule::OnEffectChanged(int32_t id) {
  // The kind is checked after the property has changed, so this protects the record only.
  if (PropMgr::S().GetPropType(id) == PropTypeEnum::BlockEffect) {
    gameData().SetCurBlockEffectId(id);
    return;
  }
  Log::e("词块特效设置 道具类型错误", Log::Error);
}

// Built anew on each call; a caller that keeps the result does not see later purchases.
std::vector<PropEnum> BlockEffectModule::gotEffects() const {
  std::vector<PropEnum> owned;
  for (PropEnum prop : PropMgr::S().GetAllPropEnumByType(PropTypeEnum::BlockEffect))
    if (PropMgr::S().IsEnough(prop, 1)) owned.push_back(prop);
  return owned;
}

}  // namespace MainGame
