#pragma once
// Graphic: a UI element that draws a mesh in its RectTransform.
//
// A graphic builds its mesh in local space when something changed (SetVerticesDirty, its size,
// its mesh modifiers): OnPopulateMesh fills a VertexHelper, then every enabled mesh modifier on
// the same object (IMeshModifier, see BaseMeshEffect.h) rewrites it, in component order. The
// canvas then draws the mesh each frame through the object's transform, multiplied by the
// canvas groups' alpha and the cross-fade colour.
//
//   class Diamond : public Cloneable<Diamond, Graphic> {
//    protected:
//     void OnPopulateMesh(VertexHelper& vh) override { ... }
//   };
//
// Hit testing: a graphic with raycastTarget is hit where its rectangle (shrunk by
// raycastPadding) covers the point, inside its masks, when no canvas group above blocks
// raycasts and Raycast() agrees (images can test the sprite's alpha).
#include <memory>

#include "engine/Color.h"
#include "engine/ui/UIBehaviour.h"
#include "engine/ui/Vector4.h"
#include "engine/ui/VertexHelper.h"

namespace engine {

class Camera;
class Canvas;
class Material;
class RectTransform;
class Texture;
class UISystem;

class Graphic : public UIBehaviour {
 public:
  Graphic() = default;
  Graphic(const Graphic& other);
  ~Graphic() override;
  std::unique_ptr<Component> Clone() const override { return std::make_unique<Graphic>(*this); }

  Color color() const { return color_; }
  virtual void set_color(Color value);
  // The material it draws with: its own, else the default one.
  const std::shared_ptr<Material>& material() const;
  virtual void set_material(std::shared_ptr<Material> value);
  static const std::shared_ptr<Material>& defaultGraphicMaterial();
  bool raycastTarget() const { return raycastTarget_; }
  void set_raycastTarget(bool value) { raycastTarget_ = value; }
  // Shrinks the hit area: left, bottom, right, top (negative values grow it).
  Vector4 raycastPadding() const { return raycastPadding_; }
  void set_raycastPadding(Vector4 value) { raycastPadding_ = value; }
  // False: masks above do not clip it.
  bool maskable() const { return maskable_; }
  void set_maskable(bool value) { maskable_ = value; }

  // The texture it draws (null: plain colour).
  virtual std::shared_ptr<Texture> mainTexture() const { return nullptr; }
  // True when the texture only carries coverage in white (glyphs): colour effects then act on
  // the vertex colours alone.
  virtual bool textureIsAlphaMask() const { return false; }

  RectTransform* rectTransform() const;
  // The nearest enabled canvas at or above it.
  Canvas* canvas() const;
  // Its place in the drawing order of the last frame (higher is on top); -1 when not drawn.
  int depth() const { return depth_; }
  // True when it lay wholly outside its masks in the last frame (not drawn, not hit).
  bool culled() const { return culled_; }

  void SetAllDirty();
  void SetVerticesDirty() { verticesDirty_ = true; }
  void SetMaterialDirty() { verticesDirty_ = true; }
  // Its preferred size may have changed (for layout).
  void SetLayoutDirty();
  // Rebuilds the mesh now if anything changed.
  void Rebuild();
  // The mesh after modifiers, rebuilt first if needed.
  const VertexHelper& mesh();

  virtual bool Raycast(Vector2 screenPoint, const Camera* eventCamera) const;

  // The rectangle with its corners on whole pixels when the canvas is pixel perfect.
  Rect GetPixelAdjustedRect() const;
  Vector2 PixelAdjustPoint(Vector2 point) const;

  // Fades the extra tint the canvas multiplies in (not color()) to targetColor over duration
  // seconds (real time with ignoreTimeScale). useAlpha / useRGB pick the channels that change.
  void CrossFadeColor(Color targetColor, float duration, bool ignoreTimeScale, bool useAlpha,
                      bool useRGB = true);
  void CrossFadeAlpha(float alpha, float duration, bool ignoreTimeScale);
  Color canvasRendererColor() const { return tint_; }
  void SetCanvasRendererColor(Color value);

  UIKind uiKind() const override { return UIKind::Graphic; }

 protected:
  // Fills the mesh in local space. The default is one quad over the pixel-adjusted rectangle in
  // color().
  virtual void OnPopulateMesh(VertexHelper& vh);
  // Runs before every check for a rebuild: a graphic that watches something on its own (a text
  // and its glyph atlas) calls SetVerticesDirty here.
  virtual void CheckDirty() {}

  Color color_ = Color::white();

 private:
  friend class UISystem;
  // Rebuilds when dirty, resized or when its modifiers changed; true when it rebuilt.
  bool UpdateMesh();
  bool ModifiersChanged();
  void TickFade(float unscaledDelta, float scaledDelta);

  std::shared_ptr<Material> material_;
  bool raycastTarget_ = true;
  Vector4 raycastPadding_;
  bool maskable_ = true;

  VertexHelper mesh_;
  bool verticesDirty_ = true;
  Rect meshRect_{0, 0, -1, -1};
  // Modifiers seen at the last rebuild: a change of the component list or of their state
  // triggers a rebuild.
  size_t componentCount_ = 0;
  int64_t lastComponentId_ = 0;
  std::vector<Ref<Behaviour>> modifiers_;
  std::vector<bool> modifierStates_;

  // Set by the canvas each frame.
  int depth_ = -1;
  bool culled_ = false;

  Color tint_ = Color::white();
  struct Fade {
    Color from, to;
    float duration = 0, elapsed = 0;
    bool ignoreTimeScale = false;
    bool active = false;
  } fade_;
};

}  // namespace engine
