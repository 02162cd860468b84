/*
 * Records attribution calls as JSON lines, each begun by Line with the clock's time and the call's
 * name and appended by Write. Start may also deliver a deferred deep link taken from the settings,
 * on a detached thread after its own line has been written. The other calls only log.
 */
#include "platform/AttributionSdk.h"

#include <thread>

#include "base/Json.h"
#include "platform/Clock.h"
#include "platform/JsonLineFile.h"
#include "platform/Settings.h"

namespace platform {
namespace {

base::Json Line(const char* call) {
  base::Json line = base::Json::object();
  line["time"] = Clock::NowUnixMs();
  line["call"] = call;
  return line;
}

void Write(const base::Json& line) {
  JsonLineFile::InDataDir(AttributionSdk::kFileName, "attribution").Append(line);
}

}  // namespace

void AttributionSdk::Start(const Config& config) {
  base::Json line = Line("Start");
  line["environment"] = config.environment;
  line["appToken"] = config.appToken.empty() ? "none" : "set";
  line["logLevel"] = config.logLevel;
  line["allowSuppressLogLevel"] = config.allowSuppressLogLevel;
  line["sendInBackground"] = config.sendInBackground;
  line["eventBufferingEnabled"] = config.eventBufferingEnabled;
  line["launchDeferredDeeplink"] = config.launchDeferredDeeplink;
  Write(line);
  const std::string url = Settings::Get(kDeepLinkSetting).value_or("");
  // The Start line is already written here, so a run without a link, with links switched off or
  // without a delegate is still logged.
  if (url.empty() || !config.launchDeferredDeeplink || !config.deferredDeeplinkDelegate) return;
  // The thread owns copies of the delegate and the url, because `config` is the caller's and may
  // be gone before the detached thread runs.
  std::thread([delegate = config.deferredDeeplinkDelegate, url] { delegate(url); }).detach();
}

void AttributionSdk::TrackEvent(std::string_view eventToken) {
  base::Json line = Line("TrackEvent");
  line["token"] = std::string(eventToken);
  Write(line);
}

void AttributionSdk::TrackAdRevenue(std::string_view source, double revenue,
                                    std::string_view currency) {
  base::Json line = Line("TrackAdRevenue");
  line["source"] = std::string(source);
  line["revenue"] = revenue;
  line["currency"] = std::string(currency);
  Write(line);
}

}  // namespace platform
