/*
 * Plays vibration patterns by turning each into delayed single pulses. A kind is looked up in the
 * map, its pattern is spread over GlideHelper::Delay calls, and each of these ends in CallHaptic,
 * which asks the switch before it reaches the platform. The switch is shared static state outside
 * the manager, so ConnectSwitch works before the manager exists.
 */
#include "presentation/tweens/VibrationMgr.h"

#include <utility>

#include "platform/Haptics.h"
#include "presentation/tweens/GlideHelper.h"

namespace TesselFramework {
namespace {

// The switch's home: the player record once connected, else the value below.
struct Switch {
  // Both are empty until ConnectSwitch; each is tested on its own, so a missing one falls back to
  // value.
  std::function<bool()> read;
  std::function<void(bool)> write;
  bool value = true;
};

// A local static is built at first use, so callers don't depend on the order of static
// initialisation.
Switch& TheSwitch() {
  static Switch s;
  return s;
}

}  // namespace

const VibrationMgr::VibrationType VibrationMgr::ClickVibration(50, 50, 1, 0);
const VibrationMgr::VibrationType VibrationMgr::RightVibration(50, 100, 1, 0);
const VibrationMgr::VibrationType VibrationMgr::WrongVibration(50, 70, 2, 0.05f);
const VibrationMgr::VibrationType VibrationMgr::RepeatVibration(50, 70, 2, 0.05f);

// None gets no entry, which is why Haptic finds nothing to play for it.
VibrationMgr::VibrationMgr() {
  _vibrationDic[VibrationEnum::Click] = ClickVibration;
  _vibrationDic[VibrationEnum::Right] = RightVibration;
  _vibrationDic[VibrationEnum::Wrong] = WrongVibration;
  _vibrationDic[VibrationEnum::Repeat] = RepeatVibration;
}

void VibrationMgr::ConnectSwitch(std::function<bool()> read, std::function<void(bool)> write) {
  Switch& s = TheSwitch();
  s.read = std::move(read);
  s.write = std::move(write);
}

bool VibrationMgr::vibrationEnable() const {
  const Switch& s = TheSwitch();
  return s.read ? s.read() : s.value;
}

void VibrationMgr::set_vibrationEnable(bool value) {
  Switch& s = TheSwitch();
  // With a writer connected the built-in value stays as it was, and it shows again if the
  // functions are later emptied.
  if (s.write) {
    s.write(value);
  } else {
    s.value = value;
  }
}

void VibrationMgr::Haptic(VibrationEnum vibrationEnum) {
  auto it = _vibrationDic.find(vibrationEnum);
  if (it != _vibrationDic.end()) Haptic(it->second);
}

void VibrationMgr::Haptic(const VibrationType& vibrationType) {
  // Copied out because the pulses fire after this call returns, when the referenced pattern may be
  // gone.
  const int32_t m = vibrationType.milliseconds;
  const int32_t a = vibrationType.amplitude;
  // Measured from start to start, so the pulse's own length is added to the pause. A repeat of 0
  // or less schedules nothing.
  const float spacing = static_cast<float>(m) / 1000.0f + vibrationType.intervalTime;
  for (int32_t i = 0; i < vibrationType.repeat; ++i) {
    // The manager lives for the whole run, so the pulse may call back into it.
    GlideHelper::Delay(
        static_cast<float>(i) * spacing, [this, m, a] { CallHaptic(m, a); }, nullptr);
  }
}

void VibrationMgr::Haptic(int64_t milliseconds, int amplitude) {
  CallHaptic(milliseconds, amplitude);
}

void VibrationMgr::CallHaptic(int64_t milliseconds, int amplitude) {
  if (!vibrationEnable()) return;
  platform::Haptics::Vibrate(milliseconds, amplitude);
}

}  // namespace TesselFramework
