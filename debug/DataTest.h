#pragma once
// DataTest: the testers' overlay that moves the save files in and out as a zip.
//
//   Export   (ExportBtn)  with a name typed in InputField: the save folder is copied to the zip
//                         folder under that name, zipped to <name>.zip and handed to the export
//                         dialog (the desktop's copies it into the data folder's "export/").
//   Import   (PickBtn)    the picked zip is copied into the emptied zip folder; once the picker is
//                         no longer busy and 1 s more has passed, the first file of that folder
//                         (or the picked path) is unpacked into the temporary folder and its
//                         files replace the save folder, then the game quits, so the next start
//                         loads the imported state. An archive with an unsafe entry (FolderPick)
//                         is refused: the save folder stays as it was and the game runs on.
//   ShowFile (PickMulBtn) the status text lists the export folder's and the unpacked files.
//   Clear    (ClearBtn)   every preference and the save folder are deleted, then the game quits.
//   SetTime, IsFore, IsLaunch call the notification helper's "openDateSet" (then quit),
//                         "isAppForeground" and "isLaunch".
// The status text keeps what the buttons wrote (RefreshABText writes nothing).
//
// The files of an import or a clear are placed once the quit has written the records the game
// holds (an application quit listener, which runs after the records' own quit saves), so those
// saves never put the old state back over them.
#include <functional>
#include <string>

#include "debug/ABTestBase.h"
#include "engine/Routine.h"
#include "platform/NativeBridge.h"

namespace engine {
class InputField;
}

namespace MainGame {

class FolderPick;

class DataTest : public ABTestBase {
 public:
  engine::Ref<engine::InputField> InputField, TimeInputField;
  engine::Ref<engine::Button> PickBtn, PickMulBtn, ExportBtn, ClearBtn, TimeBtn, AppForeBtn,
      AppLaunch;

  void Pick();
  void ShowFile();
  void Export();
  void ClearData();
  void SetTime();
  void IsFore();
  void IsLaunch();
  engine::Routine IePick();

  // How the overlay ends the run (the engine's quit; tests count it).
  static void SetQuit(std::function<void()> quit);
  // The last import finished (tests, the state dump): "", "imported", "refused", "none".
  const std::string& lastImport() const { return lastImport_; }

 protected:
  void Awake() override;
  void OnStart() override;
  void RefreshABText() override {}

 private:
  void Quit();
  FolderPick* _folderPick = nullptr;
  platform::NativeObject _jarObj;
  std::string lastImport_;
};

}  // namespace MainGame
