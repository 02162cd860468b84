#pragma once
// The picture form of CustomWebRequest: on success the response body is decoded (DecodeImage)
// on the main thread and the picture goes to the success callback; a body that is not a picture,
// or a picture too large, counts as a failure. Log lines: "send custom web url:" + address (Normal)
// at the start, and "custom web error:" + why + ",url=" + address (Error) on failure, the address
// as NetHelper::UrlForLog gives it.
#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "engine/Routine.h"
#include "engine/Texture.h"
#include "framework/net/HalvarWebRequest.h"

namespace TesselFramework {

class CustomWebRequestTexture : public std::enable_shared_from_this<CustomWebRequestTexture> {
 public:
  using FinishAction = std::function<void(std::shared_ptr<engine::Texture> texture)>;
  using FailedAction = std::function<void()>;

  static std::shared_ptr<CustomWebRequestTexture> Create(std::shared_ptr<HalvarWebRequest> request,
                                                         FinishAction success, FailedAction failed);

  bool isSuccess = false;
  HalvarWebRequest* web() { return m_Request.get(); }
  engine::Routine SendWebRequest();

  // A picture in memory (PNG, JPEG, GIF, BMP or WebP) as a texture; null, with the reason in
  // *error, when it is none of these or is too large. The size is read from the header first
  // (base/ImageHeader.h), and a picture over kMaxPictureSide pixels on a side, or whose decoded
  // pixels would pass kMaxPictureBytes, is refused undecoded; the decoder is then held to the
  // kind the header shows.
  static std::shared_ptr<engine::Texture> DecodeImage(const std::vector<uint8_t>& bytes,
                                                      std::string* error = nullptr);
  static constexpr uint32_t kMaxPictureSide = 8192;
  static constexpr uint64_t kMaxPictureBytes = uint64_t{64} << 20;  // at 4 bytes a pixel

 private:
  CustomWebRequestTexture(std::shared_ptr<HalvarWebRequest> request, FinishAction success,
                          FailedAction failed);
  static engine::Routine Run(std::shared_ptr<CustomWebRequestTexture> self);

  std::shared_ptr<HalvarWebRequest> m_Request;
  FinishAction m_FinishAction;
  FailedAction m_FailedAction;
  bool m_Started = false;
};

}  // namespace TesselFramework
