#pragma once
// The cloud save's wire forms: the back-end's reply envelope {"code", "st", "message",
// "results"} and the archive, a JSON array of {"key": cloud key, "value": the record's JSON
// text} pairs. Pure functions, safe on any thread.
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "base/Json.h"
#include "playerdata/NetSaveDataMgr.h"

namespace MainGame {

struct CloudReply {
  int32_t code = -1;
  std::optional<base::Json> results;  // none when missing or null

  // None when the text is no JSON object or has no integer "code".
  static std::optional<CloudReply> Parse(std::string_view text);
};

// The JSON text of a pair list.
std::string WritePairs(const std::vector<NetSaveData>& pairs);
// The pairs of a JSON text; none when it is no array of pairs (entries that are not pairs with
// a text key and a text value make it none as well).
std::optional<std::vector<NetSaveData>> ReadPairs(std::string_view text);

}  // namespace MainGame
