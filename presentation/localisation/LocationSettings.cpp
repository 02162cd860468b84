/*
 * Builds the geolocation query address from two settings, checking both before they are joined. A
 * missing setting gives an empty address silently; a refused one also gives an empty address, but
 * logs once per run and setting.
 */
#include "presentation/localisation/LocationSettings.h"

#include <algorithm>
#include <atomic>
#include <optional>

#include "framework/logging/Log.h"
#include "platform/ServiceUrl.h"
#include "platform/Settings.h"

namespace TesselFramework {
namespace {

bool IsKeyCharacter(char c) {
  return (c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z') || (c >= '0' && c <= '9') || c == '-' ||
         c == '_' || c == '.';
}

// One line per kind of refusal for the run, so a wrong setting does not flood the log.
void RefuseOnce(std::atomic<bool>& said, const std::string& line) {
  if (!said.exchange(true)) Log::e(line, Log::Net_ERROR);
}

}  // namespace

std::string LocationSettings::QueryUrl() {
  static std::atomic<bool> urlRefused{false};
  static std::atomic<bool> keyRefused{false};
  const std::optional<std::string> base = platform::Settings::Get(kUrl);
  const std::optional<std::string> key = platform::Settings::Get(kKey);
  if (!base || !key) return {};
  std::string url = *base;
  // kQueryPath brings its own leading slash, so a base ending in "//" loses both and the joined
  // address has just one.
  while (!url.empty() && url.back() == '/')
    url.pop_back();
  std::string why;
  if (!platform::ServiceUrl::Check(url, &why)) {
    RefuseOnce(urlRefused, std::string("geolocation setting ") + kUrl + " refused: " + why);
    return {};
  }
  // The key is appended without escaping, so a character such as "&" or "#" would change the
  // query's meaning.
  if (!std::all_of(key->begin(), key->end(), IsKeyCharacter)) {
    RefuseOnce(keyRefused, std::string("geolocation setting ") + kKey +
                               " refused: only letters, digits, '-', '_' and '.'");
    return {};
  }
  return url + kQueryPath + *key;
}

}  // namespace TesselFramework
