/*
 * Keeps the device facts in one process-wide record behind a mutex: setters overwrite a field,
 * getters copy it out under the same lock. Language and country are worked out anew on each call,
 * while the device id is loaded or made on the first request and then held in memory. The quitting
 * flag sits in the same record but is atomic, so polling it does not wait while another thread
 * holds the mutex for the id's file work. Reset clears memory only and leaves the id file on disk.
 */
#include "platform/Device.h"

#include <atomic>
#include <cctype>
#include <cstdlib>
#include <fstream>
#include <mutex>
#include <optional>
#include <sstream>
#include <system_error>

#include "base/DebugLog.h"
#include "base/Guid.h"
#include "platform/Paths.h"

namespace platform {
namespace fs = std::filesystem;
namespace {

// Until the engine reports its window: the portrait reference size and the baseline density.
constexpr int kDefaultWidth = 1080;
constexpr int kDefaultHeight = 1920;
constexpr float kDefaultDpi = 160.0f;

// An empty optional means "not set" and sends its getter to a fallback: the environment's locale,
// the id file or the whole screen.
struct DeviceState {
  std::mutex mutex;
  std::optional<std::pair<std::string, std::string>> languageOverride;
  std::optional<std::string> deviceId;
  int width = kDefaultWidth;
  int height = kDefaultHeight;
  float dpi = kDefaultDpi;
  std::optional<Device::Rect> safeArea;
  std::atomic<bool> quitting{false};
};

DeviceState& State() {
  static DeviceState state;
  return state;
}

// Also true for an empty text, so callers check the length themselves. Plain ranges keep the
// answer independent of the C locale.
bool AsciiLetters(std::string_view text) {
  for (char c : text) {
    if (!((c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z'))) return false;
  }
  return true;
}

bool AsciiDigits(std::string_view text) {
  for (char c : text) {
    if (c < '0' || c > '9') return false;
  }
  return true;
}

std::string Lower(std::string_view text) {
  std::string out(text);
  // The cast matters: tolower is undefined for a negative char other than EOF.
  for (char& c : out)
    c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
  return out;
}

std::string Upper(std::string_view text) {
  std::string out(text);
  for (char& c : out)
    c = static_cast<char>(std::toupper(static_cast<unsigned char>(c)));
  return out;
}

// The language and country of the environment's locale ("pt_BR.UTF-8@euro").
std::pair<std::string, std::string> EnvironmentLocale() {
  for (const char* name : {"LC_ALL", "LC_MESSAGES", "LANG"}) {
    const char* value = std::getenv(name);
    // An empty variable counts as unset, and the search moves on to the next name.
    if (value == nullptr || value[0] == '\0') continue;
    std::string_view locale(value);
    // Cuts encoding and modifier: "pt_BR.UTF-8@euro" becomes "pt_BR". With neither mark the
    // position is npos and the whole text stays.
    locale = locale.substr(0, locale.find_first_of(".@"));
    std::string language, country;
    if (Device::ParseLanguageTag(locale, &language, &country)) return {language, country};
    // The first variable that is set decides, even when it names no language ("C", "POSIX").
    break;
  }
  return {"en", ""};
}

// Accepts lower-case hex only, so an id file edited to upper case counts as holding no id.
bool IsUuid(std::string_view text) {
  if (text.size() != 36) return false;
  for (size_t i = 0; i < text.size(); ++i) {
    char c = text[i];
    bool dash = i == 8 || i == 13 || i == 18 || i == 23;
    if (dash ? c != '-' : !((c >= '0' && c <= '9') || (c >= 'a' && c <= 'f'))) return false;
  }
  return true;
}

// Writes through a temporary file and a rename, so a crash never leaves half an id.
bool WriteAtomically(const fs::path& file, const std::string& text) {
  if (!Paths::EnsureDir(file.parent_path())) return false;
  fs::path temp = file;
  temp += ".tmp";
  {
    // The block closes the stream before the rename. The explicit flush brings out write errors
    // that the destructor would swallow, and a failed open is caught by the same test.
    std::ofstream out(temp, std::ios::binary | std::ios::trunc);
    out << text;
    if (!out.flush()) return false;
  }
  std::error_code renamed;
  fs::rename(temp, file, renamed);
  if (renamed) {
    std::error_code ignored;
    fs::remove(temp, ignored);
    base::DebugLogError("cannot replace " + file.string() + ": " + renamed.message());
    return false;
  }
  return true;
}

// Runs with the state mutex held by deviceId, so it must not call a Device getter that locks.
std::string LoadOrMakeDeviceId() {
  const fs::path file = Paths::DataDir() / Device::kDeviceIdFileName;
  std::error_code ec;
  if (fs::exists(file, ec)) {
    std::ifstream in(file, std::ios::binary);
    std::stringstream text;
    text << in.rdbuf();
    std::string id = text.str();
    // Drops the newline written after the id: 37 bytes on disk become the 36 that IsUuid expects.
    while (!id.empty() && std::isspace(static_cast<unsigned char>(id.back())))
      id.pop_back();
    if (IsUuid(id)) return id;
    base::DebugLogWarning("device id file " + file.string() + " holds no id; making a new one");
  }
  // The new text must itself pass IsUuid, or the next start would discard it and make another.
  std::string id = base::Guid::NewGuid().ToString();
  if (!WriteAtomically(file, id + "\n")) {
    base::DebugLogError("cannot write the device id to " + file.string() +
                        "; it lasts for this run only");
  }
  return id;
}

}  // namespace

// "pt_BR" splits at 2 into "pt" and "BR". "en-" fails because a separator demands a region, and
// "zh-Hant-TW" fails because everything after the first separator counts as the region. The
// outputs, either of which may be null, are written only on success.
bool Device::ParseLanguageTag(std::string_view tag, std::string* language, std::string* country) {
  size_t split = tag.find_first_of("-_");
  std::string_view lang = tag.substr(0, split);
  std::string_view region =
      split == std::string_view::npos ? std::string_view() : tag.substr(split + 1);
  if (lang.size() < 2 || lang.size() > 3 || !AsciiLetters(lang)) return false;
  if (split != std::string_view::npos) {
    bool letters = region.size() == 2 && AsciiLetters(region);
    bool digits = region.size() == 3 && AsciiDigits(region);
    if (!letters && !digits) return false;
  }
  if (language != nullptr) *language = Lower(lang);
  if (country != nullptr) *country = Upper(region);
  return true;
}

bool Device::SetLanguageOverride(std::string_view tag) {
  std::string language, country;
  if (!ParseLanguageTag(tag, &language, &country)) return false;
  DeviceState& s = State();
  std::lock_guard lock(s.mutex);
  s.languageOverride = {language, country};
  return true;
}

void Device::ClearLanguageOverride() {
  DeviceState& s = State();
  std::lock_guard lock(s.mutex);
  s.languageOverride.reset();
}

std::string Device::language() {
  DeviceState& s = State();
  std::lock_guard lock(s.mutex);
  return s.languageOverride ? s.languageOverride->first : EnvironmentLocale().first;
}

// An override without a region, such as "en", gives an empty country; the environment's country is
// not mixed in.
std::string Device::country() {
  DeviceState& s = State();
  std::lock_guard lock(s.mutex);
  return s.languageOverride ? s.languageOverride->second : EnvironmentLocale().second;
}

std::string Device::deviceId() {
  DeviceState& s = State();
  std::lock_guard lock(s.mutex);
  // Loading under the lock makes two simultaneous first callers share one id instead of each
  // writing its own.
  if (!s.deviceId) s.deviceId = LoadOrMakeDeviceId();
  return *s.deviceId;
}

// Both values change under one lock, so the fallback in safeArea cannot pair an old width with a
// new height.
void Device::SetScreenSize(int width, int height) {
  DeviceState& s = State();
  std::lock_guard lock(s.mutex);
  s.width = width;
  s.height = height;
}

void Device::SetDpi(float dpi) {
  DeviceState& s = State();
  std::lock_guard lock(s.mutex);
  s.dpi = dpi;
}

void Device::SetSafeArea(const Rect& area) {
  DeviceState& s = State();
  std::lock_guard lock(s.mutex);
  s.safeArea = area;
}

int Device::screenWidth() {
  DeviceState& s = State();
  std::lock_guard lock(s.mutex);
  return s.width;
}

int Device::screenHeight() {
  DeviceState& s = State();
  std::lock_guard lock(s.mutex);
  return s.height;
}

float Device::dpi() {
  DeviceState& s = State();
  std::lock_guard lock(s.mutex);
  return s.dpi;
}

Device::Rect Device::safeArea() {
  DeviceState& s = State();
  std::lock_guard lock(s.mutex);
  if (s.safeArea) return *s.safeArea;
  // Computed per call, so it follows later size changes: {0, 0, 1080, 1920} with the defaults.
  // Once an area is set, a new screen size no longer affects it.
  return Rect{0, 0, static_cast<float>(s.width), static_cast<float>(s.height)};
}

std::string Device::versionName() {
  return WORDGAME_VERSION_NAME;
}

int Device::versionCode() {
  return WORDGAME_VERSION_CODE;
}

void Device::SetQuitting(bool quitting) {
  State().quitting = quitting;
}

bool Device::isQuitting() {
  return State().quitting;
}

// Resets field by field because a mutex cannot be assigned; a field added to DeviceState needs its
// own line here.
void Device::Reset() {
  DeviceState& s = State();
  std::lock_guard lock(s.mutex);
  s.languageOverride.reset();
  s.deviceId.reset();
  s.width = kDefaultWidth;
  s.height = kDefaultHeight;
  s.dpi = kDefaultDpi;
  s.safeArea.reset();
  s.quitting = false;
}

}  // namespace platform
