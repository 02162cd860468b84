#pragma once
// Collectibles on the letters of a level's listed words: Christmas items while the Christmas
// feature is active, and a coin or ruby bonus on one word. Placed once when a main level's
// progress is made (after its stamp ticket), saved with the progress, paid out by the word list
// when the word is found.
//
//   auto ctrl = std::make_shared<WordLineObjCtrl>(progress);
//   ctrl->TryCreateChristmas();
//   ctrl->TryCreateAdReward();
//   WordLineObjCtrl::CollectLineObj(objectsOfTheWord, &objectsByLetter);
//
// The bonus: none up to level 30, after more than 2 in-game ad rewards today, without the in-level
// coin reward group, or in a feature level. Otherwise r uniform in [0, 1] against p = noAdRatio:
// r <= p nothing, r > 0.5 p + 0.5 a ruby on every letter of one word ("ruby_bonus_show"), else
// coins on every letter of one word ("coin_bonus_show"); so coin and ruby are equally likely,
// each with chance 0.5 - 0.5 p.
//
// A word gets objects only once: candidates are the listed words minus those already carrying
// objects (one occurrence each) and minus the stamp ticket's word. Main thread only.
#include <cstdint>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "engine/GameObject.h"
#include "engine/Ref.h"
#include "puzzle/model/LevelProgress.h"
#include "puzzle/model/WordLineObjData.h"

namespace MainGame {

class WordLineObjCtrl {
 public:
  static constexpr int32_t kTypeChristmas = 3;
  static constexpr int32_t kTypeCoin = 4;
  static constexpr int32_t kTypeRuby = 5;
  static constexpr int32_t kNoBonusUpToLevel = 30;
  static constexpr int32_t kMaxAdRewardsToday = 2;

  // The on-screen object of each letter index of a found word.
  using ObjectPositions = std::map<int32_t, engine::Ref<engine::GameObject>>;

  explicit WordLineObjCtrl(std::shared_ptr<Model::LevelProgress> progress)
      : curLevelProgress(std::move(progress)) {}

  // TryCreateChristmas, then TryCreateAdReward.
  void TryCreateWordObj();
  void TryCreateChristmas();
  void TryCreateAdReward();
  // `count` words drawn from the candidates, each with CreateWords(word, type, lettersPerWord).
  void CreateWordLineData(int32_t type, int32_t count, int32_t lettersPerWord);

  // Pays out the objects of one found word by the type of the last one: a ruby or coin dialog
  // (pausing the level's finish check first), or Christmas items into the inventory with the
  // rising count over the object (only when the positions are given).
  static void CollectLineObj(const std::vector<WordLineObjData>& objs,
                             const ObjectPositions* objsPos);
  // Objects on `count` distinct letters of the word (-1 or the word's length and more: every
  // letter); none for an empty word.
  static std::vector<WordLineObjData> CreateWords(const std::string& word, int32_t type,
                                                  int32_t count);
  // Sends OnCollectWordLineObj with the object; nothing in the game calls it.
  static void CollectData(const WordLineObjData& data);

  std::shared_ptr<Model::LevelProgress> curLevelProgress;
};

}  // namespace MainGame
