#pragma once
// VibrationMgr: short vibration patterns for game feedback, played through the platform's
// haptics while the player's haptics switch is on.
//
//   VibrationMgr::S().Haptic(VibrationMgr::VibrationEnum::Wrong);   // two pulses, 0.1 s apart
//   VibrationMgr::S().set_vibrationEnable(false);                    // the settings dialog
//
// A pattern is `repeat` equal pulses; pulse i is a one-shot GlideHelper::Delay of
// i * (milliseconds / 1000 + intervalTime) seconds, so even the first pulse fires at the tween
// runner's next update, not inside the call. Each pulse reads the switch when it fires: turning
// haptics off between the pulses of a pattern silences the rest.
//
// The switch is the main player record's `vibrationEnable`. The player data sits above this
// layer and connects itself with ConnectSwitch when its save registry starts; until then (and
// in programs without player data) the switch is a value of its own, on by default.
//
// Main thread only (the pulses are tweens).
#include <cstdint>
#include <functional>
#include <map>
#include <string_view>

#include "base/EnumNames.h"
#include "engine/Behaviour.h"
#include "framework/app/TSingleton.h"

namespace TesselFramework {

class VibrationMgr : public TSingleton<VibrationMgr> {
 public:
  enum class VibrationEnum : int32_t {
    None = 0,
    Click = 1,   // a back-key press that ran its action
    Right = 2,   // a listed word found
    Wrong = 3,   // a word that is not listed
    Repeat = 4,  // a listed word found again
  };

  // One pattern: `repeat` pulses of `milliseconds` at `amplitude`, `intervalTime` seconds of pause
  // between them.
  struct VibrationType {
    int32_t milliseconds = 0;
    int32_t amplitude = 0;
    int32_t repeat = 0;
    float intervalTime = 0;

    VibrationType() = default;
    VibrationType(int32_t mil, int32_t amp, int32_t rep, float interval)
        : milliseconds(mil), amplitude(amp), repeat(rep), intervalTime(interval) {}
  };

  static const VibrationType ClickVibration;
  static const VibrationType RightVibration;
  static const VibrationType WrongVibration;
  static const VibrationType RepeatVibration;

  VibrationMgr();

  // The player's haptics switch; writing it stores it in the player record and marks the record
  // for saving (once the player data is connected).
  bool vibrationEnable() const;
  void set_vibrationEnable(bool value);

  // The kind's pattern; None and kinds without a pattern do nothing.
  void Haptic(VibrationEnum vibrationEnum);
  void Haptic(const VibrationType& vibrationType);
  // One pulse at once.
  void Haptic(int64_t milliseconds, int amplitude);
  // One pulse through the platform's haptics, only while the switch is on.
  void CallHaptic(int64_t milliseconds, int amplitude);

  // Where the switch lives: the player data installs its reader and writer (see the file
  // comment). Empty functions put the built-in value back.
  static void ConnectSwitch(std::function<bool()> read, std::function<void(bool)> write);

  const std::map<VibrationEnum, VibrationType>& vibrationDic() const { return _vibrationDic; }

 private:
  std::map<VibrationEnum, VibrationType> _vibrationDic;
};

// A template component naming a vibration kind for a control's event to point at; its
// VibrationHaptic does nothing by design (the kind is only read by whoever looks it up).
class VibrationComponent : public engine::Cloneable<VibrationComponent> {
 public:
  static constexpr std::string_view kComponentName = "VibrationComponent";

  VibrationMgr::VibrationEnum vibrationEnum = VibrationMgr::VibrationEnum::None;

  void VibrationHaptic() {}
};

constexpr auto EnumNames(VibrationMgr::VibrationEnum) {
  using enum VibrationMgr::VibrationEnum;
  return base::EnumTable<VibrationMgr::VibrationEnum>(
      {{None, "None"}, {Click, "Click"}, {Right, "Right"}, {Wrong, "Wrong"}, {Repeat, "Repeat"}});
}

}  // namespace TesselFramework
