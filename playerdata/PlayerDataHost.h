#pragma once
// What the player data needs of the subsystems around it: of those above it (the game manager's
// server time, the daily tasks, the tournament, the theme-topic test), of those not built yet
// (the localisation manager's language and texts, the notification bridge), and its analytics
// reports. The game connects its own host at start-up (Install); until then this base class
// answers with stand-ins, which are what the game does before those subsystems are up:
//
//   server time       the local clock; not yet received
//   language          English; a text key gives "no_" + key, as for a key the tables lack
//   theme-topic test  off
//   daily tasks, tournament gems, notification switch    nothing happens
//   store test        off (the top bar's add button opens the free-coins dialog)
//   star-task boxes   nothing happens; coin bursts end at once; rewarded videos straight from the
//   ad manager analytics         EventReportMgr, main service, every time
//
// Main thread only.
#include <cstdint>
#include <functional>
#include <memory>
#include <string>

#include "base/DateTime.h"
#include "presentation/localisation/AllLanguage.h"

namespace MainGame {

class PlayerDataHost {
 public:
  virtual ~PlayerDataHost() = default;

  // The host in use: the installed one, else the stand-in.
  static PlayerDataHost& Current();
  // Replaces the host (null puts the stand-in back).
  static void Install(std::shared_ptr<PlayerDataHost> host);

  // GameMgr.serverTime, the prop clock (local time), and GameMgr.IsServerTimeValid.
  virtual base::DateTime ServerTime() const { return base::DateTime::Now(); }
  virtual bool IsServerTimeValid() const { return false; }
  // I18NMgr.language and GetCurrentLanguageStr(key).
  virtual AllLanguage CurrentLanguage() const { return AllLanguage::English; }
  virtual std::string Localise(const std::string& key) const { return "no_" + key; }
  // GameUtility.IsTestNewThemeTopic.
  virtual bool IsTestNewThemeTopic() const { return false; }
  // DailyTaskData.CheckAchieve(type) and DailyTaskMgr.CompleteTask(type, errorTimes, continues).
  virtual void CheckAchieve(int32_t /*achieveType*/) {}
  virtual void CompleteTask(int32_t /*taskType*/, int32_t /*errorTimes*/, int32_t /*continues*/) {}
  // TournamentMgr.AddGem(count).
  virtual void AddTournamentGems(int32_t /*count*/) {}
  // NotificationMgr.AndroidSetDCOpenState(open).
  virtual void SetDcOpenState(bool /*open*/) {}
  // The top bar's add button under the store test: GameUtility.IsTestStore and
  // GameUtility.GoToStore with no arguments (the store panel). Off until the flow connects it.
  virtual bool IsTestStore() const { return false; }
  virtual void GoToStore() {}
  // DailyTaskMgr.CollectStarTaskBox(index): the star-task box of that index is collected.
  virtual void CollectStarTaskBox(int32_t /*index*/) {}
  // GameMgr.PlayAddCoinsAnim(count, finished, true): the coin burst into the top bar, effect
  // only (PropMgr.OldAddCoinsAnim); finished runs when it ends, at once without a top bar.
  virtual void PlayAddCoinsAnim(int32_t count, std::function<void()> finished);
  // SunLightBTMgr.IsActing: the sunlight booster runs (its bonus tag shows). Off: the booster
  // is not part of the game yet.
  virtual bool IsSunLightActing() const { return false; }
  // FunctionMgr.IsUnlock(flash event): the clover bonus tag shows only then.
  virtual bool IsFlashEventUnlocked() const { return false; }
  // GameMgr.ShowReward(callback): a rewarded video; false when none could start. The callback
  // hears whether the reward was earned. The stand-in asks the ad manager directly.
  virtual bool ShowRewardVideo(std::function<void(bool earned)> callback);
  // An analytics event to the main analytics service, sent every time.
  virtual void Report(const std::string& eventName);
  virtual void Report(const std::string& eventName, const std::string& argName, int32_t value);
};

}  // namespace MainGame
