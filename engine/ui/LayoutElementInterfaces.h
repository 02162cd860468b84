#pragma once
// The interfaces of the rectangle layout.
//
// ILayoutElement: something with a minimum, preferred and flexible size (texts, images, layout
// groups, LayoutElement). Values below 0 mean "no opinion"; among the elements of one object
// the highest layoutPriority with an opinion wins, and within one priority the largest value.
// The layout calls CalculateLayoutInputHorizontal before reading the widths and
// CalculateLayoutInputVertical before reading the heights, children before parents.
//
// ILayoutController: something that sets rectangles (ILayoutGroup: its children's;
// ILayoutSelfController: its own). SetLayoutHorizontal runs before SetLayoutVertical, parents
// before children, self controllers before groups on the same object.
namespace engine {

class ILayoutElement {
 public:
  virtual ~ILayoutElement() = default;
  virtual void CalculateLayoutInputHorizontal() {}
  virtual void CalculateLayoutInputVertical() {}
  virtual float minWidth() const { return -1; }
  virtual float preferredWidth() const { return -1; }
  virtual float flexibleWidth() const { return -1; }
  virtual float minHeight() const { return -1; }
  virtual float preferredHeight() const { return -1; }
  virtual float flexibleHeight() const { return -1; }
  virtual int layoutPriority() const { return 0; }
};

class ILayoutController {
 public:
  virtual ~ILayoutController() = default;
  virtual void SetLayoutHorizontal() = 0;
  virtual void SetLayoutVertical() = 0;
};

class ILayoutGroup : public ILayoutController {};
class ILayoutSelfController : public ILayoutController {};

// Elements that the layout should skip (a LayoutElement with ignoreLayout).
class ILayoutIgnorer {
 public:
  virtual ~ILayoutIgnorer() = default;
  virtual bool ignoreLayout() const = 0;
};

}  // namespace engine
