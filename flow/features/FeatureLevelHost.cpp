/*
 * Forwards the level code's requests to the feature singletons and the word-line controller,
 * holding no state of its own.
 */
#include "flow/features/FeatureLevelHost.h"

#include <utility>

#include "flow/features/FunctionLevelHandler.h"
#include "flow/features/FunctionMgr.h"
#include "flow/features/WordDictionaryMgr.h"
#include "flow/features/WordLineObjCtrl.h"

namespace MainGame {

std::shared_ptr<WordLineObjCtrl> FeatureLevelHost::NewWordLineObjCtrl(
    std::shared_ptr<Model::LevelProgress> progress) {
  return std::make_shared<WordLineObjCtrl>(std::move(progress));
}

void FeatureLevelHost::CreateWordLineObjects(WordLineObjCtrl& ctrl) {
  ctrl.TryCreateWordObj();
}

// Both kinds are checked, because a Level condition holds at exactly its level, while a LevelLater
// condition also holds at every level after it.
void FeatureLevelHost::CheckLevelUnlocks() {
  FunctionMgr::S().CheckFunction(FunctionUnlockType::Level);
  FunctionMgr::S().CheckFunction(FunctionUnlockType::LevelLater);
}

void FeatureLevelHost::CleanLevelWordInfo(const std::vector<std::string>& words) {
  WordDictionaryMgr::S().CleanLevelWordInfo(words);
}

void FeatureLevelHost::SaveFunctionLevelProgress(int32_t functionLevelMode) {
  const auto feature = static_cast<FunctionMgr::FunctionEnum>(functionLevelMode);
  // A feature without a level handler gives null here, and nothing is saved.
  if (auto handler = FunctionMgr::S().GetFunctionLevelHandler(feature)) {
    handler->SaveLevelProgress();
  }
}

}  // namespace MainGame
