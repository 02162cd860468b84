#pragma once
// ThemePictureDownload: at each start, the back-end's list of theme pictures is compared with
// the pictures on the device, and the new, changed or missing ones are downloaded one after
// another into the data folder's "Theme/"; nothing is shown while they download.
//
//   auto download = ThemePictureDownload::Make();
//   behaviour->StartCoroutine(download->DownLoadThemeInfo());   // once the theme is set
//
// The list: GET "/filestatic/levelimage/" with "group" = 3 (20 s), the envelope's `results`.
// Files: "Theme/" + the id in at least six digits + ".jpg" (42 gives 000042.jpg; the name comes
// from the int id alone, never from the entry's text, and a negative id is skipped and logged),
// and "Theme/theme_version.json", the entries of the pictures on the device.
// Queue rule (ThemeDownloadRules::Queue): without a readable version file every listed picture
// in list order; else a listed picture whose first entry of the same id on the device is missing,
// has another md5 text, or whose file is gone. Pictures the list no longer names stay.
// One download at a time (20000 ms for connection and reading): the worker only fetches; the
// main thread checks the body (1080 x 1920 RGB24, or a JPEG or PNG that decodes), writes the
// picture (a temporary file renamed over the old), then the version file, then starts the next.
// A failed download or a body that is no picture logs "theme bg download failed" and the chain
// goes on; the picture is tried again at the next start. The HTTP client takes https, and plain
// http only to the loopback address, so any other address fails like a download.
// The object is kept alive by its own chain; a worker's reply for a dropped object is ignored.
#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "engine/Routine.h"
#include "flow/backend/WordNetRecords.h"

namespace MainGame {

struct ThemeDownloadRules {
  // "000042.jpg"; none for a negative id.
  static std::optional<std::string> FileName(int32_t id);
  // The pictures to download, in list order (see the file comment). `onDevice` is the version
  // file's list, none when it is missing or unreadable; `fileExists` answers for an id.
  static std::vector<NetImgInfo> Queue(
      const std::vector<std::optional<NetImgInfo>>& listed,
      const std::optional<std::vector<std::optional<NetImgInfo>>>& onDevice,
      const std::function<bool(int32_t)>& fileExists);
  // Raw 1080 x 1920 RGB24 pixels, or an encoded JPEG or PNG that decodes.
  static bool IsPicture(const std::vector<uint8_t>& bytes);
};

class ThemePictureDownload : public std::enable_shared_from_this<ThemePictureDownload> {
 public:
  static constexpr int kTimeOutMs = 20000;
  static constexpr const char* kFolder = "Theme/";
  static constexpr const char* kVersionFile = "theme_version.json";

  static std::shared_ptr<ThemePictureDownload> Make();

  // The request, then OnThemeInfoDownLoad with the reply text (nothing more on a failure).
  engine::Routine DownLoadThemeInfo();
  void OnThemeInfoDownLoad(const std::string& value);
  // Starts the next queued picture, if any.
  void DownLoadThemeTextureInThread();

  const std::vector<NetImgInfo>& needDownTexture() const { return m_NeedDownTexture; }
  const std::vector<std::optional<NetImgInfo>>& downLoadedTexture() const {
    return m_DownLoadedTexture;
  }
  bool downloading() const { return m_NowDownloadingImg.has_value(); }
  static std::string FolderPath();

 private:
  ThemePictureDownload() = default;
  // Main thread: the bytes of the picture in progress, or none for a failed download.
  void OnDownloaded(std::optional<std::vector<uint8_t>> bytes);

  std::vector<std::optional<NetImgInfo>> m_NetThemeInfos;
  std::vector<NetImgInfo> m_NeedDownTexture;
  std::vector<std::optional<NetImgInfo>> m_DownLoadedTexture;
  std::optional<NetImgInfo> m_NowDownloadingImg;
};

}  // namespace MainGame
