/*
 * Downloads a web address into an asset. LoadAsync passes through DoLoadWork and OnDownLoadResult
 * to the manager, whose task sends the request, waits for it and hands the body to OnDownloaded,
 * the one step that pictures and texts do differently. The request and its operation are members
 * only while the download runs, so that progress can be read from outside the task.
 */
#include "presentation/resources/NetRes.h"

#include "base/Format.h"
#include "engine/Texture.h"
#include "framework/logging/Log.h"
#include "framework/net/CustomWebRequestTexture.h"
#include "framework/net/HalvarWebRequest.h"
#include "framework/pooling/ObjectPool.h"
#include "framework/storage/PathHelper.h"
#include "framework/storage/SerializeHelper.h"

namespace TesselFramework {

// Address and hash change together, so localResPath always belongs to the current address; an
// empty address leaves both as they were.
void NetRes::SetUrl(const std::string& url) {
  if (url.empty()) return;
  m_Url = url;
  m_HashCode = base::Format("Photo_{0}", SerializeHelper::GetNameHash(url));
}

std::string NetRes::localResPath() const {
  return PathHelper::persistentDataPath4Photo() + m_HashCode;
}

void NetRes::LoadAsync() {
  if (!CheckLoadAble() || m_Name.empty()) return;
  DoLoadWork();
}

void NetRes::DoLoadWork() {
  m_ResState = eResState::kLoading;
  OnDownLoadResult(true);
}

void NetRes::OnDownLoadResult(bool result) {
  if (!result) {
    OnResLoadFailed();
  } else if (refCount() <= 0) {
    m_ResState = eResState::kWaiting;  // nobody wants it any more: a later request starts over
  } else {
    PostToManager();
  }
}

engine::Routine NetRes::StartIEnumeratorTask(std::function<void()> finish) {
  // Held by the coroutine itself, so the object outlives the wait even if everyone else lets go of
  // it.
  std::shared_ptr<NetRes> self = Self<NetRes>();
  if (!StillWanted(finish)) co_return;
  platform::HttpRequest request;
  request.url = m_Url;
  request.timeoutMs = kTimeoutMs;
  m_WWW = std::make_shared<HalvarWebRequest>(std::move(request));
  // This second reference keeps the request readable after m_WWW is cleared below; status, error
  // and body are all read from it.
  std::shared_ptr<HalvarWebRequest> web = m_WWW;
  engine::AsyncOperation sent = web->SendWebRequest();
  m_Operation = sent;
  co_await sent;
  m_WWW.reset();
  // Without a running operation CalculateProgress reports 0 again.
  m_Operation.reset();
  if (!web->succeeded()) {
    Log::e(base::Format("Res:{0}, WWW Errors:{1}", m_Url, web->error()));
    OnResLoadFailed();
  } else if (refCount() <= 0) {
    OnResLoadFailed();
  } else if (OnDownloaded(web->data())) {
    set_resState(eResState::kReady);
  } else {
    OnResLoadFailed();
  }
  // Reached on success and on each failure after the request, so the caller learns that the load
  // has ended either way.
  finish();
}

float NetRes::CalculateProgress() const {
  return m_Operation ? m_Operation->progress() : 0.0f;
}

// Pictures fill m_Asset and texts m_RawAsset; both are dropped here so that neither kind needs its
// own override.
void NetRes::OnReleaseRes() {
  m_Asset = nullptr;
  m_RawAsset = nullptr;
}

// --- Pictures and texts ------------------------------------------------------------------------

std::shared_ptr<NetImageRes> NetImageRes::Allocate(const std::string& name) {
  std::shared_ptr<NetImageRes> res = ObjectPool<NetImageRes>::S().Allocate();
  res->set_name(name);
  res->SetUrl(name.substr(std::min(name.size(), std::string_view(kPrefix).size())));
  return res;
}

bool NetImageRes::OnDownloaded(const std::vector<uint8_t>& body) {
  std::string problem;
  std::shared_ptr<engine::Texture> texture = CustomWebRequestTexture::DecodeImage(body, &problem);
  if (!texture) {
    Log::e("NetImageRes WWW Not Done! Url:" + m_Url + " (" + problem + ")");
    return false;
  }
  m_Asset = texture;
  return true;
}

void NetImageRes::Recycle2Cache() {
  ObjectPool<NetImageRes>::S().Recycle(Self<NetImageRes>());
}

std::shared_ptr<NetTextRes> NetTextRes::Allocate(const std::string& name) {
  std::shared_ptr<NetTextRes> res = ObjectPool<NetTextRes>::S().Allocate();
  res->set_name(name);
  res->SetUrl(name.substr(std::min(name.size(), std::string_view(kPrefix).size())));
  return res;
}

bool NetTextRes::OnDownloaded(const std::vector<uint8_t>& body) {
  // The bytes are taken over unchanged, with the address as the asset's name. An empty body is a
  // valid empty text, so this kind never refuses a download.
  m_RawAsset = std::make_shared<TextAsset>(TextAsset{m_Url, std::string(body.begin(), body.end())});
  return true;
}

void NetTextRes::Recycle2Cache() {
  ObjectPool<NetTextRes>::S().Recycle(Self<NetTextRes>());
}

}  // namespace TesselFramework
