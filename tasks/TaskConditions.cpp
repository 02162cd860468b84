/*
 * Turns a task's condition id into a live condition and measures its progress against the target.
 * The controller builds the condition and starts it. The condition reads its value afresh each
 * time it is asked and keeps no count of its own, so an event serves only as the moment to compare
 * again. Once the target is reached, the condition closes and calls back into its controller's
 * CheckFinish. It reads the target through a raw pointer to the controller, which must therefore
 * outlive it.
 */
#include "tasks/TaskConditions.h"

#include "base/DateTime.h"
#include "base/Format.h"
#include "flow/shared/FlowHost.h"
#include "framework/eventing/EnumEventSystem.h"
#include "framework/eventing/EventID.h"
#include "playerdata/GameData.h"
#include "playerdata/SaveDataMgr.h"

namespace MainGame {
namespace {

using TesselFramework::EnumEventSystem;

GameData& Data() {
  return SaveDataMgr::S().GetGameData();
}

}  // namespace

std::string TaskConfig::GetName() const {
  return FlowHost::Current().Localise(name);
}

std::string TaskConfig::GetDescription() const {
  return FlowHost::Current().Localise(description);
}

// Defined here because deleting through the unique_ptr needs BaseCondition complete, and the
// header only forward-declares it ahead of this class.
BaseController::~BaseController() = default;

void NewAchieveController::Init(const TaskConfig& con) {
  // Stored first, because the condition reads its target from here, for LoginCondition as early as
  // its Init.
  config = con;
  switch (con.conditionId) {
    case 3:
      condition = std::make_unique<EarnCoinCondition>(this);
      break;
    case 2:
      condition = std::make_unique<LevelPassCondition>(this);
      break;
    case 1:
      condition = std::make_unique<LoginCondition>(this);
      break;
    default:
      // A controller set up again with an unknown id loses its earlier condition, and CheckFinish
      // then returns false.
      condition.reset();
      return;
  }
  // Runs after the assignment because Init may close at once and call CheckFinish, which looks at
  // the condition member.
  condition->Init();
}

bool NewAchieveController::CheckFinish() {
  return condition && condition->IsFinish();
}

std::string BaseCondition::GetDes() const {
  return base::Format(FlowHost::Current().Localise(m_Controller->config.description), GetNowValue(),
                      GetTargetValue());
}

// ----- counted on events ----------------------------------------------------------------------

EventCountCondition::~EventCountCondition() {
  // The registration points at this object, so it must go before the object does; after Close
  // there is none left.
  if (m_Listening)
    EnumEventSystem::S().UnRegister(
        m_EventId, TesselFramework::OnEvent(this, &EventCountCondition::OnCountEvent));
}

void EventCountCondition::Init() {
  m_Listening = EnumEventSystem::S().Register(
      m_EventId, TesselFramework::OnEvent(this, &EventCountCondition::OnCountEvent));
}

void EventCountCondition::Close() {
  EnumEventSystem::S().UnRegister(
      m_EventId, TesselFramework::OnEvent(this, &EventCountCondition::OnCountEvent));
  m_Listening = false;
  m_Controller->CheckFinish();
}

void EventCountCondition::OnCountEvent(int32_t, TesselFramework::EventArgs&) {
  if (IsFinish()) Close();
}

EarnCoinCondition::EarnCoinCondition(BaseController* controller)
    : EventCountCondition(controller, static_cast<int32_t>(EventID::OnCoinRefresh)) {}

int32_t EarnCoinCondition::GetNowValue() const {
  return Data().allGetCoins;
}

LevelPassCondition::LevelPassCondition(BaseController* controller)
    : EventCountCondition(controller, static_cast<int32_t>(EventID::OnLevelPass)) {}

int32_t LevelPassCondition::GetNowValue() const {
  return Data().playCount;
}

// ----- login days
// ----------------------------------------------------------------------------------

void LoginCondition::Init() {
  // No event drives this one: it compares once here, and later days show when CheckFinish is
  // called.
  if (IsFinish()) Close();
}

void LoginCondition::Close() {
  m_Controller->CheckFinish();
}

int32_t LoginCondition::GetNowValue() const {
  const base::DateTime install = Data().GetInstallTime().Date();
  // Whole dates are subtracted, not hours: installed on 3 March at 23:50 and read on 4 March at
  // 00:10 gives 1 + 1 = 2.
  return static_cast<int32_t>((base::DateTime::Today() - install).Days()) + 1;
}

}  // namespace MainGame
