/*
 * Turns the package's two JSON texts into typed lists, each export independent of the other. Both
 * parse into a local value first and assign the member only on success.
 */
#include "flow/levels/FixBoardNetData.h"

#include "flow/backend/WordNetHelper.h"
#include "framework/logging/Log.h"

namespace MainGame {

using TesselFramework::Log;

void FixBoardNetData::ExportLevelInfos() {
  std::optional<std::vector<NetLevelInfo>> list =
      base::FromJson<std::vector<NetLevelInfo>>(levelConfigJson);
  if (!list) return;
  // Parsing gives the network form, which still has to be decoded into the game's level type;
  // failure at either stage leaves levelInfos untouched.
  std::optional<std::vector<Model::LevelInfo>> levels =
      WordNetHelper::DecodeFromNetLevelInfo(*list);
  if (!levels) return;
  levelInfos = std::move(levels);
  Log::Log_Game("fix board level info ready");
}

void FixBoardNetData::ExportFixBoard() {
  std::optional<std::vector<Model::Board::BoardData>> boards =
      base::FromJson<std::vector<Model::Board::BoardData>>(boardJson);
  if (!boards) return;
  boardDatas = std::move(boards);
  Log::Log_Game("fix board level board ready");
}

}  // namespace MainGame
