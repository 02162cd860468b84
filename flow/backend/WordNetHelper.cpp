// Settings of the app mode, signed URLs and the record upload paths.
#include "flow/backend/WordNetHelper.h"

#include <algorithm>
#include <array>

#include "base/Hash.h"
#include "base/Hex.h"
#include "framework/app/AppConfig.h"
#include "framework/extensions/DateHelper.h"
#include "platform/Device.h"

namespace MainGame {

using TesselFramework::AppConfig;

// Resolves the back-end settings for the current app mode and turns a path plus parameters into a
// signed URL. The URL builder gathers its own pairs and the caller's in one vector, writes them
// percent-encoded in that order, then signs the same vector, which is sorted as a copy. The
// settings getters look the endpoint up again at each call, so no setting is cached here. The
// upload-path table is separate: it maps a record's class name to a path that the same URL builder
// accepts.
RequestParams& RequestParams::Add(std::string key, std::string_view value) {
  m_Pairs.emplace_back(std::move(key), std::string(value));
  return *this;
}

RequestParams& RequestParams::Add(std::string key, int64_t value) {
  m_Pairs.emplace_back(std::move(key), std::to_string(value));
  return *this;
}

// --- Settings ---

BackendEndpoint WordNetHelper::CurrentEndpoint() {
  // The shared pointer keeps this settings object alive while the endpoint is copied out of it.
  // Callers get their own copy and hold nothing that a later change of settings could touch.
  std::shared_ptr<const BackendSettings> settings = BackendSettings::Current();
  const std::shared_ptr<AppConfig> config = AppConfig::S();
  // The test back-end only when the configuration says so: a missing file is a release build.
  const bool test = config != nullptr && config->appMode == AppConfig::APP_MODE::DebugMode;
  return test ? settings->test : settings->production;
}

std::string WordNetHelper::remoteUrl() {
  return CurrentEndpoint().remoteUrl;
}

std::string WordNetHelper::urlKey() {
  return CurrentEndpoint().urlKey;
}

std::string WordNetHelper::encryptKey() {
  return CurrentEndpoint().encryptKey;
}

std::string WordNetHelper::payloadIv() {
  return CurrentEndpoint().payloadIv;
}

bool WordNetHelper::isOn() {
  return CurrentEndpoint().isOn();
}

const ContentKey& WordNetHelper::contentKey() {
  return BackendSettings::Content();
}

// --- URLs ---

std::string WordNetHelper::PercentEncode(std::string_view text) {
  static constexpr char kDigits[] = "0123456789ABCDEF";
  std::string out;
  out.reserve(text.size());
  for (char c : text) {
    // Bytes above 0x7F can be negative as plain char, and the shift below would then index outside
    // kDigits. As unsigned, "é" (bytes C3 A9) becomes "%C3%A9" and a space becomes "%20".
    const auto u = static_cast<unsigned char>(c);
    const bool unreserved = (u >= 'A' && u <= 'Z') || (u >= 'a' && u <= 'z') ||
                            (u >= '0' && u <= '9') || u == '-' || u == '.' || u == '_' || u == '~';
    if (unreserved) {
      out += c;
    } else {
      out += '%';
      out += kDigits[u >> 4];
      out += kDigits[u & 0x0F];
    }
  }
  return out;
}

std::string WordNetHelper::SigningText(std::vector<RequestParams::Pair> pairs,
                                       std::string_view urlKey) {
  // Ordinal order of the keys; equal keys keep their order.
  std::stable_sort(pairs.begin(), pairs.end(),
                   [](const auto& a, const auto& b) { return a.first < b.first; });
  // For timestamp=5, app_ver=1.0, language=en and the key K, the text is
  // "app_ver=1.0&language=en&timestamp=5K". The pairs came in by value, so the sort leaves the
  // caller's order alone.
  std::string text;
  for (size_t i = 0; i < pairs.size(); ++i) {
    if (i > 0) text += '&';
    text += pairs[i].first;
    text += '=';
    text += pairs[i].second;
  }
  text += urlKey;
  return text;
}

std::string WordNetHelper::Sign(const std::vector<RequestParams::Pair>& pairs,
                                std::string_view urlKey) {
  return base::ToHex(base::Hash(base::HashAlgorithm::Md5, SigningText(pairs, urlKey)), false);
}

std::string WordNetHelper::GetRequestUrl(std::string_view api, const RequestParams* params,
                                         std::string_view urlKey) {
  // The address follows the current mode but the key comes from the caller, so the caller must
  // pass the key of that same mode.
  const std::string base = remoteUrl();
  if (base.empty() || urlKey.empty()) return {};
  // One vector feeds both the query and the signature. The clock is read once for it; a second
  // reading could sign a different time from the one sent.
  std::vector<RequestParams::Pair> pairs;
  pairs.emplace_back("timestamp",
                     std::to_string(TesselFramework::DateHelper::GetNowTimeStampMil()));
  pairs.emplace_back("app_ver", platform::Device::versionName());
  if (params != nullptr) {
    // The caller's pairs are appended without a check for duplicates: a key that repeats
    // "timestamp" or "app_ver" is sent and signed as a second pair.
    pairs.insert(pairs.end(), params->pairs().begin(), params->pairs().end());
  }
  std::string url = base;
  url += api;
  url += '?';
  for (size_t i = 0; i < pairs.size(); ++i) {
    if (i > 0) url += '&';
    url += PercentEncode(pairs[i].first);
    url += '=';
    url += PercentEncode(pairs[i].second);
  }
  // The signature does not cover itself, and its hex digits need no percent-encoding.
  url += "&sign=";
  url += Sign(pairs, urlKey);
  return url;
}

std::optional<std::vector<Model::LevelInfo>> WordNetHelper::DecodeLevelInfo(std::string_view text) {
  // A single endpoint copy supplies both the key and the IV, so they belong to the same mode.
  // Separate calls to encryptKey() and payloadIv() would look the mode up twice.
  const BackendEndpoint endpoint = CurrentEndpoint();
  return DecodeLevelInfo(text, endpoint.encryptKey, endpoint.payloadIv);
}

// --- Record upload paths ---

std::optional<std::string> WordNetHelper::GetDataApi(std::string_view recordClassFullName) {
  struct RecordPath {
    std::string_view record;
    std::string_view segment;
  };
  // The size is written out: an extra row does not compile until it is raised, and a missing row
  // leaves a blank entry that would match an empty class name. Segments have no leading "/"
  // because dataApi ends with one, so "MainGame.DCData" gives
  // "/user/archive/update/daily-challenge/".
  static constexpr std::array<RecordPath, 11> kPaths{{
      {"MainGame.GameData", "game-data/"},
      {"MainGame.AccountData", "account/"},
      {"MainGame.AdData", "ad-data/"},
      {"MainGame.DailyTaskData", "daily-task/"},
      {"MainGame.StampSaveData", "stamp/"},
      {"MainGame.NewAchieveSaveData", "achieve/"},
      {"MainGame.FunctionData", "function/"},
      {"MainGame.IAPData", "iap/"},
      {"MainGame.SaveProgressData", "progress/"},
      {"MainGame.DCData", "daily-challenge/"},
      {"MainGame.TournamentSaveData", "tournament/"},
  }};
  for (const RecordPath& entry : kPaths) {
    if (entry.record == recordClassFullName)
      return std::string(dataApi) + std::string(entry.segment);
  }
  // None, rather than an empty path, lets GetDataRequestUrl stop before it signs a URL for a
  // record that has no upload path.
  return std::nullopt;
}

}  // namespace MainGame
