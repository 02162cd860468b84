#pragma once
// Resources downloaded from a web address: NetImageRes ("NetImage:" + address of a picture, the
// texture is the asset) and NetTextRes ("NetText:" + address of a text, kept as the raw asset).
// They load step-wise only (LoadSync is false), through the platform's HTTP client, under the
// resource manager's limit of eight loads at a time.
//
//  - LoadAsync on a resource nobody references falls back to kWaiting without a download.
//  - A download that ends after every reference was dropped fails (the result is discarded).
//  - A failed download notifies false and leaves the resource loadable again.
//  - Pictures are checked before decoding: over 8192 pixels on a side or over 64 MiB decoded is
//    refused with a log line (CustomWebRequestTexture::DecodeImage).
//
// Log lines (errors): "Res:<address>, WWW Errors:<why>", "NetImageRes WWW Not Done! Url:" +
// address (a body that is no acceptable picture).
#include <memory>
#include <optional>

#include <string>
#include <vector>
#include "engine/AsyncOperation.h"

#include "presentation/resources/AbstractRes.h"
#include "presentation/resources/IDownloadTask.h"

namespace TesselFramework {

class HalvarWebRequest;

class NetRes : public AbstractRes, public IDownloadTask {
 public:
  void SetUrl(const std::string& url);
  // "Photo_<hash of the address>".
  const std::string& hashCode() const { return m_HashCode; }

  bool LoadSync() override { return false; }
  void LoadAsync() override;
  void DoLoadWork();
  engine::Routine StartIEnumeratorTask(std::function<void()> finish) override;
  ResAsset rawAsset() const override { return m_RawAsset; }

  std::string localResPath() const override;
  bool needDownload() const override { return refCount() > 0; }
  const std::string& url() const override { return m_Url; }
  int fileSize() const override { return 1; }
  bool logError() const override { return true; }
  void SetDownloadProgress(int, int) override {}
  void DeleteOldResFile() override {}
  void OnDownLoadResult(bool result) override;
  bool OnValidCheck(const std::vector<uint8_t>&) override { return true; }

  // Every download waits at most this long (the client's own default is longer).
  static constexpr int64_t kTimeoutMs = 20'000;

 protected:
  float CalculateProgress() const override;
  void OnReleaseRes() override;
  // Takes the downloaded body; false (logged) when it is not what this kind loads.
  virtual bool OnDownloaded(const std::vector<uint8_t>& body) = 0;

  std::string m_Url;
  std::string m_HashCode;
  ResAsset m_RawAsset;
  std::shared_ptr<HalvarWebRequest> m_WWW;
  std::optional<engine::AsyncOperation> m_Operation;  // the running download, for its progress
};

class NetImageRes : public NetRes {
 public:
  static constexpr const char* kPrefix = "NetImage:";
  static std::shared_ptr<NetImageRes> Allocate(const std::string& name);
  const char* kindName() const override { return "NetImageRes"; }
  void Recycle2Cache() override;

 protected:
  bool OnDownloaded(const std::vector<uint8_t>& body) override;
};

class NetTextRes : public NetRes {
 public:
  static constexpr const char* kPrefix = "NetText:";
  static std::shared_ptr<NetTextRes> Allocate(const std::string& name);
  const char* kindName() const override { return "NetTextRes"; }
  void Recycle2Cache() override;

 protected:
  bool OnDownloaded(const std::vector<uint8_t>& body) override;
};

}  // namespace TesselFramework
