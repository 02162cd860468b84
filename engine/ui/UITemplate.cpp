#include "engine/ui/UITemplate.h"

#include <exception>
#include <typeindex>

#include "base/DebugLog.h"
#include "engine/GameObject.h"

namespace engine {

// --- nodes -----------------------------------------------------------------------------------

const TemplateNode* TemplateNode::Child(const std::string& childName) const {
  for (const auto& c : children) {
    if (c->name == childName) return c.get();
  }
  // Children of an included template come before the ones the including node adds.
  if (include) {
    for (const auto& c : include->root().children) {
      if (c->name == childName) return c.get();
    }
  }
  return nullptr;
}

const TemplateNode* TemplateNode::Find(std::string_view path,
                                       std::vector<const TemplateNode*>* patches) const {
  // Every including node passed on the way, with the path walked below it: its overrides at
  // that path apply to the current node, and may add the next step's child.
  struct Scope {
    const TemplateNode* including;
    std::string below;
  };
  std::vector<Scope> scopes;
  auto forEachPatch = [&scopes](const auto& visit) {
    for (const Scope& scope : scopes) {
      for (const TemplateOverride& o : scope.including->overrides) {
        if (o.path == scope.below) visit(*o.patch);
      }
    }
  };
  const TemplateNode* node = this;
  if (node->include) scopes.push_back({node, ""});
  // Every step names a child ("A//B" and "A/" have an empty step, which none is called).
  for (size_t start = 0; !path.empty();) {
    size_t slash = path.find('/', start);
    std::string step(path.substr(start, slash - start));
    const TemplateNode* next = node->Child(step);
    forEachPatch([&](const TemplateNode& patch) {
      for (const auto& c : patch.children) {
        if (!next && c->name == step) next = c.get();
      }
    });
    if (!next) return nullptr;
    for (Scope& scope : scopes)
      scope.below = scope.below.empty() ? step : scope.below + "/" + step;
    node = next;
    if (node->include) scopes.push_back({node, ""});
    if (slash == std::string_view::npos) break;
    start = slash + 1;
  }
  if (patches) forEachPatch([patches](const TemplateNode& patch) { patches->push_back(&patch); });
  return node;
}

bool TemplateNode::HasComponent(const std::function<bool(const Component&)>& test) const {
  for (const TemplateComponent& c : components) {
    if (test(c.type->prototype())) return true;
  }
  return include && include->root().HasComponent(test);
}

// --- building --------------------------------------------------------------------------------

struct UITemplate::Built {
  const UITemplate* owner = nullptr;
  GameObject* root = nullptr;
  std::vector<std::pair<const TemplateComponent*, Ref<Component>>> components;
  std::vector<std::unique_ptr<Built>> nested;  // included templates, built in place
};

UITemplate::UITemplate(std::string sourceName, std::unique_ptr<TemplateNode> root)
    : sourceName_(std::move(sourceName)), root_(std::move(root)) {}

UITemplate::~UITemplate() = default;

namespace {

// The component of exactly that registered type on go, or null.
Component* ComponentOfType(GameObject* go, const ComponentType& type) {
  for (const auto& c : go->components()) {
    if (std::type_index(typeid(*c)) == type.cppType()) return c.get();
  }
  return nullptr;
}

}  // namespace

GameObject* UITemplate::CreateObjects(const TemplateNode& node, const Placement& at,
                                      Built& built) const {
  GameObject* go = nullptr;
  if (node.include) {
    auto nested = std::make_unique<Built>();
    nested->owner = node.include.get();
    go = node.include->CreateObjects(node.include->root(), at, *nested);
    nested->root = go;
    built.nested.push_back(std::move(nested));
    go->set_name(node.name);
    if (node.layer) go->set_layer(*node.layer);
  } else {
    go = node.isRect ? GameObject::CreateUI(node.name, at.parent)
                     : GameObject::Create(node.name, at.parent);
    // The tree stays asleep until it is complete: its first object is off while it builds.
    if (at.top) go->SetActive(false);
    go->set_layer(node.layer.value_or(at.parentLayer));
  }
  if (!built.root) built.root = go;
  if (!at.top) go->SetActive(node.active);
  for (const TemplateOverride& o : node.overrides) {
    Transform* target = o.path.empty() ? go->transform() : go->transform()->Find(o.path);
    // Checked at load; a tree changed since (it cannot be) would only skip the override.
    if (!target) continue;
    GameObject* patched = target->gameObject();
    // The tree's first object stays off until the build is complete (see Build).
    if (o.patch->setActive && !(at.top && patched == go)) patched->SetActive(*o.patch->setActive);
    if (o.patch->layer) patched->set_layer(*o.patch->layer);
    Dress(patched, *o.patch, true, built);
  }
  Dress(go, node, node.include != nullptr, built);
  return go;
}

void UITemplate::Dress(GameObject* go, const TemplateNode& node, bool onIncluded,
                       Built& built) const {
  if (node.tag) go->set_tag(*node.tag);
  if (RectTransform* rt = go->rectTransform()) {
    if (node.anchorMin) rt->set_anchorMin(*node.anchorMin);
    if (node.anchorMax) rt->set_anchorMax(*node.anchorMax);
    if (node.pivot) rt->set_pivot(*node.pivot);
    if (node.sizeDelta) rt->set_sizeDelta(*node.sizeDelta);
    if (node.anchoredPosition) rt->set_anchoredPosition(*node.anchoredPosition);
    if (node.offsetMin) rt->set_offsetMin(*node.offsetMin);
    if (node.offsetMax) rt->set_offsetMax(*node.offsetMax);
  } else if (node.position) {
    go->transform()->set_localPosition(*node.position);
  }
  if (node.rotation) go->transform()->set_localEulerAngles(*node.rotation);
  if (node.scale) go->transform()->set_localScale(*node.scale);
  for (const TemplateComponent& c : node.components) {
    // On an included tree a type it has is changed, not added twice.
    Component* component = onIncluded ? ComponentOfType(go, *c.type) : nullptr;
    if (!component) component = c.type->AddTo(go);
    if (component) built.components.emplace_back(&c, component);
  }
  for (const auto& child : node.children)
    CreateObjects(*child, {.parent = go->transform(), .parentLayer = go->layer(), .top = false},
                  built);
}

void UITemplate::ApplyFields(Built& built) const {
  for (auto& nested : built.nested)
    nested->owner->ApplyFields(*nested);
  TemplateBuildContext context(built.root);
  for (auto& [tc, ref] : built.components) {
    Component* c = ref.get();
    if (!c) continue;
    for (const TemplateFieldApplier& apply : tc->fields) {
      try {
        apply(*c, context);
      } catch (const std::exception& e) {
        base::DebugLogError(sourceName_ + ": setting a field of " + tc->type->name() + " on '" +
                            c->gameObject()->name() + "' failed: " + e.what());
      }
    }
  }
  // The widgets' views, once every field is set and before anything wakes. The load checked
  // them, so a fault here means the tree was changed in between.
  for (auto& [tc, ref] : built.components) {
    Component* c = ref.get();
    const ComponentView* view = c ? tc->type->view() : nullptr;
    if (!view || !view->bindOnBuild) continue;
    std::string error;
    if (!view->bind(*c, *c->gameObject(), sourceName_, &error)) base::DebugLogError(error);
  }
}

GameObject* UITemplate::Build(Transform* parent) const {
  Built built;
  built.owner = this;
  int parentLayer = parent ? parent->gameObject()->layer() : 0;
  GameObject* root =
      CreateObjects(*root_, {.parent = parent, .parentLayer = parentLayer, .top = true}, built);
  ApplyFields(built);
  root->SetActive(root_->active);
  return root;
}

}  // namespace engine
