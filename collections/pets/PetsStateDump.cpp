/*
 * Builds a JSON snapshot of the pet feature from the saved pet record, then lets each pet screen
 * that is found add its own StateJson.
 */
#include "collections/pets/PetsStateDump.h"

#include <string>

#include "base/EnumNames.h"
#include "collections/pets/PetMgr.h"
#include "collections/pets/screens/PetHatchPanel.h"
#include "collections/pets/screens/PetMainPanel.h"
#include "playerdata/PropMgr.h"
#include "playerdata/SaveDataMgr.h"
#include "presentation/panels/UIMgr.h"

namespace MainGame {

nlohmann::json PetsStateJson() {
  const PetData& pets = SaveDataMgr::S().GetPetData();
  // Created as an object on purpose: a default json value is null, so a player without pets would
  // otherwise dump null instead of {}.
  nlohmann::json copies = nlohmann::json::object();
  for (const auto& [pet, count] : pets.petCount)
    copies[base::EnumText(pet)] = count;
  nlohmann::json out = {{"current", base::EnumText(pets.currentPetId)},
                        {"state", PetRules::StateName(pets.GetState())},
                        {"leftSecs", pets.GetLeftTime()},
                        {"freeComplete", pets.freeComplete},
                        {"copies", copies},
                        {"sunLight", PropMgr::S().GetPropCount(PropEnum::SunLight)},
                        {"page", nullptr},
                        {"hatch", nullptr}};
  // Both screen keys were set to null above, so they exist even without a UI manager; a screen
  // that is found replaces its null.
  if (auto* ui = TesselFramework::UIMgr::S()) {
    if (PetMainPanel* page = ui->FindPanel<PetMainPanel>()) out["page"] = page->StateJson();
    if (PetHatchPanel* hatch = ui->FindPanel<PetHatchPanel>()) out["hatch"] = hatch->StateJson();
  }
  return out;
}

}  // namespace MainGame
