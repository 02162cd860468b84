#pragma once
// SortedRenderer: a behaviour that draws in the UI's ordering by sortingOrder, between canvases
// (particles, skeletal animations and other effects shown over or under panels).
//
// The canvases and every enabled SortedRenderer on an active object draw from the lowest
// sortingOrder up; equal orders follow the scene's hierarchy order. The scene's own Renderer
// pass does not draw these.
//
// The UI system draws a renderer only where it can be seen, as it does graphics: not when the
// camera that shows it (its root canvas's camera; outside canvases the main camera) skips its
// object's layer, and only inside the masks (Mask, RectMask2D) above it. It draws in the
// renderer's blendMode (Additive for glows and sparks).
#include "engine/Behaviour.h"
#include "engine/DrawList.h"

namespace engine {

class SortedRenderer : public Behaviour {
 public:
  ~SortedRenderer() override;

  int sortingOrder() const { return sortingOrder_; }
  void set_sortingOrder(int value) { sortingOrder_ = value; }
  const std::string& sortingLayerName() const { return sortingLayerName_; }
  void set_sortingLayerName(std::string value) { sortingLayerName_ = std::move(value); }
  BlendMode blendMode() const { return blendMode_; }
  void set_blendMode(BlendMode value) { blendMode_ = value; }

  // Draws into the frame's list, in screen pixels (y up).
  virtual void Render(DrawList& list) = 0;

  static const std::vector<SortedRenderer*>& all();

 protected:
  SortedRenderer();
  SortedRenderer(const SortedRenderer& other);

 private:
  int sortingOrder_ = 0;
  std::string sortingLayerName_ = "Default";
  BlendMode blendMode_ = BlendMode::Alpha;
};

}  // namespace engine
