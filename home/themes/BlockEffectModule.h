#pragma once
// BlockEffectModule: the word-find effect the player wears and the effects the player owns, a
// model of the game's architecture object.
//
//   auto& effects = PlayerArchitecture::Interface().GetModel<BlockEffectModule>();
//   effects.curEffectId.set_Value(44);          // saved in the player record when it is an effect
//   std::vector<PropEnum> owned = effects.gotEffects();
//
// OnInit takes GameData.curBlockEffectId without telling anyone, then listens to its own
// property: a new value whose prop kind is BlockEffect (6) is stored with
// GameData::SetCurBlockEffectId; any other value logs "词块特效设置 道具类型错误" (Error) and
// the record keeps the effect it had, while the property holds the value until it is set again.
// The board reads the worn effect from the player record when a word is found, so a change
// shows from the next found word. Main thread only.
#include <cstdint>
#include <vector>

#include "config/PropEnum.h"
#include "framework/architecture/Architecture.h"
#include "framework/architecture/BindableProperty.h"

namespace MainGame {

class GameData;

class BlockEffectModule : public TesselFramework::AbstractModel {
 public:
  TesselFramework::BindableProperty<int32_t> curEffectId{0};

  // The BlockEffect props in prop-table order of which the player owns at least one.
  std::vector<PropEnum> gotEffects() const;
  GameData& gameData() const;

 protected:
  void OnInit() override;

 private:
  void OnEffectChanged(int32_t id);

  TesselFramework::Unregister m_Listening;
};

}  // namespace MainGame
