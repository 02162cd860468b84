#pragma once
// Points the program at a local back-end: the data folder's settings.json with its address (in
// both app modes) and the fixture keys the back-end takes.
//
//   WriteBackendSettings(data, backend.url());   // before the run
#include <filesystem>
#include <fstream>
#include <string>

#include <nlohmann/json.hpp>

#include "tests/support/BackendTestSettings.h"

namespace apptest {

inline void WriteBackendSettings(const std::filesystem::path& data, const std::string& url) {
  using Keys = testsupport::BackendTestKeys;
  const nlohmann::json backend = {{"url", url},
                                  {"urlKey", Keys::kUrlKey},
                                  {"payloadKey", Keys::kPayloadKey},
                                  {"testUrl", url},
                                  {"testUrlKey", Keys::kTestUrlKey},
                                  {"testPayloadKey", Keys::kTestPayloadKey},
                                  {"payloadIv", Keys::kPayloadIv}};
  std::ofstream(data / "settings.json") << nlohmann::json{{"backend", backend}}.dump();
}

}  // namespace apptest
