#include "debug/GameDataFields.h"

#include "playerdata/GameData.h"

namespace MainGame {

std::optional<std::string> GameDataFields::Read(const GameData& data, const std::string& name) {
  return Read(base::ToJsonValue(data), name);
}

std::optional<std::string> GameDataFields::Read(const base::Json& record, const std::string& name) {
  // "isDirty" is written after the fields but is a property of every record, not a field.
  if (!record.is_object() || name == "isDirty") return std::nullopt;
  auto it = record.find(name);
  if (it == record.end()) return std::nullopt;
  return ValueText(*it);
}

std::string GameDataFields::ValueText(const base::Json& value) {
  if (value.is_null()) return "";
  if (value.is_boolean()) return value.get<bool>() ? "True" : "False";
  if (value.is_string()) return value.get<std::string>();
  return value.dump();
}

}  // namespace MainGame
