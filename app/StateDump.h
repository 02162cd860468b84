#pragma once
// The state dump: the scene as JSON, for scripts and end-to-end tests.
//
//   {"scene": "...", "frame": N, "time": seconds, "screen": {"width", "height"},
//    "objects": [{"name", "active", "activeSelf", "rect": {"x", "y", "width", "height"} or
//                 "position": {"x", "y"}, "text" (labels), "children": [...]}, ...],
//    <sections>}
// Rectangles and positions are world (screen) pixels, y up. Other parts of the program add
// top-level sections (open panels, level, currencies) and per-object fields.
#include <functional>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

namespace engine {
class GameObject;
}

namespace app {

class StateDump {
 public:
  using Section = std::function<nlohmann::json()>;
  using ObjectField = std::function<void(const engine::GameObject&, nlohmann::json&)>;

  StateDump();
  // A top-level member; a later section of the same name replaces the earlier one.
  void AddSection(const std::string& name, Section section);
  // Called for every object to add members to its entry.
  void AddObjectField(ObjectField field);

  nlohmann::json Build() const;
  std::string Text() const { return Build().dump(2) + "\n"; }
  // False (logged) when the file cannot be written.
  bool WriteFile(const std::string& path) const;

 private:
  nlohmann::json Describe(const engine::GameObject& go) const;
  std::vector<std::pair<std::string, Section>> sections_;
  std::vector<ObjectField> fields_;
};

}  // namespace app
