#pragma once
// The picture form of CustomWebRequest: on success the response body is decoded (PNG or JPEG)
// on the main thread and the picture goes to the success callback; a body that is not a picture
// counts as a failure. Log lines: "send custom web url:" + address (Normal) at the start, and
// "custom web error:" + why + ",url=" + address (Error) on failure, the address as
// NetHelper::UrlForLog gives it.
#include <functional>
#include <memory>
#include <string>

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

  // A PNG or JPEG image in memory as a texture; null when it is not one.
  static std::shared_ptr<engine::Texture> DecodeImage(const std::vector<uint8_t>& bytes);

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
