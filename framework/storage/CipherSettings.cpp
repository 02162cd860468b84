#include "framework/storage/CipherSettings.h"

namespace TesselFramework {

const std::string& CipherSettings::saveFileKey() {
  static const std::string value = "pqmtrbvhlna";
  return value;
}

const std::string& CipherSettings::saveFileIv() {
  static const std::string value = "tlbrqmhvopz";
  return value;
}

const std::string& CipherSettings::preferenceKey() {
  static const std::string value = "Zr8Wn2PcLx7Tb4Mq";
  return value;
}

}  // namespace TesselFramework
