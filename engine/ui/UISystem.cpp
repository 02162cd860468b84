// Sections: the frame hooks, the layout phase (root canvases, units, the walk),
// hit testing, drawing, cross-fades.
#include "engine/ui/UISystem.h"

#include <algorithm>
#include <exception>

#include "base/DebugLog.h"
#include "engine/Engine.h"
#include "engine/GameObject.h"
#include "engine/Screen.h"
#include "engine/Time.h"
#include "engine/UIInput.h"
#include "engine/ui/Camera.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/CanvasScaler.h"
#include "engine/ui/EventSystem.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/LayoutRebuilder.h"
#include "engine/ui/Mask.h"
#include "engine/ui/Material.h"
#include "engine/ui/MaterialEffects.h"
#include "engine/ui/RectMask2D.h"
#include "engine/ui/RectTransformUtility.h"
#include "engine/ui/Selectable.h"
#include "engine/ui/SortedRenderer.h"

namespace engine {
namespace {

// Sibling indices from the scene root down to go: compares like the hierarchy's order.
std::vector<int> HierarchyKey(const GameObject* go) {
  // Collected from go upwards, then reversed so the root comes first. The third child of the
  // second root gives {1, 2}. Vector comparison puts a parent {1} before its child {1, 2}, and
  // both before the next root {2}.
  std::vector<int> key;
  for (const GameObject* g = go; g; g = g->parent())
    key.push_back(g->transform()->GetSiblingIndex());
  std::reverse(key.begin(), key.end());
  return key;
}

// go still stands where key says: the same parents, each at the same sibling index. Checked
// without searching the siblings, so a static screen pays a few loads per unit.
bool KeyHolds(const GameObject* go, const std::vector<int>& key) {
  // Climbs from go while reading key from its end, so both run from the deepest level to the root.
  // Running out of key levels means the object now sits deeper than before.
  const Engine* engine = Engine::Current();
  size_t level = key.size();
  for (const GameObject* g = go; g; g = g->parent()) {
    if (level == 0 || !engine) return false;
    const auto& siblings = g->parent() ? g->parent()->children() : engine->roots();
    auto at = static_cast<size_t>(key[--level]);
    // The size test comes first because the sibling list may have shrunk since the key was taken.
    if (at >= siblings.size() || siblings[at].get() != g) return false;
  }
  // Levels left over mean the object now sits nearer to the root than when the key was taken.
  return level == 0;
}

// A canvas that draws as a unit of its own: a root, or one that overrides sorting.
bool IsUnitCanvas(const Canvas* canvas) {
  return canvas->gameObject() && canvas->IsActive() &&
         (canvas->overrideSorting() || canvas->isRootCanvas());
}

bool IsUnitRenderer(const SortedRenderer* r) {
  return r->gameObject() && r->isActiveAndEnabled();
}

Rect Intersect(const Rect& a, const Rect& b) {
  // The outer max calls turn disjoint rectangles into an empty one instead of one with negative
  // size: spans 0..10 and 20..30 give x0 = 20 and x1 = max(20, 10) = 20, so the width is 0.
  float x0 = std::max(a.xMin(), b.xMin()), y0 = std::max(a.yMin(), b.yMin());
  float x1 = std::min(a.xMax(), b.xMax()), y1 = std::min(a.yMax(), b.yMax());
  return Rect::MinMax(x0, y0, std::max(x0, x1), std::max(y0, y1));
}

// The screen-aligned box around a local rectangle of transform t, as canvas draws it.
Rect ScreenBox(const Transform* t, const Rect& local, const Canvas* canvas) {
  // All four corners are mapped because rotation or a negative scale can make any of them the
  // extreme one. The box of a rotated rectangle is therefore larger than the rectangle itself.
  const Matrix4x4& m = t->localToWorldMatrix();
  Vector2 corners[4] = {
      canvas->WorldToScreen(m.MultiplyPoint({local.xMin(), local.yMin(), 0})),
      canvas->WorldToScreen(m.MultiplyPoint({local.xMin(), local.yMax(), 0})),
      canvas->WorldToScreen(m.MultiplyPoint({local.xMax(), local.yMax(), 0})),
      canvas->WorldToScreen(m.MultiplyPoint({local.xMax(), local.yMin(), 0})),
  };
  float x0 = corners[0].x, x1 = x0, y0 = corners[0].y, y1 = y0;
  for (const Vector2& c : corners) {
    x0 = std::min(x0, c.x);
    x1 = std::max(x1, c.x);
    y0 = std::min(y0, c.y);
    y1 = std::max(y1, c.y);
  }
  return Rect::MinMax(x0, y0, x1, y1);
}

// Where a renderer between canvases may draw (SortedRenderer.h): false when the camera that
// shows it skips its layer; else clipped (with clip) inside the masks above it in its canvas.
bool PlaceRenderer(const SortedRenderer* r, bool& clipped, Rect& clip) {
  const GameObject* go = r->gameObject();
  clipped = false;
  if (!Camera::LayerShown(go)) return false;
  // Drawn into a camera's texture instead (CameraTargetPass).
  if (go->layer() >= 0 && go->layer() < 32 && (Camera::LayersDrawnOffscreen() >> go->layer()) & 1u)
    return false;
  // Gathered first and measured later, because the boxes need the canvas and the climb meets it
  // last.
  std::vector<const UIBehaviour*> masks;
  const Canvas* canvas = nullptr;
  // The climb ends after the object holding the nearest active canvas. That object's component
  // list is still read to its end, so a mask beside the canvas counts as well.
  for (const GameObject* g = go; g && !canvas; g = g->parent()) {
    const auto& comps = g->components();
    for (size_t i = 1; i < comps.size(); ++i) {
      UIBehaviour* ui = comps[i]->AsUIBehaviour();
      if (!ui || !ui->IsActive()) continue;
      if (ui->uiKind() == UIKind::Canvas) {
        canvas = static_cast<const Canvas*>(ui);
      } else if (ui->uiKind() == UIKind::RectMask2D ||
                 (ui->uiKind() == UIKind::Mask && static_cast<Mask*>(ui)->MaskEnabled())) {
        masks.push_back(ui);
      }
    }
  }
  if (!canvas) return true;  // masks clip only inside a canvas
  for (const UIBehaviour* m : masks) {
    Rect box;
    if (m->uiKind() == UIKind::Mask) {
      RectTransform* rt = static_cast<const Mask*>(m)->rectTransform();
      box = ScreenBox(rt, rt->rect(), canvas);
    } else {
      auto* rm = static_cast<const RectMask2D*>(m);
      box = ScreenBox(rm->transform(), rm->canvasRect(), canvas);
    }
    // The first box is taken as it is, since clip holds nothing meaningful until clipped is true;
    // later boxes can only narrow it.
    clip = clipped ? Intersect(clip, box) : box;
    clipped = true;
  }
  // The material can carry a further clip box of its own. Its values times 100 are local units of
  // the root canvas, so _MinX = -1.5 puts the left edge at x = -150. The box applies only when all
  // four properties exist.
  if (const Material* m = r->material().get(); m && m->HasProperty("_MinX") &&
                                               m->HasProperty("_MinY") && m->HasProperty("_MaxX") &&
                                               m->HasProperty("_MaxY")) {
    const Canvas* root = canvas->rootCanvas();
    if (!root) root = canvas;
    Rect box = ScreenBox(root->transform(),
                         Rect::MinMax(m->GetFloat("_MinX") * 100, m->GetFloat("_MinY") * 100,
                                      m->GetFloat("_MaxX") * 100, m->GetFloat("_MaxY") * 100),
                         root);
    clip = clipped ? Intersect(clip, box) : box;
    clipped = true;
  }
  // An empty clip means no pixel could show, so the caller skips the renderer. Without a clip, the
  // contents of clip are not to be read.
  return !clipped || (clip.width > 0 && clip.height > 0);
}

bool Overlaps(const Rect& a, const Rect& b) {
  // Touching edges count as overlapping, so spans 0..10 and 10..20 overlap. Culling thus errs
  // towards drawing.
  return a.xMax() >= b.xMin() && a.xMin() <= b.xMax() && a.yMax() >= b.yMin() &&
         a.yMin() <= b.yMax();
}

}  // namespace

// --- frame hooks -------------------------------------------------------------------------------

UISystem::UISystem(Engine& engine) {
  // After the window's and the scripts' input hooks have queued this frame's input.
  textHook_ = engine.AddHook(
      FramePhase::Input, [] { UIInput::BeginFrame(); }, 1000);
  // The low order number puts widget events ahead of Update hooks with higher numbers, so those
  // see the results of this frame's clicks.
  inputHook_ = engine.AddHook(
      FramePhase::Update,
      [] {
        if (EventSystem* events = EventSystem::current()) events->ProcessFrame();
      },
      -1000);
  // Fades tick before the selectables update, so a fade that AddFade receives during
  // UpdateSelectables takes its first step in the next frame.
  fadeHook_ = engine.AddHook(
      FramePhase::LateUpdate,
      [this] {
        TickFades();
        UpdateSelectables();
      },
      1000);
  layoutHook_ = engine.AddHook(
      FramePhase::Layout, [this] { UpdateCanvases(); }, 0);
  renderHook_ = engine.AddRenderHook([this](DrawList& list) { Render(list); }, 10);
}

UISystem::~UISystem() = default;

UISystem* UISystem::Current() {
  Engine* engine = Engine::Current();
  return engine ? &engine->system<UISystem>() : nullptr;
}

// --- layout phase ----------------------------------------------------------------------------

void UISystem::UpdateCanvases() {
  // The loop runs over a copy, so it does not depend on the canvas list staying unchanged while
  // scalers run and transforms are written.
  std::vector<Ref<Canvas>> canvases(Canvas::allCanvases().begin(), Canvas::allCanvases().end());
  for (const Ref<Canvas>& ref : canvases) {
    Canvas* canvas = ref.get();
    if (!canvas || !canvas->gameObject() || !canvas->IsActive() || !canvas->isRootCanvas()) {
      continue;
    }
    // The scaler goes first because PlaceRootCanvas derives the canvas's size and scale from
    // scaleFactor_.
    if (auto* scaler = canvas->GetComponent<CanvasScaler>(); scaler && scaler->IsActive()) {
      scaler->Apply(*canvas);
    }
    PlaceRootCanvas(canvas);
  }
  // The order matters: root canvases have their size before layout is rebuilt inside them, and the
  // walk below reads rectangles only after layout has settled them.
  LayoutRebuilder::RebuildAll();
  CollectUnits();

  // Turns the walk's visits into the unit's list of draw operations, which Render replays later.
  // It also stores each visited graphic's depth and culled state and brings the meshes of the
  // shown ones up to date.
  class Prepare : public Visitor {
   public:
    Prepare(std::vector<DrawOp>& ops, std::vector<Ref<Graphic>>& placed)
        : ops_(ops), placedOut_(placed) {}
    void OnGraphic(const GraphicVisit& v) override {
      Graphic* g = v.graphic;
      g->culled_ = v.culled;
      g->depth_ = (v.culled || !v.shown) ? -1 : v.depth;
      if (v.culled || !v.shown) return;
      // Recorded before the mesh is built, so a graphic whose UpdateMesh throws still gets its
      // depth reset on the next pass. Such a graphic keeps its depth for this frame but adds no
      // draw operation.
      placedOut_.emplace_back(g);
      try {
        g->UpdateMesh();
      } catch (const std::exception& e) {
        base::DebugLogError(std::string("Exception while building the mesh of '") +
                            g->gameObject()->name() + "': " + e.what());
        return;
      }
      // A graphic that is not maskable must draw outside the open clips, so they are all popped
      // and then pushed again in their old order. With two open, the list reads pop, pop, graphic,
      // push outer, push inner, and the nesting for later graphics is unchanged.
      bool escape = !g->maskable() && !v.clips.empty();
      if (escape) {
        for (size_t i = 0; i < v.clips.size(); ++i)
          ops_.push_back({DrawOp::Kind::PopClip, nullptr, 0, {}});
      }
      ops_.push_back({DrawOp::Kind::Graphic, g, v.state.alpha, {}});
      if (escape) {
        for (const Rect& r : v.clips)
          ops_.push_back({DrawOp::Kind::PushClip, nullptr, 0, r});
      }
    }
    void OnPushClip(const Rect& r) override {
      ops_.push_back({DrawOp::Kind::PushClip, nullptr, 0, r});
    }
    void OnPopClip() override { ops_.push_back({DrawOp::Kind::PopClip, nullptr, 0, {}}); }

   private:
    std::vector<DrawOp>& ops_;
    std::vector<Ref<Graphic>>& placedOut_;
  };

  // The walk skips subtrees that cannot be seen, so a graphic drawn last frame that has moved
  // into one would keep its old depth: every graphic reads undrawn until the walk places it.
  for (const Ref<Graphic>& ref : placed_) {
    if (Graphic* g = ref.get()) g->depth_ = -1;
  }
  placed_.clear();

  const uint32_t seenLayers = Camera::LayersSeenByAnyCamera();
  for (Unit& unit : units_) {
    unit.ops.clear();
    Canvas* canvas = unit.canvas.get();
    if (!canvas) continue;
    // The unit's index in units_, worked out from its address. Canvases that are not units keep
    // the -1 that CollectUnits gave them, while hidden overlay units still get their number.
    canvas->renderOrder_ = static_cast<int>(&unit - units_.data());
    // The operations were cleared above, so a skipped unit draws nothing in Render.
    if (IsHiddenOverlayUnit(canvas, seenLayers)) continue;
    Prepare prepare(unit.ops, placed_);
    WalkState state;
    // Starts from the parent because Walk applies a CanvasGroup on the canvas's own object itself;
    // starting at the canvas would count that group twice. A nested canvas that overrides sorting
    // still fades with the groups above it this way.
    state.alpha = CanvasGroup::AlphaAt(canvas->gameObject()->parent());
    state.blocksRaycasts = true;
    state.canvas = canvas;
    Walker walker{
        .unit = unit, .visitor = prepare, .depth = 0, .clips = {}, .camera = canvas->eventCamera()};
    Walk(canvas->gameObject(), state, walker);
  }
  MaterialEffects::Trim();
}

// Makes a screen-space root canvas cover the screen, measured in its own scaled units. With a 1920
// x 1080 screen and a scaleFactor_ of 2, the size becomes 960 x 540 and the scale 2 * k.
// World-space canvases keep the transform they were given.
void UISystem::PlaceRootCanvas(Canvas* canvas) {
  RectTransform* rt = canvas->gameObject()->rectTransform();
  if (!rt) return;
  RenderMode mode = canvas->renderMode_;
  if (mode == RenderMode::WorldSpace) return;
  float s = canvas->scaleFactor_;
  float w = static_cast<float>(Screen::width()), h = static_cast<float>(Screen::height());
  Camera* camera = mode == RenderMode::ScreenSpaceCamera ? canvas->worldCamera() : nullptr;
  // Without a camera, world units are pixels, so the centre is half the screen size and k stays 1.
  // With one, the canvas is centred on the camera, planeDistance_ below it in z, and k converts
  // pixels to world units.
  Vector3 center{w / 2, h / 2, 0};
  float k = 1;
  if (camera) {
    Vector3 c = camera->transform()->position();
    center = {c.x, c.y, c.z - canvas->planeDistance_};
    k = camera->worldUnitsPerPixel();
  }
  // Only write what differs: every write makes the tree's matrices stale.
  Vector2 size{w / s, h / s};
  if (rt->anchorMin() != Vector2(0, 0)) rt->set_anchorMin({0, 0});
  if (rt->anchorMax() != Vector2(0, 0)) rt->set_anchorMax({0, 0});
  if (rt->pivot() != Vector2(0.5f, 0.5f)) rt->set_pivot({0.5f, 0.5f});
  if (rt->sizeDelta() != size) rt->set_sizeDelta(size);
  // The parent's scale is divided out so the overall scale comes to s * k: under a parent scaled
  // by 0.5, s * k = 2 gives a local scale of 4. A zero parent scale leaves the value undivided.
  Transform* parent = rt->parent();
  Vector3 parentScale = parent ? parent->lossyScale() : Vector3::one();
  auto divide = [](float a, float b) { return b == 0 ? a : a / b; };
  Vector3 scale{divide(s * k, parentScale.x), divide(s * k, parentScale.y),
                divide(1.0f, parentScale.z)};
  if (!(rt->localScale() == scale)) rt->set_localScale(scale);
  if (!(rt->rotation() == Quaternion::identity())) rt->set_rotation(Quaternion::identity());
  // Read after the writes above, since changing anchors, pivot or size can move the transform. The
  // comparison is approximate so that rounding in the matrices does not cause a fresh write every
  // frame.
  Vector3 p = rt->position();
  if (!Approximately(p.x, center.x) || !Approximately(p.y, center.y) ||
      !Approximately(p.z, center.z)) {
    rt->set_position(center);
  }
}

// Only overlay canvases are judged here, by the render mode of their root, so an overriding canvas
// follows the root above it. Units seen through a camera are filtered in Walk by that camera's
// culling mask instead.
bool UISystem::IsHiddenOverlayUnit(const Canvas* unitCanvas, uint32_t seenLayers) {
  const Canvas* root = unitCanvas->rootCanvas();
  if (!root || root->renderMode_ != RenderMode::ScreenSpaceOverlay) return false;
  return (unitCanvas->gameObject()->subtreeLayers() & seenLayers) == 0;
}

bool UISystem::InHiddenOverlayUnit(const GameObject* object, uint32_t seenLayers) {
  // The nearest enabled canvas that draws as a unit: a root, or one that overrides sorting.
  for (const GameObject* go = object; go; go = go->parent()) {
    const auto& comps = go->components();
    for (size_t i = 1; i < comps.size(); ++i) {
      UIBehaviour* ui = comps[i]->AsUIBehaviour();
      if (!ui || ui->uiKind() != UIKind::Canvas || !ui->IsActive()) continue;
      auto* canvas = static_cast<const Canvas*>(ui);
      // A nested canvas that neither overrides sorting nor is a root draws as part of a unit
      // further up, so the search passes over it.
      if (canvas->overrideSorting() || canvas->isRootCanvas())
        return IsHiddenOverlayUnit(canvas, seenLayers);
    }
  }
  return false;
}

std::vector<UISystem::UnitInfo> UISystem::units() const {
  std::vector<UnitInfo> out;
  for (const Unit& u : units_)
    out.push_back({u.canvas.get(), u.renderer.get(), u.sortingOrder});
  return out;
}

// Scans canvases, then renderers, and sorts them from back to front. UnitsUnchanged repeats this
// scan with the same two filters in the same order, so a change to one must be made in the other.
std::vector<UISystem::Unit> UISystem::SortedUnits() const {
  std::vector<Unit> units;
  for (Canvas* canvas : Canvas::allCanvases()) {
    if (!IsUnitCanvas(canvas)) continue;
    Unit u;
    u.canvas = canvas;
    u.sortingOrder = canvas->sortingOrder();
    u.key = HierarchyKey(canvas->gameObject());
    // The unit's place in the scan, fixed before sorting; CollectUnits needs it to find a unit
    // again by scan position.
    u.scanIndex = static_cast<int>(units.size());
    units.push_back(std::move(u));
  }
  for (SortedRenderer* r : SortedRenderer::all()) {
    if (!IsUnitRenderer(r)) continue;
    Unit u;
    u.renderer = r;
    u.sortingOrder = r->sortingOrder();
    u.key = HierarchyKey(r->gameObject());
    u.scanIndex = static_cast<int>(units.size());
    units.push_back(std::move(u));
  }
  // Sorting order decides first, then place in the hierarchy. A canvas and a renderer on the same
  // object with equal sorting orders compare equal, and the stable sort then keeps the canvas
  // first, as scanned.
  std::stable_sort(units.begin(), units.end(), [](const Unit& a, const Unit& b) {
    if (a.sortingOrder != b.sortingOrder) return a.sortingOrder < b.sortingOrder;
    return a.key < b.key;
  });
  return units;
}

bool UISystem::UnitsUnchanged() const {
  // The same units met in the same order, each with its sorting order and hierarchy place as
  // they were, sort the same way again.
  size_t scan = 0;
  // Each call uses up one entry of unitAtScan_, so it must run exactly once per unit met, which is
  // why the filters stand before it in the conditions below. A unit beyond the old count fails at
  // once.
  auto same = [&](const Component* unit, int sortingOrder) {
    if (scan >= unitAtScan_.size()) return false;
    const Unit& u = units_[static_cast<size_t>(unitAtScan_[scan++])];
    // A canvas or renderer that has since been destroyed cannot match the live unit, so the
    // comparison fails and a new sort follows.
    const Component* was =
        u.canvas ? static_cast<const Component*>(u.canvas.get()) : u.renderer.get();
    return was == unit && u.sortingOrder == sortingOrder && KeyHolds(unit->gameObject(), u.key);
  };
  for (const Canvas* canvas : Canvas::allCanvases()) {
    if (IsUnitCanvas(canvas) && !same(canvas, canvas->sortingOrder())) return false;
  }
  for (const SortedRenderer* r : SortedRenderer::all()) {
    if (IsUnitRenderer(r) && !same(r, r->sortingOrder())) return false;
  }
  // Entries left over mean that some unit at the end of the scan has gone.
  return scan == unitAtScan_.size();
}

void UISystem::CollectUnits() {
  // Done before the early return, so a canvas that is not a unit reads -1 even in frames that keep
  // the old order.
  for (Canvas* canvas : Canvas::allCanvases())
    canvas->renderOrder_ = -1;
  // Sorting allocates a key per unit; a frame whose units stand as they did keeps the last
  // order (and the units' draw lists, cleared by the walk).
  if (UnitsUnchanged()) return;
  std::vector<Unit> units = SortedUnits();
  // Hands the old lists to the new units for their allocated memory alone. The pairing is by index
  // and may join different units, so the contents are cleared.
  for (size_t i = 0; i < units.size() && i < units_.size(); ++i) {
    units[i].ops.swap(units_[i].ops);
    units[i].ops.clear();
  }
  units_ = std::move(units);
  // Maps scan position to sorted position. If A, B, C were scanned and sorted as C, A, B, the
  // table becomes {1, 2, 0}.
  unitAtScan_.assign(units_.size(), 0);
  for (size_t i = 0; i < units_.size(); ++i)
    unitAtScan_[static_cast<size_t>(units_[i].scanIndex)] = static_cast<int>(i);
}

// Visits the subtree depth first, an object's graphics before its children, which is the order
// from back to front. Drawing and hit testing share this walk, so they agree on depth, clipping
// and group state.
void UISystem::Walk(GameObject* go, const WalkState& parent, Walker& walker) {
  const Unit& unit = walker.unit;
  if (!go->activeInHierarchy()) return;
  // Nothing below is on a layer the camera sees (a parked panel): no graphic there is drawn or
  // hit, so the subtree is not visited at all. A single object on a seen layer keeps the walk
  // going, as it is drawn even under hidden parents.
  if (walker.camera &&
      (go->subtreeLayers() & static_cast<uint32_t>(walker.camera->cullingMask())) == 0) {
    return;
  }
  // A copy: what this object changes reaches its own subtree, while its siblings still start from
  // the parent's state.
  WalkState s = parent;
  Graphic* graphics[4];
  int graphicCount = 0;
  Mask* mask = nullptr;
  RectMask2D* rectMask = nullptr;
  const auto& comps = go->components();
  for (size_t i = 1; i < comps.size(); ++i) {
    UIBehaviour* ui = comps[i]->AsUIBehaviour();
    // Disabled components have no effect, so a switched-off CanvasGroup neither fades nor blocks.
    if (!ui || !ui->IsActive()) continue;
    switch (ui->uiKind()) {
      case UIKind::Canvas: {
        auto* c = static_cast<Canvas*>(ui);
        if (c != unit.canvas.get()) {
          // Returning here drops the whole subtree from this unit. No graphic of the object has
          // been reported yet, because they are only collected in this loop and visited after it.
          if (c->overrideSorting()) return;  // drawn as a unit of its own
          // A nested canvas without its own sorting stays in this unit, but RaycastCanvas needs to
          // know which canvas a graphic belongs to.
          s.canvas = c;
        }
        break;
      }
      case UIKind::CanvasGroup: {
        auto* g = static_cast<CanvasGroup*>(ui);
        // Alpha multiplies down the tree: 0.5 above and 0.4 here give 0.2, or 0.4 when the group
        // ignores its parents.
        s.alpha = g->ignoreParentGroups() ? g->alpha() : s.alpha * g->alpha();
        s.blocksRaycasts =
            g->ignoreParentGroups() ? g->blocksRaycasts() : s.blocksRaycasts && g->blocksRaycasts();
        break;
      }
      case UIKind::Graphic:
        if (graphicCount < 4) graphics[graphicCount++] = static_cast<Graphic*>(ui);
        break;
      case UIKind::Mask:
        mask = static_cast<Mask*>(ui);
        break;
      case UIKind::RectMask2D:
        rectMask = static_cast<RectMask2D*>(ui);
        break;
      case UIKind::Other:
        break;
    }
  }
  const Canvas* canvas = unit.canvas.get();
  const Camera* camera = walker.camera;
  // Concerns this object's own graphics only; children on other layers are still visited.
  bool visible = !camera || camera->SeesLayer(go->layer());
  bool maskOn = mask && mask->MaskEnabled();
  for (int i = 0; i < graphicCount; ++i) {
    Graphic* g = graphics[i];
    RectTransform* rt = g->rectTransform();
    if (!rt) continue;
    bool culled = false;
    // Tests against the clips of ancestors, as this object's own masks are pushed further down. A
    // mask therefore never culls the graphic beside it.
    if (s.clipped && g->maskable()) culled = !Overlaps(ScreenBox(rt, rt->rect(), canvas), s.clip);
    // A mask graphic set not to show is left out of drawing through shown, while layerVisible
    // stays true, so it can still be hit.
    bool shown = visible && !(maskOn && g == mask->graphic() && !mask->showMaskGraphic());
    // Depth counts culled and unshown graphics too, so the numbers do not depend on which of them
    // the visitor goes on to use.
    walker.visitor.OnGraphic({.graphic = g,
                              .state = s,
                              .depth = ++walker.depth,
                              .culled = culled,
                              .shown = shown,
                              .layerVisible = visible,
                              .clips = walker.clips});
  }
  int pushed = 0;
  // Keeps two records: s.clip is the running intersection, used for culling and hit tests, and
  // walker.clips holds the separate rectangles, which the visitor needs to reopen them one by one.
  auto push = [&](const Rect& r) {
    s.clip = s.clipped ? Intersect(s.clip, r) : r;
    s.clipped = true;
    walker.clips.push_back(r);
    walker.visitor.OnPushClip(r);
    ++pushed;
  };
  if (maskOn) {
    RectTransform* rt = mask->rectTransform();
    push(ScreenBox(rt, rt->rect(), canvas));
  }
  if (rectMask) push(ScreenBox(rectMask->transform(), rectMask->canvasRect(), canvas));
  for (const auto& child : go->children())
    Walk(child.get(), s, walker);
  // Pops as many clips as this object pushed, so the caller gets the clip stack back as it was.
  // The state s is local and needs no undoing.
  for (int i = 0; i < pushed; ++i) {
    walker.clips.pop_back();
    walker.visitor.OnPopClip();
  }
}

// --- hit testing -----------------------------------------------------------------------------

void UISystem::RaycastCanvas(const Canvas* target, Vector2 screenPoint, std::vector<Hit>& out) {
  if (!target || !target->gameObject() || !target->IsActive()) return;
  // The unit the canvas draws in: itself, or the nearest root or overriding canvas above.
  const Canvas* unitCanvas = target;
  // Ends at a root canvas at the latest; a canvas that is not a root has a parent canvas to move
  // to.
  while (!unitCanvas->overrideSorting() && !unitCanvas->isRootCanvas())
    unitCanvas = unitCanvas->parentCanvas();
  // Sorted afresh instead of read from units_, so a hit test between layout passes sees the
  // current hierarchy and sorting orders.
  std::vector<Unit> units = SortedUnits();
  auto it = std::find_if(units.begin(), units.end(),
                         [&](const Unit& u) { return u.canvas.get() == unitCanvas; });
  // The unit canvas is missing from the list when it is not active itself; nothing is hit then.
  if (it == units.end()) return;
  if (IsHiddenOverlayUnit(unitCanvas, Camera::LayersSeenByAnyCamera())) return;

  // Collects the graphics under the point. Cheap state checks come first, then the clip, then the
  // rectangle, and the graphic's own Raycast has the last word.
  class Test : public Visitor {
   public:
    Test(const Canvas* target, Vector2 p, const Unit& unit, int order, std::vector<Hit>& out)
        : target_(target), p_(p), unit_(unit), order_(order), out_(out) {}
    void OnGraphic(const GraphicVisit& v) override {
      Graphic* g = v.graphic;
      const WalkState& s = v.state;
      // The walk covers the whole unit, so graphics belonging to its other canvases are dropped
      // here.
      if (s.canvas != target_ || v.culled || !v.layerVisible || !g->raycastTarget() ||
          !s.blocksRaycasts) {
        return;
      }
      const Camera* camera = unit_.canvas->eventCamera();
      // Points on the clip's edge count as inside. A graphic that is not maskable ignores the
      // clip, just as it escapes it when drawn.
      if (s.clipped && g->maskable() &&
          (p_.x < s.clip.xMin() || p_.x > s.clip.xMax() || p_.y < s.clip.yMin() ||
           p_.y > s.clip.yMax())) {
        return;
      }
      if (!RectTransformUtility::RectangleContainsScreenPoint(g->rectTransform(), p_, camera,
                                                              g->raycastPadding())) {
        return;
      }
      if (!g->Raycast(p_, camera)) return;
      // Hits are appended in walk order with rising depth, so within one call the last entry is
      // the topmost.
      out_.push_back({g, unit_.sortingOrder, order_, v.depth});
    }

   private:
    const Canvas* target_;
    Vector2 p_;
    const Unit& unit_;
    int order_;
    std::vector<Hit>& out_;
  };

  Test test(target, screenPoint, *it, static_cast<int>(it - units.begin()), out);
  WalkState state;
  state.alpha = 1;
  // Begins above the unit canvas for the same reason as alpha in UpdateCanvases: Walk adds the
  // canvas's own group.
  state.blocksRaycasts = CanvasGroup::AllowsRaycasts(unitCanvas->gameObject()->parent());
  state.canvas = const_cast<Canvas*>(unitCanvas);
  Walker walker{
      .unit = *it, .visitor = test, .depth = 0, .clips = {}, .camera = unitCanvas->eventCamera()};
  Walk(unitCanvas->gameObject(), state, walker);
}

// --- drawing ---------------------------------------------------------------------------------

void UISystem::Render(DrawList& list) {
  // Units are stored from back to front, so later ones paint over earlier ones.
  for (const Unit& unit : units_) {
    if (SortedRenderer* r = unit.renderer.get()) {
      // Checked again because the renderer may have been disabled since the layout phase collected
      // it.
      if (!r->isActiveAndEnabled()) continue;
      bool clipped = false;
      Rect clip;
      if (!PlaceRenderer(r, clipped, clip)) continue;
      if (clipped) list.PushClip(clip);
      list.SetBlendMode(r->blendMode());
      try {
        r->Render(list);
      } catch (const std::exception& e) {
        base::DebugLogError(std::string("Exception in Render of '") + r->gameObject()->name() +
                            "': " + e.what());
      }
      // Stands after the catch, so a renderer that throws cannot leave its blend mode or clip to
      // the units that follow.
      list.SetBlendMode(BlendMode::Alpha);
      if (clipped) list.PopClip();
      continue;
    }
    if (!unit.canvas) continue;
    int open = 0;
    for (const DrawOp& op : unit.ops) {
      switch (op.kind) {
        case DrawOp::Kind::Graphic:
          EmitGraphic(list, unit, op);
          break;
        case DrawOp::Kind::PushClip:
          list.PushClip(op.clip);
          ++open;
          break;
        case DrawOp::Kind::PopClip:
          list.PopClip();
          --open;
          break;
      }
    }
    // Closes any clip still open at the end of the list, so it cannot cut into the next unit.
    for (; open > 0; --open)
      list.PopClip();
  }
}

void UISystem::EmitGraphic(DrawList& list, const Unit& unit, const DrawOp& op) {
  Graphic* g = op.graphic;
  const VertexHelper& mesh = g->mesh_;
  // Leaving on an empty mesh also makes the reads of the first vertex below valid.
  if (mesh.currentVertCount() == 0 || mesh.currentIndexCount() == 0) return;
  Color tint = g->tint_;
  // Group alpha and tint alpha multiply, 0.5 and 0.5 giving 0.25; at zero or less there is nothing
  // to draw.
  float alpha = op.alpha * tint.a;
  if (alpha <= 0) return;
  const Material* material = g->material().get();
  DrawEffect effect = DrawEffect::From(material);
  std::shared_ptr<Texture> source = g->mainTexture();
  const auto& verts = mesh.vertices();
  // Effects work on the part of the texture the mesh shows (its sprite), not the whole page.
  Rect shown(0, 0, 1, 1);
  // Finds the box of texture coordinates the mesh uses. The vertices are scanned only when the
  // effect needs its own texture pass.
  if (source && effect.NeedsTexturePass(g->textureIsAlphaMask())) {
    float u0 = verts[0].uv0.x, u1 = u0, v0 = verts[0].uv0.y, v1 = v0;
    for (const UIVertex& v : verts) {
      u0 = std::min(u0, v.uv0.x);
      u1 = std::max(u1, v.uv0.x);
      v0 = std::min(v0, v.uv0.y);
      v1 = std::max(v1, v.uv0.y);
    }
    shown = Rect::MinMax(u0, v0, u1, v1);
  }
  MaterialEffects::Result drawn =
      MaterialEffects::Apply(source, effect, g->textureIsAlphaMask(), shown);
  const Texture* texture = drawn.texture;
  const Rect& region = drawn.region;
  // The texture returned may cover only a part of the source; coordinates then have to be rescaled
  // to that part.
  const bool remap = region != Rect(0, 0, 1, 1);

  const Canvas* canvas = unit.canvas.get();
  const Camera* camera = canvas->eventCamera();
  const Matrix4x4& m = g->transform()->localToWorldMatrix();
  // One affine map from local space to screen pixels.
  Matrix4x4 toScreen = m;
  // Puts the camera's position at the middle of the screen and divides distances by world units
  // per pixel. With k = 0.01 and the camera at x = 2, world x = 3 lands 100 pixels right of the
  // middle. Without a camera, world positions already are pixels.
  if (camera) {
    float k = camera->worldUnitsPerPixel();
    Vector3 c = camera->transform()->position();
    Matrix4x4 view;
    view.at(0, 0) = 1 / k;
    view.at(1, 1) = 1 / k;
    view.at(0, 3) = -c.x / k + static_cast<float>(Screen::width()) / 2;
    view.at(1, 3) = -c.y / k + static_cast<float>(Screen::height()) / 2;
    toScreen = view * m;
  }
  Vector2 snap;
  // One offset, taken from the first vertex, moves the whole mesh, so its shape and size stay the
  // same. A first x of 10.3 shifts everything by -0.3.
  if (canvas->pixelPerfect()) {
    Vector3 first = toScreen.MultiplyPoint(mesh.vertices()[0].position);
    snap = {std::round(first.x) - first.x, std::round(first.y) - first.y};
  }

  scratch_.resize(verts.size());
  bool plainTint = tint.r == 1 && tint.g == 1 && tint.b == 1;
  for (size_t i = 0; i < verts.size(); ++i) {
    const UIVertex& v = verts[i];
    Vector3 p = toScreen.MultiplyPoint(v.position);
    Color32 c = v.color;
    if (!plainTint) {
      // Adding 0.5 before the cast rounds instead of cutting off: 255 at a tint of 0.5 gives 127.5
      // and so 128.
      c.r = static_cast<uint8_t>(c.r * tint.r + 0.5f);
      c.g = static_cast<uint8_t>(c.g * tint.g + 0.5f);
      c.b = static_cast<uint8_t>(c.b * tint.b + 0.5f);
    }
    if (alpha < 1) c.a = static_cast<uint8_t>(c.a * alpha + 0.5f);
    // Runs after the tint, so the effect works on the final colour of the vertex.
    if (effect.gray) c = MaterialEffects::ApplyToColor(c, effect);
    Vector2 uv{v.uv0.x, v.uv0.y};
    // With region.x = 0.25 and a width of 0.5, u = 0.375 becomes 0.25 of the new texture.
    if (remap) uv = {(uv.x - region.x) / region.width, (uv.y - region.y) / region.height};
    // The mesh counts v from the opposite edge to the draw list, hence 1 - uv.y.
    scratch_[i] = {{p.x + snap.x, p.y + snap.y}, c, {uv.x, 1 - uv.y}};
  }
  // Quads go out as (a, b, c), (a, c, d) starting at a corner whose first side is vertical: the
  // form in which the back end recognises rectangles and fills or copies them directly.
  const std::vector<int>& indices = mesh.indices();
  // Works on a copy because the loop below rewrites indices, and the graphic keeps its mesh
  // between frames.
  indexScratch_.assign(indices.begin(), indices.end());
  for (size_t k = 0; k + 6 <= indexScratch_.size(); k += 6) {
    int* q = &indexScratch_[k];
    if (q[3] != q[2] || q[5] != q[0]) continue;  // not (a, b, c), (c, d, a)
    int corner[4] = {q[0], q[1], q[2], q[4]};
    // Tries the four sides in turn. If corners 0 and 1 form a horizontal side and 1 and 2 a
    // vertical one, the quad goes out as (1, 2, 3), (1, 3, 0), with its winding kept. A quad
    // without an exactly vertical side keeps its indices.
    for (int r = 0; r < 4; ++r) {
      const Vector2& p0 = scratch_[static_cast<size_t>(corner[r])].position;
      const Vector2& p1 = scratch_[static_cast<size_t>(corner[(r + 1) % 4])].position;
      if (p0.x != p1.x) continue;
      q[0] = corner[r];
      q[1] = corner[(r + 1) % 4];
      q[2] = corner[(r + 2) % 4];
      q[3] = corner[r];
      q[4] = corner[(r + 2) % 4];
      q[5] = corner[(r + 3) % 4];
      break;
    }
  }
  if (std::shared_ptr<Texture> second = MaterialEffects::SecondTexture(material)) {
    EmitWithSecondTexture(list, texture, second.get(), verts);
    return;
  }
  list.AddTriangles(texture, scratch_.data(), static_cast<int>(scratch_.size()),
                    indexScratch_.data(), static_cast<int>(indexScratch_.size()));
}

// Relies on EmitGraphic having just filled scratch_ and indexScratch_; verts must be the same
// mesh, so that one index means the same vertex in all of them.
void UISystem::EmitWithSecondTexture(DrawList& list, const Texture* texture, const Texture* second,
                                     const std::vector<UIVertex>& verts) {
  // Triangles whose corners all carry a second texture coordinate (emoji cells) draw from the
  // second texture there, after the rest (the text).
  auto marked = [&](int i) {
    const Vector4& uv1 = verts[static_cast<size_t>(i)].uv1;
    return uv1.x != 0 || uv1.y != 0;
  };
  std::vector<int> plain, cells;
  for (size_t k = 0; k + 3 <= indexScratch_.size(); k += 3) {
    const int* t = &indexScratch_[k];
    // One unmarked corner is enough to send a triangle to the first texture, and (0, 0) in uv1
    // counts as unmarked.
    std::vector<int>& into = marked(t[0]) && marked(t[1]) && marked(t[2]) ? cells : plain;
    into.insert(into.end(), t, t + 3);
  }
  int count = static_cast<int>(scratch_.size());
  if (!plain.empty()) {
    list.AddTriangles(texture, scratch_.data(), count, plain.data(),
                      static_cast<int>(plain.size()));
  }
  if (cells.empty()) return;
  // Copies all the vertices, not just those of the cells, so the collected indices stay valid.
  // Position and colour carry over, and only the texture coordinates are replaced.
  std::vector<Vertex> cellVerts(scratch_);
  for (size_t i = 0; i < cellVerts.size(); ++i)
    cellVerts[i].uv = {verts[i].uv1.x, 1 - verts[i].uv1.y};
  list.AddTriangles(second, cellVerts.data(), count, cells.data(), static_cast<int>(cells.size()));
}

// --- cross-fades and widget states ------------------------------------------------------------

void UISystem::UpdateSelectables() {
  // Copied for the same reason as the canvases: UpdateState can run while the list of selectables
  // changes.
  std::vector<Ref<Selectable>> all(Selectable::allSelectables().begin(),
                                   Selectable::allSelectables().end());
  for (const Ref<Selectable>& ref : all) {
    Selectable* s = ref.get();
    if (s && s->gameObject()) s->UpdateState();
  }
}

void UISystem::AddFade(Graphic* graphic) {
  // A graphic is listed once at most here; a second entry would make TickFades advance its fade
  // twice per frame.
  for (const Ref<Graphic>& f : fades_) {
    if (f.get() == graphic) return;
  }
  fades_.emplace_back(graphic);
}

void UISystem::TickFades() {
  float unscaled = Time::unscaledDeltaTime(), scaled = Time::deltaTime();
  std::vector<Ref<Graphic>> fades;
  // Swapping empties fades_ first, so a fade added during TickFade goes into the new list without
  // disturbing this loop.
  fades.swap(fades_);
  for (const Ref<Graphic>& ref : fades) {
    Graphic* g = ref.get();
    if (!g) continue;
    g->TickFade(unscaled, scaled);
    // Only fades still active go back on the list; finished ones and destroyed graphics drop out
    // by not being added.
    if (g->fade_.active) fades_.push_back(ref);
  }
}

}  // namespace engine
