/*
 * Builds the model text from the system and machine names of uname, or plain "Linux" when that
 * call fails.
 */
#include "framework/net/DeviceInfoHelper.h"

#include <sys/utsname.h>

#include "platform/Device.h"

namespace TesselFramework {

std::string DeviceInfoHelper::GetDeviceModel() {
  utsname name{};
  if (::uname(&name) != 0) return "Linux";
  return std::string(name.sysname) + " " + name.machine;
}

std::string DeviceInfoHelper::GetUUID() {
  return platform::Device::deviceId();
}

}  // namespace TesselFramework
