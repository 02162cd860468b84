/*
 * Turns the built-in JSON text into a table of promotions and links, dropping or blanking bad
 * entries one by one instead of rejecting the whole text. Get loads and parses once and keeps the
 * result for the rest of the run, so a row pointer that Find returns from it stays valid.
 */
#include "home/promotion/CrossPromotionConfig.h"

#include <algorithm>
#include <nlohmann/json.hpp>
#include <optional>

#include "framework/logging/Log.h"
#include "presentation/localisation/BuiltInText.h"

namespace MainGame {
namespace {

std::string StringAt(const nlohmann::json& object, const char* key) {
  const auto found = object.find(key);
  return found != object.end() && found->is_string() ? found->get<std::string>() : std::string();
}

}  // namespace

// An exact match is looked for first, then row 0. With rows 0 and 2, Find(3) gives row 0; with row
// 2 alone it gives null, so callers must test the result.
const PromotionRow* CrossPromotionConfig::Find(int id) const {
  for (const PromotionRow& row : promotions)
    if (row.id == id) return &row;
  for (const PromotionRow& row : promotions)
    if (row.id == 0) return &row;
  return nullptr;
}

CrossPromotionConfig CrossPromotionConfig::Parse(std::string_view text) {
  CrossPromotionConfig config;
  // With exceptions turned off, broken text yields a discarded value, which is not an object and
  // so ends in the empty config.
  const nlohmann::json root = nlohmann::json::parse(text, nullptr, false);
  if (!root.is_object()) return config;
  if (const auto rows = root.find("promotions"); rows != root.end() && rows->is_array()) {
    for (const nlohmann::json& row : *rows) {
      if (!row.is_object() || !row.contains("id") || !row["id"].is_number_integer()) continue;
      const int id = row["id"].get<int>();
      // The first valid row of an id wins; a later duplicate is dropped.
      const bool taken = std::any_of(config.promotions.begin(), config.promotions.end(),
                                     [id](const PromotionRow& kept) { return kept.id == id; });
      if (id < 0 || id >= kPromotionCount || taken) continue;
      config.promotions.push_back({id, StringAt(row, "link"), StringAt(row, "picture")});
    }
    std::sort(config.promotions.begin(), config.promotions.end(),
              [](const PromotionRow& a, const PromotionRow& b) { return a.id < b.id; });
  }
  if (const auto links = root.find("moreGames"); links != root.end() && links->is_array()) {
    for (const nlohmann::json& link : *links) {
      if (static_cast<int>(config.moreGames.size()) == kMoreGamesCount) break;
      // An entry that is not a string keeps its place as an empty link, so later links stay on
      // their own buttons.
      config.moreGames.push_back(link.is_string() ? link.get<std::string>() : std::string());
    }
  }
  config.videoPrefix = StringAt(root, "videoPrefix");
  return config;
}

const CrossPromotionConfig& CrossPromotionConfig::Get() {
  static const CrossPromotionConfig config = [] {
    const std::optional<std::string> text = TesselFramework::LoadBuiltInText(kConfigFile);
    if (!text) {
      TesselFramework::Log::e(std::string("no ") + kConfigFile + ": nothing is promoted");
      return CrossPromotionConfig{};
    }
    return Parse(*text);
  }();
  return config;
}

}  // namespace MainGame
