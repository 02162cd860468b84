/*
 * Keeps settings-driven remote values in one process-wide store and logs the calls made on it.
 * Values move from the data folder's file into a waiting set on Fetch, and from there into the
 * active set on Activate; until then GetValue goes on answering from the earlier active set and
 * the defaults. The sdk object holds no state of its own, so the static Reset clears everything.
 * Log lines are appended while the store's lock is not held, so file writing never holds up
 * another thread's lookup.
 */
#include "platform/RemoteConfigSdk.h"

#include <fstream>
#include <mutex>
#include <optional>
#include <sstream>
#include <thread>
#include <utility>

#include "base/Json.h"
#include "platform/AnalyticsSdk.h"
#include "platform/Clock.h"
#include "platform/JsonLineFile.h"
#include "platform/Paths.h"
#include "platform/Settings.h"

namespace platform {
namespace {

// One mutex guards all three maps. An empty optional in fetched means nothing waits for
// activation, which differs from a fetched file holding {}: activating that one empties the active
// map.
struct Values {
  std::mutex mutex;
  std::map<std::string, std::string, std::less<>> defaults;
  std::optional<std::map<std::string, std::string, std::less<>>> fetched;
  std::map<std::string, std::string, std::less<>> active;
};

Values& Shared() {
  static Values values;
  return values;
}

void Write(base::Json line) {
  JsonLineFile::InDataDir(AnalyticsSdk::kFileName, "analytics").Append(line);
}

base::Json Line(const char* call) {
  base::Json line = base::Json::object();
  line["time"] = Clock::NowUnixMs();
  line["call"] = call;
  return line;
}

// The file's values; nothing when it is missing, unreadable, no JSON object, or named by a
// setting that is no plain file name of the data folder.
std::optional<std::map<std::string, std::string, std::less<>>> ReadFile() {
  const std::string name =
      Settings::Get(RemoteConfigSdk::kFileSetting).value_or(RemoteConfigSdk::kDefaultFileName);
  if (!Paths::IsSafeRelativeName(name)) return std::nullopt;
  std::ifstream in(Paths::DataDir() / name, std::ios::binary);
  if (!in) return std::nullopt;
  std::stringstream text;
  text << in.rdbuf();
  const std::optional<base::Json> json = base::ParseJson(text.view());
  if (!json || !json->is_object()) return std::nullopt;
  std::map<std::string, std::string, std::less<>> values;
  // A string is taken without its quotes, as dump would keep them: "abc" gives abc, 0.5 gives 0.5
  // and [1, 2] gives [1,2].
  for (auto it = json->begin(); it != json->end(); ++it)
    values[it.key()] = it->is_string()
                           ? it->get<std::string>()
                           : it->dump(-1, ' ', false, base::Json::error_handler_t::replace);
  return values;
}

// The thread is detached and nothing waits for it, so whatever done captures must outlive the call
// that passed it. An empty done is allowed.
void Answer(std::function<void(RemoteConfigSdk::TaskStatus)> done,
            RemoteConfigSdk::TaskStatus status) {
  std::thread([done = std::move(done), status] {
    if (done) done(status);
  }).detach();
}

}  // namespace

const char* RemoteConfigSdk::StatusName(TaskStatus status) {
  switch (status) {
    case TaskStatus::RanToCompletion:
      return "RanToCompletion";
    case TaskStatus::Faulted:
      return "Faulted";
    case TaskStatus::Canceled:
      return "Canceled";
  }
  return "Faulted";
}

RemoteConfigSdk& RemoteConfigSdk::S() {
  static RemoteConfigSdk sdk;
  return sdk;
}

void RemoteConfigSdk::Reset() {
  Values& v = Shared();
  std::lock_guard lock(v.mutex);
  v.defaults.clear();
  v.fetched.reset();
  v.active.clear();
}

void RemoteConfigSdk::SetDefaults(const std::map<std::string, std::string>& defaults) {
  base::Json line = Line("SetDefaults");
  base::Json keys = base::Json::array();
  for (const auto& entry : defaults)
    keys.push_back(entry.first);
  line["keys"] = std::move(keys);
  Write(std::move(line));
  Values& v = Shared();
  std::lock_guard lock(v.mutex);
  // insert keeps a key that is already there: after {"a": "1"}, a later {"a": "2"} still leaves
  // "1" until Reset.
  v.defaults.insert(defaults.begin(), defaults.end());
}

void RemoteConfigSdk::Fetch(int64_t cacheExpirationSeconds, std::function<void(TaskStatus)> done) {
  const std::string setting = Settings::Get(kFetchSetting).value_or("RanToCompletion");
  // The match is exact, so any other text, "canceled" in small letters included, ends as Faulted.
  TaskStatus status = setting == "Canceled"          ? TaskStatus::Canceled
                      : setting == "RanToCompletion" ? TaskStatus::RanToCompletion
                                                     : TaskStatus::Faulted;
  std::optional<std::map<std::string, std::string, std::less<>>> values;
  if (status == TaskStatus::RanToCompletion) {
    values = ReadFile();
    if (!values) status = TaskStatus::Faulted;
  }
  base::Json line = Line("Fetch");
  line["cacheExpiration"] = cacheExpirationSeconds;
  line["status"] = StatusName(status);
  Write(std::move(line));
  {
    Values& v = Shared();
    std::lock_guard lock(v.mutex);
    // A fetch that faulted or was canceled leaves an earlier fetched set waiting, and Activate can
    // still take it.
    if (values) v.fetched = std::move(values);
  }
  Answer(std::move(done), status);
}

void RemoteConfigSdk::Activate(std::function<void(TaskStatus)> done) {
  bool changed = false;
  {
    Values& v = Shared();
    std::lock_guard lock(v.mutex);
    if (v.fetched) {
      // The whole active map is replaced, not merged: a key the new file lacks falls back to its
      // default. A second Activate without a fetch between finds nothing and logs changed as
      // false.
      v.active = std::move(*v.fetched);
      v.fetched.reset();
      changed = true;
    }
  }
  base::Json line = Line("Activate");
  line["changed"] = changed;
  Write(std::move(line));
  Answer(std::move(done), TaskStatus::RanToCompletion);
}

std::string RemoteConfigSdk::GetValue(std::string_view key) {
  std::string value;
  {
    Values& v = Shared();
    std::lock_guard lock(v.mutex);
    // Presence decides, not content: a key activated with an empty text answers "" and hides its
    // default.
    if (auto it = v.active.find(key); it != v.active.end()) {
      value = it->second;
    } else if (auto d = v.defaults.find(key); d != v.defaults.end()) {
      value = d->second;
    }
  }
  base::Json line = Line("GetValue");
  line["key"] = std::string(key);
  line["value"] = value;
  Write(std::move(line));
  return value;
}

}  // namespace platform
