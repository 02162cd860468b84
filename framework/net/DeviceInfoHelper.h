#pragma once
// Device questions with fixed or platform-provided answers. The advertising identifier belongs
// to another phone system and is always absent here.
#include <string>

namespace TesselFramework {

class DeviceInfoHelper {
 public:
  static std::string GetIDFA() { return {}; }
  static bool HasIDFA() { return false; }
  // The operating system and machine, such as "Linux x86_64".
  static std::string GetDeviceModel();
  // The per-install device id.
  static std::string GetUUID();
};

}  // namespace TesselFramework
