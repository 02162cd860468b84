#pragma once
// The cloud save's screens as template components: FBSaveDataDialogPanel,
// SaveDataSelectDialogPanel, DeleteAccountPanel and DeleteAccountStepPanel. Called once by the
// game's start-up registration (and by the tests and the template viewer that show these screens).
namespace MainGame {

void RegisterCloudSaveTypes();

}  // namespace MainGame
