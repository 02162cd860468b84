#pragma once
// Registers the economy's screens (the store, the free-coin popups, the coin vault, the bonus
// dialogs) with the component registry and the panel registry. Called by RegisterRewardTypes;
// repeated calls do nothing.
namespace MainGame {

void RegisterEconomyTypes();

}  // namespace MainGame
