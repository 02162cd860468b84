// The stamp catalogue's downloads: the published list and the pictures, one at a time.
#include <algorithm>

#include "collections/stamps/StampActivityMgr.h"
#include "collections/stamps/StampCatalogueRules.h"
#include "flow/backend/ThreadDownLoader.h"
#include "flow/backend/WordNetHelper.h"
#include "framework/logging/Log.h"
#include "framework/storage/IOHelper.h"
#include "framework/threading/ThreadMgr.h"
#include "presentation/resources/AssetDecoder.h"

namespace MainGame {

using TesselFramework::IOHelper;
using TesselFramework::Log;

namespace {

constexpr const char* kTag = StampActivityMgr::m_LogTag;

// Runs `action` on the main thread while the manager that asked is still the one handed out
// (a replaced manager stays alive for those who hold it, but its replies are dropped).
template <class Action>
void OnMainThread(const std::weak_ptr<int>& alive, const StampActivityMgr* asked, Action action) {
  // Both tests run inside the posted action, at the moment it executes, since the manager may be
  // replaced between posting and running. The token is tested first; `asked` is only compared,
  // never dereferenced. The lambda is mutable so that the action can move its captured reply out.
  TesselFramework::ThreadMgr::RunOnHalvarThread(
      [alive, asked, action = std::move(action)]() mutable {
        if (alive.expired() || &StampActivityMgr::S() != asked) return;
        action(StampActivityMgr::S());
      });
}

}  // namespace

// The callbacks capture the weak token and the manager's address instead of using `this`, because
// they run on the download thread and may outlast the manager.
void StampActivityMgr::DownLoadConfigByThread() {
  RequestParams params;
  params.Add("language", "en");
  const std::string url =
      WordNetHelper::GetRequestUrl(WordNetHelper::stampConfigApi, &params, WordNetHelper::urlKey());
  std::weak_ptr<int> alive = m_Alive;
  const StampActivityMgr* asked = this;
  ThreadDownLoader::StartGet(
      url,
      [alive, asked](const std::vector<uint8_t>& bytes) {
        std::string text(bytes.begin(), bytes.end());
        Log::Log_Net(std::string(kTag) + "thread down success:" + text);
        if (text.empty()) return;
        // The worker parses; the main thread decides and writes.
        auto reply = ParseRespond<StampNetConfig>(text, WordNetHelper::stampConfigApi);
        OnMainThread(
            alive, asked,
            [text = std::move(text), reply = std::move(reply)](StampActivityMgr& self) mutable {
              self.HandleNetReply(text, std::move(reply));
            });
      },
      [] { Log::e(std::string(kTag) + "thread down failed!"); })
      ->SetTimeOut(kDownTimeOutMs)
      ->StartThread();
}

// Parses on the caller's thread and then takes the same path as a downloaded reply.
void StampActivityMgr::HandleNetJson(const std::string& text) {
  if (text.empty()) return;
  HandleNetReply(text, ParseRespond<StampNetConfig>(text, WordNetHelper::stampConfigApi));
}

void StampActivityMgr::HandleNetReply(const std::string& text,
                                      std::optional<Respond<StampNetConfig>> reply) {
  if (text.empty() || !reply || reply->code != 0 || !reply->results || !reply->results->data)
    return;
  StampNetConfig list = std::move(*reply->results);
  list.data = SoundThemes(*list.data);
  // Taken before m_CachedNetConfig is overwritten below. The md5 is the one sent with the list, so
  // leaving out refused themes does not affect the comparison.
  const bool same = m_CachedNetConfig && m_CachedNetConfig->md5 == list.md5;
  // Set for an unchanged list too, since TryCacheRes works from this member. It is a copy because
  // `list` may be moved into the cached list below.
  m_DownLoadNetConfig = list;
  if (!same) {
    IOHelper::CheckDir(cacheImgFolderPath(), true);
    IOHelper::WriteFile(cacheFilePath(), std::string_view(text));
    m_CachedNetConfig = std::move(list);
    CombineConfig();
    Log::i(std::string(kTag) + "cached!");
  }
  TryCacheRes();
}

void StampActivityMgr::TryCacheRes() {
  if (!m_DownLoadNetConfig || !m_DownLoadNetConfig->data) return;
  Log::Log_Game(std::string(kTag) + "start cache res");
  m_NeedDownImgInfos.clear();
  m_TempImgInfos = StampCatalogueRules::NamedPictures(*m_DownLoadNetConfig->data);
  const std::string folder = cacheImgFolderPath();
  // Without a picture list every picture is queued, and a new list starts.
  m_NeedDownImgInfos = StampCatalogueRules::Queue(
      m_TempImgInfos, m_CachedImgInfos,
      [&folder](const std::string& name) { return IOHelper::IsFileExist(folder + name + ".png"); });
  // Only after Queue, which must still see the list as unset in order to queue everything.
  if (!m_CachedImgInfos) m_CachedImgInfos.emplace();
  // A picture already on its way is not asked for twice.
  if (!m_DownLoadingImgInfo) TryDownThemeImg();
}

// Takes the first queued picture and requests it; OnImgDownloaded calls back here after success
// and failure alike, so the queue drains one request at a time. m_DownLoadingImgInfo marks the
// request in flight and keeps TryCacheRes from starting a second chain. With A, B and C queued, A
// is requested and B and C wait.
void StampActivityMgr::TryDownThemeImg() {
  if (m_NeedDownImgInfos.empty()) {
    m_DownLoadingImgInfo.reset();
    Log::Log_Game(std::string(kTag) + "res cache finish");
    return;
  }
  m_DownLoadingImgInfo = m_NeedDownImgInfos.front();
  m_NeedDownImgInfos.erase(m_NeedDownImgInfos.begin());
  std::weak_ptr<int> alive = m_Alive;
  const StampActivityMgr* asked = this;
  ThreadDownLoader::StartGet(
      m_DownLoadingImgInfo->url,
      [alive, asked](const std::vector<uint8_t>& bytes) {
        // The bytes are copied into the action, which runs later on the main thread.
        OnMainThread(alive, asked,
                     [bytes](StampActivityMgr& self) { self.OnImgDownloaded(bytes); });
      },
      [alive, asked] {
        // A failure is handed over as "no bytes" so that the chain goes on with the next picture.
        OnMainThread(alive, asked,
                     [](StampActivityMgr& self) { self.OnImgDownloaded(std::nullopt); });
      })
      ->SetTimeOut(kDownTimeOutMs)
      ->StartThread();
}

void StampActivityMgr::OnImgDownloaded(std::optional<std::vector<uint8_t>> bytes) {
  if (!m_DownLoadingImgInfo) return;
  // Taken out of the member before TryDownThemeImg puts the next picture there.
  const NetImgInfo info = std::move(*m_DownLoadingImgInfo);
  m_DownLoadingImgInfo.reset();
  std::string error;
  // The cheap tests come first and decoding last. The limit itself is refused: 2,097,151 bytes can
  // pass, 2,097,152 cannot.
  const bool picture = bytes && !bytes->empty() && bytes->size() < kMaxPictureBytes &&
                       TesselFramework::AssetDecoder::DecodePicture(*bytes, &error) != nullptr;
  const std::string path = cacheImgFolderPath() + info.name + ".png";
  // `bytes` is dereferenced only when `picture` is true, which implies that it holds a value.
  if (!picture || !IOHelper::WriteFile(path, std::span<const uint8_t>(*bytes))) {
    Log::e(std::string(kTag) + "img down failed");
    TryDownThemeImg();
    return;
  }
  if (!m_CachedImgInfos) m_CachedImgInfos.emplace();
  // Matched by name, so a picture published again with a new md5 updates its entry instead of
  // adding a second one.
  auto same = std::find_if(m_CachedImgInfos->begin(), m_CachedImgInfos->end(),
                           [&](const NetImgInfo& listed) { return listed.name == info.name; });
  if (same != m_CachedImgInfos->end()) {
    *same = info;
  } else {
    m_CachedImgInfos->push_back(info);
  }
  // Written after every picture, and only once the picture file itself is stored. An interrupted
  // run keeps the entries of the pictures already fetched, and the list does not name a picture
  // whose write failed.
  IOHelper::WriteFile(imgConfigFilePath(), base::ToJson(*m_CachedImgInfos));
  Log::i(std::string(kTag) + "down img:" + path);
  TryDownThemeImg();
}

}  // namespace MainGame
