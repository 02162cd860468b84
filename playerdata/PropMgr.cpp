/*
 * Holds prop counts in the saved player record, keyed by prop id, and reads their meaning from the
 * prop table. A change goes through AddProp into GameData and then, on request, out as the events
 * named in the prop's table row; a spend is the same path with a negative count. Timed props add a
 * loop of their own: Init or a resume starts a check, which removes expired entries and sets a
 * timer for the rest, and that timer runs the check again.
 */
#include "playerdata/PropMgr.h"

#include <algorithm>
#include <stdexcept>
#include <string>

#include "config/TableMgr.h"
#include "engine/ui/AssetSource.h"
#include "framework/eventing/EnumEventSystem.h"
#include "framework/eventing/Timer.h"
#include "framework/logging/Log.h"
#include "playerdata/FeatureServices.h"
#include "playerdata/PlayerDataHost.h"
#include "playerdata/SaveDataMgr.h"

namespace MainGame {

using TesselFramework::Log;

// --- Accessors ---

std::shared_ptr<const PropDataConfig> PropMgr::_propConfig() const {
  return TableMgr::GetDataConfig<PropDataConfig>();
}

GameData& PropMgr::_gameData() const {
  return SaveDataMgr::S().GetGameData();
}

// The map is the live player record, not a copy. SetProp and CostPropTime write through it,
// although this method is const.
std::map<int32_t, GameData::PropData>& PropMgr::PropsData() const {
  return _gameData().propsData;
}

// --- Queries ---

int32_t PropMgr::GetPropCount(int32_t prop) const {
  const auto& props = PropsData();
  auto found = props.find(prop);
  return found == props.end() ? 0 : found->second.count;
}

PropTypeEnum PropMgr::GetPropType(int32_t prop) const {
  if (prop == static_cast<int32_t>(PropEnum::None)) return PropTypeEnum{};
  const PropDataConfigClass* row = _propConfig()->Get(prop);
  return row == nullptr ? PropTypeEnum{} : static_cast<PropTypeEnum>(row->propType);
}

// Maps one step only: the realPropId it returns is not looked up again, and an id without a row
// comes back unchanged.
int32_t PropMgr::GetRealPropId(int32_t propId) const {
  const PropDataConfigClass* row = _propConfig()->Get(propId);
  if (row != nullptr && row->propType == static_cast<int32_t>(PropTypeEnum::Compound)) {
    return row->realPropId;
  }
  return propId;
}

std::shared_ptr<engine::Sprite> PropMgr::GetPropSprite(int32_t prop) const {
  const PropDataConfigClass* row = _propConfig()->Get(prop);
  if (row == nullptr) {
    Log::e("no " + std::to_string(prop) + " prop");
    return nullptr;
  }
  if (row->iconName.empty()) return nullptr;
  std::string error;
  return engine::AssetSource::current().LoadSprite(row->iconName, &error);
}

std::string PropMgr::GetPropIcon(int32_t prop) const {
  const PropDataConfigClass* row = _propConfig()->Get(prop);
  if (row == nullptr) {
    Log::e("no " + std::to_string(prop) + " prop");
    return {};
  }
  return row->iconName;
}

std::string PropMgr::GetPropName(int32_t prop) const {
  const PropDataConfigClass* row = _propConfig()->Get(prop);
  if (row == nullptr) {
    Log::e("no " + std::to_string(prop) + " prop");
    return {};
  }
  return PlayerDataHost::Current().Localise(row->propName);
}

std::vector<PropEnum> PropMgr::GetAllPropEnumByType(PropTypeEnum type) const {
  std::vector<PropEnum> props;
  for (const auto& [id, row] : _propConfig()->data()) {
    if (row.propType == static_cast<int32_t>(type)) props.push_back(static_cast<PropEnum>(id));
  }
  return props;
}

std::vector<EventID> PropMgr::GetEvents(int32_t prop) const {
  std::vector<EventID> events;
  const PropDataConfigClass* row = _propConfig()->Get(prop);
  if (row == nullptr) return events;
  // In EventID order, whatever the row's order; names of no member are dropped.
  for (const std::string& name : row->events) {
    if (std::optional<EventID> id = EventIDFromName(name)) events.push_back(*id);
  }
  // std::unique drops only neighbouring duplicates, so the sort has to come first: 7, 3, 7 becomes
  // 3, 7, 7 and then 3, 7.
  std::sort(events.begin(), events.end());
  events.erase(std::unique(events.begin(), events.end()), events.end());
  return events;
}

std::optional<std::vector<int32_t>> PropMgr::GetBadges(PropEnum badge) const {
  const auto& props = PropsData();
  auto found = props.find(static_cast<int32_t>(badge));
  if (found == props.end()) return std::nullopt;
  return found->second.subProp;
}

int32_t PropMgr::GetTimePropLeftTime(PropEnum propId) const {
  const auto& props = PropsData();
  auto found = props.find(static_cast<int32_t>(propId));
  if (found == props.end()) return 0;
  const base::TimeSpan left = ExpiryTime(found->first, found->second) - GetPropSysCurTime();
  if (left.Ticks() <= 0) return 0;
  // The cast drops fractions, so the last part-second before the expiry also reads as 0.
  return static_cast<int32_t>(left.TotalSeconds());
}

base::DateTime PropMgr::GetPropSysCurTime() const {
  return PlayerDataHost::Current().ServerTime();
}

// --- Changes ---

void PropMgr::AddProp(const PropItem& item, bool isSend) {
  const int32_t n = item.count;
  // Returns before the inventory and the row events. A gem count of zero or less falls through and
  // is handled like other props.
  if (item.propEnum == PropEnum::Gems && n >= 1) {
    TournamentGems::Current().AddTournamentGems(n);
    return;
  }
  // No return here: the gain is added to the pet data and to the inventory. A spend has a negative
  // count and leaves the pet data alone.
  if (item.propEnum == PropEnum::GingerBread && n >= 1) {
    SaveDataMgr::S().GetPetData().AddGingerBread(n);
  }
  _gameData().AddProp(item);
  // Sent after the record has changed, so a listener that queries the count sees the new one.
  if (isSend) SendEvent(item.propEnum);
}

void PropMgr::AddProp(std::span<const PropItem> items, bool isSend) {
  for (const PropItem& item : items)
    AddProp(item, isSend);
}

bool PropMgr::CostProp(const PropItem& item, bool isSend) {
  // Must precede IsEnough, which a negative count passes even with nothing held.
  if (item.count < 0) return false;
  if (!IsEnough(item.propEnum, item.count)) return false;
  if (item.count == 0) return true;
  if (item.propEnum == PropEnum::Coin)
    SaveDataMgr::S().GetAnalyseData().AddUserDayCostCoin(item.count);
  // A cost of 3 becomes an add of -3, which fails both count tests in AddProp and so goes straight
  // to the inventory. The count is positive here, so negating it cannot overflow.
  AddProp(PropItem(item.propEnum, -item.count), isSend);
  return true;
}

void PropMgr::SetProp(PropEnum prop, int32_t num) {
  // Without the erase the add would sum: with 5 coins held, setting 2 would give 7.
  PropsData().erase(static_cast<int32_t>(prop));
  AddProp(prop, num, true);
}

void PropMgr::RemoveProp(int32_t prop) {
  _gameData().RemoveProp(prop);
  Log::i("过期道具" + std::to_string(prop));
}

void PropMgr::SendEvent(PropEnum prop, int32_t /*delta*/) {
  for (EventID id : GetEvents(static_cast<int32_t>(prop)))
    TesselFramework::EnumEventSystem::S().Send(id);
}

// --- Timed props ---

void PropMgr::Init() {
  // Expiry is measured against the server clock, so checking before that clock is known could
  // remove props that are still running.
  if (PlayerDataHost::Current().IsServerTimeValid()) {
    CheckTimeProp();
    Log::i("立刻加载");
  } else {
    Log::i("延迟加载");
    if (TesselFramework::Timer* timer = TesselFramework::Timer::S()) {
      timer->Post2Scale([this](int) { CheckTimeProp(); }, 2.0f, 1);
    }
  }
  // Registered on both branches. The timers count game time while expiry follows the server clock,
  // so a resume has to measure again.
  TesselFramework::EnumEventSystem::S().Register(
      EventID::OnAppResume, TesselFramework::OnEvent(this, &PropMgr::OnAppResume));
}

void PropMgr::OnAppResume(int32_t /*key*/, TesselFramework::EventArgs& /*args*/) {
  CheckTimeProp();
}

base::DateTime PropMgr::ExpiryTime(int32_t prop, const GameData::PropData& entry) const {
  const PropDataConfigClass* row = _propConfig()->Get(prop);
  // Widened before multiplying, because 100000 minutes x 50000 units is past the int32 range.
  // Without a row the product is 0 and the entry expires at its start time. Normally 30 minutes x
  // 2 units from 12:00 gives 13:00.
  const int64_t minutes =
      static_cast<int64_t>(row == nullptr ? 0 : row->durationTime) * entry.count;
  try {
    return entry.lastGetTime.AddMinutes(static_cast<double>(minutes));
  } catch (const std::out_of_range&) {
    // A damaged start or count: past either end of the calendar.
    return minutes < 0 ? base::DateTime::MinValue() : base::DateTime::MaxValue();
  }
}

void PropMgr::KillTimer(int32_t prop) {
  auto found = _propTimers.find(prop);
  if (found == _propTimers.end()) return;
  if (TesselFramework::Timer* timer = TesselFramework::Timer::S()) timer->Cancel(found->second);
  _propTimers.erase(found);
}

void PropMgr::CheckTimeProp() {
  // Ends because KillTimer erases the entry it is given; the key is passed by value, so it
  // outlives that entry. Clearing everything also drops timers of props that are no longer held.
  while (!_propTimers.empty())
    KillTimer(_propTimers.begin()->first);
  const base::DateTime now = GetPropSysCurTime();
  // Walks a list built from the table rather than the inventory map, so RemoveProp cannot
  // invalidate the loop.
  for (PropEnum prop : GetAllPropEnumByType(PropTypeEnum::Time)) {
    const int32_t id = static_cast<int32_t>(prop);
    auto found = PropsData().find(id);
    if (found == PropsData().end()) continue;
    const base::TimeSpan left = ExpiryTime(id, found->second) - now;
    if (left.Ticks() <= 0) {
      RemoveProp(id);
    } else {
      AddTimer(id, static_cast<int32_t>(left.TotalSeconds()));
    }
  }
}

void PropMgr::CheckTimeProp(int32_t prop) {
  if (GetPropType(prop) != PropTypeEnum::Time) return;
  auto found = PropsData().find(prop);
  if (found == PropsData().end()) return;
  // When the timer itself led here, its finished id is still in the map. It is cleared now because
  // the expired branch below sets no new timer.
  KillTimer(prop);
  const base::TimeSpan left = ExpiryTime(prop, found->second) - GetPropSysCurTime();
  if (left.Ticks() <= 0) {
    RemoveProp(prop);
    return;
  }
  // Rounding down can make the check early, which is harmless: 90.5 seconds left sets a 90 second
  // timer, and the check that finds 0.5 left sets another of 0.
  const auto seconds = static_cast<int32_t>(left.TotalSeconds());
  AddTimer(prop, seconds);
  Log::i("剩余时间" + std::to_string(seconds));
}

void PropMgr::AddTimer(int32_t prop, int32_t duration) {
  KillTimer(prop);
  TesselFramework::Timer* timer = TesselFramework::Timer::S();
  if (timer == nullptr) return;  // quitting: no more frames
  _propTimers[prop] = timer->Post2Scale([this, prop](int) { CheckTimeProp(prop); },
                                        static_cast<float>(duration), 1);
}

void PropMgr::CostPropTime(PropEnum prop) {
  auto found = PropsData().find(static_cast<int32_t>(prop));
  if (found == PropsData().end()) return;
  try {
    // Expiry moves with the start: 30 minutes from 12:00 ends at 12:30, and after this call at
    // 12:20. The count stays as it is, and the check below removes the prop or replaces its timer.
    found->second.lastGetTime = found->second.lastGetTime.AddMinutes(-10);
  } catch (const std::out_of_range&) {
    found->second.lastGetTime = base::DateTime::MinValue();
  }
  CheckTimeProp(static_cast<int32_t>(prop));
}

}  // namespace MainGame
