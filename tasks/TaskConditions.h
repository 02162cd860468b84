#pragma once
// Tasks that finish when one counted value reaches a target: a description (TaskConfig), a
// controller per task and one condition per task that watches the game's events and tells its
// controller when the target may have been reached. Nothing in the game creates one yet; the
// table-driven achievements work without it.
//
//   NewAchieveController controller;
//   controller.Init(TaskConfig{.conditionId = 2, .targetValue = 10});   // levels cleared
//   if (controller.CheckFinish()) ...;
//
// A condition listens from its controller's Init until its Close; a condition id other than 1,
// 2 or 3 leaves the controller without one (not a valid configuration). Main thread only.
#include <cstdint>
#include <memory>
#include <string>

#include "framework/eventing/OnEvent.h"

namespace MainGame {

struct TaskConfig {
  int32_t id = 0;
  std::string name;         // text key
  std::string description;  // text key of a format: {0} the current value, {1} the target
  int32_t conditionId = 0;  // 1 login days, 2 levels cleared, 3 coins earned
  int32_t targetValue = 0;
  int32_t rewardId = 0;  // not read
  int32_t rewardValue = 0;

  std::string GetName() const;
  std::string GetDescription() const;
};

class BaseCondition;

class BaseController {
 public:
  virtual ~BaseController();
  virtual void Init(const TaskConfig& con) = 0;
  virtual bool CheckFinish() = 0;
  virtual void GetReward() = 0;

  TaskConfig config;
  std::unique_ptr<BaseCondition> condition;
};

class NewAchieveController final : public BaseController {
 public:
  void Init(const TaskConfig& con) override;
  bool CheckFinish() override;
  void TryNextAchieveConfig() {}
  void GetReward() override {}
};

class BaseCondition {
 public:
  explicit BaseCondition(BaseController* controller) : m_Controller(controller) {}
  virtual ~BaseCondition() = default;
  virtual void Init() = 0;
  virtual void Close() = 0;
  virtual int32_t GetNowValue() const = 0;
  int32_t GetTargetValue() const { return m_Controller->config.targetValue; }
  bool IsFinish() const { return GetNowValue() >= GetTargetValue(); }
  std::string GetDes() const;

 protected:
  BaseController* m_Controller;
};

// A condition that checks its value on every event of one id, and stops listening once the
// target is reached (or when it is closed).
class EventCountCondition : public BaseCondition {
 public:
  EventCountCondition(BaseController* controller, int32_t eventId)
      : BaseCondition(controller), m_EventId(eventId) {}
  ~EventCountCondition() override;
  void Init() override;
  void Close() override;

 private:
  void OnCountEvent(int32_t id, TesselFramework::EventArgs& args);
  int32_t m_EventId;
  bool m_Listening = false;
};

// Coins ever gained (GameData.allGetCoins), checked on every coin change.
class EarnCoinCondition final : public EventCountCondition {
 public:
  explicit EarnCoinCondition(BaseController* controller);
  int32_t GetNowValue() const override;
};

// Levels cleared (GameData.playCount), checked on every level pass.
class LevelPassCondition final : public EventCountCondition {
 public:
  explicit LevelPassCondition(BaseController* controller);
  int32_t GetNowValue() const override;
};

// Days from the install date to today, counting both: 1 on the install day.
class LoginCondition final : public BaseCondition {
 public:
  using BaseCondition::BaseCondition;
  void Init() override;
  void Close() override;
  int32_t GetNowValue() const override;
};

}  // namespace MainGame
