#pragma once
// Reading the state dump's "objects" tree the way a player looks at the screen: the first object
// of a name, searched depth first through the children.
#include <string>

#include <nlohmann/json.hpp>

namespace apptest {

inline const nlohmann::json* FindObject(const nlohmann::json& list, const std::string& name) {
  for (const nlohmann::json& o : list) {
    if (o["name"] == name) return &o;
    if (const nlohmann::json* inner = FindObject(o["children"], name)) return inner;
  }
  return nullptr;
}

}  // namespace apptest
