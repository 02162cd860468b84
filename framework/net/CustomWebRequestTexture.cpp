/*
 * Fetches a picture and turns the body into a texture in one coroutine. Run sends the request,
 * polls until it is done and passes the body to DecodeImage; a failed transfer and a refused
 * picture then share one failure path. DecodeImage checks the size twice, from the header before
 * decoding and from the surface after it, so that an oversized picture is turned away before its
 * pixels are unpacked.
 */
#include "framework/net/CustomWebRequestTexture.h"

#include <limits>
#include <optional>

#include "base/ImageHeader.h"
#include "engine/ImageLibrary.h"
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
    const std::vector<uint8_t>& bytes, std::string* error) {
  std::string ignored;
  // Lets the code below write a reason without testing for a null error pointer each time.
  std::string& why = error != nullptr ? *error : ignored;
  std::optional<base::ImageHeader> header = base::ReadImageHeader(bytes, &why);
  if (!header) {
    why = "picture refused: " + why;
    return nullptr;
  }
  // Widened to 64 bits before multiplying, as 65536 x 65536 would already wrap to 0 in 32 bits.
  const uint64_t decodedBytes = uint64_t{header->width} * header->height * 4;
  const std::string size = std::to_string(header->width) + " x " + std::to_string(header->height);
  // Both limits are needed: 8192 x 8192 passes the side limit but takes 256 MiB, while 8192 x 2048
  // takes exactly 64 MiB and is accepted.
  if (header->width > kMaxPictureSide || header->height > kMaxPictureSide ||
      decodedBytes > kMaxPictureBytes) {
    why = "picture refused: " + size + " pixels is over the limit of " +
          std::to_string(kMaxPictureSide) + " a side and " +
          std::to_string(kMaxPictureBytes >> 20) + " MiB decoded";
    return nullptr;
  }
  // SDL takes the length as an int, so a longer buffer must be refused before the cast below.
  if (bytes.size() > static_cast<size_t>(std::numeric_limits<int>::max())) {
    why = "picture refused: the file is too large";
    return nullptr;
  }
  const engine::ImageApi* img = engine::ImageLibrary();
  if (img == nullptr) {
    why = "Failed to decode the picture";
    return nullptr;
  }
  // SDL reads the bytes in place without copying them, so the buffer must stay unchanged until
  // loading is over.
  SDL_RWops* rw = SDL_RWFromConstMem(bytes.data(), static_cast<int>(bytes.size()));
  if (rw == nullptr) {
    why = "Failed to decode the picture";
    return nullptr;
  }
  // The 1 asks the loader to close rw itself, on failure too, so no path below frees it.
  SDL_Surface* surface = img->LoadTyped_RW(rw, 1, base::ImageFormatType(header->format));
  if (surface == nullptr) {
    why = "Failed to decode the picture";
    return nullptr;
  }
  // The header and the decoder agree on the size; should they not, the decoder's word counts.
  if (surface->w <= 0 || surface->h <= 0 || static_cast<uint32_t>(surface->w) > kMaxPictureSide ||
      static_cast<uint32_t>(surface->h) > kMaxPictureSide ||
      uint64_t{static_cast<uint32_t>(surface->w)} * static_cast<uint32_t>(surface->h) * 4 >
          kMaxPictureBytes) {
    // This return must free the surface itself, since it never reaches FromSurface.
    SDL_FreeSurface(surface);
    why = "picture refused: the decoded size is over the limit";
    return nullptr;
  }
  // Clears any text the caller's string held before, so that an empty reason goes with success.
  why.clear();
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
  // The returned operation is not used; the end is found by polling isDone().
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
    // Decoding runs here, after the wait, so a large picture takes up the frame on which the
    // routine resumes.
    texture = DecodeImage(web->data(), &error);
  } else {
    error = web->error();
  }
  // A null texture covers both kinds of failure, and error already holds the reason from whichever
  // step failed.
  if (texture != nullptr) {
    self->isSuccess = true;
    if (FinishAction finish = std::move(self->m_FinishAction)) finish(texture);
  } else {
    Log::e("custom web error:" + error + ",url=" + NetHelper::UrlForLog(web->url()));
    if (FailedAction failed = std::move(self->m_FailedAction)) failed();
  }
  self->m_FinishAction = nullptr;
  self->m_FailedAction = nullptr;
  // Released only after the callback, which may therefore still use web(); afterwards web() gives
  // null.
  self->m_Request.reset();
}

}  // namespace TesselFramework
