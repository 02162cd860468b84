#pragma once
// The player data's host in the running game: the language and texts come from the localisation
// manager, so the level record in use, the language tests of the flow and the names of props
// follow the language on screen; the flash event's unlock comes from the feature registry. The
// other answers stay those of the stand-in until their
// subsystems are up. Installed by the application manager once the localisation has started.
#include "playerdata/PlayerDataHost.h"

namespace MainGame {

class LocalisedPlayerDataHost : public PlayerDataHost {
 public:
  AllLanguage CurrentLanguage() const override;
  std::string Localise(const std::string& key) const override;
  bool IsFlashEventUnlocked() const override;
};

}  // namespace MainGame
