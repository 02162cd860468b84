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
//         {"component": "Button", "targetGraphic": {"ref": ""},
//          "on": {"click": {"target": "", "method": "OnClose"}}}   // see TemplateEvents.h
//       ],
//       "children": [ ... nodes ... ]
//     }
//   }
// A node may instead be {"template": "UI/Item", ...}: an instance of another template, whose
// name, active flag, layer and rect the node may override, and to which it may add components
// and children. A component of a type the included root already has changes that component
// instead of adding a second one. Objects inside the included tree are changed by child path:
//   {"template": "UI/Widgets/Button", "name": "+okBtn",
//    "overrides": {
//      "Label": {"components": [{"component": "Text", "text": "OK"}]},
//      "Icon":  {"active": false, "rect": {"sizeDelta": [40, 40]}},
//      "Bg":    {"components": [{"component": "Image", "sprite": "btn_green"}],
//                "children": [ ... nodes added under Bg ... ]}
//    }}
// An override path is relative to the included root ("" is that root) and may reach into
// templates the included one includes; it takes "active", "layer", "tag", "rect" (or
// "position"/"rotation"/"scale"), "components" (the same rule: an existing type is changed,
// a new one added) and "children". Overrides apply after the included file's own values.
// References ({"ref": "A/B"}) are paths of names from the root of the file they are written in
// ("" is that root); they reach objects of included trees and children added by overrides.
//
// Loading checks everything (component types and fields, value forms, reference paths, the
// assets named, the views of widgets, ViewBinding.h); a template that loads builds without
// errors. The build binds the widgets' views after the fields. The built tree wakes (Awake,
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

class TemplateNode;

// What an including node changes at one path of the included tree.
struct TemplateOverride {
  std::string path;                     // below the included root ("" is that root)
  std::unique_ptr<TemplateNode> patch;  // its flags, rect, components and children
};

class TemplateNode {
 public:
  std::string name = "GameObject";
  bool active = true;
  std::optional<bool> setActive;  // an override's "active", when given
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
  std::vector<TemplateOverride> overrides;  // of an including node

  // A direct child by name (the first), looking into an included template's root.
  const TemplateNode* Child(const std::string& childName) const;
  // The node at a path of child names below this one ("" is this node), or null. Children that
  // overrides of including nodes on the way add are found too; *patches (when given) receives
  // the overrides of those nodes that apply to the node found.
  const TemplateNode* Find(std::string_view path,
                           std::vector<const TemplateNode*>* patches = nullptr) const;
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
  // The levels of objects below and including the root (1 for a lone root), an included
  // template counting one level more than its own depth (TemplateLoader::kMaxDepth bounds it).
  int depth() const { return depth_; }
  void set_depth(int depth) { depth_ = depth; }

 private:
  struct Built;
  // Where CreateObjects puts a node.
  struct Placement {
    Transform* parent;  // null: a root
    int parentLayer;    // the layer a node without its own takes
    bool top;           // the tree's first object: made inactive until the tree is complete
  };
  GameObject* CreateObjects(const TemplateNode& node, const Placement& at, Built& built) const;
  // Tag, placement, components and children of node onto go; onIncluded: go belongs to an
  // included tree, whose components of a type node names are changed instead of added.
  void Dress(GameObject* go, const TemplateNode& node, bool onIncluded, Built& built) const;
  void ApplyFields(Built& built) const;

  std::string sourceName_;
  std::unique_ptr<TemplateNode> root_;
  int depth_ = 1;
};

}  // namespace engine
