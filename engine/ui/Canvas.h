#pragma once
// Canvas: the root of a tree of UI elements that draws as one unit, in its sorting order.
//
// A root canvas (no enabled canvas above it) covers the screen: each frame its RectTransform is
// sized to the screen divided by scaleFactor and scaled by scaleFactor, so its children lay out
// in reference units (CanvasScaler sets scaleFactor). A nested canvas is part of its parent's
// drawing unless overrideSorting is set; then it draws as its own unit with its own
// sortingOrder. Units draw from the lowest sortingOrder up; equal orders keep the scene's
// hierarchy order. Other renderers with a sorting order (SortedRenderer) take part in the same
// ordering.
//
// Render modes: ScreenSpaceOverlay places the canvas in screen pixels. ScreenSpaceCamera places
// it in front of worldCamera, covering its view; only objects on layers that the camera sees are
// drawn and hit. WorldSpace canvases keep their own placement and are drawn through
// worldCamera when set, else as in overlay mode.
#include <string_view>
#include <vector>

#include "base/EnumNames.h"
#include "engine/Ref.h"
#include "engine/ui/Camera.h"
#include "engine/ui/UIBehaviour.h"

namespace engine {

enum class RenderMode : int {
  ScreenSpaceOverlay = 0,  // screen pixels
  ScreenSpaceCamera = 1,   // in front of worldCamera
  WorldSpace = 2,          // its own placement
};

class Canvas : public Cloneable<Canvas, UIBehaviour> {
 public:
  static constexpr std::string_view kComponentName = "Canvas";

  Canvas();
  Canvas(const Canvas& other);
  ~Canvas() override;

  RenderMode renderMode() const;
  void set_renderMode(RenderMode value) { renderMode_ = value; }
  Camera* worldCamera() const { return worldCamera_.get(); }
  void set_worldCamera(Camera* value) { worldCamera_ = value; }
  float planeDistance() const { return planeDistance_; }
  void set_planeDistance(float value) { planeDistance_ = value; }

  // The order of a root or overriding canvas; other nested canvases report their parent's.
  int sortingOrder() const;
  void set_sortingOrder(int value) { sortingOrder_ = value; }
  bool overrideSorting() const { return overrideSorting_; }
  void set_overrideSorting(bool value) { overrideSorting_ = value; }
  const std::string& sortingLayerName() const { return sortingLayerName_; }
  void set_sortingLayerName(std::string value) { sortingLayerName_ = std::move(value); }
  bool pixelPerfect() const;
  void set_pixelPerfect(bool value) { pixelPerfect_ = value; }
  // A nested canvas reports its root's.
  float scaleFactor() const;
  void set_scaleFactor(float value) { scaleFactor_ = value > 0 ? value : scaleFactor_; }
  float referencePixelsPerUnit() const;
  void set_referencePixelsPerUnit(float value) { referencePixelsPerUnit_ = value; }

  bool isRootCanvas() const;
  Canvas* rootCanvas() const;
  // The canvas above this one (enabled, active), or null.
  Canvas* parentCanvas() const;
  // Position among the drawing units of the last frame; -1 when it was not drawn.
  int renderOrder() const { return renderOrder_; }
  // The camera for hit tests: worldCamera except for overlay canvases (null: screen pixels).
  Camera* eventCamera() const;

  // Screen pixels (y up) of a world point, and back, as this canvas draws.
  Vector2 WorldToScreen(Vector3 world) const;
  Vector3 ScreenToWorld(Vector2 screen) const;

  // Runs the layout and rebuilds every canvas's geometry now, as the frame's layout pass would.
  static void ForceUpdateCanvases();
  static const std::vector<Canvas*>& allCanvases();

  UIKind uiKind() const override { return UIKind::Canvas; }

 private:
  friend class UISystem;

  RenderMode renderMode_ = RenderMode::ScreenSpaceOverlay;
  Ref<Camera> worldCamera_;
  float planeDistance_ = 100;
  int sortingOrder_ = 0;
  bool overrideSorting_ = false;
  std::string sortingLayerName_ = "Default";
  bool pixelPerfect_ = false;
  float scaleFactor_ = 1;
  float referencePixelsPerUnit_ = 100;
  int renderOrder_ = -1;
};

// Names in templates, data files and log lines.
constexpr auto EnumNames(RenderMode) {
  using enum RenderMode;
  return base::EnumTable<RenderMode>({{ScreenSpaceOverlay, "ScreenSpaceOverlay"},
                                      {ScreenSpaceCamera, "ScreenSpaceCamera"},
                                      {WorldSpace, "WorldSpace"}});
}

}  // namespace engine
