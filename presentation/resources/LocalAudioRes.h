#pragma once
// LocalAudioRes: "LocalMusic:" + the path of a sound file on this machine, read step-wise (on the
// frame after the load starts) into an audio clip. Like the downloads, it loads step-wise only,
// and a read that ends after every reference was dropped fails.
//
// Log line (error): "LocalAudioRes WWW Not Done! Url:" + path.
#include <memory>
#include <string>
#include <vector>

#include "presentation/resources/AbstractRes.h"
#include "presentation/resources/IDownloadTask.h"

namespace TesselFramework {

class LocalAudioRes : public AbstractRes, public IDownloadTask {
 public:
  static constexpr const char* kPrefix = "LocalMusic:";
  static std::shared_ptr<LocalAudioRes> Allocate(const std::string& name);
  const char* kindName() const override { return "LocalAudioRes"; }

  bool LoadSync() override { return false; }
  void LoadAsync() override;
  engine::Routine StartIEnumeratorTask(std::function<void()> finish) override;
  void Recycle2Cache() override;

  std::string localResPath() const override { return m_Url; }
  bool needDownload() const override { return refCount() > 0; }
  const std::string& url() const override { return m_Url; }
  int fileSize() const override { return 1; }
  bool logError() const override { return true; }
  void SetDownloadProgress(int, int) override {}
  void DeleteOldResFile() override {}
  void OnDownLoadResult(bool result) override;
  bool OnValidCheck(const std::vector<uint8_t>&) override { return true; }

 protected:
  void OnReleaseRes() override { m_Asset = nullptr; }

 private:
  std::string m_Url;  // the file's path
};

}  // namespace TesselFramework
