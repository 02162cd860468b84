#pragma once
// What the level progress (GameProgressMgr) needs of the features that sit above it, at the
// moments it reaches: a new level's word-line objects and the unlocks a level start brings, the
// dictionary's entries of a level that is left, and a feature's own level saving itself. The
// program wires the features' host (FeatureLevelHost) in its composition root, the tests the same
// one through their flow stand-ins (base/Service.h); reading it unwired throws ServiceNotWired.
//
//   LevelFeatureHost::Current().CheckLevelUnlocks();
//
// Main thread only.
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "base/Service.h"
#include "puzzle/model/LevelProgress.h"

namespace MainGame {

class WordLineObjCtrl;

class LevelFeatureHost {
 public:
  virtual ~LevelFeatureHost() = default;

  // The wired host (base::Service<LevelFeatureHost>).
  static LevelFeatureHost& Current() { return base::Service<LevelFeatureHost>::Get(); }

  // A WordLineObjCtrl over the progress: the objects that ride on the level's word lines.
  virtual std::shared_ptr<WordLineObjCtrl> NewWordLineObjCtrl(
      std::shared_ptr<Model::LevelProgress> progress) = 0;
  // WordLineObjCtrl.TryCreateWordObj: the gift and the ad reward placed on the word lines.
  virtual void CreateWordLineObjects(WordLineObjCtrl& ctrl) = 0;
  // FunctionMgr.CheckFunction(Level), then CheckFunction(LevelLater).
  virtual void CheckLevelUnlocks() = 0;
  // WordDictionaryMgr.CleanLevelWordInfo: the left level's words leave the dictionary's cache.
  virtual void CleanLevelWordInfo(const std::vector<std::string>& words) = 0;
  // The level handler of the feature (FunctionMgr id) saves its level's progress; none, nothing.
  virtual void SaveFunctionLevelProgress(int32_t functionLevelMode) = 0;
};

}  // namespace MainGame
