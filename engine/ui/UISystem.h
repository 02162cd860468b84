#pragma once
// UISystem: the toolkit's part of the frame, an engine system (EngineSystem.h) made with each
// Engine.
//
//   Input (last)                 typed text and wheel movement become this frame's (UIInput).
//   Update (before behaviours)  the event system turns this frame's input into UI events.
//   LateUpdate (after)           cross-fades of graphics advance; widgets show their state.
//   Layout                       canvas scalers, root canvases sized to the screen, the layout
//                                pass, then every canvas is walked in drawing order: meshes are
//                                rebuilt where needed, depths and culling are set.
//   Render (order 10)            canvases and SortedRenderers draw in sorting order.
//
// The walk rules (shared by drawing and hit testing): an inactive object hides its subtree; a
// nested canvas with overrideSorting is its own unit; canvas groups multiply alpha; a Mask clips
// its children to its graphic's rectangle and a RectMask2D to its own rectangle (screen-aligned
// boxes around them); graphics wholly outside their clip are culled. In camera-space canvases
// objects on layers the camera does not see are neither drawn nor hit, and subtrees with no
// object on a seen layer are not walked at all. An overlay canvas has no camera, so objects on
// any layer draw and are hit in it (an invisible touch area lives on the hidden layer inside a
// shown panel); but a whole drawing unit under it whose objects are all on layers no enabled
// camera sees (a parked panel) is neither walked, drawn, hit nor laid out.
#include <cstdint>
#include <functional>
#include <memory>
#include <vector>

#include "engine/DrawList.h"
#include "engine/EngineSystem.h"
#include "engine/HookHandle.h"
#include "engine/MathTypes.h"
#include "engine/Ref.h"

namespace engine {

class Camera;
class Canvas;
class Engine;
class GameObject;
class Graphic;
class SortedRenderer;
class Texture;
struct UIVertex;

class UISystem : public EngineSystem {
 public:
  explicit UISystem(Engine& engine);
  ~UISystem() override;

  // The system of the current engine; null without an engine.
  static UISystem* Current();

  // The layout phase's work, also run by Canvas::ForceUpdateCanvases.
  void UpdateCanvases();
  void AddFade(Graphic* graphic);

  struct Hit {
    Graphic* graphic = nullptr;
    int sortingOrder = 0;
    int renderOrder = 0;  // the drawing unit's place in the frame
    int depth = 0;        // drawing order inside the unit; higher is on top
  };
  // The graphics of canvas under screenPoint that accept hits, walked live (so objects changed
  // since the last frame count as they are now), in no particular order.
  void RaycastCanvas(const Canvas* canvas, Vector2 screenPoint, std::vector<Hit>& out);

  // Drawing units of the last layout pass, in drawing order: a canvas or a renderer.
  struct UnitInfo {
    Canvas* canvas;
    SortedRenderer* renderer;
    int sortingOrder;
  };
  std::vector<UnitInfo> units() const;

  // The unit of unitCanvas (a root canvas or one with overrideSorting) is under an overlay root
  // and holds nothing on a layer some enabled camera sees (see the walk rules above).
  static bool IsHiddenOverlayUnit(const Canvas* unitCanvas, uint32_t seenLayers);
  // The same for the unit that object draws in; false outside canvases.
  static bool InHiddenOverlayUnit(const GameObject* object, uint32_t seenLayers);

 private:
  struct DrawOp {
    enum class Kind : int { Graphic = 0, PushClip = 1, PopClip = 2 };
    Kind kind;
    Graphic* graphic;
    float alpha;
    Rect clip;
  };
  struct Unit {
    Ref<Canvas> canvas;
    Ref<SortedRenderer> renderer;
    int sortingOrder = 0;
    std::vector<int> key;  // sibling indices from the root: hierarchy order
    int scanIndex = 0;     // its place among the canvases, then the renderers, before sorting
    std::vector<DrawOp> ops;
  };
  struct WalkState {
    float alpha = 1;
    bool blocksRaycasts = true;
    bool clipped = false;
    Rect clip;  // screen pixels
    Canvas* canvas = nullptr;
  };
  // What the walk knows of one graphic it reaches.
  struct GraphicVisit {
    Graphic* graphic;
    const WalkState& state;
    int depth;                       // drawing order inside the unit; higher is on top
    bool culled;                     // wholly outside the clip in force
    bool shown;                      // drawn: false for a hidden mask graphic, or on a layer
                                     // the canvas's camera skips
    bool layerVisible;               // on a layer the canvas's camera sees
    const std::vector<Rect>& clips;  // the clip rectangles in force
  };
  class Visitor {
   public:
    virtual ~Visitor() = default;
    virtual void OnGraphic(const GraphicVisit& visit) = 0;
    virtual void OnPushClip(const Rect& rect) { (void)rect; }
    virtual void OnPopClip() {}
  };
  // One walk of a unit: the visitor, and the drawing order and clips so far.
  struct Walker {
    const Unit& unit;
    Visitor& visitor;
    int depth = 0;
    std::vector<Rect> clips;
    const Camera* camera = nullptr;  // the unit canvas's: decides which layers are seen
  };

  void PlaceRootCanvas(Canvas* canvas);
  void CollectUnits();
  std::vector<Unit> SortedUnits() const;
  // The units of the last pass are still the ones SortedUnits would give, in the same order.
  bool UnitsUnchanged() const;
  void Walk(GameObject* go, const WalkState& parent, Walker& walker);
  void Render(DrawList& list);
  void EmitGraphic(DrawList& list, const Unit& unit, const DrawOp& op);
  void EmitWithSecondTexture(DrawList& list, const Texture* texture, const Texture* second,
                             const std::vector<UIVertex>& verts);
  void TickFades();
  void UpdateSelectables();

  HookHandle textHook_, inputHook_, fadeHook_, layoutHook_, renderHook_;
  std::vector<Unit> units_;
  std::vector<int> unitAtScan_;  // for each scanIndex, its unit's place in units_
  std::vector<Ref<Graphic>> fades_;
  std::vector<Ref<Graphic>> placed_;  // given a depth by the last layout pass
  std::vector<Vertex> scratch_;
  std::vector<int> indexScratch_;
};

}  // namespace engine
