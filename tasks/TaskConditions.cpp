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

BaseController::~BaseController() = default;

void NewAchieveController::Init(const TaskConfig& con) {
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
      condition.reset();
      return;
  }
  condition->Init();
}

bool NewAchieveController::CheckFinish() {
  return condition && condition->IsFinish();
}

std::string BaseCondition::GetDes() const {
  return base::Format(FlowHost::Current().Localise(m_Controller->config.description), GetNowValue(),
                      GetTargetValue());
}

// ----- coins
// ---------------------------------------------------------------------------------------

EarnCoinCondition::~EarnCoinCondition() {
  if (m_Listening)
    EnumEventSystem::S().UnRegister(
        EventID::OnCoinRefresh, TesselFramework::OnEvent(this, &EarnCoinCondition::OnCoinRefresh));
}

void EarnCoinCondition::Init() {
  m_Listening = EnumEventSystem::S().Register(
      EventID::OnCoinRefresh, TesselFramework::OnEvent(this, &EarnCoinCondition::OnCoinRefresh));
}

void EarnCoinCondition::Close() {
  EnumEventSystem::S().UnRegister(
      EventID::OnCoinRefresh, TesselFramework::OnEvent(this, &EarnCoinCondition::OnCoinRefresh));
  m_Listening = false;
  m_Controller->CheckFinish();
}

int32_t EarnCoinCondition::GetNowValue() const {
  return static_cast<int32_t>(Data().allGetCoins);
}

void EarnCoinCondition::OnCoinRefresh(int32_t, TesselFramework::EventArgs&) {
  if (IsFinish()) Close();
}

// ----- levels
// --------------------------------------------------------------------------------------

LevelPassCondition::~LevelPassCondition() {
  if (m_Listening)
    EnumEventSystem::S().UnRegister(
        EventID::OnLevelPass, TesselFramework::OnEvent(this, &LevelPassCondition::OnLevelPass));
}

void LevelPassCondition::Init() {
  m_Listening = EnumEventSystem::S().Register(
      EventID::OnLevelPass, TesselFramework::OnEvent(this, &LevelPassCondition::OnLevelPass));
}

void LevelPassCondition::Close() {
  EnumEventSystem::S().UnRegister(EventID::OnLevelPass,
                                  TesselFramework::OnEvent(this, &LevelPassCondition::OnLevelPass));
  m_Listening = false;
  m_Controller->CheckFinish();
}

int32_t LevelPassCondition::GetNowValue() const {
  return Data().playCount;
}

void LevelPassCondition::OnLevelPass(int32_t, TesselFramework::EventArgs&) {
  if (IsFinish()) Close();
}

// ----- login days
// ----------------------------------------------------------------------------------

void LoginCondition::Init() {
  if (IsFinish()) Close();
}

void LoginCondition::Close() {
  m_Controller->CheckFinish();
}

int32_t LoginCondition::GetNowValue() const {
  const base::DateTime install = Data().GetInstallTime().Date();
  return static_cast<int32_t>((base::DateTime::Today() - install).Days()) + 1;
}

}  // namespace MainGame
