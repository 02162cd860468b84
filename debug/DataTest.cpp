/*
 * Lets testers import, export, list and clear the save files, and call a native helper for the
 * date and app state checks. Import and clear do not touch the saves at once. They register work
 * for the quit sequence and then ask to quit, because the records are written during quitting and
 * would otherwise overwrite the change. Paths, archives and copying go through the FolderPick
 * instance, which Awake must have stored before a button is used.
 */
#include "debug/DataTest.h"

#include <filesystem>
#include <system_error>

#include "base/DebugLog.h"
#include "debug/FolderPick.h"
#include "debug/OverlayParts.h"
#include "engine/Application.h"
#include "engine/GameObject.h"
#include "engine/Transform.h"
#include "engine/ui/Button.h"
#include "engine/ui/InputField.h"
#include "platform/DesktopNotificationHelper.h"
#include "platform/Preferences.h"

namespace MainGame {
namespace fs = std::filesystem;

namespace {

// One function shared by all DataTest objects, made on first use; the reference lets SetQuit
// replace it.
std::function<void()>& QuitAction() {
  static std::function<void()> quit = [] { engine::Application::Quit(); };
  return quit;
}

// Runs work once the quit sequence has let the records write (see the header).
void AfterQuitSaves(std::function<void()> work) {
  // The listener must know its own id to remove itself, but the id exists only once
  // AddQuitListener has returned. The shared holder is captured empty and filled by that
  // assignment, well before a quit runs the listener, so the work runs once.
  auto id = std::make_shared<engine::Application::ListenerId>();
  *id = engine::Application::AddQuitListener([work = std::move(work), id] {
    work();
    engine::Application::RemoveListener(*id);
  });
}

}  // namespace

void DataTest::SetQuit(std::function<void()> quit) {
  // An empty function restores the real quit.
  QuitAction() = quit ? std::move(quit) : [] { engine::Application::Quit(); };
}

void DataTest::Quit() {
  if (QuitAction()) QuitAction()();
}

void DataTest::Awake() {
  _folderPick = &FolderPick::Instance();
  platform::NativeBridge& bridge = platform::NativeBridge::S();
  _jarObj =
      bridge.Call<platform::NativeObject>(platform::DesktopNotificationHelper::kClass,
                                          "getInstance", {platform::NativeBridge::Activity()});
  const engine::Transform* root = transform();
  InputField = FindPart<engine::InputField>(root, "Canvas/ABObj/InputField");
  TimeInputField = FindPart<engine::InputField>(root, "Canvas/ABObj/TimeInputField");
  PickBtn = FindPart<engine::Button>(root, "Canvas/ABObj/PickBtn");
  PickMulBtn = FindPart<engine::Button>(root, "Canvas/ABObj/PickMulBtn");
  ExportBtn = FindPart<engine::Button>(root, "Canvas/ABObj/ExportBtn");
  ClearBtn = FindPart<engine::Button>(root, "Canvas/ABObj/ClearBtn");
  TimeBtn = FindPart<engine::Button>(root, "Canvas/ABObj/TimeBtn");
  AppForeBtn = FindPart<engine::Button>(root, "Canvas/ABObj/AppForeBtn");
  AppLaunch = FindPart<engine::Button>(root, "Canvas/ABObj/AppLaunch");
}

void DataTest::OnStart() {
  auto bind = [](const engine::Ref<engine::Button>& b, std::function<void()> action) {
    // A button that was not found is skipped, so the others still work.
    if (engine::Button* button = b.get()) button->onClick().AddListener(std::move(action));
  };
  bind(PickBtn, [this] { Pick(); });
  bind(PickMulBtn, [this] { ShowFile(); });
  bind(ExportBtn, [this] { Export(); });
  bind(ClearBtn, [this] { ClearData(); });
  bind(TimeBtn, [this] { SetTime(); });
  bind(AppLaunch, [this] { IsLaunch(); });
  bind(AppForeBtn, [this] { IsFore(); });
}

void DataTest::Pick() {
  StartCoroutine(IePick());
}

engine::Routine DataTest::IePick() {
  FolderPick& pick = *_folderPick;
  std::string picked = pick.PickFile(pick.TmpZipFolderPath(), {"zip"});
  // The pick goes on after PickFile returns, so the coroutine waits across frames until the picker
  // is idle.
  co_await engine::WaitUntil([&pick] { return !pick.IsPickBusy(); });
  co_await engine::WaitForSeconds(1);
  // The returned path is only the fallback: the first regular file in the zip folder takes its
  // place. Directory iteration has no fixed order, so with several files there, which one is first
  // is not defined.
  std::string target = picked;
  std::error_code ec;
  fs::path zipFolder = pick.TmpZipFolderPath();
  if (fs::is_directory(zipFolder, ec)) {
    for (const auto& entry : fs::directory_iterator(zipFolder, ec)) {
      if (entry.is_regular_file(ec)) {
        target = entry.path().string();
        break;
      }
    }
  }
  set_text(target);
  // Also the way out when no file was picked and the zip folder holds none.
  if (target.empty() || !fs::is_regular_file(target, ec)) {
    lastImport_ = "none";
    co_return;
  }
  pick.TryCreateDir(pick.TmpCacheFolderPath());
  // Unpacks into the cache folder and not over the saves, so a refused archive leaves the current
  // saves as they were.
  if (!pick.ZipExtractToDirectory(target, pick.TmpCacheFolderPath())) {
    lastImport_ = "refused";
    set_text(text() + "\nrefused");
    co_return;
  }
  lastImport_ = "imported";
  // Copied into strings because the work runs after this coroutine has ended.
  std::string from = pick.TmpCacheFolderPath(), to = pick.PersistentCachePath();
  AfterQuitSaves([from, to] { FolderPick::Instance().CopyDirectoryToDirectory(from, to); });
  Quit();
}

void DataTest::Export() {
  engine::InputField* field = InputField.get();
  // The typed text names the export, so an empty field does nothing. For "a" the saves are copied
  // to "a" in the zip folder and packed as "a.zip" beside it.
  if (!field || field->text().empty()) return;
  FolderPick& pick = *_folderPick;
  std::string folder = pick.TmpZipFolderPath() + "/" + field->text();
  std::string archive = folder + ".zip";
  pick.CopyDirectoryToDirectory(pick.PersistentCachePath(), folder);
  // The archive is handed out only if packing succeeded. The folder copy is not removed here, so
  // ShowFile can list it under the same name.
  if (pick.ZipCreateFromDirectory(folder, archive)) pick.ExportFile(archive);
}

void DataTest::ShowFile() {
  FolderPick& pick = *_folderPick;
  std::string name = InputField ? InputField->text() : std::string();
  // With no name typed, the first listing covers the zip folder itself.
  set_text(pick.PrintDirectoryFiles(pick.TmpZipFolderPath() + "/" + name) +
           "======================\n" + pick.PrintDirectoryFiles(pick.TmpCacheFolderPath()));
}

void DataTest::ClearData() {
  std::string saves = _folderPick->PersistentCachePath();
  // Preferences and saves are both deleted in the quit listener. The error code keeps a failed
  // removal from throwing there, and the failure is not reported.
  AfterQuitSaves([saves] {
    platform::Preferences::S().DeleteAll();
    std::error_code ec;
    fs::remove_all(saves, ec);
  });
  Quit();
}

void DataTest::SetTime() {
  // No quit work is registered here, so the saves are left to the normal quit sequence.
  platform::NativeBridge::S().CallOn(_jarObj, "openDateSet");
  Quit();
}

void DataTest::IsFore() {
  // The result is dropped, so the status text does not change; IsLaunch does the same.
  platform::NativeBridge::S().CallOn<bool>(_jarObj, "isAppForeground");
}

void DataTest::IsLaunch() {
  platform::NativeBridge::S().CallOn<bool>(_jarObj, "isLaunch");
}

}  // namespace MainGame
