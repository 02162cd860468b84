/*
 * Turns a panel's name into its id and passes the open, close or query on to UIMgr. The three
 * opening calls and Close first tell the recorder, then look up the id, and act if both the id and
 * UIMgr exist. Opening an unknown name logs an error once and returns false, while Close and
 * IsOpen treat it as a panel that is not there. The recorder and the set of names already logged
 * are shared static state without a lock.
 */
#include "flow/game/GameScreens.h"

#include <set>
#include <string>

#include "base/EnumNames.h"
#include "framework/logging/Log.h"
#include "presentation/panels/UIDataTable.h"
#include "presentation/panels/UIID.h"
#include "presentation/panels/UIMgr.h"

namespace MainGame {
namespace {

using TesselFramework::UIMgr;

GameScreens::Recorder& CurrentRecorder() {
  // Created on first use, so it is ready whenever the first caller comes.
  static GameScreens::Recorder recorder;
  return recorder;
}

void Tell(const char* action, std::string_view name) {
  if (const auto& recorder = CurrentRecorder())
    recorder(std::string(action) + " " + std::string(name));
}

std::optional<int32_t> Known(std::string_view name) {
  const std::optional<int32_t> id = GameScreens::IdOf(name);
  if (!id) {
    static std::set<std::string, std::less<>> told;
    // insert reports whether the name is new, which limits the log to one line per name.
    if (told.insert(std::string(name)).second) {
      TesselFramework::Log::ErrorLog_Game("no screen " + std::string(name));
    }
  }
  return id;
}

}  // namespace

GameScreens::Recorder GameScreens::SetRecorder(Recorder recorder) {
  Recorder previous = std::move(CurrentRecorder());
  // Assigned right after the move, because a moved-from std::function has no specified content.
  CurrentRecorder() = std::move(recorder);
  return previous;
}

std::optional<int32_t> GameScreens::IdOf(std::string_view name) {
  // The registered panels come first, so one with the same name as a UIID member wins.
  if (auto id = TesselFramework::UIDataTable::FindByName(std::string(name))) return id;
  if (auto member = base::EnumFromName<TesselFramework::UIID>(name)) {
    return static_cast<int32_t>(*member);
  }
  return std::nullopt;
}

bool GameScreens::Open(std::string_view name, TesselFramework::PanelArgs args) {
  Tell("open", name);
  UIMgr* ui = UIMgr::S();
  // Looked up before the UIMgr test, so an unknown name is logged even when there is no UIMgr.
  const std::optional<int32_t> id = Known(name);
  if (!ui || !id) return false;
  ui->OpenPanelById(*id, TesselFramework::PanelType::Auto, {}, std::move(args));
  return true;
}

bool GameScreens::OpenTop(std::string_view name, TesselFramework::PanelArgs args) {
  Tell("top", name);
  UIMgr* ui = UIMgr::S();
  const std::optional<int32_t> id = Known(name);
  if (!ui || !id) return false;
  ui->OpenPanelById(*id, TesselFramework::PanelType::Top, {}, std::move(args));
  return true;
}

bool GameScreens::OpenDialog(std::string_view name, TesselFramework::PanelArgs args) {
  Tell("dialog", name);
  UIMgr* ui = UIMgr::S();
  const std::optional<int32_t> id = Known(name);
  if (!ui || !id) return false;
  ui->OpenDialogPanelById(*id, UIMgr::DialogShowType::Normal, true, {}, std::move(args));
  return true;
}

void GameScreens::Close(std::string_view name) {
  Tell("close", name);
  UIMgr* ui = UIMgr::S();
  // Uses IdOf and not Known, so closing an unknown screen logs nothing.
  const std::optional<int32_t> id = IdOf(name);
  if (ui && id) ui->ClosePanelById(*id);
}

bool GameScreens::IsOpen(std::string_view name) {
  UIMgr* ui = UIMgr::S();
  const std::optional<int32_t> id = IdOf(name);
  return ui && id && ui->FindPanelById(*id) != nullptr;
}

}  // namespace MainGame
