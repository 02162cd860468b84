#include "playerdata/records/FunctionData.h"

namespace MainGame {

void FunctionData::OnDataLoadFinish() {
  for (auto& [feature, progress] : functionLevelProgress) {
    if (progress) progress->OnDataLoadFinish();
  }
}

}  // namespace MainGame
