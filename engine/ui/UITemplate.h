#pragma once
// UITemplate: a screen or object described by a template file, ready to build.
//
//   std::string error;
//   std::shared_ptr<UITemplate> shop = AssetSource::current().LoadTemplate("UI/ShopPanel", &error);
//   if (shop) GameObject* panel = Instantiate(*shop, uiRoot);
//
// File form ("<name>.template.json"):
//   {
//     "root": {
//       "name": "ShopPanel",              // default "GameObject"
//       "active": true,                   // default true
//       "layer": 5,                       // default: the parent's layer
//       "tag": "Untagged",
//       "rect": {                         // a UI object; leave out for a plain object, which
//         "anchorMin": [0, 0],            //   takes "position", "rotation", "scale" instead
//         "anchorMax": [1, 1],
//         "pivot": [0.5, 0.5],
//         "anchoredPosition": [0, 0],
//         "sizeDelta": [0, 0],            // or "offsetMin" / "offsetMax"
//         "rotation": 0,                  // degrees about z, or [x, y, z]
//         "scale": [1, 1, 1]              // or one number
//       },
//       "components": [
//         {"component": "Image", "sprite": "Atlas/common:panel", "type": "Sliced"},
//         {"component": "Button", "targetGraphic": {"ref": ""}}
//       ],
//       "children": [ ... nodes ... ]
//     }
//   }
// A node may instead be {"template": "UI/Item", ...}: an instance of another template, whose
// name, active flag, layer and rect the node may override, and to which it may add components
// and children. References ({"ref": "A/B"}) are paths of names from the root of the file they
// are written in ("" is that root).
//
// Loading checks everything (component types and fields, value forms, reference paths, the
// assets named); a template that loads builds without errors. The built tree wakes (Awake,
// OnEnable) only once it is complete.
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/MathTypes.h"
#include "engine/Template.h"
#include "engine/ui/ComponentRegistry.h"

namespace engine {

class UITemplate;

struct TemplateComponent {
  const ComponentType* type = nullptr;
  std::vector<TemplateFieldApplier> fields;
};

class TemplateNode {
 public:
  std::string name = "GameObject";
  bool active = true;
  std::optional<int> layer;
  std::optional<std::string> tag;
  bool isRect = false;
  // Each value applies only when the file gives it.
  std::optional<Vector2> anchorMin, anchorMax, pivot, anchoredPosition, sizeDelta, offsetMin,
      offsetMax;
  std::optional<Vector3> position, rotation, scale;
  std::shared_ptr<const UITemplate> include;  // an instance of another template
  std::vector<TemplateComponent> components;
  std::vector<std::unique_ptr<TemplateNode>> children;

  // A direct child by name (the first), looking into an included template's root.
  const TemplateNode* Child(const std::string& childName) const;
  // The node at a path of child names below this one ("" is this node), or null.
  const TemplateNode* Find(std::string_view path) const;
  // Whether a component of the node (or of its included root) satisfies test.
  bool HasComponent(const std::function<bool(const Component&)>& test) const;
};

class UITemplate : public Template {
 public:
  UITemplate(std::string sourceName, std::unique_ptr<TemplateNode> root);
  ~UITemplate() override;

  GameObject* Build(Transform* parent) const override;

  const std::string& sourceName() const { return sourceName_; }
  const TemplateNode& root() const { return *root_; }

 private:
  struct Built;
  // Where CreateObjects puts a node.
  struct Placement {
    Transform* parent;  // null: a root
    int parentLayer;    // the layer a node without its own takes
    bool top;           // the tree's first object: made inactive until the tree is complete
  };
  GameObject* CreateObjects(const TemplateNode& node, const Placement& at, Built& built) const;
  void ApplyFields(Built& built) const;

  std::string sourceName_;
  std::unique_ptr<TemplateNode> root_;
};

}  // namespace engine
