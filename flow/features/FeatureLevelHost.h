#pragma once
// The level progress's host (LevelFeatureHost) answered by the features: the word-line objects'
// controller, the feature registry (FunctionMgr) and the dictionary (WordDictionaryMgr).
#include "flow/levels/LevelFeatureHost.h"

namespace MainGame {

class FeatureLevelHost final : public LevelFeatureHost {
 public:
  std::shared_ptr<WordLineObjCtrl> NewWordLineObjCtrl(
      std::shared_ptr<Model::LevelProgress> progress) override;
  void CreateWordLineObjects(WordLineObjCtrl& ctrl) override;
  void CheckLevelUnlocks() override;
  void CleanLevelWordInfo(const std::vector<std::string>& words) override;
  void SaveFunctionLevelProgress(int32_t functionLevelMode) override;
};

}  // namespace MainGame
