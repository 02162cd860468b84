#pragma once
// HotUpdateRes: "HotUpdateRes:" + any name, a file that is downloaded from an address to a local
// path and checked before it is kept (the checker sees the bytes; a file it refuses is not
// written). Nothing in the game makes these names yet; the resource-update service that would is
// not part of the game.
#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "engine/AsyncOperation.h"
#include "presentation/resources/AbstractRes.h"
#include "presentation/resources/IDownloadTask.h"

namespace TesselFramework {

class HotUpdateRes : public AbstractRes, public IDownloadTask {
 public:
  using Checker = std::function<bool(const std::vector<uint8_t>& raw)>;
  static constexpr const char* kPrefix = "HotUpdateRes:";
  static std::shared_ptr<HotUpdateRes> Allocate(const std::string& name);
  const char* kindName() const override { return "HotUpdateRes"; }

  void SetUpdateInfo(std::string localPath, std::string url, int fileSize, Checker checker);

  bool LoadSync() override { return false; }
  void LoadAsync() override;
  engine::Routine StartIEnumeratorTask(std::function<void()> finish) override;
  void Recycle2Cache() override;
  void OnCacheReset() override;

  std::string localResPath() const override { return m_LocalPath; }
  bool needDownload() const override { return refCount() > 0; }
  const std::string& url() const override { return m_Url; }
  int fileSize() const override { return m_FileSize; }
  bool logError() const override { return false; }
  void SetDownloadProgress(int totalSize, int download) override;
  void DeleteOldResFile() override;
  void OnDownLoadResult(bool result) override;
  bool OnValidCheck(const std::vector<uint8_t>& raw) override;

 protected:
  float CalculateProgress() const override;

 private:
  std::string m_Url;
  int m_TotalSize = 1;
  int m_DownloadSize = 0;
  std::string m_LocalPath;
  int m_FileSize = 0;
  Checker m_Checker;
};

}  // namespace TesselFramework
