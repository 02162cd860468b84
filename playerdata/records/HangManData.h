#pragma once
// The hangman side mode: its settings (HangManData) and the level in play
// (HangManLevelProgress). Both are kept in the registry's table of records by type.
#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "base/Json.h"
#include "base/JsonExtern.h"
#include "framework/storage/IDataClass.h"
#include "presentation/localisation/AllLanguage.h"

namespace MainGame {

class HangManData : public TesselFramework::IDataClass {
 public:
  static constexpr const char* kClassFullName = "MainGame.HangManData";

  AllLanguage language = AllLanguage::English;  // fixed when the mode unlocked
  bool searchUnlock = false;                    // the search prop shows in the game screen
  bool searchFree = false;                      // the next search is free
  bool tipUnlock = false;                       // the tip prop shows in the game screen
  bool tipFree = false;                         // the next tip is free
  bool homeGuideShowed = false;                 // the entry page's one-time pointer was shown
  int32_t gameGuideStep = 0;                    // in-game guide, 0 .. 4; above 3 it is over

  std::string ToString() const override { return DescribeFields(*this); }

  // The language in which the mode unlocked; its levels stay in it.
  void SetUnlockLanguage(AllLanguage lan) {
    language = lan;
    SetDataDirty();
  }

  static void DescribeJson(base::JsonFields<HangManData>& f) {
    f.Field("language", &HangManData::language);
    f.Field("searchUnlock", &HangManData::searchUnlock);
    f.Field("searchFree", &HangManData::searchFree);
    f.Field("tipUnlock", &HangManData::tipUnlock);
    f.Field("tipFree", &HangManData::tipFree);
    f.Field("homeGuideShowed", &HangManData::homeGuideShowed);
    f.Field("gameGuideStep", &HangManData::gameGuideStep);
  }
};

class HangManLevelProgress : public TesselFramework::IDataClass {
 public:
  static constexpr const char* kClassFullName = "MainGame.HangManLevelProgress";

  int32_t level = 0;  // level in play, from 1; 0 before the first level
  std::optional<std::string> hintWord;
  std::optional<std::string> answerWord;
  int32_t lifeCount = 0;  // 7 when a level is set up
  // The revealed letter at each position of the answer, U+0000 where still hidden.
  std::optional<std::vector<char16_t>> answerWordArray;
  std::vector<char16_t> clickLetters;  // keys that revealed a letter, each once
  std::vector<char16_t> wrongLetters;  // keys that revealed nothing, each once
  std::vector<char16_t> tipLetters;    // keys removed by the tip prop, each once

  std::string ToString() const override { return DescribeFields(*this); }

  static void DescribeJson(base::JsonFields<HangManLevelProgress>& f) {
    f.Field("level", &HangManLevelProgress::level);
    f.Field("hintWord", &HangManLevelProgress::hintWord);
    f.Field("answerWord", &HangManLevelProgress::answerWord);
    f.Field("lifeCount", &HangManLevelProgress::lifeCount);
    f.Field("answerWordArray", &HangManLevelProgress::answerWordArray);
    f.Field("clickLetters", &HangManLevelProgress::clickLetters);
    f.Field("wrongLetters", &HangManLevelProgress::wrongLetters);
    f.Field("tipLetters", &HangManLevelProgress::tipLetters);
  }
};

}  // namespace MainGame

// The JSON conversions are compiled once, in HangManData.cpp (base/JsonExtern.h).
BASE_JSON_EXTERN(MainGame::HangManData);
BASE_JSON_EXTERN(MainGame::HangManLevelProgress);
