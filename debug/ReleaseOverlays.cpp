/*
 * Wires the buttons of the per-release tester overlays to game actions. Each overlay's OnStart
 * binds its buttons through BindField or BindArray, which both build a path for BindPath; a click
 * then acts directly on the shared managers, opens a screen or, through NotBuilt, only logs a
 * warning. Some overlays also override RefreshABText to show a group number from the player
 * record. The overlays hold no game data themselves, so what a click changes lives in those
 * managers and records.
 */
#include "debug/ReleaseOverlays.h"

#include <vector>

#include "base/DebugLog.h"
#include "collections/pets/PetMgr.h"
#include "config/PropEnum.h"
#include "debug/OverlayParts.h"
#include "engine/GameObject.h"
#include "engine/Input.h"
#include "engine/Transform.h"
#include "engine/ui/Button.h"
#include "flow/features/FunctionMgr.h"
#include "flow/game/GameScreens.h"
#include "framework/eventing/EnumEventSystem.h"
#include "framework/eventing/EventID.h"
#include "playerdata/GameData.h"
#include "playerdata/PropMgr.h"
#include "playerdata/SaveDataMgr.h"
#include "playerdata/cloud/FBSaveDataDialogPanel.h"
#include "playerdata/economy/BonusDialogs.h"
#include "playerdata/records/DailyTaskData.h"
#include "playerdata/rewards/RewardCommonDialogPanel.h"
#include "presentation/panels/PanelArgs.h"
#include "services/NotificationMgr.h"

namespace MainGame {
namespace {

GameData& Data() {
  return SaveDataMgr::S().GetGameData();
}

// The object's name labels the log line; the fixed word stands in when the overlay has no object.
std::string ClassLabel(const ReleaseOverlay* overlay) {
  const engine::GameObject* go = overlay->gameObject();
  return go ? go->name() : std::string("overlay");
}

}  // namespace

// The index is the name of a child in the template, not a position: "btn" and 3 lead to
// "Canvas/ABObj/btn/3". Gaps are therefore fine, and a list may start at 1.
bool ReleaseOverlay::BindArray(const std::string& array, int index, std::function<void()> action) {
  return BindPath(array + "/" + std::to_string(index), std::move(action));
}

// A path without a button gives false and binds nothing. The OnStart methods here ignore that
// answer, so an overlay still works when its template lacks some of the buttons.
bool ReleaseOverlay::BindPath(const std::string& path, std::function<void()> action) {
  engine::Button* button = FindPart<engine::Button>(transform(), "Canvas/ABObj/" + path).get();
  if (!button) return false;
  // Listeners are added, not replaced, so each path should be bound once; OnStart is the place for
  // it.
  button->onClick().AddListener(std::move(action));
  return true;
}

bool ReleaseOverlay::BindField(const std::string& name, std::function<void()> action) {
  return BindPath("fields/" + name, std::move(action));
}

// Logs a warning and changes nothing, so testers can tell a button without an action from a broken
// binding.
void ReleaseOverlay::NotBuilt(const std::string& operation) const {
  base::DebugLogWarning(ClassLabel(this) + ": " + operation + ": not in this build");
}

void ReleaseOverlay::AddPropSilently(int32_t prop, int32_t count) {
  PropMgr::S().AddProp(static_cast<PropEnum>(prop), count, false);
}

// ---- _11v1Test, _11v2Test: the Halloween and Thanksgiving release ----------------------------

void _11v1Test::OnStart() {
  BindField("addStickBtn", [] { AddPropSilently(static_cast<int32_t>(PropEnum::Sticker), 50); });
}

void _11v1Test::RefreshABText() {
  set_text("haloween ab" + std::to_string(Data().halloweenGroup));
}

void _11v2Test::OnStart() {
  // Captured by value below, because the listeners run long after this local is gone.
  const int32_t turkey = static_cast<int32_t>(PropEnum::Turkey);
  BindArray("btn", 1, [turkey] { AddPropSilently(turkey, 10); });
  BindArray("btn", 2, [turkey] { AddPropSilently(turkey, 50); });
  // Sets the amount outright, unlike the two buttons above, which add to what the player has.
  BindArray("btn", 3, [] { PropMgr::S().SetProp(PropEnum::Turkey, 0); });
  BindArray("btn", 4,
            [] { FunctionMgr::S().FunctionUnlock(FunctionMgr::FunctionEnum::Thanksgiving); });
  BindArray("btn", 5, [] { FunctionMgr::S().ClearFunction(); });
  BindField("pushBtn", [] { SdkAdapter::NotificationMgr::S().Push(); });
}

void _11v2Test::RefreshABText() {
  set_text("haloween ab" + std::to_string(Data().halloweenGroup));
}

// ---- _11v3Test, _11v4Test ---------------------------------------------------------------------

void _11v3Test::OnStart() {
  // Listeners that call NotBuilt capture this for the overlay's name in the log, so the overlay
  // must still exist when they run.
  BindArray("btn", 0, [this] { NotBuilt("DailySignData.Restate"); });
  BindArray("btn", 2, [this] {
    Data().AdRewardInGameCount = 0;
    // The counter is assigned directly, so the record has to be marked as changed by a separate
    // call.
    Data().SetDataDirty();
    NotBuilt("GameData settings noAdRatio 0.6");
  });
  BindArray("btn", 3, [this] { NotBuilt("GameData settings noAdRatio 0"); });
  BindArray("btn", 4, [] {
    GameScreens::OpenDialog(
        "CongratulationDialogPanel",
        TesselFramework::PanelArgs(CongratulationArgs(PropItem(PropEnum::Diamond, 3))));
  });
  BindArray("btn", 5, [] {
    // The arguments are built anew inside the listener on each click, which is why they can be
    // moved into the panel call; moved from a shared copy, they would be spent after the first
    // click.
    RewardArgs args;
    args.rewards = {PropItem(PropEnum::Coin, 16), PropItem(PropEnum::Diamond, 16)};
    args.isCommon = false;
    args.boxId = 5;
    GameScreens::Open("RewardCommonDialogPanel", TesselFramework::PanelArgs(std::move(args)));
  });
}

void _11v4Test::OnStart() {
  BindArray("btn", 0, [] { GameScreens::OpenDialog("WordCheckerDialogPanel"); });
}

// ---- _12v2Test, _12v4Test ---------------------------------------------------------------------

void _12v2Test::OnStart() {
  BindField("setFunctionLevelBtn", [this] { NotBuilt("ChristmasMap TryStartFunctionLevel"); });
  BindArray("dataBtns", 0, [] { GameScreens::OpenTop("SaveDataSelectDialogPanel"); });
}

void _12v2Test::Update() {
  // The dialog opens from a key rather than a button, so it is polled here and does not depend on
  // the overlay's area being shown.
  if (engine::Input::GetKeyDown(engine::KeyCode::K)) {
    FBSaveDataDialogArgs args;
    args.mode = 3;
    GameScreens::Open("FBSaveDataDialogPanel", TesselFramework::PanelArgs(std::move(args)));
  }
}

void _12v4Test::OnStart() {
  const char* operations[] = {"GardenMissionMgr.TryAddLevel", "GardenMissionMgr.ClearData",
                              "GardenMissionMgr.GMReduceRobotTime10",
                              "GardenMissionMgr.GMReduceRobotTime1",
                              "GardenMissionMgr.ForceStartNewGame"};
  // The bound must match the length of operations, and the order pairs names with buttons:
  // "buttons/0" reports TryAddLevel, "buttons/4" ForceStartNewGame.
  for (int i = 0; i < 5; ++i) {
    std::string name = operations[i];
    BindArray("buttons", i, [this, name] { NotBuilt(name); });
  }
}

// ---- _2v3Test, _3v1Test, _4v2Test -------------------------------------------------------------

void _2v3Test::OnStart() {
  BindArray("buttons", 0, [this] { NotBuilt("TournamentSaveData.ResetGem"); });
  BindArray("buttons", 1, [] { GameScreens::Open("TournamentPanel"); });
  const int32_t amounts[] = {1, 10, 50};
  for (int i = 0; i < 3; ++i) {
    const int32_t amount = amounts[i];
    // The three amounts follow the two buttons above: "buttons/2" sends 1, "buttons/3" sends 10
    // and "buttons/4" sends 50. Each listener keeps its own copy of the amount, since the array
    // ends with OnStart.
    BindArray("buttons", 2 + i, [amount] {
      TesselFramework::EventArgs args{amount};
      TesselFramework::EnumEventSystem::S().Send(EventID::TESTClaim, args);
    });
  }
  BindArray("buttons", 5, [] { SaveDataMgr::S().GetDailyTaskData().TEST_ResetAchieve(); });
  BindArray("buttons", 6, [] { AddPropSilently(static_cast<int32_t>(PropEnum::Sticker), 500); });
}

void _3v1Test::OnStart() {
  BindArray("buttons", 0, [] { PetMgr::S().Reset(); });
  BindArray("buttons", 1, [] { AddPropSilently(static_cast<int32_t>(PropEnum::SunLight), 1000); });
}

// The text is put together from the current record at each call, so a changed group shows only
// after the next refresh.
void _3v1Test::RefreshABText() {
  set_text("bgm 实验:" + std::to_string(Data().bgmOpenGroup) + "\r\n");
}

void _4v2Test::OnStart() {
  for (int i = 0; i < 4; ++i)
    BindArray("btns", i, [] {});
}

}  // namespace MainGame
