/*
 * Reads the drawn frame, cuts out a part where asked, saves it under a hashed name and hands
 * picture and path to a listener. The capture routines share one order: wait for the end of the
 * frame, ReadFrame, Crop for the partial ones, Save, then the listener. Engine objects are held as
 * Refs across the wait, because they may be destroyed before it ends. The application identifier
 * is shared by all of them and affects the file names made after it is set.
 */
#include "presentation/widgets/CaptureHelper.h"

#include <algorithm>
#include <cmath>
#include <exception>

#include "base/DebugLog.h"
#include "engine/Engine.h"
#include "engine/GameObject.h"
#include "engine/RectTransform.h"
#include "engine/RenderDevice.h"
#include "engine/Texture.h"
#include "engine/Time.h"
#include "engine/ui/Camera.h"
#include "engine/ui/RawImage.h"
#include "engine/ui/RectTransformUtility.h"
#include "framework/logging/Log.h"
#include "framework/storage/PathHelper.h"
#include "presentation/panels/UIMgr.h"
#include "presentation/panels/UIRoot.h"

namespace TesselFramework {

namespace {

std::string& Identifier() {
  // Created on first use, so it is ready even when other static initialisation asks for it.
  static std::string identifier;
  return identifier;
}

uint32_t Fnv1a32(std::string_view text) {
  uint32_t hash = 2166136261u;
  // Bytes are taken as unsigned so that those above 127 don't sign-extend into the hash; the
  // multiplication is meant to wrap at 32 bits.
  for (unsigned char c : text) {
    hash ^= c;
    hash *= 16777619u;
  }
  return hash;
}

}  // namespace

const std::string& CaptureHelper::applicationIdentifier() {
  return Identifier();
}

void CaptureHelper::set_applicationIdentifier(std::string value) {
  Identifier() = std::move(value);
}

std::string CaptureHelper::persistentDataPath4Capture() {
  std::string folder = PathHelper::GetPersistentPath("Capture");
  if (!folder.empty() && folder.back() != '/') folder += '/';
  return folder;
}

std::string CaptureHelper::GetTextureSavePath(const engine::GameObject* obj) {
  return GetTextureSavePath(obj ? std::string_view(obj->name()) : std::string_view());
}

std::string CaptureHelper::GetTextureSavePath(std::string_view name) {
  // Name "Shop" in frame 120 with the identifier "app" hashes "Shop120app". The same name within
  // one frame gives the same path.
  const std::string key =
      std::string(name) + std::to_string(engine::Time::frameCount()) + applicationIdentifier();
  return persistentDataPath4Capture() + std::to_string(Fnv1a32(key)) + ".jpg";
}

std::shared_ptr<engine::Texture> CaptureHelper::ReadFrame() {
  engine::Engine* engine = engine::Engine::Current();
  engine::RenderDevice* device = engine ? engine->renderDevice() : nullptr;
  std::shared_ptr<engine::Texture> frame = device ? device->CaptureFrame() : nullptr;
  if (!frame) base::DebugLogError("CaptureHelper: no drawn frame to read");
  return frame;
}

std::shared_ptr<engine::Texture> CaptureHelper::Crop(const engine::Texture& source,
                                                     engine::Rect rect) {
  // Screen pixels run y up; image rows top to bottom.
  const int x0 = static_cast<int>(std::floor(rect.x));
  // Rounding outwards keeps partly covered pixels: x 10.4 with width 5.2 spans columns 10 to 16,
  // six in all.
  const int x1 = static_cast<int>(std::ceil(rect.x + rect.width));
  const int y0 = static_cast<int>(std::floor(rect.y));
  const int y1 = static_cast<int>(std::ceil(rect.y + rect.height));
  // The upper edge y1 becomes the first image row: in a frame 1920 high, y 100 to 300 starts at
  // row 1620 and takes 200 rows.
  return source.CopyRegion(x0, source.height() - y1, x1 - x0, y1 - y0);
}

std::optional<std::string> CaptureHelper::Save(const engine::Texture& texture,
                                               const std::string& path) {
  // An exception while saving ends here as a missing path, so the waiting routine goes on and its
  // listener still gets the picture.
  try {
    if (path.empty() || !texture.SaveJpg(path)) return std::nullopt;
  } catch (const std::exception& e) {
    base::DebugLogError(std::string("CaptureHelper: ") + e.what());
    return std::nullopt;
  }
  Log::log("Success Save Capture to:" + path);
  return path;
}

engine::Routine CaptureHelper::Capture(engine::Camera* camera, bool autoSave, Listener listener) {
  if (!listener || camera == nullptr) co_return;
  engine::Ref<engine::Camera> held = camera;
  co_await engine::WaitForEndOfFrame();
  std::shared_ptr<engine::Texture> texture = ReadFrame();
  std::optional<std::string> path;
  if (texture && autoSave) {
    // If the camera was destroyed during the wait, the picture is still saved, with an empty name
    // in the hash.
    path = Save(*texture, GetTextureSavePath(held ? held->gameObject() : nullptr));
  }
  listener(texture, path);
}

engine::Routine CaptureHelper::CaptureScreenRect(engine::Rect rect, std::string fileKey,
                                                 Listener listener) {
  co_await engine::WaitForEndOfFrame();
  std::shared_ptr<engine::Texture> frame = ReadFrame();
  std::shared_ptr<engine::Texture> texture = frame ? Crop(*frame, rect) : nullptr;
  std::optional<std::string> path;
  if (texture) path = Save(*texture, GetTextureSavePath(fileKey));
  // The listener is optional here, since the saved file is a result in itself; Capture gives up
  // without one.
  if (listener) listener(texture, path);
}

engine::Routine CaptureHelper::CaptureElement(engine::RectTransform* element,
                                              engine::Camera* uiCamera, Listener listener) {
  if (element == nullptr) co_return;
  engine::Ref<engine::RectTransform> held = element;
  engine::Ref<engine::Camera> camera = uiCamera;
  co_await engine::WaitForEndOfFrame();
  // An element destroyed during the wait has no rectangle to cut, so the routine ends without
  // calling the listener.
  if (!held) co_return;
  engine::Vector3 corners[4];
  // Measured after the wait, so that the corners belong to the frame being read and not to the
  // moment of the call.
  held->GetWorldCorners(corners);
  const engine::Vector2 a =
      engine::RectTransformUtility::WorldToScreenPoint(camera.get(), corners[0]);
  const engine::Vector2 b =
      engine::RectTransformUtility::WorldToScreenPoint(camera.get(), corners[2]);
  // Corners 0 and 2 lie diagonally opposite; taking the smaller and larger of each coordinate
  // keeps width and height from going negative when the element is mirrored.
  const engine::Rect rect = engine::Rect::MinMax(std::min(a.x, b.x), std::min(a.y, b.y),
                                                 std::max(a.x, b.x), std::max(a.y, b.y));
  std::shared_ptr<engine::Texture> frame = ReadFrame();
  std::shared_ptr<engine::Texture> texture = frame ? Crop(*frame, rect) : nullptr;
  std::optional<std::string> path;
  if (texture) path = Save(*texture, GetTextureSavePath(held->gameObject()));
  if (listener) listener(texture, path);
}

void CaptureHelperTester::OnCloned(const engine::CloneMap& map) {
  m_Image = map.Remap(m_Image);
}

void CaptureHelperTester::Start() {
  UIRoot* root = UIMgr::S()->uiRoot();
  engine::Camera* camera = root ? root->uiCamera() : nullptr;
  // The callback runs at a later point, so it holds a Ref and checks it before touching the
  // component. Without a UI camera Capture ends at once and the image stays as it was.
  engine::Ref<CaptureHelperTester> self = this;
  StartCoroutine(CaptureHelper::Capture(
      camera, false, [self](std::shared_ptr<engine::Texture> texture, std::optional<std::string>) {
        if (!self) return;
        self->m_Tex = texture;
        if (self->m_Image && texture) self->m_Image->set_texture(texture);
      }));
}

}  // namespace TesselFramework
