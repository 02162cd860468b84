#pragma once
// CaptureHelper: pictures of what is on screen, read at the end of a frame (after drawing), and
// optionally written as JPEG files to the capture folder ("Capture/" in the data folder).
//
//   behaviour->StartCoroutine(CaptureHelper::Capture(camera, true,
//       [](std::shared_ptr<engine::Texture> shot, std::optional<std::string> path) { ... }));
//
// The picture is the whole drawn frame at the screen's size: this engine draws every camera into
// one frame, so the camera given names the capture (its object's name goes into the file name)
// rather than limiting what is drawn. The caller owns the texture.
//
// File names: the capture folder + the decimal text of the 32-bit FNV-1a hash of the object's
// name, the frame count and the application identifier, in that order, + ".jpg"; so captures of
// different frames never share a file.
//
// Failures: no listener or no camera ends the routine at once and calls nothing; a frame that
// cannot be read (no drawing device) calls the listener with a null texture; a file that cannot
// be written is logged and the path is left unset. Log line: "Success Save Capture to:" + path
// (Normal channel).
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <string_view>

#include "engine/Behaviour.h"
#include "engine/MathTypes.h"
#include "engine/Ref.h"
#include "engine/Routine.h"

namespace engine {
class Camera;
class GameObject;
class RawImage;
class RectTransform;
class Texture;
}  // namespace engine

namespace TesselFramework {

class CaptureHelper {
 public:
  using Listener = std::function<void(std::shared_ptr<engine::Texture> texture,
                                      std::optional<std::string> path)>;

  // The frame at the end of this frame; saved as JPEG when autoSave.
  static engine::Routine Capture(engine::Camera* camera, bool autoSave, Listener listener);
  // A rectangle of the screen (pixels, y up, clipped to the screen), saved as JPEG; fileKey names
  // the file as an object's name does.
  static engine::Routine CaptureScreenRect(engine::Rect rect, std::string fileKey,
                                           Listener listener);
  // The screen rectangle a UI element covers as its canvas camera shows it (null camera: an
  // overlay canvas), saved as JPEG.
  static engine::Routine CaptureElement(engine::RectTransform* element, engine::Camera* uiCamera,
                                        Listener listener);

  // The capture folder, created when missing; ends in "/".
  static std::string persistentDataPath4Capture();
  static std::string GetTextureSavePath(const engine::GameObject* obj);
  static std::string GetTextureSavePath(std::string_view name);
  // The application identifier that file names include (empty until set).
  static const std::string& applicationIdentifier();
  static void set_applicationIdentifier(std::string value);

  // The drawn frame now (null, logged, without a device that can be read).
  static std::shared_ptr<engine::Texture> ReadFrame();
  // The part of a texture inside rect (pixels, y up), clipped to it; null when nothing is left.
  static std::shared_ptr<engine::Texture> Crop(const engine::Texture& source, engine::Rect rect);
  // Writes the texture as JPEG; the path, or none (logged).
  static std::optional<std::string> Save(const engine::Texture& texture, const std::string& path);
};

// Shows a capture of the UI camera (without saving) in its raw image when created; a test aid.
class CaptureHelperTester : public engine::Cloneable<CaptureHelperTester> {
 public:
  static constexpr std::string_view kComponentName = "CaptureHelperTester";

  engine::Ref<engine::RawImage> m_Image;
  const std::shared_ptr<engine::Texture>& texture() const { return m_Tex; }
  void OnCloned(const engine::CloneMap& map) override;

 protected:
  void Start() override;

 private:
  std::shared_ptr<engine::Texture> m_Tex;  // the capture shown, released with the component
};

}  // namespace TesselFramework
