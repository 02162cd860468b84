#include "framework/net/CustomWebRequestTexture.h"

#include <SDL_image.h>

#include "framework/logging/Log.h"
#include "framework/net/NetHelper.h"

namespace TesselFramework {

std::shared_ptr<CustomWebRequestTexture> CustomWebRequestTexture::Create(
    std::shared_ptr<HalvarWebRequest> request, FinishAction success, FailedAction failed) {
  return std::shared_ptr<CustomWebRequestTexture>(
      new CustomWebRequestTexture(std::move(request), std::move(success), std::move(failed)));
}

CustomWebRequestTexture::CustomWebRequestTexture(std::shared_ptr<HalvarWebRequest> request,
                                                 FinishAction success, FailedAction failed)
    : m_Request(std::move(request)),
      m_FinishAction(std::move(success)),
      m_FailedAction(std::move(failed)) {}

std::shared_ptr<engine::Texture> CustomWebRequestTexture::DecodeImage(
    const std::vector<uint8_t>& bytes) {
  if (bytes.empty()) return nullptr;
  SDL_RWops* rw = SDL_RWFromConstMem(bytes.data(), static_cast<int>(bytes.size()));
  if (rw == nullptr) return nullptr;
  SDL_Surface* surface = IMG_Load_RW(rw, 1);
  if (surface == nullptr) return nullptr;
  return engine::Texture::FromSurface(surface);
}

engine::Routine CustomWebRequestTexture::SendWebRequest() {
  return Run(shared_from_this());
}

engine::Routine CustomWebRequestTexture::Run(std::shared_ptr<CustomWebRequestTexture> self) {
  if (self->m_Started || self->m_Request == nullptr) co_return;
  self->m_Started = true;
  std::shared_ptr<HalvarWebRequest> web = self->m_Request;
  Log::i("send custom web url:" + NetHelper::UrlForLog(web->url()));
  web->SendWebRequest();
  // The condition outlives this frame inside the scheduler, so it holds a plain pointer (the
  // wrapper keeps the request alive until the end), and the awaiter is a named local: a
  // temporary in a co_await is destroyed twice by this compiler.
  HalvarWebRequest* pending = web.get();
  engine::WaitUntil finished([pending] { return pending->isDone(); });
  co_await finished;
  std::shared_ptr<engine::Texture> texture;
  std::string error;
  if (web->succeeded()) {
    texture = DecodeImage(web->data());
    if (texture == nullptr) error = "Failed to decode the picture";
  } else {
    error = web->error();
  }
  if (texture != nullptr) {
    self->isSuccess = true;
    if (FinishAction finish = std::move(self->m_FinishAction)) finish(texture);
  } else {
    Log::e("custom web error:" + error + ",url=" + NetHelper::UrlForLog(web->url()));
    if (FailedAction failed = std::move(self->m_FailedAction)) failed();
  }
  self->m_FinishAction = nullptr;
  self->m_FailedAction = nullptr;
  self->m_Request.reset();
}

}  // namespace TesselFramework
