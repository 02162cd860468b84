/*
 * Translates between JSON text and the cloud save's reply and pair structures. Input of the wrong
 * shape gives an empty optional instead of a partial result, so a caller has one test to make
 * before using what came back.
 */
#include "playerdata/cloud/CloudWire.h"

namespace MainGame {

std::optional<CloudReply> CloudReply::Parse(std::string_view text) {
  if (text.empty()) return std::nullopt;
  std::optional<base::Json> json = base::ParseJson(text);
  if (!json || !json->is_object() || !json->contains("code") ||
      !(*json)["code"].is_number_integer())
    return std::nullopt;
  CloudReply reply;
  reply.code = (*json)["code"].get<int32_t>();
  // A null "results" counts as missing, so a set optional holds a real value:
  // {"code":0,"results":null} parses to code 0 with no results.
  if (json->contains("results") && !(*json)["results"].is_null())
    reply.results = (*json)["results"];
  return reply;
}

std::string WritePairs(const std::vector<NetSaveData>& pairs) {
  base::Json list = base::Json::array();
  for (const NetSaveData& pair : pairs)
    list.push_back({{"key", pair.key}, {"value", pair.value}});
  return base::DumpJson(list);
}

std::optional<std::vector<NetSaveData>> ReadPairs(std::string_view text) {
  std::optional<base::Json> json = base::ParseJson(text);
  if (!json || !json->is_array()) return std::nullopt;
  std::vector<NetSaveData> pairs;
  for (const base::Json& entry : *json) {
    if (!entry.is_object() || !entry.contains("key") || !entry["key"].is_string() ||
        !entry.contains("value") || !entry["value"].is_string()) {
      return std::nullopt;
    }
    pairs.push_back({entry["key"].get<std::string>(), entry["value"].get<std::string>()});
  }
  return pairs;
}

}  // namespace MainGame
