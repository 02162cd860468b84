/*
 * Fetches the listed theme pictures as a chain that restarts itself. The list reply reaches
 * OnThemeInfoDownLoad, which builds the queue and calls DownLoadThemeTextureInThread; that starts
 * one download and returns, and the result comes back through OnDownloaded, which calls it again
 * until the queue is empty. m_NowDownloadingImg links the two halves: it is set before a download
 * starts and cleared when its result is taken up. The members have no lock, so the workers hand
 * their results to the main thread instead of touching them.
 */
#include "home/themes/ThemePictureDownload.h"

#include <algorithm>
#include <cstdio>

#include "engine/Texture.h"
#include "flow/backend/ThreadDownLoader.h"
#include "flow/backend/WordNetHelper.h"
#include "flow/backend/WordNetRecords.h"
#include "framework/logging/Log.h"
#include "framework/storage/IOHelper.h"
#include "framework/storage/PathHelper.h"
#include "framework/threading/ThreadMgr.h"
#include "presentation/resources/AssetDecoder.h"

namespace MainGame {

namespace {

using TesselFramework::IOHelper;
using TesselFramework::Log;

// 6,220,800 bytes; the size_t first factor makes the whole product a size_t, the type it is
// compared in.
constexpr size_t kRawPictureBytes = size_t{1080} * 1920 * 3;

}  // namespace

std::optional<std::string> ThemeDownloadRules::FileName(int32_t id) {
  if (id < 0) return std::nullopt;
  char name[32];
  // %06d pads but does not cut: 1234567 gives 1234567.jpg. The largest int32_t has ten digits, so
  // the name fits the buffer.
  std::snprintf(name, sizeof name, "%06d.jpg", id);
  return std::string(name);
}

std::vector<NetImgInfo> ThemeDownloadRules::Queue(
    const std::vector<std::optional<NetImgInfo>>& listed,
    const std::optional<std::vector<std::optional<NetImgInfo>>>& onDevice,
    const std::function<bool(int32_t)>& fileExists) {
  std::vector<NetImgInfo> queue;
  for (const std::optional<NetImgInfo>& entry : listed) {
    if (!entry) continue;
    if (!onDevice) {
      queue.push_back(*entry);
      continue;
    }
    auto same = std::find_if(onDevice->begin(), onDevice->end(),
                             [&](const auto& d) { return d && d->id == entry->id; });
    // The end test must come first, since the md5 test dereferences the match. With id 7 listed as
    // md5 "b", a stored "a" queues it, while a stored "b" queues it just when the file is gone.
    if (same == onDevice->end() || (*same)->md5 != entry->md5 || !fileExists(entry->id))
      queue.push_back(*entry);
  }
  return queue;
}

bool ThemeDownloadRules::IsPicture(const std::vector<uint8_t>& bytes) {
  // Raw pixels carry no header, so the exact length alone accepts them and the decoder is not run.
  if (bytes.size() == kRawPictureBytes) return true;
  std::string error;
  return TesselFramework::AssetDecoder::DecodePicture(bytes, &error) != nullptr;
}

std::shared_ptr<ThemePictureDownload> ThemePictureDownload::Make() {
  // The constructor is private, so make_shared cannot reach it; a shared_ptr must own the object
  // for shared_from_this to work.
  return std::shared_ptr<ThemePictureDownload>(new ThemePictureDownload());
}

std::string ThemePictureDownload::FolderPath() {
  return TesselFramework::PathHelper::persistentDataPath() + kFolder;
}

engine::Routine ThemePictureDownload::DownLoadThemeInfo() {
  RequestParams params;
  params.Add("group", int64_t{3});
  std::weak_ptr<ThemePictureDownload> weak = weak_from_this();
  auto request = WordNetHelper::GetThemeInfoRequest(
      [weak](const std::string& text) {
        if (auto self = weak.lock()) self->OnThemeInfoDownLoad(text);
      },
      nullptr, &params);
  co_await request->SendWebRequest();
}

void ThemePictureDownload::OnThemeInfoDownLoad(const std::string& value) {
  if (value.empty()) return;
  auto reply = ParseRespond<std::vector<std::optional<NetImgInfo>>>(value, WordNetHelper::bgApi);
  if (!reply || !reply->results) return;
  m_NetThemeInfos = std::move(*reply->results);
  const std::string folder = FolderPath();
  if (!IOHelper::CheckDir(folder, true)) return;

  std::optional<std::vector<std::optional<NetImgInfo>>> onDevice;
  const std::string versionFile = folder + kVersionFile;
  if (IOHelper::IsFileExist(versionFile)) {
    if (std::optional<std::string> text = IOHelper::ReadFile(versionFile)) {
      std::string error;
      onDevice = base::FromJson<std::vector<std::optional<NetImgInfo>>>(*text, &error);
      if (!onDevice) Log::e("theme version file: " + error);
    }
  }
  // The stored entries are carried over because the version file is rewritten whole after each
  // picture.
  if (onDevice) m_DownLoadedTexture = *onDevice;
  auto fileExists = [&folder](int32_t id) {
    std::optional<std::string> name = ThemeDownloadRules::FileName(id);
    return name && IOHelper::IsFileExist(folder + *name);
  };
  m_NeedDownTexture = ThemeDownloadRules::Queue(m_NetThemeInfos, onDevice, fileExists);
  DownLoadThemeTextureInThread();
}

void ThemePictureDownload::DownLoadThemeTextureInThread() {
  while (!m_NeedDownTexture.empty()) {
    NetImgInfo next = m_NeedDownTexture.front();
    m_NeedDownTexture.erase(m_NeedDownTexture.begin());
    // OnDownloaded dereferences FileName without testing it, so an id without a name must be
    // dropped here.
    if (!ThemeDownloadRules::FileName(next.id)) {
      Log::e("theme bg skipped: negative id " + std::to_string(next.id));
      continue;
    }
    m_NowDownloadingImg = next;
    // The worker only fetches; the main thread decides what the bytes are and writes them.
    std::shared_ptr<ThemePictureDownload> self = shared_from_this();
    ThreadDownLoader::StartGet(
        next.url,
        [self](const std::vector<uint8_t>& bytes) {
          TesselFramework::ThreadMgr::RunOnHalvarThread(
              [self, bytes] { self->OnDownloaded(bytes); });
        },
        [self] {
          TesselFramework::ThreadMgr::RunOnHalvarThread(
              [self] { self->OnDownloaded(std::nullopt); });
        })
        ->SetTimeOut(kTimeOutMs)
        ->StartThread();
    return;
  }
  m_NowDownloadingImg.reset();
}

void ThemePictureDownload::OnDownloaded(std::optional<std::vector<uint8_t>> bytes) {
  if (!m_NowDownloadingImg) return;
  const NetImgInfo info = *m_NowDownloadingImg;
  m_NowDownloadingImg.reset();
  if (!bytes || bytes->empty() || !ThemeDownloadRules::IsPicture(*bytes)) {
    Log::e("theme bg download failed");
    DownLoadThemeTextureInThread();
    return;
  }
  const std::string folder = FolderPath();
  IOHelper::CheckDir(folder, true);
  // The picture is written before the version file. If the run ends in between, the stored md5 is
  // still the old one or missing, so the next start queues the picture again.
  if (IOHelper::WriteFile(folder + *ThemeDownloadRules::FileName(info.id), *bytes)) {
    auto same = std::find_if(m_DownLoadedTexture.begin(), m_DownLoadedTexture.end(),
                             [&](const auto& d) { return d && d->id == info.id; });
    if (same != m_DownLoadedTexture.end()) {
      *same = info;
    } else {
      m_DownLoadedTexture.push_back(info);
    }
    IOHelper::WriteFile(folder + kVersionFile, base::ToJson(m_DownLoadedTexture));
  }
  DownLoadThemeTextureInThread();
}

}  // namespace MainGame
