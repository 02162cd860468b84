/*
 * Turns analytics and crash calls into JSON objects and appends each as a line to one of two
 * files. Line stamps the platform clock's time and the call's name, the caller adds its own
 * fields, then Write or WriteCrash picks the file. Nothing is kept in memory between calls.
 */
#include "platform/AnalyticsSdk.h"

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
  JsonLineFile::InDataDir(AnalyticsSdk::kFileName, "analytics").Append(line);
}

void WriteCrash(const base::Json& line) {
  JsonLineFile::InDataDir(AnalyticsSdk::kCrashFileName, "crash log").Append(line);
}

}  // namespace

void AnalyticsSdk::CheckDependencies(std::function<void(std::string status)> done) {
  // Read once on the caller's thread, so the logged status and the one handed to `done` are the
  // same.
  const std::string status = Settings::Get(kDependenciesSetting).value_or(kAvailable);
  base::Json line = Line("CheckDependencies");
  line["status"] = status;
  Write(line);
  // The check of a real service takes a while and answers from its own thread.
  std::thread([done = std::move(done), status] {
    // An empty `done` is allowed: the check is still logged.
    if (done) done(status);
  }).detach();
}

void AnalyticsSdk::SetLogLevelDebug() {
  base::Json line = Line("SetLogLevel");
  line["level"] = "Debug";
  Write(line);
}

void AnalyticsSdk::LogEvent(std::string_view name, const std::vector<Parameter>& params) {
  base::Json line = Line("LogEvent");
  line["name"] = std::string(name);
  base::Json values = base::Json::object();
  // The visit assigns the held alternative itself, so 3 is stored as an integer and 3.0 as a
  // double. A repeated key keeps its last value.
  for (const auto& [key, value] : params)
    std::visit([&values, &key](const auto& v) { values[key] = v; }, value);
  line["params"] = std::move(values);
  line["platform"] = 1;
  Write(line);
}

void AnalyticsSdk::RecordException(std::string_view type, std::string_view message) {
  base::Json line = Line("RecordException");
  line["type"] = std::string(type);
  line["message"] = std::string(message);
  WriteCrash(line);
}

void AnalyticsSdk::CrashLog(std::string_view text) {
  base::Json line = Line("Log");
  line["message"] = std::string(text);
  WriteCrash(line);
}

}  // namespace platform
