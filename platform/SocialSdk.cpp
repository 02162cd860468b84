/*
 * Turns each call into a JSON line with its time and name and appends it to a file. The only state
 * is an atomic start-up flag, which Init sets and Reset clears; events are written whether or not
 * it is set.
 */
#include "platform/SocialSdk.h"

#include <atomic>
#include <string>
#include <utility>

#include "base/Json.h"
#include "platform/Clock.h"
#include "platform/JsonLineFile.h"

namespace platform {
namespace {

std::atomic<bool> g_Initialized{false};

base::Json Line(const char* call) {
  base::Json line = base::Json::object();
  line["time"] = Clock::NowUnixMs();
  line["call"] = call;
  return line;
}

void Write(const base::Json& line) {
  JsonLineFile::InDataDir(SocialSdk::kFileName, "social").Append(line);
}

}  // namespace

bool SocialSdk::IsInitialized() {
  return g_Initialized.load();
}

void SocialSdk::Init(std::function<void()> done) {
  Write(Line("Init"));
  // The flag is set before done runs, on the caller's thread, so the callback already sees
  // IsInitialized as true.
  g_Initialized = true;
  if (done) done();
}

void SocialSdk::ActivateApp() {
  Write(Line("ActivateApp"));
}

void SocialSdk::LogAppEvent(std::string_view name, std::optional<double> valueToSum) {
  base::Json line = Line("LogAppEvent");
  line["name"] = std::string(name);
  // A missing sum leaves the key out, while a sum of 0 is written as a value.
  if (valueToSum) line["valueToSum"] = *valueToSum;
  Write(line);
}

void SocialSdk::LogAppEvent(std::string_view name, std::optional<double> valueToSum,
                            const std::map<std::string, std::string>& params) {
  base::Json line = Line("LogAppEvent");
  line["name"] = std::string(name);
  if (valueToSum) line["valueToSum"] = *valueToSum;
  base::Json values = base::Json::object();
  for (const auto& [key, value] : params)
    values[key] = value;
  line["params"] = std::move(values);
  Write(line);
}

void SocialSdk::Reset() {
  g_Initialized = false;
}

}  // namespace platform
