/*
 * Keeps each object's placement as local values and derives the world placement from the chain of
 * parents. Setters store a local value and mark the subtree dirty; localToWorldMatrix rebuilds a
 * dirty matrix when it is next asked for, parents first. World setters convert their value into
 * the parent's space and go through the local setters. Hierarchy calls work on the child lists of
 * the game objects, which own their children through unique_ptr.
 */
#include "engine/Transform.h"

#include <algorithm>

#include "base/DebugLog.h"
#include "engine/Engine.h"
#include "engine/GameObject.h"

namespace engine {

// The cached matrix is not copied: dirty_ starts true, so the copy computes its own under whatever
// parent it gets.
Transform::Transform(const Transform& other)
    : Component(other),
      localPosition_(other.localPosition_),
      localRotation_(other.localRotation_),
      localScale_(other.localScale_) {}

void Transform::CopyPlacementFrom(const Transform& other) {
  // SetLocalPosition alone does not mark anything stale; CopyRotationScale does that for all three
  // values.
  SetLocalPosition(other.localPosition());
  CopyRotationScale(other);
}

void Transform::CopyRotationScale(const Transform& other) {
  localRotation_ = other.localRotation_;
  localScale_ = other.localScale_;
  MarkDirty();
}

// --- hierarchy -----------------------------------------------------------------------------

Transform* Transform::parent() const {
  GameObject* p = gameObject()->parent();
  return p ? p->transform() : nullptr;
}

Transform* Transform::root() const {
  const Transform* t = this;
  while (Transform* p = t->parent())
    t = p;
  return const_cast<Transform*>(t);
}

int Transform::childCount() const {
  return static_cast<int>(gameObject()->children().size());
}

Transform* Transform::GetChild(int index) const {
  const auto& children = gameObject()->children();
  if (index < 0 || index >= static_cast<int>(children.size())) return nullptr;
  return children[static_cast<size_t>(index)]->transform();
}

int Transform::GetSiblingIndex() const {
  // A linear search, so the cost grows with the number of siblings.
  const auto& siblings = gameObject()->Siblings();
  for (size_t i = 0; i < siblings.size(); ++i) {
    if (siblings[i].get() == gameObject()) return static_cast<int>(i);
  }
  return -1;
}

void Transform::SetSiblingIndex(int index) {
  auto& siblings = gameObject()->Siblings();
  int current = GetSiblingIndex();
  if (current < 0) return;
  index = std::clamp(index, 0, static_cast<int>(siblings.size()) - 1);
  if (index == current) return;
  std::unique_ptr<GameObject> self = std::move(siblings[static_cast<size_t>(current)]);
  siblings.erase(siblings.begin() + current);
  // The index counts places in the finished list, so it needs no correction after the erase:
  // moving A to 2 in A B C D leaves B C D, then gives B C A D.
  siblings.insert(siblings.begin() + index, std::move(self));
}

void Transform::SetAsLastSibling() {
  SetSiblingIndex(static_cast<int>(gameObject()->Siblings().size()) - 1);
}

bool Transform::IsChildOf(const Transform* ancestor) const {
  // A null ancestor gives false, since the loop ends before comparing it.
  for (const Transform* t = this; t; t = t->parent()) {
    if (t == ancestor) return true;
  }
  return false;
}

Transform* Transform::Find(std::string_view path) const {
  const GameObject* at = gameObject();
  if (path.empty()) return nullptr;
  while (true) {
    size_t slash = path.find('/');
    std::string_view step = path.substr(0, slash);
    const GameObject* next = nullptr;
    // The first match is final: if two siblings are called Panel and only the second holds Title,
    // "Panel/Title" finds nothing.
    for (const auto& child : at->children()) {
      if (child->name() == step) {
        next = child.get();
        break;
      }
    }
    if (!next) return nullptr;
    at = next;
    if (slash == std::string_view::npos) return at->transform();
    // For "Panel/Title" the slash is at 5, so 6 characters go and "Title" is the next step.
    path.remove_prefix(slash + 1);
  }
}

void Transform::SetParent(Transform* newParent, bool worldPositionStays) {
  GameObject* go = gameObject();
  GameObject* target = newParent ? newParent->gameObject() : nullptr;
  // Already under that parent: the sibling order stays as it is too.
  if (target == go->parent()) return;
  // Would make a cycle, on which the walks up through parent() would never end.
  if (newParent && newParent->IsChildOf(this)) {
    base::DebugLogError("SetParent: '" + go->name() + "' cannot move under itself");
    return;
  }
  if (go->building_ || (target && target->destroyStarted_)) return;

  // Read before the links change, since all three are worked out through the old parent.
  Vector3 worldPos = position();
  Quaternion worldRot = rotation();
  Vector3 worldScale = lossyScale();

  auto& from = go->Siblings();
  auto it = std::find_if(from.begin(), from.end(),
                         [go](const std::unique_ptr<GameObject>& p) { return p.get() == go; });
  if (it == from.end()) return;
  // From here until the push_back this local is the sole owner; the erase removes just the emptied
  // slot, and pointers to the object stay valid.
  std::unique_ptr<GameObject> owned = std::move(*it);
  from.erase(it);
  if (go->parent_) go->parent_->InvalidateSubtreeLayers();
  go->parent_ = target;
  if (target) {
    target->children_.push_back(std::move(owned));
    target->InvalidateSubtreeLayers();
  } else {
    Engine::Current()->roots_.push_back(std::move(owned));
  }
  // The cached matrix was built under the old parent, so it is stale even if the local values
  // stay.
  MarkDirty();

  if (worldPositionStays) {
    set_position(worldPos);
    set_rotation(worldRot);
    Vector3 parentScale = newParent ? newParent->lossyScale() : Vector3::one();
    // World scale 6 under a parent of scale 2 gives local 3. A parent scale of 0 cannot be undone,
    // so the world value is taken as the local one.
    auto divide = [](float a, float b) { return b == 0 ? a : a / b; };
    set_localScale({divide(worldScale.x, parentScale.x), divide(worldScale.y, parentScale.y),
                    divide(worldScale.z, parentScale.z)});
  }
  go->PropagateActive();
}

// --- placement -----------------------------------------------------------------------------

void Transform::MarkDirty() {
  // A dirty transform's descendants are all dirty already.
  if (dirty_) return;
  // Set before going down. The early return above relies on no clean transform ever sitting below
  // a dirty one.
  dirty_ = true;
  for (const auto& child : gameObject()->children())
    child->transform()->MarkDirty();
}

void Transform::set_localPosition(Vector3 value) {
  SetLocalPosition(value);
  MarkDirty();
}

void Transform::set_localRotation(Quaternion value) {
  localRotation_ = value;
  MarkDirty();
}

void Transform::set_localScale(Vector3 value) {
  localScale_ = value;
  MarkDirty();
}

const Matrix4x4& Transform::localToWorldMatrix() const {
  if (dirty_) {
    Transform* p = parent();
    Matrix4x4 local = Matrix4x4::TRS(GetLocalPosition(), localRotation_, localScale_);
    // Asking the parent first also cleans it and its ancestors, which keeps the rule MarkDirty
    // relies on.
    localToWorld_ = p ? p->localToWorldMatrix() * local : local;
    // Runs before dirty_ is cleared, so the matrix and a subclass's cache become valid together.
    RefreshCache();
    dirty_ = false;
  }
  return localToWorld_;
}

Vector3 Transform::position() const {
  const Matrix4x4& m = localToWorldMatrix();
  return {m.at(0, 3), m.at(1, 3), m.at(2, 3)};
}

void Transform::set_position(Vector3 value) {
  Transform* p = parent();
  // Only the parent's matrix is used, so this object's own rotation and scale play no part.
  set_localPosition(p ? p->InverseTransformPoint(value) : value);
}

Quaternion Transform::rotation() const {
  Transform* p = parent();
  // Multiplied up the chain from the local rotations, not taken from the matrix, where scale is
  // mixed in.
  return p ? p->rotation() * localRotation_ : localRotation_;
}

void Transform::set_rotation(Quaternion value) {
  Transform* p = parent();
  // World is parent * local, so local is the parent's inverse * world.
  set_localRotation(p ? Quaternion::Inverse(p->rotation()) * value : value);
}

Vector3 Transform::lossyScale() const {
  Transform* p = parent();
  return p ? Vector3::Scale(p->lossyScale(), localScale_) : localScale_;
}

// --- turning -------------------------------------------------------------------------------

void Transform::Rotate(Vector3 eulerDegrees, Space relativeTo) {
  Quaternion turn = Quaternion::Euler(eulerDegrees);
  if (relativeTo == Space::Self) {
    // Multiplying on the right turns about the object's own axes; on the left, as below, about the
    // world's.
    set_localRotation(localRotation_ * turn);
  } else {
    set_rotation(turn * rotation());
  }
}

void Transform::Rotate(Vector3 axis, float degrees, Space relativeTo) {
  if (relativeTo == Space::Self) {
    set_localRotation(localRotation_ * Quaternion::AngleAxis(degrees, axis));
  } else {
    set_rotation(Quaternion::AngleAxis(degrees, axis) * rotation());
  }
}

void Transform::LookAt(Vector3 worldPosition, Vector3 worldUp) {
  Vector3 direction = worldPosition - position();
  // No direction can be taken from a zero vector, so the rotation stays.
  if (direction.normalized() == Vector3::zero()) return;
  set_rotation(Quaternion::LookRotation(direction, worldUp));
}

void Transform::LookAt(const Transform* target, Vector3 worldUp) {
  if (target) LookAt(target->position(), worldUp);
}

}  // namespace engine
