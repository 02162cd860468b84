/*
 * Resolves one ratio through a fixed order of sources: a value held for the run, then the JSON
 * asset, then the default; nothing read from the asset is cached.
 */
#include "flow/levels/GameScriptableData.h"

#include <cmath>

#include "base/Json.h"
#include "flow/levels/LevelResources.h"

namespace MainGame {
namespace {

struct GameDataAsset {
  float noAdRatio = GameScriptableData::kDefaultNoAdRatio;

  static void DescribeJson(base::JsonFields<GameDataAsset>& f) {
    f.Field("noAdRatio", &GameDataAsset::noAdRatio);
  }
};

std::optional<float>& RunRatio() {
  static std::optional<float> ratio;
  return ratio;
}

}  // namespace

float GameScriptableData::noAdRatio() {
  if (RunRatio()) return *RunRatio();
  std::optional<std::string> text = LevelResources::LoadBuiltInText(kResourcePath);
  if (!text) return kDefaultNoAdRatio;
  std::optional<GameDataAsset> asset = base::FromJson<GameDataAsset>(*text);
  // A finite number outside 0 to 1 passes through unchanged; only NaN and infinities fall back.
  if (!asset || !std::isfinite(asset->noAdRatio)) return kDefaultNoAdRatio;
  return asset->noAdRatio;
}

void GameScriptableData::SetRunNoAdRatio(std::optional<float> ratio) {
  RunRatio() = ratio;
}

}  // namespace MainGame
