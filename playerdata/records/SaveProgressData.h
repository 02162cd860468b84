#pragma once
// The player's place in the main levels of one game language, and the saved state of the level
// in play. One record per language with level records ("<code>_level"); the feature levels keep
// theirs inside FunctionData.
#include <cstdint>
#include <memory>
#include <optional>
#include <vector>

#include "base/DateTime.h"
#include "base/Json.h"
#include "base/JsonExtern.h"
#include "framework/storage/IDataClass.h"
#include "playerdata/records/ThemeConfig.h"
#include "puzzle/model/LevelProgress.h"

namespace MainGame {

class SaveProgressData : public TesselFramework::IDataClass {
 public:
  static constexpr const char* kClassFullName = "MainGame.SaveProgressData";

  std::optional<Model::ThemeConfig> currentTheme;  // the theme chosen for this language
  int32_t unlockLevel = 0;                         // newest level reached
  int32_t levelNum = 0;                            // the level the player is on
  int32_t realLevelNum = 0;  // position the level's words are taken from; normally levelNum
  // The state of the level in play, shared with the level manager while it plays.
  std::shared_ptr<Model::LevelProgress> saveLevelProgress;
  int32_t findExtraWordCount = 0;     // bonus words found, all time
  int32_t useExtraWordCount = 0;      // bonus words spent on rewards
  int32_t levelMode1 = -1;            // nothing changes it
  int64_t allLevelFinishTime = 0;     // ms of wins while the level number is at most 6
  int32_t badgeCount = 0;             // tournament badges of the current level, not yet handed on
  int64_t curEnterLevelTimeTag = -1;  // Unix ms of a level entry; -1 unset
  std::vector<int32_t> passLevelTime = std::vector<int32_t>(4, 0);  // per-slot level times

  // A new record starts on level 1.
  void InitWithDefaultData() override;
  // A saved theme without a colour set takes set 1; with a saved level, a level number or word
  // position of 0 takes that level's number; a missing slot list becomes four zeros.
  void OnDataLoadFinish() override;
  std::string ToString() const override { return DescribeFields(*this); }

  // --- Mutators; each marks the record dirty ---
  void SetCurrentTheme(const Model::ThemeConfig& theme);
  void SetUnlockLevel(int32_t level);
  // Ignored for null.
  void SetSaveLevelProgress(std::shared_ptr<Model::LevelProgress> progress);
  void UpdateFindExtraWordCount(int32_t delta);
  void UpdateUseExtraWordCount(int32_t delta);
  void SetLevelNum(int32_t level);
  void SetRealInfoLevel(int32_t level);
  void AddAllLevelTime(int64_t ms);
  void SetLevelMode(int32_t mode);
  void AddBadge();
  void CleanLevelBadges();
  // Now, in Unix ms; ResetEnterLevelTime puts back -1.
  void SetEnterLevelTime();
  void ResetEnterLevelTime();
  // Only for an index inside passLevelTime.
  void SetLevelTime(int32_t index, int32_t time);
  // The local date-time of curEnterLevelTimeTag; the smallest date-time when it is 0 or less.
  base::DateTime GetEnterLevelTime() const;

  static void DescribeJson(base::JsonFields<SaveProgressData>& f);
};

}  // namespace MainGame

// The JSON conversions are compiled once, in SaveProgressData.cpp (base/JsonExtern.h).
BASE_JSON_EXTERN(MainGame::SaveProgressData);
