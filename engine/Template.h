#pragma once
// Template: something that knows how to build a tree of objects (a screen or widget described by
// a data file). The resource system provides the concrete kinds; Instantiate(template) builds one.
namespace engine {

class GameObject;
class Transform;

class Template {
 public:
  virtual ~Template() = default;
  // Builds a new tree under parent (null: a root) and returns its root; null on failure.
  virtual GameObject* Build(Transform* parent) const = 0;
};

}  // namespace engine
