#pragma once
// The single entry of the economy: every grant, spend and count of coins, boosters, event items,
// badges, timed boosts and avatars goes through here. The counts live in the player record
// (GameData::propsData, written with it); what a prop is comes from the prop table.
//
//   PropMgr::S().AddProp(PropEnum::Coin, 50, true);   // OnAdCoin{50}, OnPropRefresh, OnCoinRefresh
//   if (!PropMgr::S().CostProp(PropEnum::Search, 1, true)) { ... too few ... }
//
// Kinds (the table row's propType; 0 for an id without a row):
//   0, Normal, Head, BlockEffect  units under the prop id; never below 0; Tip at most 999
//   Compound                      units under the row's realPropId
//   Time                          units of durationTime minutes, from the start of the run
//   Badge                         the item's count is a badge id, kept once in the entry's list
// Gems with a positive count go to the tournament and never reach the inventory.
//
// Events of one add, in this order: OnAdCoin {amount} when coins are gained, OnPropRefresh
// always, then, with isSend, the row's events in EventID order (OnCoinRefresh for coins,
// OnPropRefresh again for the boosters, OnStickersRefresh for stickers).
//
// Timed props expire lastGetTime + durationTime x count minutes after their start, on the prop
// clock (the game manager's server time). Each has at most one pending check: a one-shot timer
// on game time that fires at the expiry; the expiry is also checked at Init, at every resume
// (OnAppResume) and whenever units are added. Between the expiry and the next check a query
// still returns the stored count. The timers live on the framework's Timer, which dies with the
// engine: nothing fires after shutdown.
//
// A plain singleton that lives for the whole run; main thread only.
#include <cstdint>
#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <span>
#include <string>
#include <vector>

#include "base/DateTime.h"
#include "base/Random.h"
#include "config/PropDataConfig.h"
#include "config/PropEnum.h"
#include "engine/MathTypes.h"
#include "framework/app/TSingleton.h"
#include "framework/eventing/EventID.h"
#include "framework/eventing/OnEvent.h"
#include "playerdata/GameData.h"
#include "playerdata/PropItem.h"

namespace engine {
class Behaviour;
class GameObject;
class Transform;
}  // namespace engine

namespace MainGame {

// The payload of OnPlayAddCoinAni: the coin bar counts up from before by added.
struct AddCoinAnimation {
  int32_t before = 0;
  int32_t added = 0;
};

class FlyPropAnim;
class FlyPropItem;
class SingleRewardEffect;

class PropMgr : public TesselFramework::TSingleton<PropMgr> {
 public:
  // --- Accessors ---
  std::shared_ptr<const PropDataConfig> _propConfig() const;
  GameData& _gameData() const;
  std::map<int32_t, GameData::PropData>& PropsData() const;

  // --- Queries ---
  // The count stored under exactly `prop` (no real-id mapping); 0 without an entry.
  int32_t GetPropCount(int32_t prop) const;
  int32_t GetPropCount(PropEnum prop) const { return GetPropCount(static_cast<int32_t>(prop)); }
  bool IsEnough(PropEnum prop, int32_t num) const { return GetPropCount(prop) >= num; }
  // The row's kind; 0 for None and for an id without a row.
  PropTypeEnum GetPropType(int32_t prop) const;
  PropTypeEnum GetPropType(PropEnum prop) const { return GetPropType(static_cast<int32_t>(prop)); }
  // A compound prop's real prop; any other id itself.
  int32_t GetRealPropId(int32_t propId) const;
  int32_t GetRealPropId(PropEnum prop) const { return GetRealPropId(static_cast<int32_t>(prop)); }
  // The row's sprite name; "" with the error "no <id> prop" without a row.
  std::string GetPropIcon(int32_t prop) const;
  std::string GetRealPropIcon(int32_t prop) const { return GetPropIcon(GetRealPropId(prop)); }
  // The row's picture from the game's art; null with the error "no <id> prop" without a row.
  std::shared_ptr<engine::Sprite> GetPropSprite(int32_t prop) const;
  // The localised name; "" with the error "no <id> prop" without a row.
  std::string GetPropName(int32_t prop) const;
  std::string GetPropName(PropEnum prop) const { return GetPropName(static_cast<int32_t>(prop)); }
  // Every prop of that kind, in table order.
  std::vector<PropEnum> GetAllPropEnumByType(PropTypeEnum type) const;
  // The row's events in EventID order, each once; empty without a row.
  std::vector<EventID> GetEvents(int32_t prop) const;
  // A copy of a badge prop's badge ids; none without an entry or list.
  std::optional<std::vector<int32_t>> GetBadges(PropEnum badge) const;
  // Whole seconds until a timed prop expires; 0 when it has expired or is absent.
  int32_t GetTimePropLeftTime(PropEnum propId) const;
  // The prop clock: the game manager's server time.
  base::DateTime GetPropSysCurTime() const;

  // --- Changes ---
  void AddProp(const PropItem& item, bool isSend);
  void AddProp(PropEnum prop, int32_t num, bool isSend) { AddProp(PropItem(prop, num), isSend); }
  void AddProp(std::span<const PropItem> items, bool isSend);
  // Spends when enough is held (then true). A cost of 0 is always enough and changes nothing;
  // a negative cost is refused (false) rather than turned into a gift. Coins spent count in
  // today's statistics.
  bool CostProp(const PropItem& item, bool isSend);
  bool CostProp(PropEnum prop, int32_t num, bool isSend) {
    return CostProp(PropItem(prop, num), isSend);
  }
  // Replaces the entry: removed, then added with the change events.
  void SetProp(PropEnum prop, int32_t num);
  // Removes the entry (an expired timed prop).
  void RemoveProp(int32_t prop);
  // Sends the prop's row events without arguments; `delta` is not used.
  void SendEvent(PropEnum prop, int32_t delta = 0);

  // --- Timed props ---
  // Start-up: checks at once when the server time is known, else two seconds later; and
  // again on every resume.
  void Init();
  // Every timed prop: the expired ones go, the others get their timer again.
  void CheckTimeProp();
  // One timed prop; nothing for a prop without an entry or of another kind.
  void CheckTimeProp(int32_t prop);
  // A one-shot check of `prop` after `duration` seconds of game time, replacing a pending one.
  void AddTimer(int32_t prop, int32_t duration);
  // Moves a timed prop's start ten minutes earlier.
  void CostPropTime(PropEnum prop);
  // Pending timer ids by prop.
  const std::map<int32_t, int32_t>& propTimers() const { return _propTimers; }

  // --- Reward lists (new lists; the inputs are left as they are) ---
  static std::vector<PropItem> CreatePropItems(PropEnum prop, int32_t count);
  // Paired by index up to the shorter of the two.
  static std::vector<PropItem> CreatePropItems(std::span<const PropEnum> type,
                                               std::span<const int32_t> count);
  // One item per (prop id, count) row; rows shorter than two values are skipped.
  static std::vector<PropItem> CreatePropItems(const std::vector<std::vector<int32_t>>& rewards);
  // One item per prop id with the summed count, in order of first occurrence.
  static std::vector<PropItem> MergePropItems(std::span<const PropItem> propItems);
  static std::vector<PropInfo> MergePropItems(std::span<const PropInfo> propItems);
  // The props of the items of that kind, in order, duplicates kept.
  std::vector<PropEnum> GetPropEnumsByPropType(std::span<const PropItem> propItems,
                                               PropTypeEnum typeEnum) const;
  // Layout groups: with fewer than four items one group of all; otherwise rubies, tickets and
  // gems first, then stickers and sunlight, then the rest (each keeping its order), the list
  // rewritten in that order and one index list per non-empty group. None for no list.
  static std::optional<std::vector<std::vector<int32_t>>> TrySortPropItems(
      std::vector<PropItem>* propItems);
  // Up to rewardCount distinct values in 0 .. allRewardCount - 1 (the next free value after a
  // taken draw, wrapping).
  static std::vector<int32_t> GetRandomReward(int32_t rewardCount, int32_t allRewardCount);
  // The elements in random order.
  template <class T>
  static std::vector<T> RandomSortList(const std::vector<T>& list);

  // --- Reward flights (PropMgr_Fly.cpp): they show grants; the callers add the props, except
  // OldAddCoinsAnim, which adds the coins it shows unless isOnlyEffect.
  // The coin burst into the open top bar: OnPlayAddCoinAni {coins before, added}, the burst,
  // then "add_coins", OnCoinRefresh and finished. Without a top bar only the coins are added
  // and finished runs at once (null). The burst's object lives under parent, else the top bar.
  engine::GameObject* OldAddCoinsAnim(int32_t addCoinsNum, std::function<void()> finished,
                                      bool isOnlyEffect, engine::Transform* parent);
  // Coins fly from where they were won to a counter: the coins are added at once (without the
  // prop events); with a root, OnPlayAddCoinAni {coins before, added} goes out, an
  // "AddCoinsAnim" is placed at the root's origin and its coins fly to position, sorted at
  // sortOrder; "coin fly finish" is logged and finished runs when they land. Without a root or
  // the template, finished runs at once (null).
  engine::GameObject* AddCoinsFlyAnimWithPos(int32_t addCoinsNum, engine::Transform* root,
                                             engine::Vector3 position, int32_t sortOrder,
                                             std::function<void()> finished);
  // An "AddCoinsAnim" under the open top bar at startPos, sorted just above it; null without a
  // top bar or template.
  MainGame::FlyPropAnim* CreateFlyPropAnim(engine::Transform* parent, engine::Vector3 startPos);
  // One prop's icons fly from startPos to targetPos; callBack runs at once when nothing can fly.
  MainGame::FlyPropAnim* FlyPropAnim(const PropItem& item, engine::Vector3 targetPos,
                                     std::function<void()> callBack, engine::Vector3 startPos,
                                     bool split, engine::Vector2 rect);
  // A pooled flying-icon group of the effect resName at startPos: in the particle panel without
  // a root, else under root. Null when it cannot be shown.
  FlyPropItem* GetRewardFlyItem(const std::string& resName, engine::Transform* root,
                                const PropItem& item, int32_t sortOrder, engine::Vector3 startPos,
                                engine::Vector3 targetPos, std::function<void()> callBack);
  FlyPropItem* GetRewardFlyItem(engine::Transform* root, const PropItem& item, int32_t sortOrder,
                                engine::Vector3 startPos, engine::Vector3 targetPos,
                                std::function<void()> callBack);
  // The pet's reward fly: the items pop in, then the first two fly with their trails; callback
  // runs after the second has landed. Nothing (no callback) without items or host.
  void ShowPetRewardFly(const std::vector<FlyPropItem*>& flyItems, engine::Behaviour* host,
                        std::function<void()> callback);
  // The template objName moves straight from startPos to endPos under effectRoot, then finished
  // runs and the object goes.
  void FlyItem(const std::string& objName, engine::Transform* effectRoot, engine::Vector3 startPos,
               engine::Vector3 endPos, float time, std::function<void()> finished);
  // A "SingleRewardEffect" in the particle panel; null without the panel or template.
  SingleRewardEffect* CreateSingleRewardEffect();
  // The bonus tag's path: the end, then the control points at (0.7, 0.6) and (0.9, 0.9) of the
  // way, both at the start's depth.
  static std::vector<engine::Vector3> CreatePath(engine::Vector3 startPos, engine::Vector3 endPos);

 private:
  void OnAppResume(int32_t key, TesselFramework::EventArgs& args);
  // The expiry of an entry of a timed prop.
  base::DateTime ExpiryTime(int32_t prop, const GameData::PropData& entry) const;
  void KillTimer(int32_t prop);

  std::map<int32_t, int32_t> _propTimers;  // prop id -> pending timer id
};

template <class T>
std::vector<T> PropMgr::RandomSortList(const std::vector<T>& list) {
  std::vector<T> sorted;
  sorted.reserve(list.size());
  base::Random& random = base::Random::Global();
  for (const T& element : list) {
    const int position = random.Range(0, static_cast<int>(sorted.size()) + 1);
    sorted.insert(sorted.begin() + position, element);
  }
  return sorted;
}

}  // namespace MainGame
