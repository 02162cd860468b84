#pragma once
// WordTest: the testers' cheat overlay, the one debug overlay the game makes itself (in
// debug-tool mode only, DebugTools::Install at start-up).
//
// Cheats: key "1" or the tip button gives a tip on the level board, key "2" or the shuffle button
// shuffles it (neither does anything without a board); key "A" adds 300 coins with the coin
// events; the coin buttons add 9999 coins or set them to 0; the level field and its button make
// the typed level the newest reachable one (play count one below it) and start it 0.2 s later
// from wherever the player is; a text that is no number is level 0. The word text shows the next
// word the player can find and the group text language + country + word-list group ("enUS2"),
// both refreshed when the selected word changes. The token button copies the push token to the
// clipboard (never to a log).
//
// Readout: every frame PerfReadout takes the frame time and the engine's counters (draw calls,
// vertices, triangles of the last drawn frame; the heap and the resident size) and every GUI pass
// draws its text at (10, 30), 340 x 180, green, size 26, on the flat neutral box.
#include <cstdint>
#include <string>

#include "debug/PerfReadout.h"
#include "engine/Behaviour.h"
#include "engine/HookHandle.h"
#include "engine/ProfilerRecorder.h"
#include "engine/Ref.h"
#include "engine/RoutineScheduler.h"
#include "engine/ui/GUI.h"
#include "framework/eventing/OnEvent.h"

namespace engine {
class Button;
class InputField;
class Text;
}  // namespace engine

namespace UI {
class GameBoard;
}

namespace MainGame {

class WordTest : public engine::Behaviour {
 public:
  static constexpr const char* fix_board_tag_key = "test_fix_board";
  static constexpr float kLevelStartDelay = 0.2f;  // game seconds

  engine::Ref<engine::Text> wordText, wordGroupText;
  engine::Ref<engine::Button> tipBtn, shuffleBtn, setLevelBtn, coinBtn, removeCoinBtn, fcmBtn;
  engine::Ref<engine::Button> oldLevelBtn;
  engine::Ref<engine::InputField> inputField;

  int32_t level() const { return m_Level; }
  const std::string& statsText() const { return readout_.statsText(); }
  engine::GUIStyle skin;

  void OnClickTip();
  void OnClickShuffle();
  void OnClickLevelBtn();
  void OnClickOldLevelBtn();
  void RefreshGroupText();
  void HandleEvent(int32_t id, TesselFramework::EventArgs& args);
  // The text as a level number: 0 when it is not a whole number.
  static int32_t ParseLevel(const std::string& text);

 protected:
  void Awake() override;
  void OnEnable() override;
  void OnDisable() override;
  void Start() override;
  void Update() override;
  void OnDestroy() override;

 private:
  void RefreshUI();
  void FindBoard();
  void OnGUI();

  engine::Ref<UI::GameBoard> m_Board;
  int32_t m_Level = 0;
  engine::ProfilerRecorder systemMemoryRecorder, gcMemoryRecorder, mainThreadTimeRecorder;
  engine::ProfilerRecorder dcTimeRecorder, vcTimeRecorder, tcTimeRecorder;
  PerfReadout readout_;
  engine::HookHandle gui_;
  engine::RoutineHandle pendingLevel_;
};

}  // namespace MainGame
