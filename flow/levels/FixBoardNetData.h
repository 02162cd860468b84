#pragma once
// Downloaded level content records: the fixed-board package (words and boards of a range of
// levels, one package per language) and a special topic of the topic catalogue.
#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "base/Json.h"
#include "puzzle/model/BoardData.h"
#include "puzzle/model/LevelInfo.h"

namespace MainGame {

// As the back-end sends it and as its cache file holds it. The two exports fill the lists from
// the JSON texts after loading; they are written as null.
struct FixBoardNetData {
  int32_t version = 0;
  int32_t startLevel = 0;       // the first level covered
  int32_t endLevel = 0;         // the last level covered
  std::string levelConfigJson;  // a JSON array of NetLevelInfo with plain words, level by level
  std::string boardJson;        // a JSON array of BoardData, level by level
  std::optional<std::vector<Model::LevelInfo>> levelInfos;
  std::optional<std::vector<Model::Board::BoardData>> boardDatas;

  // Parse the texts; a text that does not parse leaves its list as it was.
  void ExportLevelInfos();
  void ExportFixBoard();

  static void DescribeJson(base::JsonFields<FixBoardNetData>& f) {
    f.Field("version", &FixBoardNetData::version);
    f.Field("startLevel", &FixBoardNetData::startLevel);
    f.Field("endLevel", &FixBoardNetData::endLevel);
    f.Field("levelConfigJson", &FixBoardNetData::levelConfigJson);
    f.Field("boardJson", &FixBoardNetData::boardJson);
    f.Field("levelInfos", &FixBoardNetData::levelInfos);
    f.Field("boardDatas", &FixBoardNetData::boardDatas);
  }
};

// One special topic of the catalogue (a plain JSON array of these).
struct LevelThemeConfig {
  int32_t id = 0;
  int32_t levelNums = 0;  // levels of the topic
  std::string category;
  int32_t needCoin = 0;  // coins to unlock it

  static void DescribeJson(base::JsonFields<LevelThemeConfig>& f) {
    f.Field("id", &LevelThemeConfig::id);
    f.Field("levelNums", &LevelThemeConfig::levelNums);
    f.Field("category", &LevelThemeConfig::category);
    f.Field("needCoin", &LevelThemeConfig::needCoin);
  }
};

}  // namespace MainGame
