/*
 * Builds, copies, switches on and off and tears down the nodes of the scene tree. Creation and
 * cloning both link the new node to its owner, either a parent's children or the engine's roots,
 * and then call PropagateActive, which works out the effective active flag and has the engine
 * refresh the behaviours. Two caches hang on the tree: layer bits, invalidated upwards, and
 * component roles, marked stale wherever the component list changes.
 */
#include "engine/GameObject.h"

#include <stdexcept>
#include <typeinfo>

#include "base/DebugLog.h"
#include "base/TypeName.h"

#include "engine/Behaviour.h"
#include "engine/Engine.h"

namespace engine {
namespace {

Engine& RequireEngine() {
  Engine* e = Engine::Current();
  if (!e) throw std::logic_error("scene objects need an Engine");
  return *e;
}

}  // namespace

GameObject::GameObject(PassKey, std::string name, bool rect) : name_(std::move(name)) {
  AddTransformComponent(rect);
}

GameObject::~GameObject() {
  // Children first, then components, the transform last (others may look at it while they go).
  children_.clear();
  // Last added goes first, and stopping at one leaves transform_ valid while the others are
  // destroyed.
  while (components_.size() > 1) {
    components_.pop_back();
    componentRolesStale_ = true;
  }
  components_.clear();
}

namespace {

// An inactive object ends the search of its whole branch, since nothing below it can be active in
// the hierarchy.
GameObject* FindActiveByName(const GameObject& object, std::string_view name) {
  if (!object.activeInHierarchy()) return nullptr;
  if (object.name() == name) return const_cast<GameObject*>(&object);
  for (const auto& child : object.children()) {
    if (GameObject* found = FindActiveByName(*child, name)) return found;
  }
  return nullptr;
}

}  // namespace

// The static empty list gives callers a reference that stays valid when there is no engine.
const std::vector<std::unique_ptr<GameObject>>& GameObject::SceneRoots() {
  static const std::vector<std::unique_ptr<GameObject>> kNone;
  Engine* e = Engine::Current();
  return e ? e->roots() : kNone;
}

GameObject* GameObject::Find(std::string_view name) {
  for (const auto& root : SceneRoots()) {
    if (GameObject* found = FindActiveByName(*root, name)) return found;
  }
  return nullptr;
}

GameObject* GameObject::Create(std::string name, Transform* parent) {
  return CreateWith(std::move(name), parent, false);
}

GameObject* GameObject::CreateUI(std::string name, Transform* parent) {
  return CreateWith(std::move(name), parent, true);
}

GameObject* GameObject::CreateWith(std::string name, Transform* parent, bool rect) {
  Engine& engine = RequireEngine();
  auto owned = std::make_unique<GameObject>(PassKey{}, std::move(name), rect);
  GameObject* go = owned.get();
  if (parent) {
    go->parent_ = parent->gameObject();
    go->parent_->children_.push_back(std::move(owned));
    // Called on the parent, not the new object: a new object is already stale, so a walk starting
    // there would stop before reaching any parent.
    go->parent_->InvalidateSubtreeLayers();
  } else {
    engine.roots_.push_back(std::move(owned));
  }
  go->PropagateActive();
  return go;
}

Component* GameObject::AddTransformComponent(bool rect) {
  // Only a plain transform asked to become a rect goes on to be replaced; otherwise the existing
  // one is returned. Replacing destroys the old transform, so pointers to it held elsewhere end
  // with it.
  if (transform_ && (!rect || transform_->AsRect())) return transform_;
  std::unique_ptr<Transform> t;
  if (rect) {
    t = std::make_unique<RectTransform>();
  } else {
    t = std::make_unique<Transform>();
  }
  t->gameObject_ = this;
  if (transform_) {
    // A plain transform becomes a rect transform: keep where it is.
    t->CopyPlacementFrom(*transform_);
    components_[0] = std::move(t);
  } else {
    components_.insert(components_.begin(), std::move(t));
  }
  transform_ = static_cast<Transform*>(components_[0].get());
  componentRolesStale_ = true;
  transform_->MarkDirty();
  // A new transform starts dirty, so the walk above stops at once: the children, placed by the
  // old transform, need telling themselves.
  for (const auto& child : children_)
    child->transform_->MarkDirty();
  return transform_;
}

void GameObject::AttachComponent(std::unique_ptr<Component> component) {
  Component* raw = component.get();
  raw->gameObject_ = this;
  components_.push_back(std::move(component));
  componentRolesStale_ = true;
  // The owner and the list are set before this, so a hook run by Refresh can already reach its
  // object and the other components.
  if (auto* b = dynamic_cast<Behaviour*>(raw)) {
    if (Engine* e = Engine::Current()) e->Refresh(b);
  }
}

void GameObject::set_layer(int value) {
  if (layer_ == value) return;
  layer_ = value;
  InvalidateSubtreeLayers();
}

uint32_t GameObject::subtreeLayers() const {
  if (subtreeLayersStale_) {
    // On layer 5 this gives 32; a child on layer 0 adds 1, making 33. A layer outside 0 to 31 adds
    // no bit, as shifting by it would be undefined.
    uint32_t layers = layer_ >= 0 && layer_ < 32 ? 1u << layer_ : 0u;
    for (const auto& child : children_)
      layers |= child->subtreeLayers();
    subtreeLayers_ = layers;
    subtreeLayersStale_ = false;
  }
  return subtreeLayers_;
}

void GameObject::InvalidateSubtreeLayers() {
  for (GameObject* go = this; go && !go->subtreeLayersStale_; go = go->parent_)
    go->subtreeLayersStale_ = true;
}

void GameObject::SetActive(bool value) {
  if (activeSelf_ == value) return;
  activeSelf_ = value;
  PropagateActive();
}

void GameObject::PropagateActive() {
  bool now = activeSelf_ && !destroyStarted_ && !building_ &&
             (parent_ ? parent_->activeInHierarchy_ : true);
  // An unchanged result means the children's inputs from here are unchanged too, so the walk ends.
  // An object switched on under an inactive parent stops at this line.
  if (now == activeInHierarchy_) return;
  // Stored before any hook runs, so hooks and the children below read the new state.
  activeInHierarchy_ = now;
  Engine* engine = Engine::Current();
  if (engine) {
    // Hooks may add, remove or move components and objects; walk snapshots.
    std::vector<Ref<Component>> components = RefsOf(components_);
    for (const Ref<Component>& ref : components) {
      auto* b = dynamic_cast<Behaviour*>(ref.get());
      // The reference is null if an earlier hook destroyed the component, and the owner differs if
      // it was moved.
      if (b && b->gameObject() == this) engine->Refresh(b);
    }
  }
  // Taken after this object's own hooks, so children they added are included.
  std::vector<Ref<GameObject>> children = RefsOf(children_);
  for (const Ref<GameObject>& ref : children) {
    GameObject* child = ref.get();
    if (child && child->parent_ == this) child->PropagateActive();
  }
}

std::vector<std::unique_ptr<GameObject>>& GameObject::Siblings() const {
  if (parent_) return parent_->children_;
  return RequireEngine().roots_;
}

bool GameObject::persistent() const {
  const GameObject* root = this;
  while (root->parent_)
    root = root->parent_;
  return root->persistent_;
}

std::unique_ptr<GameObject> GameObject::CopyNode(const GameObject& o, CloneMap& map,
                                                 std::vector<Component*>& copies) {
  auto copy = std::make_unique<GameObject>(PassKey{}, o.name_, o.transform_->AsRect() != nullptr);
  copy->tag_ = o.tag_;
  copy->layer_ = o.layer_;
  copy->activeSelf_ = o.activeSelf_;
  copy->transform_->CopyPlacementFrom(*o.transform_);
  // Original and copy are paired so that OnCloned can look up the counterpart of anything inside
  // the copied tree.
  map.Add(&o, copy.get());
  map.Add(o.transform_, copy->transform_);
  // Starts at 1 because the constructor has already made the transform at 0.
  for (size_t i = 1; i < o.components_.size(); ++i) {
    const Component& original = *o.components_[i];
    std::unique_ptr<Component> c = original.Clone();
    if (!c) {
      base::DebugLogWarning("Instantiate: " + base::TypeName(typeid(original)) + " on '" + o.name_ +
                            "' cannot be copied and is left out");
      continue;
    }
    c->gameObject_ = copy.get();
    map.Add(&original, c.get());
    copies.push_back(c.get());
    copy->components_.push_back(std::move(c));
    copy->componentRolesStale_ = true;
  }
  for (const auto& child : o.children_) {
    std::unique_ptr<GameObject> childCopy = CopyNode(*child, map, copies);
    childCopy->parent_ = copy.get();
    copy->children_.push_back(std::move(childCopy));
  }
  return copy;
}

GameObject* GameObject::CloneTree(const GameObject& original, Transform* parent, bool worldSpace) {
  Engine& engine = RequireEngine();
  CloneMap map;
  std::vector<Component*> copies;
  std::unique_ptr<GameObject> root = CopyNode(original, map, copies);
  root->name_ += "(Clone)";
  // Holds the root, and through it every descendant, inactive until it is linked and placed, so no
  // behaviour wakes half built.
  root->building_ = true;
  // Runs only once the whole tree is copied: a component may refer to one in a later branch, which
  // is not in the map until then.
  for (Component* c : copies)
    c->OnCloned(map);

  GameObject* go = root.get();
  if (parent) {
    go->parent_ = parent->gameObject();
    go->parent_->children_.push_back(std::move(root));
    go->parent_->InvalidateSubtreeLayers();
  } else {
    engine.roots_.push_back(std::move(root));
  }
  go->transform_->MarkDirty();
  // A copy under a parent without worldSpace keeps the original's local placement; the others take
  // its world position, rotation and scale.
  if (!parent || worldSpace) {
    const Transform* from = original.transform_;
    Vector3 scale = from->lossyScale();
    Vector3 parentScale = parent ? parent->lossyScale() : Vector3::one();
    // A world scale of 6 under a parent scale of 2 becomes a local 3. On an axis where the
    // parent's scale is 0 the world value is used undivided.
    auto divide = [](float a, float b) { return b == 0 ? a : a / b; };
    go->transform_->set_position(from->position());
    go->transform_->set_rotation(from->rotation());
    go->transform_->set_localScale({divide(scale.x, parentScale.x), divide(scale.y, parentScale.y),
                                    divide(scale.z, parentScale.z)});
  }
  // Must be cleared first, or PropagateActive would still compute inactive and wake nothing.
  go->building_ = false;
  go->PropagateActive();
  return go;
}

void DontDestroyOnLoad(GameObject* object) {
  if (!object) return;
  GameObject* root = object;
  // The flag is put on the root because persistent() reads it only there.
  while (root->parent_)
    root = root->parent_;
  root->persistent_ = true;
}

}  // namespace engine
