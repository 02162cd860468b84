// fakebackend: the game's back-end on this machine, for a local game with online features.
//
//   fakebackend [--port N] [--fixtures DIR] [--data-dir DIR] [--accounts FILE]
//               [--accept-exchange-without-token]
//
// --accounts names a JSON file of sign-in accounts, [{"socialId", "accessToken"}] (a sample in
// fixtures/accounts.json): the back-end then keeps an archive per account and answers the
// archive only to a live session. Each request is printed as its method, path, status and
// sizes.
//
// The keys are the game's own settings (settings.json in the data folder, WORDGAME_BACKEND_...
// variables). When none are set and a data folder is given, fresh random keys are written into
// that folder's settings.json (readable by its owner only), so the game started with the same
// --data-dir and --backend speaks with this back-end. Keys are never printed.
#include <fcntl.h>
#include <unistd.h>

#include <csignal>
#include <cstdio>
#include <fstream>
#include <random>
#include <sstream>
#include <string>
#include <thread>

#include "base/Json.h"
#include "flow/backend/BackendSettings.h"
#include "platform/Paths.h"
#include "platform/Settings.h"
#include "tools/fakebackend/FakeBackend.h"

namespace {

using MainGame::BackendSettings;

volatile std::sig_atomic_t g_stop = 0;
extern "C" void OnStop(int) {
  g_stop = 1;
}

int Usage(const std::string& error) {
  std::fprintf(stderr,
               "fakebackend: %s\nusage: fakebackend [--port N] [--fixtures DIR] [--data-dir DIR] "
               "[--accounts FILE] "
               "[--accept-exchange-without-token]\n",
               error.c_str());
  return 2;
}

std::string RandomText(size_t length, std::string_view alphabet) {
  std::random_device device;
  std::uniform_int_distribution<size_t> pick(0, alphabet.size() - 1);
  std::string text;
  for (size_t i = 0; i < length; ++i)
    text += alphabet[pick(device)];
  return text;
}

std::optional<fakebackend::Keys> KeysFromSettings() {
  auto get = [](const char* key) { return platform::Settings::Get(key).value_or(""); };
  fakebackend::Keys keys;
  keys.production = {get(BackendSettings::kUrlKey), get(BackendSettings::kPayloadKey)};
  keys.test = {get(BackendSettings::kTestUrlKey), get(BackendSettings::kTestPayloadKey)};
  keys.payloadIv = get(BackendSettings::kPayloadIv);
  const bool production = !keys.production.urlKey.empty() && !keys.production.payloadKey.empty();
  const bool test = !keys.test.urlKey.empty() && !keys.test.payloadKey.empty();
  if (keys.payloadIv.empty() || (!production && !test)) return std::nullopt;
  return keys;
}

// Fresh keys in the data folder's settings.json, next to whatever else it holds.
bool WriteFreshKeys(const std::filesystem::path& dataDir, std::string* error) {
  const std::string letters = "ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz0123456789";
  const std::filesystem::path file = dataDir / platform::Settings::kFileName;
  base::Json settings = base::Json::object();
  if (std::ifstream in(file); in) {
    std::stringstream text;
    text << in.rdbuf();
    std::optional<base::Json> old = base::ParseJson(text.str());
    if (!old || !old->is_object()) {
      *error = file.string() + " is not a JSON object; fix or remove it first";
      return false;
    }
    settings = *old;
  }
  base::Json& backend = settings["backend"];
  if (!backend.is_object()) backend = base::Json::object();
  backend["urlKey"] = RandomText(32, letters);
  backend["payloadKey"] = RandomText(16, letters);
  backend["testUrlKey"] = RandomText(15, "ABCDEFGHIJKLMNOPQRSTUVWXYZ");
  backend["testPayloadKey"] = RandomText(16, letters);
  backend["payloadIv"] = RandomText(16, "0123456789");
  platform::Paths::EnsureDir(dataDir);
  // Readable by its owner only, from the first byte on.
  const std::filesystem::path temporary = file.string() + ".new";
  const int fd = ::open(temporary.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0600);
  const std::string text = settings.dump(2) + "\n";
  const bool written =
      fd >= 0 && ::write(fd, text.data(), text.size()) == static_cast<ssize_t>(text.size());
  if (fd >= 0) ::close(fd);
  std::error_code ec;
  if (!written || (std::filesystem::rename(temporary, file, ec), ec)) {
    *error = "cannot write " + file.string();
    return false;
  }
  return true;
}

}  // namespace

int main(int argc, char** argv) {
  int port = 0;
  std::filesystem::path fixtures = fakebackend::FakeBackend::DefaultFixtures();
  std::optional<std::filesystem::path> dataDir;
  std::vector<fakebackend::Account> accounts;
  bool withoutToken = false;
  for (int i = 1; i < argc; ++i) {
    const std::string option = argv[i];
    if (option == "--accept-exchange-without-token") {
      withoutToken = true;
      continue;
    }
    if (i + 1 >= argc) return Usage("unknown option or missing value: " + option);
    const std::string value = argv[++i];
    if (option == "--port") {
      try {
        port = std::stoi(value);
      } catch (const std::exception&) {
        port = -1;
      }
      if (port < 0 || port > 65535) return Usage("--port: '" + value + "' is no port number");
    } else if (option == "--fixtures") {
      fixtures = value;
    } else if (option == "--data-dir") {
      dataDir = value;
    } else if (option == "--accounts") {
      std::string error;
      std::optional<std::vector<fakebackend::Account>> read =
          fakebackend::ReadAccounts(value, &error);
      if (!read) return Usage(error);
      accounts = std::move(*read);
    } else {
      return Usage("unknown option " + option);
    }
  }
  if (dataDir) platform::Paths::SetDataDir(*dataDir);
  std::optional<fakebackend::Keys> keys = KeysFromSettings();
  if (!keys) {
    if (!dataDir) {
      return Usage(
          "no back-end keys are set: give --data-dir with the game's data folder to make them "
          "there, or set WORDGAME_BACKEND_URL_KEY, WORDGAME_BACKEND_PAYLOAD_KEY and "
          "WORDGAME_BACKEND_PAYLOAD_IV");
    }
    std::string error;
    if (!WriteFreshKeys(*dataDir, &error)) return Usage(error);
    platform::Settings::Reset();
    keys = KeysFromSettings();
    std::printf("fresh keys written to %s\n",
                (*dataDir / platform::Settings::kFileName).string().c_str());
  }
  std::signal(SIGINT, OnStop);
  std::signal(SIGTERM, OnStop);
  try {
    fakebackend::FakeBackend::Options options{*keys, fixtures, port, accounts, withoutToken};
    options.log = [](const std::string& line) {
      std::printf("%s\n", line.c_str());
      std::fflush(stdout);
    };
    fakebackend::FakeBackend backend(std::move(options));
    const std::string dataOption = dataDir ? " --data-dir " + dataDir->string() : "";
    std::printf("fake back-end on %s (fixtures: %s)\nplay against it: wordgame%s --backend %s\n",
                backend.url().c_str(), fixtures.string().c_str(), dataOption.c_str(),
                backend.url().c_str());
    std::fflush(stdout);
    while (!g_stop)
      std::this_thread::sleep_for(std::chrono::milliseconds(100));
  } catch (const std::exception& e) {
    std::fprintf(stderr, "fakebackend: %s\n", e.what());
    return 1;
  }
  return 0;
}
