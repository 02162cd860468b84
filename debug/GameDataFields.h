#pragma once
// The player record's fields read by name, as the testers' overlays show them.
//
//   std::optional<std::string> v = GameDataFields::Read(data, "playCount");   // "12"
//
// The names and the values are those of the record's JSON field list (GameData::DescribeJson),
// so a field is readable here exactly when the save file holds it. Values are written in their
// default text form: whole numbers in decimal, fractions in the shortest form that reads back,
// bools "True" / "False", texts as they are, null as nothing; lists and maps as their JSON. A
// name that is no field gives none.
#include <optional>
#include <string>

#include "base/Json.h"

namespace MainGame {

class GameData;

class GameDataFields {
 public:
  static std::optional<std::string> Read(const GameData& data, const std::string& name);
  // The same over a record already written as JSON (one write serves several reads).
  static std::optional<std::string> Read(const base::Json& record, const std::string& name);
  static std::string ValueText(const base::Json& value);
};

}  // namespace MainGame
