/*
 * Keeps the colour, material, tint and cached mesh of a drawable UI element. UpdateMesh rebuilds
 * the mesh only when the dirty flag, the mesh modifiers or the rectangle changed, filling it
 * through OnPopulateMesh and then passing it through the modifiers. The tint is separate from the
 * vertex colour, so a fade advanced by TickFade needs no rebuild.
 */
#include "engine/ui/Graphic.h"

#include "engine/GameObject.h"
#include "engine/ui/BaseMeshEffect.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/LayoutRebuilder.h"
#include "engine/ui/Material.h"
#include "engine/ui/RectTransformUtility.h"
#include "engine/ui/UISystem.h"

namespace engine {

// Copies settings only. The mesh and modifier caches start fresh, and a copy made during a fade
// keeps the tint reached but not the fade.
Graphic::Graphic(const Graphic& other)
    : UIBehaviour(other),
      color_(other.color_),
      material_(other.material_),
      raycastTarget_(other.raycastTarget_),
      raycastPadding_(other.raycastPadding_),
      maskable_(other.maskable_),
      tint_(other.tint_) {}

Graphic::~Graphic() = default;

void Graphic::set_color(Color value) {
  if (value == color_) return;
  color_ = value;
  SetVerticesDirty();
}

const std::shared_ptr<Material>& Graphic::material() const {
  return material_ ? material_ : defaultGraphicMaterial();
}

void Graphic::set_material(std::shared_ptr<Material> value) {
  if (value == material_) return;
  material_ = std::move(value);
  SetMaterialDirty();
}

// One instance serves every graphic without its own material, so changing it affects them all.
const std::shared_ptr<Material>& Graphic::defaultGraphicMaterial() {
  static const std::shared_ptr<Material> material = std::make_shared<Material>();
  return material;
}

RectTransform* Graphic::rectTransform() const {
  return gameObject() ? gameObject()->rectTransform() : nullptr;
}

// Searches from this object upwards and passes over inactive canvases, so the nearest active one
// wins. The walk is repeated on each call.
Canvas* Graphic::canvas() const {
  for (GameObject* go = gameObject(); go; go = go->parent()) {
    for (const auto& c : go->components()) {
      UIBehaviour* ui = c->AsUIBehaviour();
      if (ui && ui->uiKind() == UIKind::Canvas && ui->IsActive()) return static_cast<Canvas*>(ui);
    }
  }
  return nullptr;
}

void Graphic::SetAllDirty() {
  SetLayoutDirty();
  SetVerticesDirty();
  SetMaterialDirty();
}

void Graphic::SetLayoutDirty() {
  if (RectTransform* rt = rectTransform()) LayoutRebuilder::MarkLayoutForRebuild(rt);
}

// Compares the component count and the last component's id with the stored ones, and rescans only
// when they differ. The new state is stored at once, so a change is reported a single time and the
// caller must act on it.
bool Graphic::ModifiersChanged() {
  const auto& comps = gameObject()->components();
  int64_t lastId = comps.empty() ? 0 : comps.back()->GetInstanceID();
  if (comps.size() != componentCount_ || lastId != lastComponentId_) {
    componentCount_ = comps.size();
    lastComponentId_ = lastId;
    modifiers_.clear();
    modifierStates_.clear();
    for (size_t i = 1; i < comps.size(); ++i) {
      if (dynamic_cast<IMeshModifier*>(comps[i].get())) {
        auto* b = dynamic_cast<Behaviour*>(comps[i].get());
        modifiers_.emplace_back(b);
        modifierStates_.push_back(b && b->isActiveAndEnabled());
      }
    }
    return true;
  }
  bool changed = false;
  for (size_t i = 0; i < modifiers_.size(); ++i) {
    Behaviour* b = modifiers_[i].get();
    // A modifier whose reference has become null counts as disabled.
    bool state = b && b->isActiveAndEnabled();
    if (state != modifierStates_[i]) {
      modifierStates_[i] = state;
      changed = true;
    }
  }
  return changed;
}

bool Graphic::UpdateMesh() {
  RectTransform* rt = rectTransform();
  if (!rt) return false;
  CheckDirty();
  // Called outside the condition below, where short-circuiting would skip it on a dirty mesh and
  // leave modifiers_ stale for the loop.
  bool modifiersChanged = ModifiersChanged();
  Rect r = rt->rect();
  if (!verticesDirty_ && !modifiersChanged && r == meshRect_) return false;
  meshRect_ = r;
  // Cleared before filling, so a flag set again during the rebuild survives to the next update.
  verticesDirty_ = false;
  mesh_.Clear();
  OnPopulateMesh(mesh_);
  // Every modifier is called, enabled or not, in component order: each one decides whether it
  // acts while disabled (most check IsActive()).
  for (const Ref<Behaviour>& ref : modifiers_) {
    if (auto* m = dynamic_cast<IMeshModifier*>(ref.get())) m->ModifyMesh(mesh_);
  }
  return true;
}

void Graphic::Rebuild() {
  if (gameObject()) UpdateMesh();
}

const VertexHelper& Graphic::mesh() {
  Rebuild();
  return mesh_;
}

void Graphic::OnPopulateMesh(VertexHelper& vh) {
  Rect r = GetPixelAdjustedRect();
  Color32 c = color_.ToColor32();
  vh.Clear();
  vh.AddVert({r.xMin(), r.yMin(), 0}, c, {0, 0});
  vh.AddVert({r.xMin(), r.yMax(), 0}, c, {0, 1});
  vh.AddVert({r.xMax(), r.yMax(), 0}, c, {1, 1});
  vh.AddVert({r.xMax(), r.yMin(), 0}, c, {1, 0});
  vh.AddTriangle(0, 1, 2);
  vh.AddTriangle(2, 3, 0);
}

bool Graphic::Raycast(Vector2 screenPoint, const Camera* eventCamera) const {
  (void)screenPoint;
  (void)eventCamera;
  // Accepts any point; no rectangle test is made here.
  return true;
}

Rect Graphic::GetPixelAdjustedRect() const {
  RectTransform* rt = rectTransform();
  if (!rt) return Rect();
  Canvas* c = canvas();
  if (!c || !c->pixelPerfect()) return rt->rect();
  return RectTransformUtility::PixelAdjustRect(rt, c);
}

Vector2 Graphic::PixelAdjustPoint(Vector2 point) const {
  Canvas* c = canvas();
  if (!c || !c->pixelPerfect()) return point;
  return RectTransformUtility::PixelAdjustPoint(point, transform(), c);
}

void Graphic::CrossFadeColor(Color targetColor, float duration, bool ignoreTimeScale, bool useAlpha,
                             bool useRGB) {
  if (!useRGB && !useAlpha) return;
  Color to = targetColor;
  // With tint (1, 1, 1, 0.5) and target (1, 0, 0, 0), alpha alone gives (1, 1, 1, 0) and RGB alone
  // gives (1, 0, 0, 0.5).
  if (!useRGB) to = {tint_.r, tint_.g, tint_.b, targetColor.a};
  if (!useAlpha) to.a = tint_.a;
  if (duration <= 0 || !gameObject()) {
    fade_.active = false;
    tint_ = to;
    return;
  }
  // Starts from the current tint, so a fade that interrupts another continues without a jump.
  fade_ = {tint_, to, duration, 0, ignoreTimeScale, true};
  if (UISystem* s = UISystem::Current()) s->AddFade(this);
}

void Graphic::CrossFadeAlpha(float alpha, float duration, bool ignoreTimeScale) {
  CrossFadeColor({tint_.r, tint_.g, tint_.b, alpha}, duration, ignoreTimeScale, true, false);
}

void Graphic::SetCanvasRendererColor(Color value) {
  // A fade left active would overwrite this colour on its next tick.
  fade_.active = false;
  tint_ = value;
}

void Graphic::TickFade(float unscaledDelta, float scaledDelta) {
  if (!fade_.active) return;
  fade_.elapsed += fade_.ignoreTimeScale ? unscaledDelta : scaledDelta;
  float t = fade_.duration > 0 ? fade_.elapsed / fade_.duration : 1;
  if (t >= 1) {
    // Assigns the target itself, so a long last step cannot overshoot it.
    tint_ = fade_.to;
    fade_.active = false;
    return;
  }
  const Color& a = fade_.from;
  const Color& b = fade_.to;
  // Fading alpha from 1 to 0 over 0.5 seconds, 0.125 elapsed gives t = 0.25 and alpha 0.75.
  tint_ = {a.r + (b.r - a.r) * t, a.g + (b.g - a.g) * t, a.b + (b.b - a.b) * t,
           a.a + (b.a - a.a) * t};
}

}  // namespace engine
