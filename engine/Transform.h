#pragma once
// Transform: where a game object sits (position, rotation, scale) relative to its parent, and
// the parent/child links of the scene tree.
//
// Coordinates: x to the right, y up, z towards the viewer; rotations in degrees. The world is
// the screen: a root object's position is in screen pixels from the bottom-left corner.
// The hierarchy itself (who owns whom, sibling order) lives on the game objects; these
// functions are the usual way to read and change it.
#include <string_view>

#include "engine/Component.h"
#include "engine/MathTypes.h"

namespace engine {

class RectTransform;

// Which axes a rotation is about.
enum class Space : int {
  World = 0,  // the world's axes
  Self = 1,   // the object's own axes (its local rotation's)
};

class Transform : public Component {
 public:
  Transform() = default;

  // --- hierarchy
  Transform* parent() const;
  // Same as SetParent(parent, true).
  void set_parent(Transform* parent) { SetParent(parent, true); }
  // Moves this object under parent (null: to the scene's root), as its last child. With
  // worldPositionStays the world position, rotation and scale are kept (the local values
  // change); without it the local values are kept. Moving under itself or its own descendant is
  // refused with an error line.
  void SetParent(Transform* parent, bool worldPositionStays = true);
  Transform* root() const;
  int childCount() const;
  Transform* GetChild(int index) const;
  int GetSiblingIndex() const;
  // Clamped to the valid range.
  void SetSiblingIndex(int index);
  void SetAsFirstSibling() { SetSiblingIndex(0); }
  void SetAsLastSibling();
  bool IsChildOf(const Transform* ancestor) const;  // true for itself too
  // A direct child by name, or a path of names below this one ("Panel/+Title"): each step takes
  // the first child in sibling order with exactly that name, active or not. Only '/' separates;
  // names may hold spaces, '+' and other characters. Null when any step is missing.
  Transform* Find(std::string_view path) const;

  // --- local placement
  Vector3 localPosition() const { return GetLocalPosition(); }
  void set_localPosition(Vector3 value);
  Quaternion localRotation() const { return localRotation_; }
  void set_localRotation(Quaternion value);
  Vector3 localEulerAngles() const { return localRotation_.eulerAngles(); }
  void set_localEulerAngles(Vector3 degrees) { set_localRotation(Quaternion::Euler(degrees)); }
  Vector3 localScale() const { return localScale_; }
  void set_localScale(Vector3 value);

  // --- world placement
  Vector3 position() const;
  void set_position(Vector3 value);
  Quaternion rotation() const;
  void set_rotation(Quaternion value);
  Vector3 eulerAngles() const { return rotation().eulerAngles(); }
  void set_eulerAngles(Vector3 degrees) { set_rotation(Quaternion::Euler(degrees)); }
  // The scale in the world, ignoring any skew from rotated, unevenly scaled parents.
  Vector3 lossyScale() const;

  // --- directions: the object's own axes in the world, of length 1
  Vector3 right() const { return rotation() * Vector3(1, 0, 0); }
  Vector3 up() const { return rotation() * Vector3(0, 1, 0); }
  Vector3 forward() const { return rotation() * Vector3(0, 0, 1); }

  // --- turning
  // By euler degrees (z, then x, then y) about the object's own axes or the world's.
  void Rotate(Vector3 eulerDegrees, Space relativeTo = Space::Self);
  void Rotate(float xDegrees, float yDegrees, float zDegrees, Space relativeTo = Space::Self) {
    Rotate(Vector3(xDegrees, yDegrees, zDegrees), relativeTo);
  }
  // By degrees about axis (given in the chosen space).
  void Rotate(Vector3 axis, float degrees, Space relativeTo = Space::Self);
  // Turns so that forward() points at worldPosition and up() leans towards worldUp. Looking at
  // its own position leaves the rotation as it is.
  void LookAt(Vector3 worldPosition, Vector3 worldUp = Vector3(0, 1, 0));
  void LookAt(const Transform* target, Vector3 worldUp = Vector3(0, 1, 0));

  const Matrix4x4& localToWorldMatrix() const;
  Matrix4x4 worldToLocalMatrix() const { return localToWorldMatrix().inverse(); }
  Vector3 TransformPoint(Vector3 local) const { return localToWorldMatrix().MultiplyPoint(local); }
  Vector3 InverseTransformPoint(Vector3 world) const {
    return worldToLocalMatrix().MultiplyPoint(world);
  }
  Vector3 TransformVector(Vector3 local) const {
    return localToWorldMatrix().MultiplyVector(local);
  }

  // Null for a plain transform.
  virtual RectTransform* AsRect() { return nullptr; }
  virtual const RectTransform* AsRect() const { return nullptr; }

 protected:
  Transform(const Transform& other);

  virtual Vector3 GetLocalPosition() const { return localPosition_; }
  virtual void SetLocalPosition(Vector3 value) { localPosition_ = value; }
  // The cached world matrix of this object and everything below it is stale.
  void MarkDirty();
  bool dirty() const { return dirty_; }
  void CopyRotationScale(const Transform& other);
  // Recomputes what a subclass caches along with the world matrix (valid while not dirty).
  virtual void RefreshCache() const {}

  // Copies the placement of another transform (Instantiate, and a transform becoming a rect).
  virtual void CopyPlacementFrom(const Transform& other);

 private:
  friend class GameObject;

  Vector3 localPosition_;
  Quaternion localRotation_;
  Vector3 localScale_ = Vector3::one();
  mutable Matrix4x4 localToWorld_;
  mutable bool dirty_ = true;
};

}  // namespace engine
