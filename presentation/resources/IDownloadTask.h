#pragma once
// IDownloadTask: what a resource fetched by a download offers its downloader.
#include <cstdint>
#include <string>
#include <vector>

namespace TesselFramework {

class IDownloadTask {
 public:
  virtual ~IDownloadTask() = default;
  virtual std::string localResPath() const = 0;
  virtual bool needDownload() const = 0;
  virtual const std::string& url() const = 0;
  virtual int fileSize() const = 0;
  virtual bool logError() const = 0;
  virtual void SetDownloadProgress(int totalSize, int download) = 0;
  virtual void DeleteOldResFile() = 0;
  virtual void OnDownLoadResult(bool result) = 0;
  virtual bool OnValidCheck(const std::vector<uint8_t>& raw) = 0;
};

}  // namespace TesselFramework
