/*
 * Turns the run's settings into one endpoint per app mode and loads the key for built-in content
 * from its file. ReadEndpoint yields either a fully filled endpoint or an empty one, so callers
 * never see a half-configured mode. Read builds both, and Current and Reload share the result as
 * an immutable snapshot behind one mutex. Content is cached apart from that snapshot, so Reload
 * leaves it alone.
 */
#include "flow/backend/BackendSettings.h"

#include <fstream>
#include <iterator>
#include <mutex>
#include <optional>

#include "base/Json.h"
#include "framework/logging/Log.h"
#include "platform/Paths.h"
#include "platform/ServiceUrl.h"
#include "platform/Settings.h"

namespace MainGame {
namespace {

using TesselFramework::Log;

constexpr size_t kCipherTextBytes = 16;  // AES-128: key and IV

struct ContentKeyFile {
  std::string key;
  std::string iv;
  static void DescribeJson(base::JsonFields<ContentKeyFile>& f) {
    f.Field("key", &ContentKeyFile::key);
    f.Field("iv", &ContentKeyFile::iv);
  }
};

struct Names {
  const char* mode;
  const char* url;
  const char* urlKey;
  const char* payloadKey;
};

// One mode's endpoint, or an empty one (with its log line) when something is missing or wrong.
BackendEndpoint ReadEndpoint(const Names& names, const std::optional<std::string>& iv) {
  const std::optional<std::string> url = platform::Settings::Get(names.url);
  const std::optional<std::string> urlKey = platform::Settings::Get(names.urlKey);
  const std::optional<std::string> payloadKey = platform::Settings::Get(names.payloadKey);
  const std::string off = std::string("; the ") + names.mode + " back-end is off";
  // The IV is left out of this test because both modes share it: a mode with nothing but the IV
  // set counts as not configured, which is information and not an error.
  if (!url && !urlKey && !payloadKey) {
    Log::i(std::string("back-end: no settings for the ") + names.mode + " back-end" + off);
    return {};
  }
  std::string base = url.value_or("");
  // Every trailing slash goes, so "a//" becomes "a"; a value made only of slashes ends up empty
  // and reaches the address check that way.
  while (!base.empty() && base.back() == '/')
    base.pop_back();
  std::string why;
  // Only the first problem found is logged. The order also matters for the last branch, which
  // dereferences the optionals: each has been proved set by then.
  if (!url) {
    Log::e(std::string("back-end: ") + names.url + " is not set" + off);
  } else if (!platform::ServiceUrl::Check(base, &why)) {
    Log::e(std::string("back-end: ") + names.url + " refused: " + why + off);
  } else if (!urlKey) {
    Log::e(std::string("back-end: ") + names.urlKey + " is not set" + off);
  } else if (!payloadKey || payloadKey->size() != kCipherTextBytes) {
    Log::e(std::string("back-end: ") + names.payloadKey + " must be 16 characters" + off);
  } else if (!iv || iv->size() != kCipherTextBytes) {
    Log::e(std::string("back-end: ") + BackendSettings::kPayloadIv + " must be 16 characters" +
           off);
  } else {
    return BackendEndpoint{base, *urlKey, *payloadKey, *iv};
  }
  return {};
}

struct Shared {
  std::mutex mutex;
  std::shared_ptr<const BackendSettings> current;
};

Shared& State() {
  static Shared state;
  return state;
}

}  // namespace

BackendSettings BackendSettings::Read() {
  const std::optional<std::string> iv = platform::Settings::Get(kPayloadIv);
  BackendSettings settings;
  settings.production = ReadEndpoint({"production", kUrl, kUrlKey, kPayloadKey}, iv);
  settings.test = ReadEndpoint({"test", kTestUrl, kTestUrlKey, kTestPayloadKey}, iv);
  return settings;
}

std::shared_ptr<const BackendSettings> BackendSettings::Current() {
  Shared& state = State();
  std::lock_guard lock(state.mutex);
  // Reading under the lock makes concurrent first callers share a single read, and so one set of
  // log lines.
  if (!state.current) state.current = std::make_shared<const BackendSettings>(Read());
  return state.current;
}

void BackendSettings::Reload() {
  // The settings are read before the lock is taken, so callers of Current wait only for the
  // pointer swap. Whoever holds the old snapshot keeps it unchanged.
  auto fresh = std::make_shared<const BackendSettings>(Read());
  Shared& state = State();
  std::lock_guard lock(state.mutex);
  state.current = std::move(fresh);
}

const ContentKey& BackendSettings::Content() {
  // The static is initialised once even with several threads calling, and a failed read is kept
  // too: the empty key then stays for the rest of the run.
  static const ContentKey key = [] {
    const std::filesystem::path file = platform::Paths::ContentDir() / kContentKeyFile;
    std::string text;
    // A file that does not open leaves the text empty and is rejected by the same check as a
    // malformed one.
    if (std::ifstream in(file, std::ios::binary); in) {
      text.assign(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
    }
    std::string error;
    std::optional<ContentKeyFile> read = base::FromJson<ContentKeyFile>(text, &error);
    if (!read || read->key.size() != kCipherTextBytes || read->iv.size() != kCipherTextBytes) {
      Log::e("content key: " + file.string() +
             " is missing or does not hold a 16-character key and IV; built-in level files "
             "will not read");
      return ContentKey{};
    }
    return ContentKey{read->key, read->iv};
  }();
  return key;
}

}  // namespace MainGame
