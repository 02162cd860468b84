#include "presentation/resources/HotUpdateRes.h"

#include <filesystem>

#include "framework/logging/Log.h"
#include "framework/net/HalvarWebRequest.h"
#include "framework/pooling/ObjectPool.h"
#include "framework/storage/IOHelper.h"

namespace TesselFramework {

std::shared_ptr<HotUpdateRes> HotUpdateRes::Allocate(const std::string& name) {
  std::shared_ptr<HotUpdateRes> res = ObjectPool<HotUpdateRes>::S().Allocate();
  res->set_name(name);
  return res;
}

void HotUpdateRes::SetUpdateInfo(std::string localPath, std::string url, int fileSize,
                                 Checker checker) {
  m_LocalPath = std::move(localPath);
  m_Url = std::move(url);
  m_FileSize = fileSize;
  m_Checker = std::move(checker);
}

void HotUpdateRes::LoadAsync() {
  if (!CheckLoadAble() || m_Url.empty() || m_LocalPath.empty()) return;
  m_ResState = eResState::kLoading;
  m_TotalSize = 1;
  m_DownloadSize = 0;
  DeleteOldResFile();
  PostToManager();
}

engine::Routine HotUpdateRes::StartIEnumeratorTask(std::function<void()> finish) {
  std::shared_ptr<HotUpdateRes> self = Self<HotUpdateRes>();
  platform::HttpRequest request;
  request.url = m_Url;
  auto web = std::make_shared<HalvarWebRequest>(std::move(request));
  engine::AsyncOperation sent = web->SendWebRequest();
  co_await sent;
  bool ok = web->succeeded();
  if (ok) {
    const int size = static_cast<int>(web->data().size());
    SetDownloadProgress(size, size);
    ok = OnValidCheck(web->data()) && IOHelper::WriteFile(m_LocalPath, web->data());
  }
  OnDownLoadResult(ok);
  finish();
}

void HotUpdateRes::SetDownloadProgress(int totalSize, int download) {
  m_TotalSize = totalSize + 1;
  m_DownloadSize = download;
}

float HotUpdateRes::CalculateProgress() const {
  return static_cast<float>(m_DownloadSize) / static_cast<float>(m_TotalSize);
}

void HotUpdateRes::DeleteOldResFile() {
  std::error_code ec;
  if (std::filesystem::is_regular_file(m_LocalPath, ec)) std::filesystem::remove(m_LocalPath, ec);
}

void HotUpdateRes::OnDownLoadResult(bool result) {
  if (!result) {
    OnResLoadFailed();
  } else if (refCount() > 0) {
    set_resState(eResState::kReady);
  } else {
    m_ResState = eResState::kWaiting;
  }
}

bool HotUpdateRes::OnValidCheck(const std::vector<uint8_t>& raw) {
  return m_Checker ? m_Checker(raw) : true;
}

void HotUpdateRes::Recycle2Cache() {
  ObjectPool<HotUpdateRes>::S().Recycle(Self<HotUpdateRes>());
}

void HotUpdateRes::OnCacheReset() {
  AbstractRes::OnCacheReset();
  m_LocalPath.clear();
  m_Url.clear();
  m_Checker = nullptr;
}

}  // namespace TesselFramework
