/*
 * Builds a JSON picture of the running scene: some global values, the tree of objects and further
 * named sections. Build starts at the engine's roots and Describe descends from each through its
 * children, letting the registered object fields add to every node. Nothing is kept between calls,
 * so each Build shows the state at that moment.
 */
#include "app/StateDump.h"

#include <fstream>

#include "base/DebugLog.h"
#include "engine/Engine.h"
#include "engine/GameObject.h"
#include "engine/LabelRenderer.h"
#include "engine/Screen.h"
#include "engine/Time.h"

namespace app {

StateDump::StateDump() {
  // Objects without a label get no "text" key at all.
  AddObjectField([](const engine::GameObject& go, nlohmann::json& out) {
    if (auto* label = go.GetComponent<engine::LabelRenderer>()) out["text"] = label->text();
  });
}

// A name already present keeps its place and gets the new function, so each name occurs once.
void StateDump::AddSection(const std::string& name, Section section) {
  for (auto& [n, s] : sections_) {
    if (n == name) {
      s = std::move(section);
      return;
    }
  }
  sections_.emplace_back(name, std::move(section));
}

void StateDump::AddObjectField(ObjectField field) {
  fields_.push_back(std::move(field));
}

nlohmann::json StateDump::Describe(const engine::GameObject& go) const {
  nlohmann::json o;
  o["name"] = go.name();
  o["active"] = go.activeInHierarchy();
  o["activeSelf"] = go.activeSelf();
  if (const engine::RectTransform* r = go.rectTransform()) {
    engine::Rect w = r->worldRect();
    o["rect"] = {{"x", w.x}, {"y", w.y}, {"width", w.width}, {"height", w.height}};
  } else {
    engine::Vector3 p = go.transform()->position();
    o["position"] = {{"x", p.x}, {"y", p.y}};
  }
  // Fields run after the built-in keys and can replace them, but a "children" key set here is
  // overwritten below.
  for (const ObjectField& f : fields_)
    f(go, o);
  // Made an array explicitly, so a leaf gives [] and not null.
  nlohmann::json children = nlohmann::json::array();
  for (const auto& child : go.children())
    children.push_back(Describe(*child));
  o["children"] = std::move(children);
  return o;
}

nlohmann::json StateDump::Build() const {
  nlohmann::json out;
  engine::Engine* e = engine::Engine::Current();
  out["scene"] = e ? e->activeSceneName() : "";
  out["frame"] = engine::Time::frameCount();
  out["time"] = engine::Time::unscaledTime();
  out["screen"] = {{"width", engine::Screen::width()}, {"height", engine::Screen::height()}};
  nlohmann::json objects = nlohmann::json::array();
  if (e) {
    for (const auto& root : e->roots())
      objects.push_back(Describe(*root));
  }
  out["objects"] = std::move(objects);
  // Sections come last: one named like a key above, such as "objects", replaces it.
  for (const auto& [name, section] : sections_)
    out[name] = section();
  return out;
}

bool StateDump::WriteFile(const std::string& path) const {
  std::ofstream file(path, std::ios::binary | std::ios::trunc);
  // Text() runs only if the file opened; a failed open leaves the stream in its failed state for
  // the check below.
  if (file) file << Text();
  if (!file) {
    base::DebugLogError("State dump: cannot write " + path);
    return false;
  }
  return true;
}

}  // namespace app
