#pragma once
// FunctionTime: the countdown text of a timed feature's icon. While its object is active it
// shows the feature's time left ("1d 2h", "3h 4m", "5m 6s") and refreshes it every real second;
// it stops when the object goes inactive. The feature is set in the template:
//
//   {"component": "FunctionTime", "timeText": {"ref": "..."}, "functionEnum": "Hangman"}
//
// Main thread only.
#include <cstdint>
#include <string_view>

#include "engine/Behaviour.h"
#include "engine/Ref.h"
#include "flow/features/FunctionMgr.h"

namespace engine {
class Text;
}

namespace MainGame {

class FunctionTime : public engine::Cloneable<FunctionTime> {
 public:
  static constexpr std::string_view kComponentName = "FunctionTime";

  engine::Ref<engine::Text> timeText;
  FunctionMgr::FunctionEnum functionEnum{};
  int32_t _timer = -1;

  void RefreshTime(int tick = 0);

 protected:
  void OnEnable() override;
  void OnDisable() override;
  void OnCloned(const engine::CloneMap& map) override;
};

}  // namespace MainGame
