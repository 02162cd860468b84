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
// renderer's blendMode (Additive for glows and sparks). A renderer on a layer that a camera with
// a target texture sees is drawn into that texture instead (engine/shared/CameraTargetPass.h).
//
// A renderer may carry a material of its own. When that material has all of the floats "_MinX",
// "_MinY", "_MaxX" and "_MaxY", the renderer is also clipped to that rectangle, given in the
// local units of its root canvas's rectangle divided by 100 (a clip that code moves each frame,
// for effects inside scrolling lists). A copied renderer gets a copy of the material.
#include <memory>

#include "engine/Behaviour.h"
#include "engine/DrawList.h"

namespace engine {

class Material;

class SortedRenderer : public Behaviour {
 public:
  ~SortedRenderer() override;

  int sortingOrder() const { return sortingOrder_; }
  void set_sortingOrder(int value) { sortingOrder_ = value; }
  const std::string& sortingLayerName() const { return sortingLayerName_; }
  void set_sortingLayerName(std::string value) { sortingLayerName_ = std::move(value); }
  BlendMode blendMode() const { return blendMode_; }
  void set_blendMode(BlendMode value) { blendMode_ = value; }
  const std::shared_ptr<Material>& material() const { return material_; }
  void set_material(std::shared_ptr<Material> value) { material_ = std::move(value); }
  // The material, made (empty) on first use.
  Material& EnsureMaterial();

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
  std::shared_ptr<Material> material_;
};

}  // namespace engine
