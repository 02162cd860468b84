#pragma once
// What the player data needs of the subsystems around it that the game has: the game manager's
// server time and rewarded videos, the localisation manager's language and texts, the theme-topic
// test, the coin burst into the top bar, the flash event's unlock and the analytics reports. The
// features the player data also reaches that the game does not have yet sit behind their own
// small interfaces (playerdata/FeatureServices.h), so each can be wired to a placeholder until it
// lands.
//
// The game wires its implementation in its composition root; reading it before that is a fault
// of the set-up (base::ServiceNotWired):
//
//   base::Service<PlayerDataHost>::Wire(std::make_shared<GameMgrPlayerDataHost>());
//   PlayerDataHost::Current().ServerTime();
//
// Main thread only.
#include <cstdint>
#include <functional>
#include <string>

#include "base/DateTime.h"
#include "base/Service.h"
#include "presentation/localisation/AllLanguage.h"

namespace MainGame {

class PlayerDataHost {
 public:
  virtual ~PlayerDataHost() = default;

  // The wired host.
  static PlayerDataHost& Current() { return base::Service<PlayerDataHost>::Get(); }

  // GameMgr.serverTime, the prop clock, and GameMgr.IsServerTimeValid.
  virtual base::DateTime ServerTime() const = 0;
  virtual bool IsServerTimeValid() const = 0;
  // I18NMgr.language and GetCurrentLanguageStr(key).
  virtual AllLanguage CurrentLanguage() const = 0;
  virtual std::string Localise(const std::string& key) const = 0;
  // GameUtility.IsTestNewThemeTopic.
  virtual bool IsTestNewThemeTopic() const = 0;
  // GameMgr.PlayAddCoinsAnim(count, finished, true): the coin burst into the top bar, effect
  // only (PropMgr.OldAddCoinsAnim); finished runs when it ends, at once without a top bar.
  virtual void PlayAddCoinsAnim(int32_t count, std::function<void()> finished) = 0;
  // FunctionMgr.IsUnlock(flash event): the clover bonus tag shows only then.
  virtual bool IsFlashEventUnlocked() const = 0;
  // GameMgr.ShowReward(callback): a rewarded video; false when none could start. The callback
  // hears whether the reward was earned, possibly after the screen that asked has closed.
  virtual bool ShowRewardVideo(std::function<void(bool earned)> callback) = 0;
  // An analytics event to the main analytics service, sent every time.
  virtual void Report(const std::string& eventName) = 0;
  virtual void Report(const std::string& eventName, const std::string& argName, int32_t value) = 0;
};

}  // namespace MainGame
