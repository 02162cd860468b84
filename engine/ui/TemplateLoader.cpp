// Sections: nodes (names, flags, rectangles, includes), components and fields, entry points.
#include "engine/ui/TemplateLoader.h"

#include <algorithm>
#include <fstream>
#include <set>
#include <sstream>
#include <utility>

#include "base/DebugLog.h"
#include "base/JsonNesting.h"
#include "engine/Behaviour.h"
#include "engine/ui/AssetSource.h"
#include "engine/ui/ComponentRegistry.h"
#include "engine/ui/UITemplate.h"

namespace engine {
namespace {

// A component list found while the objects are parsed, kept for the passes that run once the whole
// tree exists. Both pointers are borrowed: node stays valid because tree nodes and override
// patches live behind unique_ptr and do not move, and list points into the document that Parse
// keeps until it is done.
struct PendingComponents {
  TemplateNode* node;
  const TemplateJson* list;
  std::string place;
};

struct LoadState {
  AssetSource& assets;
  std::vector<PendingComponents> pending;
  int base = 0;    // the level of the object that includes this file (0: none)
  int height = 0;  // the deepest level of the file's objects so far, its root being 1
};

// A problem at a place of the file.
class PlacedError : public std::runtime_error {
 public:
  // An empty place, as the file's root has before its name is known, leaves out the "place: "
  // prefix.
  PlacedError(const std::string& place, const std::string& what)
      : std::runtime_error(place.empty() ? what : place + ": " + what) {}
};

// The level of the object whose include is being loaded: the included file's objects sit below
// it, so a chain of includes counts as deeply as a chain of children.
thread_local int tl_includingLevel = 0;

// Sets it for the load of one include, and back afterwards whatever happens.
class IncludingLevel {
 public:
  // LoadTemplate takes no level, so the level travels through the thread-local: a Parse that runs
  // inside that call on the same thread reads it as its base. Restoring the outer value lets
  // includes nest.
  explicit IncludingLevel(int level) : outer_(std::exchange(tl_includingLevel, level)) {}
  ~IncludingLevel() { tl_includingLevel = outer_; }
  IncludingLevel(const IncludingLevel&) = delete;
  IncludingLevel& operator=(const IncludingLevel&) = delete;

 private:
  int outer_;
};

// Objects and includes nest at most this deep: building, waking, laying out and destroying a
// tree walk it one level a call.
void CheckLevel(int level, const LoadState& state, const std::string& place) {
  // Levels are counted from the outermost file: with base 2, an object at level 3 of this file
  // counts as 5. A count equal to kMaxDepth still passes.
  if (state.base + level > TemplateLoader::kMaxDepth) {
    throw PlacedError(place, "objects nested deeper than " +
                                 std::to_string(TemplateLoader::kMaxDepth) +
                                 " levels (included templates count a level each)");
  }
}

void CheckKeys(const TemplateJson& j, const std::set<std::string>& allowed,
               const std::string& place, const char* what) {
  for (auto it = j.begin(); it != j.end(); ++it) {
    if (!allowed.count(it.key())) {
      throw PlacedError(place, std::string("unknown ") + what + " entry \"" + it.key() + "\"");
    }
  }
}

template <class T>
T Value(const TemplateJson& j, const std::string& place, const std::string& key,
        TemplateParseContext& ctx) {
  try {
    // A TemplateError knows only what is wrong with the value; it is rethrown with the object's
    // place and the key so that the message can be traced to the file.
    return TemplateValue<T>::Parse(j, ctx);
  } catch (const TemplateError& e) {
    throw PlacedError(place, "\"" + key + "\": " + e.what());
  }
}

// Lets a single number stand for a vector: a rotation of 45 becomes (0, 0, 45), a turn about z,
// and a scale of 2 becomes (2, 2, 2).
Vector3 AnglesOrScale(const TemplateJson& j, const std::string& place, const std::string& key,
                      TemplateParseContext& ctx, bool scale) {
  if (j.is_number()) {
    float v = Value<float>(j, place, key, ctx);
    return scale ? Vector3(v, v, v) : Vector3(0, 0, v);
  }
  return Value<Vector3>(j, place, key, ctx);
}

std::unique_ptr<TemplateNode> ParseNode(const TemplateJson& j, const std::string& parentPlace,
                                        LoadState& state, int level);

// What a node and an override share: layer, tag, placement, components and children.
// kindFixed: the object comes from an included template, so whether it is a UI object is given.
// level: the object's level (the file's root is 1).
void ParseBody(const TemplateJson& j, TemplateNode& node, bool kindFixed, const std::string& place,
               LoadState& state, int level) {
  // No root is given here because the tree is still being built; values that refer to other
  // objects wait for ParseFields.
  TemplateParseContext ctx(state.assets, nullptr);
  if (j.contains("layer")) {
    int layer = Value<int>(j["layer"], place, "layer", ctx);
    if (layer < 0 || layer > 31) throw PlacedError(place, "\"layer\" must be 0 to 31");
    node.layer = layer;
  }
  if (j.contains("tag")) node.tag = Value<std::string>(j["tag"], place, "tag", ctx);
  if (j.contains("rect")) {
    const TemplateJson& r = j["rect"];
    if (!r.is_object()) throw PlacedError(place, "\"rect\" must be an object");
    // An included object, or the target of an override, already has its kind, and "rect" cannot
    // change it. For a plain object "rect" is what makes it a UI object.
    if (kindFixed && !node.isRect) {
      throw PlacedError(place, "\"rect\" given for a template object that is not a UI object");
    }
    static const std::set<std::string> kRect = {"anchorMin",        "anchorMax", "pivot",
                                                "anchoredPosition", "sizeDelta", "offsetMin",
                                                "offsetMax",        "rotation",  "scale"};
    CheckKeys(r, kRect, place, "rect");
    node.isRect = true;
    std::string rp = place + ": rect";
    // A key that is absent leaves its optional empty, so a given value of 0 stays distinct from
    // one not given.
    auto v2 = [&](const char* key, std::optional<Vector2>& out) {
      if (r.contains(key)) out = Value<Vector2>(r[key], rp, key, ctx);
    };
    v2("anchorMin", node.anchorMin);
    v2("anchorMax", node.anchorMax);
    v2("pivot", node.pivot);
    v2("anchoredPosition", node.anchoredPosition);
    v2("sizeDelta", node.sizeDelta);
    v2("offsetMin", node.offsetMin);
    v2("offsetMax", node.offsetMax);
    if (r.contains("rotation"))
      node.rotation = AnglesOrScale(r["rotation"], rp, "rotation", ctx, false);
    if (r.contains("scale")) node.scale = AnglesOrScale(r["scale"], rp, "scale", ctx, true);
  }
  if (j.contains("position") || j.contains("rotation") || j.contains("scale")) {
    // Runs after the "rect" part, so it refuses both an object with "rect" and "position" together
    // and an included UI object that gives only "position".
    if (node.isRect) {
      throw PlacedError(
          place, "a UI object is placed by \"rect\", not \"position\"/\"rotation\"/\"scale\"");
    }
    if (j.contains("position"))
      node.position = Value<Vector3>(j["position"], place, "position", ctx);
    if (j.contains("rotation"))
      node.rotation = AnglesOrScale(j["rotation"], place, "rotation", ctx, false);
    if (j.contains("scale")) node.scale = AnglesOrScale(j["scale"], place, "scale", ctx, true);
  }
  if (j.contains("components")) {
    if (!j["components"].is_array()) throw PlacedError(place, "\"components\" must be a list");
    // Only noted here. Reading the components now would fail for references to objects further
    // down the file.
    state.pending.push_back({&node, &j["components"], place});
  }
  if (j.contains("children")) {
    const TemplateJson& children = j["children"];
    if (!children.is_array()) throw PlacedError(place, "\"children\" must be a list");
    for (const auto& c : children)
      node.children.push_back(ParseNode(c, place, state, level + 1));
  }
}

// "overrides": {"child/path": {...}, ...} of a node that includes a template.
// level: the including object's; an override's object lies at most as deep as the included
// template reaches.
void ParseOverrides(const TemplateJson& j, TemplateNode& node, const std::string& place,
                    const std::string& includeName, LoadState& state, int level) {
  if (!j.is_object()) throw PlacedError(place, "\"overrides\" must be {\"child/path\": {...}}");
  if (!node.include) {
    throw PlacedError(place, "\"overrides\" belong to an object that includes a \"template\"");
  }
  static const std::set<std::string> kKeys = {
      "active", "layer", "tag", "rect", "position", "rotation", "scale", "components", "children"};
  TemplateParseContext ctx(state.assets, nullptr);
  for (auto it = j.begin(); it != j.end(); ++it) {
    const std::string& path = it.key();
    std::string where = path.empty() ? place : place + "/" + path;
    // The path is looked up in the included template, so an override can name only objects that
    // are there, not the children which another override adds.
    const TemplateNode* target = node.include->root().Find(path);
    if (!target) {
      throw PlacedError(
          where, "overrides: template \"" + includeName + "\" has no object at \"" + path + "\"");
    }
    if (!it.value().is_object()) throw PlacedError(where, "an override must be an object");
    CheckKeys(it.value(), kKeys, where, "override");
    // The patch takes the target's name and kind, so that ParseBody can apply its rule on "rect"
    // against "position" to it as to a real object.
    auto patch = std::make_unique<TemplateNode>();
    patch->name = target->name;
    patch->isRect = target->isRect;
    // Kept in an optional of its own instead of active, so a patch that says nothing about the
    // flag can be told from one that sets it.
    if (it.value().contains("active"))
      patch->setActive = Value<bool>(it.value()["active"], where, "active", ctx);
    // The target's exact level is not worked out; the deepest possible one is used. For a template
    // of depth 3 included at level 2 that is 2 + 3 - 1 = 4, so children added by the patch are
    // checked at level 5.
    ParseBody(it.value(), *patch, true, where, state, level + node.include->depth() - 1);
    // The included root's own flag is the including node's (and the top object's is set last).
    if (path.empty() && patch->setActive)
      node.active = *std::exchange(patch->setActive, std::nullopt);
    node.overrides.push_back({path, std::move(patch)});
  }
}

std::unique_ptr<TemplateNode> ParseNode(const TemplateJson& j, const std::string& parentPlace,
                                        LoadState& state, int level) {
  TemplateParseContext ctx(state.assets, nullptr);
  // Checked before anything else is read, so the recursion through children stops at the limit.
  CheckLevel(level, state, parentPlace);
  // Height is counted within this file, without base, so it does not depend on where the file is
  // included from.
  state.height = std::max(state.height, level);
  if (!j.is_object()) throw PlacedError(parentPlace, "an object must be described by {...}");
  static const std::set<std::string> kKeys = {"name",       "active",   "layer",    "tag",
                                              "rect",       "position", "rotation", "scale",
                                              "components", "children", "template", "overrides"};
  auto node = std::make_unique<TemplateNode>();
  std::string name = "GameObject";
  std::string includeName;
  // The include comes first because it supplies the defaults for name, active flag and kind, which
  // the entries below may then replace or must agree with. Until the name is known, faults are
  // reported at the parent's place.
  if (j.contains("template")) {
    includeName = Value<std::string>(j["template"], parentPlace, "template", ctx);
    std::string error;
    {
      // The extra block ends the guard's life right after the load, so the level is back before
      // the rest of this object is parsed.
      const IncludingLevel including(state.base + level);
      node->include = state.assets.LoadTemplate(includeName, &error);
    }
    if (!node->include)
      throw PlacedError(parentPlace, "template \"" + includeName + "\": " + error);
    // A template loaded before (cached) was checked on its own: its depth counts here.
    CheckLevel(level + node->include->depth(), state, parentPlace);
    // An object at level 2 that includes a template of depth 3 brings the height to at least 5.
    state.height = std::max(state.height, level + node->include->depth());
    const TemplateNode& included = node->include->root();
    name = included.name;
    node->active = included.active;
    node->isRect = included.isRect;
  }
  if (j.contains("name")) name = Value<std::string>(j["name"], parentPlace, "name", ctx);
  node->name = name;
  std::string place = parentPlace.empty() ? name : parentPlace + "/" + name;
  // Done only now so that an unknown entry is reported under the object's own name.
  CheckKeys(j, kKeys, place, "object");
  if (j.contains("active")) node->active = Value<bool>(j["active"], place, "active", ctx);
  // After "active" on purpose: an override with the empty path may set the flag too, and it then
  // has the last word.
  if (j.contains("overrides"))
    ParseOverrides(j["overrides"], *node, place, includeName, state, level);
  ParseBody(j, *node, node->include != nullptr, place, state, level);
  return node;
}

// Component types first, for every object: a reference may point at a later object, and
// checking it needs that object's components.
void ParseComponentTypes(const PendingComponents& p) {
  const ComponentRegistry& registry = ComponentRegistry::Instance();
  for (size_t i = 0; i < p.list->size(); ++i) {
    const TemplateJson& c = (*p.list)[i];
    std::string where = p.place + ": component " + std::to_string(i + 1);
    if (!c.is_object() || !c.contains("component") || !c["component"].is_string()) {
      throw PlacedError(where, "needs {\"component\": \"TypeName\", ...}");
    }
    std::string typeName = c["component"].get<std::string>();
    const ComponentType* type = registry.Find(typeName);
    if (!type) {
      throw PlacedError(where, "unknown component type \"" + typeName + "\"" +
                                   (registry.typeNames().empty()
                                        ? " (no types are registered: the start-up calls "
                                          "engine::RegisterEngineTypes)"
                                        : ""));
    }
    TemplateComponent tc;
    // Only the type is recorded; the fields stay empty until ParseFields fills them. One component
    // is appended for each list entry, in order, which ParseFields counts on.
    tc.type = type;
    p.node->components.push_back(std::move(tc));
  }
}

void ParseFields(const PendingComponents& p, const TemplateNode* root, LoadState& state) {
  TemplateParseContext ctx(state.assets, root);
  // The components of this list are the last ones on the node, so entry i of the list belongs to
  // component first + i. This holds only after ParseComponentTypes has run once for the same list.
  size_t first = p.node->components.size() - p.list->size();
  for (size_t i = 0; i < p.list->size(); ++i) {
    const TemplateJson& c = (*p.list)[i];
    TemplateComponent& tc = p.node->components[first + i];
    std::string where = p.place + ": component " + tc.type->name();
    // Appliers are stored in the order the file lists the members, which ordered_json keeps, so a
    // later field can build on an earlier one.
    for (auto it = c.begin(); it != c.end(); ++it) {
      const std::string& key = it.key();
      if (key == "component") continue;
      if (key == "enabled") {
        bool enabled = Value<bool>(it.value(), where, key, ctx);
        // Captures the plain value, not the JSON, because the document is gone by the time a build
        // runs this. On a component that is not a Behaviour it does nothing.
        tc.fields.push_back([enabled](Component& component, const TemplateBuildContext&) {
          if (auto* b = dynamic_cast<Behaviour*>(&component)) b->set_enabled(enabled);
        });
        continue;
      }
      if (key == "on") {
        try {
          tc.fields.push_back(CompileTemplateBindings(it.value(), *tc.type, ctx));
        } catch (const TemplateError& e) {
          throw PlacedError(where, std::string("\"on\": ") + e.what());
        }
        continue;
      }
      // "component", "enabled" and "on" are handled above for every type, so a field registered
      // under one of those names would not be reached.
      const TemplateFieldCompiler* field = tc.type->FindField(key);
      if (!field) throw PlacedError(where, "no field \"" + key + "\"");
      try {
        tc.fields.push_back((*field)(it.value(), ctx));
      } catch (const TemplateError& e) {
        throw PlacedError(where, "field \"" + key + "\": " + e.what());
      }
    }
  }
}

// The views of the widgets on the objects (ViewBinding.h), against the whole template: a path
// may reach into included templates and children that overrides add. Every fault, one a line,
// each naming the template; "" when there is none.
std::string CheckViews(const std::vector<PendingComponents>& pending, const TemplateNode& root,
                       const std::string& rootPlace, const std::string& sourceName) {
  std::string faults;
  for (const PendingComponents& p : pending) {
    // Makes the place relative to the root: with root "Panel", "Panel/Body/Icon" becomes
    // "Body/Icon", and "Panel" itself becomes the empty path.
    std::string at = p.place.size() > rootPlace.size() ? p.place.substr(rootPlace.size() + 1) : "";
    std::string seen;  // a type twice on one object is checked once
    for (const TemplateComponent& tc : p.node->components) {
      const ComponentView* view = tc.type->view();
      // The bars around the name keep one type from matching inside another: "|Button|" is not
      // found in "|ButtonGroup|".
      if (!view || !view->bindOnBuild || seen.find("|" + tc.type->name() + "|") != seen.npos)
        continue;
      seen += "|" + tc.type->name() + "|";
      std::string error;
      // A failed check adds its message and the loop goes on, unlike the other passes, which stop
      // at the first fault.
      if (view->check(root, at, sourceName, &error)) continue;
      faults += (faults.empty() ? "" : "\n") + error;
    }
  }
  return faults;
}

}  // namespace

std::shared_ptr<UITemplate> TemplateLoader::Parse(const std::string& text,
                                                  const std::string& sourceName,
                                                  AssetSource& assets, std::string* error) {
  auto fail = [&](const std::string& what) -> std::shared_ptr<UITemplate> {
    std::string message = sourceName + ": " + what;
    base::DebugLogError("Template " + message);
    if (error) *error = message;
    return nullptr;
  };
  // Tested on the raw text, so a text nested too deeply never reaches the parser.
  if (std::string deep = base::JsonNestingError(text); !deep.empty()) {
    return fail("not valid JSON (" + deep + ")");
  }
  TemplateJson doc;
  try {
    doc = TemplateJson::parse(text);
  } catch (const TemplateJson::exception& e) {
    // Syntax errors, and numbers too large for a double (out_of_range).
    return fail(std::string("not valid JSON (") + e.what() + ")");
  }
  if (!doc.is_object()) return fail("a template must be an object");
  // Two forms are accepted: the document is the root object itself, or it holds it under "root".
  // "format" is allowed beside "root", but its value is not read.
  const TemplateJson* rootJson = &doc;
  if (doc.contains("root")) {
    for (auto it = doc.begin(); it != doc.end(); ++it) {
      if (it.key() != "root" && it.key() != "format") {
        return fail("unknown entry \"" + it.key() + "\" beside \"root\"");
      }
    }
    rootJson = &doc["root"];
  }
  try {
    // The base is 0 for a file loaded directly and the including object's level for one loaded
    // through "template".
    LoadState state{assets, {}, tl_includingLevel};
    std::unique_ptr<TemplateNode> root = ParseNode(*rootJson, "", state, 1);
    for (const PendingComponents& p : state.pending)
      ParseComponentTypes(p);
    // A second loop, not one merged with the first: every object must have its component types
    // before any reference is checked.
    for (const PendingComponents& p : state.pending)
      ParseFields(p, root.get(), state);
    // Does not go through fail, which would put the source name in front of messages that already
    // carry it.
    if (std::string faults = CheckViews(state.pending, *root, root->name, sourceName);
        !faults.empty()) {
      base::DebugLogError("Template " + faults);
      if (error) *error = faults;
      return nullptr;
    }
    auto loaded = std::make_shared<UITemplate>(sourceName, std::move(root));
    // Includes are counted in, so a file that includes this one can add the number to its own
    // level without walking the tree.
    loaded->set_depth(state.height);
    return loaded;
  } catch (const std::exception& e) {
    // PlacedError thrown at any depth of the parse ends here and becomes a null result with one
    // logged message.
    return fail(e.what());
  }
}

std::shared_ptr<UITemplate> TemplateLoader::LoadFile(const std::string& path, AssetSource& assets,
                                                     std::string* error) {
  std::ifstream in(path, std::ios::binary);
  if (!in) {
    std::string message = path + ": cannot be read";
    base::DebugLogError("Template " + message);
    if (error) *error = message;
    return nullptr;
  }
  std::stringstream text;
  text << in.rdbuf();
  // The path serves as the source name, so messages from Parse start with the file.
  return Parse(text.str(), path, assets, error);
}

}  // namespace engine
