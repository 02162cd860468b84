#pragma once
// RectTransform: a transform with a rectangle, placed by anchors in its parent's rectangle.
//
// The rectangle's size is parentSize * (anchorMax - anchorMin) + sizeDelta. Its pivot (0..1 in
// each axis of the rectangle) sits at anchoredPosition from the anchor reference point, which is
// the point lerp(anchorMin, anchorMax, pivot) of the parent's rectangle. The local position is
// derived from these; setting it moves anchoredPosition. A parent that is not a RectTransform (or
// none) counts as a rectangle of size zero at its origin.
//
// Layout maths (groups, fitters, scalers) belongs to the UI toolkit; this is the data and the
// geometry that follows from it.
#include "engine/Transform.h"

namespace engine {

class RectTransform : public Transform {
 public:
  enum class Axis : int {
    Horizontal = 0,
    Vertical = 1,
  };
  enum class Edge : int {
    Left = 0,
    Right = 1,
    Top = 2,
    Bottom = 3,
  };

  RectTransform() = default;

  Vector2 anchorMin() const { return anchorMin_; }
  void set_anchorMin(Vector2 value);
  Vector2 anchorMax() const { return anchorMax_; }
  void set_anchorMax(Vector2 value);
  Vector2 pivot() const { return pivot_; }
  // Moves the rectangle (keeps anchoredPosition); see the helpers of the UI toolkit to keep the
  // rectangle in place instead.
  void set_pivot(Vector2 value);
  Vector2 anchoredPosition() const { return anchoredPosition_; }
  void set_anchoredPosition(Vector2 value);
  Vector2 sizeDelta() const { return sizeDelta_; }
  void set_sizeDelta(Vector2 value);
  // Lower-left and upper-right corners relative to the anchors.
  Vector2 offsetMin() const;
  void set_offsetMin(Vector2 value);
  Vector2 offsetMax() const;
  void set_offsetMax(Vector2 value);

  // The rectangle in local space, relative to the pivot.
  Rect rect() const;
  // Sets the size along one axis, keeping the anchors.
  void SetSizeWithCurrentAnchors(Axis axis, float size);
  // Anchors the rectangle to one edge of the parent (both anchors on that edge along its axis),
  // inset from the edge by inset, with the given size along that axis.
  void SetInsetAndSizeFromParentEdge(Edge edge, float inset, float size);

  // Corners in local space and in the world: bottom-left, top-left, top-right, bottom-right.
  void GetLocalCorners(Vector3 corners[4]) const;
  void GetWorldCorners(Vector3 corners[4]) const;
  // The world rectangle that holds all four world corners.
  Rect worldRect() const;

  RectTransform* AsRect() override { return this; }
  const RectTransform* AsRect() const override { return this; }

 protected:
  RectTransform(const RectTransform& other) = default;
  Vector3 GetLocalPosition() const override;
  void SetLocalPosition(Vector3 value) override;

  void CopyPlacementFrom(const Transform& other) override;

 private:
  friend class GameObject;
  void RefreshCache() const override;
  Rect ComputeRect() const;
  Rect ParentRect() const;
  Vector2 AnchorReference(const Rect& parentRect) const;

  Vector2 anchorMin_{0.5f, 0.5f};
  Vector2 anchorMax_{0.5f, 0.5f};
  Vector2 pivot_{0.5f, 0.5f};
  Vector2 anchoredPosition_;
  Vector2 sizeDelta_{100, 100};
  float localZ_ = 0;
  mutable Rect rect_;  // valid while the transform is not dirty
};

}  // namespace engine
