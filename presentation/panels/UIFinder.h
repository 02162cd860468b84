#pragma once
// UIFinder: look-ups of children by path ("a/b/c", each step a direct child) that log a miss.
#include <string>

#include "engine/GameObject.h"
#include "engine/Transform.h"

namespace TesselFramework {

class UIFinder {
 public:
  // Null without a parent (no log); a miss logs "Error Not Find Obj:<name>".
  static engine::Transform* FindTransform(const engine::Transform* parent, const std::string& name);
  template <class T>
  static T* Find(const engine::Transform* parent, const std::string& name) {
    engine::Transform* found = parent ? parent->Find(name) : nullptr;
    if (!found) {
      LogMiss("Error Not Find Compoment:" + name);
      return nullptr;
    }
    return found->gameObject()->GetComponent<T>();
  }
  template <class T>
  static T* FindInChild(const engine::Transform* parent, const std::string& childName,
                        const std::string& nodeName) {
    engine::Transform* child = FindTransform(parent, childName);
    if (!child) return nullptr;
    return Find<T>(child, nodeName);
  }
  template <class T>
  static T* FindInChildChildren(const engine::Transform* parent, const std::string& childName,
                                bool includeInactive) {
    engine::Transform* child = FindTransform(parent, childName);
    if (!child) {
      LogMiss("Error Not Find:" + childName);
      return nullptr;
    }
    return child->gameObject()->GetComponentInChildren<T>(includeInactive);
  }

 private:
  static void LogMiss(const std::string& line);
};

}  // namespace TesselFramework
