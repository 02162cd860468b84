#pragma once
// The uploader of one cloud key: sends the key's latest pair list, enciphered, to the record
// class's upload path with "deviceType" and the sign-in header, and reports an accepted upload
// with OnLocalDataUploadSuccess (on the main thread). No retry: a record goes out again after its
// next save. Made by NetSaveDataMgr on the key's first upload and kept for the run.
#include <cstdint>
#include <functional>
#include <memory>
#include <string>

namespace MainGame {

class NetSaveDataHandler {
 public:
  NetSaveDataHandler(std::string key, std::string recordClass);

  // Sends `json` now. `sent` runs on the main thread with whether the back-end took it.
  void UploadSaveData(const std::string& header, std::function<void(bool accepted)> sent);

  const std::string key;
  const std::string recordClass;
  std::string json;  // the pair list to send (a list of one pair)
  int32_t dirtyCount = 0;
};

}  // namespace MainGame
