/*
 * Finds the layout trees that need a pass and runs them, outer trees before inner ones.
 * Controllers register in one shared list; RebuildAll climbs from each usable one to its root,
 * drops duplicates and rebuilds what is left. A rebuild alternates between gathering sizes from
 * the bottom up and applying them from the top down, first for widths and then for heights.
 */
#include "engine/ui/LayoutRebuilder.h"

#include <algorithm>

#include "engine/Behaviour.h"
#include "engine/GameObject.h"
#include "engine/ui/Camera.h"
#include "engine/ui/LayoutElementInterfaces.h"
#include "engine/ui/UIBehaviour.h"
#include "engine/ui/UISystem.h"

namespace engine {
namespace {

// Built on first use, so a controller may register at any point of start-up. The pointers are not
// owned: each controller must unregister before it dies.
std::vector<Component*>& Controllers() {
  static std::vector<Component*> list;
  return list;
}

// Components without an enabled state count as enabled.
bool Enabled(Component* c) {
  if (UIBehaviour* ui = c->AsUIBehaviour()) return ui->isActiveAndEnabled();
  auto* b = dynamic_cast<const Behaviour*>(c);
  return !b || b->isActiveAndEnabled();
}

bool HasActiveGroup(const GameObject* go) {
  if ((LayoutRoles(go) & kLayoutGroupRole) == 0) return false;
  const auto& comps = go->components();
  for (size_t i = kFirstLayoutComponent; i < comps.size(); ++i) {
    if (IsLayoutGroup(comps[i].get()) && Enabled(comps[i].get())) return true;
  }
  return false;
}

// A few interfaces of one object, gathered before its children run: objects rarely carry more
// than a handful, so the common case needs no heap allocation.
template <class T>
class SmallList {
 public:
  // size_ counts both stores: of ten values, eight sit inline and two in spill_, and ForEach still
  // visits them in the order added.
  void push_back(T value) {
    if (size_ < kInline) {
      inline_[size_] = value;
    } else {
      spill_.push_back(value);
    }
    ++size_;
  }
  bool empty() const { return size_ == 0; }
  template <class F>
  void ForEach(F&& f) const {
    for (size_t i = 0; i < size_ && i < kInline; ++i)
      f(inline_[i]);
    for (const T& v : spill_)
      f(v);
  }

 private:
  static constexpr size_t kInline = 8;
  T inline_[kInline]{};
  size_t size_ = 0;
  std::vector<T> spill_;
};

void CalculateInput(GameObject* go, bool horizontal) {
  if (!go->activeInHierarchy()) return;
  // An object with no layout role ends the descent, so groups further below are reached only
  // through a root of their own.
  if ((LayoutRoles(go) & (kLayoutElementRole | kLayoutGroupRole)) == 0) return;
  SmallList<ILayoutElement*> elements;
  const auto& comps = go->components();
  for (size_t i = kFirstLayoutComponent; i < comps.size(); ++i) {
    Component* c = comps[i].get();
    if (ILayoutElement* e = AsLayoutElement(c); e && Enabled(c)) elements.push_back(e);
  }
  // A group that reports no sizes itself still needs its children measured.
  if (elements.empty() && !HasActiveGroup(go)) return;
  for (const auto& child : go->children())
    CalculateInput(child.get(), horizontal);
  elements.ForEach([horizontal](ILayoutElement* e) {
    if (horizontal) {
      e->CalculateLayoutInputHorizontal();
    } else {
      e->CalculateLayoutInputVertical();
    }
  });
}

void Control(GameObject* go, bool horizontal) {
  if (!go->activeInHierarchy()) return;
  if ((LayoutRoles(go) & kLayoutControllerRole) == 0) return;
  SmallList<std::pair<ILayoutController*, bool>> controllers;  // and whether it sizes itself
  const auto& comps = go->components();
  for (size_t i = kFirstLayoutComponent; i < comps.size(); ++i) {
    Component* c = comps[i].get();
    if (ILayoutController* lc = AsLayoutController(c); lc && Enabled(c)) {
      controllers.push_back({lc, IsLayoutSelfController(c)});
    }
  }
  if (controllers.empty()) return;
  auto run = [horizontal](ILayoutController* c) {
    if (horizontal) {
      c->SetLayoutHorizontal();
    } else {
      c->SetLayoutVertical();
    }
  };
  // Self controllers run first so that a group on the same object divides the size they have just
  // set.
  controllers.ForEach([&](const auto& entry) {
    if (entry.second) run(entry.first);
  });
  controllers.ForEach([&](const auto& entry) {
    if (!entry.second) run(entry.first);
  });
  // Children come last because their own controllers work from the rectangles set above.
  for (const auto& child : go->children())
    Control(child.get(), horizontal);
}

void Rebuild(GameObject* root) {
  CalculateInput(root, true);
  Control(root, true);
  // Heights are gathered only after the widths are applied; earlier, wrapped content would be
  // measured against its old width.
  CalculateInput(root, false);
  Control(root, false);
}

int Depth(const GameObject* go) {
  int d = 0;
  for (const GameObject* p = go->parent(); p; p = p->parent())
    ++d;
  return d;
}

}  // namespace

void LayoutRebuilder::RegisterController(Component* controller) {
  Controllers().push_back(controller);
}

void LayoutRebuilder::UnregisterController(Component* controller) {
  auto& list = Controllers();
  list.erase(std::remove(list.begin(), list.end(), controller), list.end());
}

// Starts at rect itself and does not climb, so groups above it keep their present layout. An
// inactive object is left alone.
void LayoutRebuilder::ForceRebuildLayoutImmediate(RectTransform* rect) {
  if (rect && rect->gameObject()) Rebuild(rect->gameObject());
}

void LayoutRebuilder::MarkLayoutForRebuild(RectTransform* rect) {
  (void)rect;
}

void LayoutRebuilder::RebuildAll() {
  std::vector<GameObject*> roots;
  const uint32_t seenLayers = Camera::LayersSeenByAnyCamera();
  for (Component* c : Controllers()) {
    GameObject* go = c->gameObject();
    if (!go || !go->activeInHierarchy() || !go->rectTransform() || !Enabled(c)) continue;
    // Hidden and parked panels sit on a layer their camera skips: laid out when shown again.
    if (!Camera::LayerShown(go) || UISystem::InHiddenOverlayUnit(go, seenLayers)) continue;
    GameObject* root = go;
    // For group A > group B > plain C > group D, B climbs to A, while D stays its own root because
    // C has no group.
    while (root->parent() && root->parent()->rectTransform() && HasActiveGroup(root->parent()))
      root = root->parent();
    roots.push_back(root);
  }
  // Sorting by address only brings duplicates together; trees of equal depth therefore run in no
  // meaningful order.
  std::sort(roots.begin(), roots.end());
  roots.erase(std::unique(roots.begin(), roots.end()), roots.end());
  // Outer trees first: inner ones then see their final sizes.
  std::vector<std::pair<int, GameObject*>> ordered;
  for (GameObject* r : roots)
    ordered.emplace_back(Depth(r), r);
  std::stable_sort(ordered.begin(), ordered.end(),
                   [](const auto& a, const auto& b) { return a.first < b.first; });
  // Layout code may destroy objects, so the roots are held as Refs and checked again just before
  // each rebuild.
  std::vector<Ref<GameObject>> refs;
  for (const auto& [depth, r] : ordered)
    refs.emplace_back(r);
  for (const Ref<GameObject>& r : refs) {
    if (GameObject* go = r.get()) Rebuild(go);
  }
}

}  // namespace engine
