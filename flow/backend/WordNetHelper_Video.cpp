// The video cache: the video list, then one download at a time into the data folder's "Video/".
#include <algorithm>
#include <mutex>

#include "base/CaseMap.h"
#include "base/Hash.h"
#include "base/Hex.h"
#include "flow/backend/CustomHttpRequest.h"
#include "flow/backend/WordNetHelper.h"
#include "framework/logging/Log.h"
#include "framework/storage/IOHelper.h"
#include "framework/storage/PathHelper.h"
#include "platform/Paths.h"

namespace MainGame {
namespace {

using TesselFramework::IOHelper;
using TesselFramework::Log;
using TesselFramework::PathHelper;

// Written by the main thread (the list's start) and by one pooled worker at a time.
struct VideoState {
  // Guards both lists below. It is not recursive, so no function may call another locking one
  // while holding it; the code here closes its lock scope before disk writes, requests and calls
  // such as RemoveFromQueue.
  std::mutex mutex;
  std::vector<NetFileInfo> cached;
  // The front entry is the one being downloaded. It stays queued until its download has succeeded
  // or failed.
  std::vector<NetFileInfo> needed;
};

VideoState& State() {
  static VideoState state;
  return state;
}

// A server-given name becomes a file name only when it is one plain name.
bool IsPlainFileName(std::string_view name) {
  // The slash test keeps a name such as "a/b" out of subfolders, and "." would name the folder
  // itself.
  return platform::Paths::IsSafeRelativeName(name) && name.find('/') == std::string_view::npos &&
         name != ".";
}

std::string VideoFolder() {
  return PathHelper::GetPersistentPath(WordNetHelper::videoFilePath);
}

// Searches by name instead of popping the front, because ResetVideoCache may have emptied the
// queue while the download ran; then nothing is erased.
void RemoveFromQueue(const NetFileInfo& info) {
  VideoState& state = State();
  std::lock_guard lock(state.mutex);
  for (auto it = state.needed.begin(); it != state.needed.end(); ++it) {
    if (it->name == info.name) {
      state.needed.erase(it);
      return;
    }
  }
}

}  // namespace

// The cached list is loaded before the request starts, since OnVideoInfoLoaded compares the reply
// with it to decide what is still needed. A failed request is only logged and starts no download.
void WordNetHelper::DownLoadVideoInfo() {
  LoadCachedVideoInfo();
  CustomHttpRequest::Build(GetRequestUrl(netFileApi, nullptr, urlKey()), CustomHttpRequest::GET,
                           &OnVideoInfoLoaded, [] { Log::e("load video info failed"); })
      ->StartRequest();
}

// Reads and parses without the lock, then swaps the list in under it. A missing, unreadable or
// malformed file leaves the cached list as it was.
void WordNetHelper::LoadCachedVideoInfo() {
  const std::string file = VideoFolder() + videoInfoFileName;
  if (!IOHelper::IsFileExist(file)) return;
  std::optional<std::vector<NetFileInfo>> list;
  try {
    if (std::optional<std::string> text = IOHelper::ReadFile(file)) {
      list = base::FromJson<std::vector<NetFileInfo>>(*text);
    }
  } catch (const std::exception& e) {
    Log::e(std::string("load cached video info failed:") + e.what());
  }
  if (!list) return;
  VideoState& state = State();
  std::lock_guard lock(state.mutex);
  state.cached = std::move(*list);
}

// Queues the reply's entries that are neither cached nor queued yet. StartDownLoadVideo runs even
// after a refused reply, so entries queued earlier still get their turn.
void WordNetHelper::OnVideoInfoLoaded(const std::vector<uint8_t>& bytes) {
  std::optional<Respond<std::vector<NetFileInfo>>> reply =
      ParseRespond<std::vector<NetFileInfo>>(base::ToText(bytes), netFileApi);
  if (reply && reply->code == 0 && reply->results) {
    VideoState& state = State();
    std::lock_guard lock(state.mutex);
    for (const NetFileInfo& entry : *reply->results) {
      if (!IsPlainFileName(entry.name)) {
        Log::e("video name refused: it is not a plain file name");
        continue;
      }
      auto sameName = [&entry](const NetFileInfo& other) { return other.name == entry.name; };
      if (std::none_of(state.cached.begin(), state.cached.end(), sameName) &&
          std::none_of(state.needed.begin(), state.needed.end(), sameName)) {
        // Pushed inside the loop, so the next check sees it: a name listed twice in one reply is
        // queued once.
        state.needed.push_back(entry);
      }
    }
  }
  StartDownLoadVideo();
}

// Takes one step of the download chain: both outcomes remove their entry and call this again,
// until the queue is empty. The entry is copied under the lock and captured by value, because the
// callbacks run after this function has returned.
void WordNetHelper::StartDownLoadVideo() {
  NetFileInfo next;
  {
    VideoState& state = State();
    std::lock_guard lock(state.mutex);
    if (state.needed.empty()) return;
    next = state.needed.front();
  }
  CustomHttpRequest::Build(
      next.file.url, CustomHttpRequest::GET,
      [next](const std::vector<uint8_t>& bytes) { OnVideoLoadSuc(next, bytes); },
      [next] { OnVideoLoadFailed(next); })
      ->StartRequest();
}

void WordNetHelper::OnVideoLoadSuc(const NetFileInfo& info, const std::vector<uint8_t>& bytes) {
  const std::string digest = base::ToHex(base::Hash(base::HashAlgorithm::Md5, bytes), false);
  // The server's digest is lowered first, so one sent in upper case matches too.
  if (digest != base::ToLowerInvariant(info.file.md5)) {
    Log::e("load video failed: the download does not match its md5");
    OnVideoLoadFailed(info);
    return;
  }
  const std::string folder = VideoFolder();
  // The file first: the cached list never names a video that is not on the disk.
  if (!IOHelper::WriteFile(folder + info.name + ".mp4", bytes)) {
    OnVideoLoadFailed(info);
    return;
  }
  std::string listText;
  {
    VideoState& state = State();
    std::lock_guard lock(state.mutex);
    state.cached.push_back(info);
    // Serialised under the lock to get a consistent list; the slower file write follows after the
    // lock is released.
    listText = base::ToJson(state.cached);
  }
  IOHelper::WriteFile(folder + videoInfoFileName, listText);
  Log::i("download video:" + info.name);
  // Removed only after the entry joined the cached list. In between it is in both lists, never in
  // neither, so a video list arriving at that moment does not queue it again.
  RemoveFromQueue(info);
  StartDownLoadVideo();
}

// Drops the entry without a retry, so one bad video does not block those behind it. As it was not
// cached, a later video list can queue it again.
void WordNetHelper::OnVideoLoadFailed(const NetFileInfo& info) {
  Log::e("load video failed");
  RemoveFromQueue(info);
  StartDownLoadVideo();
}

// Only joins the path: it neither checks that the file exists nor adds the ".mp4" under which
// downloads are stored.
std::string WordNetHelper::GetVideoFile(std::string_view fileName) {
  return PathHelper::persistentDataPath() + videoFilePath + std::string(fileName);
}

// Returns a copy, so the caller can walk it without the lock while a download changes the list.
std::vector<NetFileInfo> WordNetHelper::cachedVideoFiles() {
  VideoState& state = State();
  std::lock_guard lock(state.mutex);
  return state.cached;
}

std::vector<NetFileInfo> WordNetHelper::needDownLoadVideoFiles() {
  VideoState& state = State();
  std::lock_guard lock(state.mutex);
  return state.needed;
}

// Clears the lists in memory only; the files and the saved list stay on the disk.
void WordNetHelper::ResetVideoCache() {
  VideoState& state = State();
  std::lock_guard lock(state.mutex);
  state.cached.clear();
  state.needed.clear();
}

}  // namespace MainGame
