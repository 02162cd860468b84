#pragma once
// The back-end settings the tests run with: fixture keys (never those of a real back-end) and a
// base address per app mode, set for one scope through the command-line layer of
// platform::Settings and read again by the client.
//
//   testsupport::ScopedBackendSettings settings("http://127.0.0.1:8080");
//   ... WordNetHelper::GetRequestUrl(...) now signs with kUrlKey (release) or kTestUrlKey ...
#include <string>

#include "flow/backend/BackendSettings.h"
#include "platform/Settings.h"

namespace testsupport {

struct BackendTestKeys {
  static constexpr const char* kUrlKey = "H7CVLxsc5qEwZpSGLZL0xP3dHXalcv7H";
  static constexpr const char* kPayloadKey = "rPudvrbO2DPZkfWL";
  static constexpr const char* kTestUrlKey = "BMFDYCWWEGWBMTO";
  static constexpr const char* kTestPayloadKey = "1KGwWMBhfMawzNQm";
  static constexpr const char* kPayloadIv = "4361515521243625";
};

class ScopedBackendSettings {
 public:
  // Both modes at the same address, each with its own keys.
  explicit ScopedBackendSettings(const std::string& url) : ScopedBackendSettings(url, url) {}
  ScopedBackendSettings(const std::string& productionUrl, const std::string& testUrl) {
    using MainGame::BackendSettings;
    platform::Settings::Reset();
    platform::Settings::SetOverride(BackendSettings::kUrl, productionUrl);
    platform::Settings::SetOverride(BackendSettings::kUrlKey, BackendTestKeys::kUrlKey);
    platform::Settings::SetOverride(BackendSettings::kPayloadKey, BackendTestKeys::kPayloadKey);
    platform::Settings::SetOverride(BackendSettings::kTestUrl, testUrl);
    platform::Settings::SetOverride(BackendSettings::kTestUrlKey, BackendTestKeys::kTestUrlKey);
    platform::Settings::SetOverride(BackendSettings::kTestPayloadKey,
                                    BackendTestKeys::kTestPayloadKey);
    platform::Settings::SetOverride(BackendSettings::kPayloadIv, BackendTestKeys::kPayloadIv);
    BackendSettings::Reload();
  }
  ~ScopedBackendSettings() {
    platform::Settings::Reset();
    MainGame::BackendSettings::Reload();
  }
  ScopedBackendSettings(const ScopedBackendSettings&) = delete;
  ScopedBackendSettings& operator=(const ScopedBackendSettings&) = delete;
};

}  // namespace testsupport
