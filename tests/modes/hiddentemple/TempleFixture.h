#pragma once
// The hidden temple on the home screen's fixture: the player data on a fresh folder, the game's
// templates and atlases, a fresh architecture object, the analytics reports recorded and the
// global generator scripted (Draws) before a fixed seed.
#include <algorithm>
#include <deque>
#include <memory>
#include <string>
#include <vector>

#include "base/Random.h"
#include "flow/features/FunctionMgr.h"
#include "framework/architecture/PlayerArchitecture.h"
#include "modes/hiddentemple/HiddenTempleComponents.h"
#include "modes/hiddentemple/HiddenTemplePanel.h"
#include "modes/hiddentemple/HiddenTempleSystem.h"
#include "platform/Clock.h"
#include "playerdata/records/FunctionData.h"
#include "playerdata/records/HiddenTempleData.h"
#include "services/EventReportMgr.h"
#include "tests/home/HomeFixture.h"

namespace MainGame::testing {

// Values first from the script, then those of a fixed seed.
class TempleScriptedRandom : public base::Random {
 public:
  TempleScriptedRandom() : base::Random(17) {}
  std::deque<float> values;
  float Value() override {
    if (values.empty()) return Random::Value();
    const float v = values.front();
    values.pop_front();
    return v;
  }
};

class TempleFixture : public HomeFixture {
 protected:
  TempleFixture() : random_(std::make_shared<TempleScriptedRandom>()), scoped_(random_) {
    RegisterHiddenTempleTypes();
    PlayerArchitecture::ResetInterface();
    previousReporter_ = EventReportMgr::SetReporter(
        [this](const EventReportMgr::Report& r) { reports_.push_back(r); });
  }
  ~TempleFixture() override {
    EventReportMgr::SetReporter(previousReporter_);
    PlayerArchitecture::ResetInterface();
  }

  HiddenTempleSystem& System() {
    return PlayerArchitecture::Interface().GetSystem<HiddenTempleSystem>();
  }
  HiddenTempleData& Record() { return *SaveDataMgr::Data<HiddenTempleData>(); }
  // The feature unlocked now for a week.
  void Activate() {
    registry_->GetFunctionData().UnlockFunction(
        static_cast<int32_t>(FunctionMgr::FunctionEnum::HiddenTemple), platform::Clock::NowUnixMs(),
        168);
  }
  void Draws(std::initializer_list<float> values) {
    random_->values.insert(random_->values.end(), values.begin(), values.end());
  }
  // The page as the home icon opens it, after its first frames.
  HiddenTemplePanel* OpenTemple() {
    mgr().OpenPanel<HiddenTemplePanel>();
    Frames(2);
    return mgr().FindPanel<HiddenTemplePanel>();
  }
  // Runs frames for that many seconds of game time.
  void Seconds(double seconds) { Frames(static_cast<int>(seconds * 60) + 1); }
  int Count(const std::string& event) const {
    return static_cast<int>(std::count_if(reports_.begin(), reports_.end(),
                                          [&](const auto& r) { return r.eventName == event; }));
  }

  std::vector<EventReportMgr::Report> reports_;

 private:
  std::shared_ptr<TempleScriptedRandom> random_;
  base::ScopedGlobalRandom scoped_;
  EventReportMgr::Reporter previousReporter_;
};

}  // namespace MainGame::testing
