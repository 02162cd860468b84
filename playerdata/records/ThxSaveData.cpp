/*
 * Repairs a loaded bottle puzzle and restores the daily allowances. The length of the answer sets
 * the slot count that the tray and the fill lists are brought to. The tray is repaired first,
 * because the current layer's fill list is then derived from its empty positions.
 */
#include "playerdata/records/ThxSaveData.h"

#include <algorithm>

namespace MainGame {

ThxLevelData::LayerData* ThxLevelData::GetCurLayer() {
  if (curLayer < 0 || curLayer >= static_cast<int32_t>(layers.size())) return nullptr;
  return &layers[static_cast<size_t>(curLayer)];
}

void ThxSaveData::RefreshDataByDay() {
  freeBot = true;
  adCount = 2;
  SetDataDirty();
}

void ThxSaveData::OnDataLoadFinish() {
  if (guideStep == 0) botCount = 8;
  if (levelData) {
    const size_t slots = levelData->answer.size();
    if (levelData->bottomBots.size() < slots) {
      levelData->bottomBots.assign(slots, 0);
      ResetBottomBots();
    }
    const ThxLevelData::LayerData* current = levelData->GetCurLayer();
    for (ThxLevelData::LayerData& layer : levelData->layers) {
      if (layer.fillIndex && layer.fillIndex->size() == slots) continue;
      std::vector<int32_t> fillIndex(slots, 0);
      // Comparing addresses works because GetCurLayer points into this same vector, which is not
      // resized here. When it returns null, the rebuilt lists stay all zero.
      if (&layer == current) {
        for (size_t i = 0; i < slots && i < levelData->bottomBots.size(); ++i) {
          if (levelData->bottomBots[i] == 0) fillIndex[i] = static_cast<int32_t>(i);
        }
      }
      layer.fillIndex = std::move(fillIndex);
    }
  }
  SetDataDirty();
}

void ThxSaveData::ResetBottomBots() {
  if (!levelData) return;
  std::vector<int32_t>& tray = levelData->bottomBots;
  std::fill(tray.begin(), tray.end(), 0);
  std::vector<int32_t> kinds = levelData->answer;
  std::sort(kinds.begin(), kinds.end());
  const ThxLevelData::LayerData* current = levelData->GetCurLayer();
  for (size_t k = 0; k < kinds.size() && k < tray.size(); ++k) {
    const bool placed =
        current != nullptr &&
        std::find(current->slots.begin(), current->slots.end(), kinds[k]) != current->slots.end();
    // A placed kind leaves a gap at its sorted position: answer 3, 1, 2 with 3 in a slot gives the
    // tray 1, 2, 0.
    if (!placed) tray[k] = kinds[k];
  }
}

}  // namespace MainGame

BASE_JSON_INSTANTIATE(MainGame::ThxSaveData);
