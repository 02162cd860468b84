#include "engine/ui/LayoutRebuilder.h"

#include <algorithm>

#include "engine/Behaviour.h"
#include "engine/GameObject.h"
#include "engine/ui/Camera.h"
#include "engine/ui/LayoutElementInterfaces.h"
#include "engine/ui/UIBehaviour.h"

namespace engine {
namespace {

std::vector<Component*>& Controllers() {
  static std::vector<Component*> list;
  return list;
}

bool Enabled(Component* c) {
  if (UIBehaviour* ui = c->AsUIBehaviour()) return ui->isActiveAndEnabled();
  auto* b = dynamic_cast<const Behaviour*>(c);
  return !b || b->isActiveAndEnabled();
}

bool HasActiveGroup(const GameObject* go) {
  for (const auto& c : go->components()) {
    if (IsLayoutGroup(c.get()) && Enabled(c.get())) return true;
  }
  return false;
}

void CalculateInput(GameObject* go, bool horizontal) {
  if (!go->activeInHierarchy()) return;
  std::vector<ILayoutElement*> elements;
  for (const auto& c : go->components()) {
    if (ILayoutElement* e = AsLayoutElement(c.get()); e && Enabled(c.get())) elements.push_back(e);
  }
  if (elements.empty() && !HasActiveGroup(go)) return;
  for (const auto& child : go->children())
    CalculateInput(child.get(), horizontal);
  for (ILayoutElement* e : elements) {
    if (horizontal) {
      e->CalculateLayoutInputHorizontal();
    } else {
      e->CalculateLayoutInputVertical();
    }
  }
}

void Control(GameObject* go, bool horizontal) {
  if (!go->activeInHierarchy()) return;
  std::vector<std::pair<ILayoutController*, bool>> controllers;  // and whether it sizes itself
  for (const auto& c : go->components()) {
    if (ILayoutController* lc = AsLayoutController(c.get()); lc && Enabled(c.get())) {
      controllers.emplace_back(lc, IsLayoutSelfController(c.get()));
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
  for (auto [c, self] : controllers) {
    if (self) run(c);
  }
  for (auto [c, self] : controllers) {
    if (!self) run(c);
  }
  for (const auto& child : go->children())
    Control(child.get(), horizontal);
}

void Rebuild(GameObject* root) {
  CalculateInput(root, true);
  Control(root, true);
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

void LayoutRebuilder::ForceRebuildLayoutImmediate(RectTransform* rect) {
  if (rect && rect->gameObject()) Rebuild(rect->gameObject());
}

void LayoutRebuilder::MarkLayoutForRebuild(RectTransform* rect) {
  (void)rect;
}

void LayoutRebuilder::RebuildAll() {
  std::vector<GameObject*> roots;
  for (Component* c : Controllers()) {
    GameObject* go = c->gameObject();
    if (!go || !go->activeInHierarchy() || !go->rectTransform() || !Enabled(c)) continue;
    // Hidden and parked panels sit on a layer their camera skips: laid out when shown again.
    if (!Camera::LayerShown(go)) continue;
    GameObject* root = go;
    while (root->parent() && root->parent()->rectTransform() && HasActiveGroup(root->parent()))
      root = root->parent();
    roots.push_back(root);
  }
  std::sort(roots.begin(), roots.end());
  roots.erase(std::unique(roots.begin(), roots.end()), roots.end());
  // Outer trees first: inner ones then see their final sizes.
  std::vector<std::pair<int, GameObject*>> ordered;
  for (GameObject* r : roots)
    ordered.emplace_back(Depth(r), r);
  std::stable_sort(ordered.begin(), ordered.end(),
                   [](const auto& a, const auto& b) { return a.first < b.first; });
  std::vector<Ref<GameObject>> refs;
  for (const auto& [depth, r] : ordered)
    refs.emplace_back(r);
  for (const Ref<GameObject>& r : refs) {
    if (GameObject* go = r.get()) Rebuild(go);
  }
}

}  // namespace engine
