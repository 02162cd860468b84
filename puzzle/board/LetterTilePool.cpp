#include "puzzle/board/LetterTilePool.h"

#include "base/DebugLog.h"
#include "engine/GameObject.h"
#include "engine/Instantiate.h"
#include "engine/ui/AssetSource.h"
#include "engine/ui/UITemplate.h"
#include "framework/pooling/ScenetPoolMgr.h"
#include "puzzle/board/GridLetterTile.h"

namespace UI::Board {
namespace {

// The copy this run's pool was made from; null again once its engine is gone.
engine::Ref<GridLetterTile>& Formlet() {
  static engine::Ref<GridLetterTile> formlet;
  return formlet;
}

}  // namespace

GridLetterTile* LetterTilePool::Hold() {
  auto* pools = TesselFramework::ScenetPoolMgr::S();
  if (!pools) return nullptr;
  if (pools->HasPool(GridLetterTile::kPoolName)) return Formlet().get();
  std::string error;
  auto loaded = engine::AssetSource::current().LoadTemplate(kTemplate, &error);
  if (!loaded) {
    base::DebugLogError("letter tile pool: " + error);
    return nullptr;
  }
  // The template copy waits, hidden, under the pool manager for the rest of the run.
  engine::GameObject* holder =
      engine::GameObject::CreateUI("letterTileFormlet", pools->transform());
  holder->SetActive(false);
  engine::GameObject* formlet = engine::Instantiate(*loaded, holder->transform());
  pools->AddPool(GridLetterTile::kPoolName, formlet, kMaxCount, kInitCount);
  Formlet() = formlet->GetComponent<GridLetterTile>();
  return Formlet().get();
}

}  // namespace UI::Board
