#pragma once
// The base of a feature that plays a sequence of word levels of its own (the Christmas adventure
// map): it loads the feature's level list, picks the entry of its level and restores or builds
// the level's progress and board in the feature's level record. What starts, follows and ends a
// feature level is the subclass's.
//
//   class MapLevels : public FunctionLevelHandler { ... };   // the seasonal events' handler
//   handler->LoadLevelInfo();  handler->InitLevelInfo();  handler->InitLevelProgress(false);
//   if (!handler->levelProgress()) ... the level cannot be played: try the next
//
// The level file: "FunctionLevels/<feature name>/<language code>_level", the plain compressed
// level list; languages without levels of their own (Vietnamese, Thai) read English's. The record: FunctionData's entry of the feature, made on first use with level 1 and
// the theme {unlock 0, color 6, background "Christmas_Adventure"}.
//
// A subclass's StartFunctionLevel sets the game flow's feature-level flags, hands level number,
// entry and progress to the level manager, applies the record's theme and starts the level.
// Handlers are made by FunctionMgr's factory and live for the whole run. Main thread only.
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "flow/features/FunctionMgr.h"
#include "puzzle/model/LevelInfo.h"
#include "puzzle/model/LevelProgress.h"

namespace MainGame {

class SaveProgressData;

class FunctionLevelHandler {
 public:
  explicit FunctionLevelHandler(FunctionMgr::FunctionEnum functionEnum)
      : functionEnum(functionEnum) {}
  virtual ~FunctionLevelHandler() = default;
  FunctionLevelHandler(const FunctionLevelHandler&) = delete;
  FunctionLevelHandler& operator=(const FunctionLevelHandler&) = delete;

  // "FunctionLevels/" + the feature's name + "/" + the language code + "_level".
  std::string LevelFilePath() const;

  // Loads m_LevelConfigs, replacing any earlier list (none when the file is missing).
  virtual void LoadLevelInfo();
  // m_LevelInfo := the entry of m_Level when the list has it; else unchanged.
  virtual void InitLevelInfo();
  // Restores the record's progress, or builds one for m_Level (always when `setNew`); a damaged
  // board is rebuilt from the words still to find; no word left leaves no progress.
  virtual void InitLevelProgress(bool setNew);

  virtual bool TryNextLevelData() = 0;
  virtual bool TryStartFunctionLevel() = 0;
  virtual void ForceStartFunctionLevel(int32_t level) = 0;
  virtual void StartFunctionLevel() = 0;
  virtual void DoLevelFinish() = 0;
  virtual void StopFunctionLevel(bool isPass) = 0;
  virtual void SaveLevelProgress() = 0;

  const std::optional<std::vector<Model::LevelInfo>>& levelConfigs() const {
    return m_LevelConfigs;
  }
  const std::optional<Model::LevelInfo>& levelInfo() const { return m_LevelInfo; }
  const std::shared_ptr<Model::LevelProgress>& levelProgress() const { return m_LevelProgress; }
  int32_t level() const { return m_Level; }

  const FunctionMgr::FunctionEnum functionEnum;

 protected:
  std::shared_ptr<SaveProgressData> saveProgressData;
  int32_t m_Level = 0;
  std::optional<std::vector<Model::LevelInfo>> m_LevelConfigs;
  std::optional<Model::LevelInfo> m_LevelInfo;
  std::shared_ptr<Model::LevelProgress> m_LevelProgress;
};

}  // namespace MainGame
