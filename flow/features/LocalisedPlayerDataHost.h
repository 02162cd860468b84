#pragma once
// The player data's host in the running game, for the parts the flow's features can answer: the
// language and texts come from the localisation manager, so the level record in use, the
// language tests of the flow and the names of props follow the language on screen; the flash
// event's unlock from the feature registry; the theme-topic test from the A/B groups; the coin
// burst from the prop inventory; the reports go to the analytics dispatcher. The game manager's
// parts (server time, rewarded videos) are added by the composition root's host that derives
// from this one.
#include "playerdata/PlayerDataHost.h"

namespace MainGame {

class LocalisedPlayerDataHost : public PlayerDataHost {
 public:
  AllLanguage CurrentLanguage() const override;
  std::string Localise(const std::string& key) const override;
  bool IsTestNewThemeTopic() const override;
  void PlayAddCoinsAnim(int32_t count, std::function<void()> finished) override;
  bool IsFlashEventUnlocked() const override;
  void Report(const std::string& eventName) override;
  void Report(const std::string& eventName, const std::string& argName, int32_t value) override;
};

}  // namespace MainGame
