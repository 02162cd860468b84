#pragma once
// The geolocation service's settings (platform::Settings: "settings.json" in the data folder,
// or the environment):
//
//   key                 variable                     meaning
//   geolocation.url     WORDGAME_GEOLOCATION_URL     base address, https (http only to loopback)
//   geolocation.key     WORDGAME_GEOLOCATION_KEY     access key (letters, digits, "-", "_", ".")
//
// Without both, or with a refused value, there is no query address and the game asks no one: the
// country comes from the device. A refused value logs one line naming the setting, never its
// value. Safe on any thread.
#include <string>

namespace TesselFramework {

class LocationSettings {
 public:
  static constexpr const char* kUrl = "geolocation.url";
  static constexpr const char* kKey = "geolocation.key";
  static constexpr const char* kQueryPath = "/json/?key=";

  // "<base>/json/?key=<key>", or empty.
  static std::string QueryUrl();
};

}  // namespace TesselFramework
