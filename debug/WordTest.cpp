/*
 * Drives the testers' cheat overlay: buttons and keys act on the level board, the coins and the
 * level progress, while a readout of engine counters is drawn over the screen. Awake() finds the
 * template's parts, Start() wires those that exist, and OnEnable() and OnDisable() start and
 * release the counters and the GUI pass. Update() feeds the counters into the readout each frame,
 * and OnGUI() draws the text it made. The typed level waits in m_Level until a level button uses
 * it.
 */
#include "debug/WordTest.h"

#include <charconv>

#include "debug/OverlayParts.h"
#include "engine/GameObject.h"
#include "engine/Input.h"
#include "engine/Time.h"
#include "engine/ui/Button.h"
#include "engine/ui/InputField.h"
#include "engine/ui/Text.h"
#include "flow/game/GameMgr.h"
#include "flow/game/GameScreens.h"
#include "flow/levels/GameProgressMgr.h"
#include "framework/eventing/EnumEventSystem.h"
#include "framework/eventing/EventID.h"
#include "framework/extensions/CustomExtensions_Scene.h"
#include "platform/Clipboard.h"
#include "playerdata/GameData.h"
#include "playerdata/PropMgr.h"
#include "playerdata/SaveDataMgr.h"
#include "playerdata/records/SaveProgressData.h"
#include "presentation/localisation/I18NMgr.h"
#include "presentation/localisation/LocationMgr.h"
#include "presentation/panels/FloatMessagePanel.h"
#include "puzzle/level/GameBoard.h"

namespace MainGame {

using engine::ProfilerCategory;
using engine::ProfilerRecorder;

// Trims spaces and tabs at both ends and then needs the rest to be one number: " +12 " gives 12,
// while "12a", "1 2", "+" and the overflowing "99999999999" give 0.
int32_t WordTest::ParseLevel(const std::string& text) {
  int32_t value = 0;
  const char* first = text.data();
  const char* last = first + text.size();
  while (first < last && (*first == ' ' || *first == '\t'))
    ++first;
  while (last > first && (last[-1] == ' ' || last[-1] == '\t'))
    --last;
  // from_chars accepts a minus sign but no plus, so a leading plus is skipped by hand.
  if (first < last && *first == '+') ++first;
  auto [end, error] = std::from_chars(first, last, value);
  if (error != std::errc() || end != last || first == last) return 0;
  return value;
}

void WordTest::Awake() {
  const engine::Transform* root = transform();
  wordText = FindPart<engine::Text>(root, "Cheats/wordText");
  wordGroupText = FindPart<engine::Text>(root, "Cheats/wordGroupText");
  tipBtn = FindPart<engine::Button>(root, "Cheats/tipBtn");
  shuffleBtn = FindPart<engine::Button>(root, "Cheats/shuffleBtn");
  setLevelBtn = FindPart<engine::Button>(root, "Cheats/setLevelBtn");
  oldLevelBtn = FindPart<engine::Button>(root, "Cheats/oldLevelBtn");
  coinBtn = FindPart<engine::Button>(root, "Cheats/coinBtn");
  removeCoinBtn = FindPart<engine::Button>(root, "Cheats/removeCoinBtn");
  fcmBtn = FindPart<engine::Button>(root, "Cheats/fcmBtn");
  inputField = FindPart<engine::InputField>(root, "Cheats/inputField");
}

void WordTest::OnEnable() {
  skin = engine::GUIStyle{};
  skin.textColor = engine::Color(0, 1, 0, 1);
  skin.fontSize = 26;
  // The counters run only while the overlay is enabled; each one started here is released in
  // OnDisable().
  systemMemoryRecorder = ProfilerRecorder::StartNew(ProfilerCategory::Memory, "System Used Memory");
  gcMemoryRecorder = ProfilerRecorder::StartNew(ProfilerCategory::Memory, "GC Reserved Memory");
  dcTimeRecorder = ProfilerRecorder::StartNew(ProfilerCategory::Render, "Draw Calls Count");
  vcTimeRecorder = ProfilerRecorder::StartNew(ProfilerCategory::Render, "Vertices Count");
  tcTimeRecorder = ProfilerRecorder::StartNew(ProfilerCategory::Render, "Triangles Count");
  gui_ = engine::GUI::AddPass([this] { OnGUI(); });
}

void WordTest::OnDisable() {
  systemMemoryRecorder.Release();
  gcMemoryRecorder.Release();
  mainThreadTimeRecorder.Release();
  dcTimeRecorder.Release();
  vcTimeRecorder.Release();
  tcTimeRecorder.Release();
  gui_.Reset();
}

void WordTest::Start() {
  if (auto* b = tipBtn.get()) b->onClick().AddListener([this] { OnClickTip(); });
  if (auto* b = shuffleBtn.get()) b->onClick().AddListener([this] { OnClickShuffle(); });
  if (auto* f = inputField.get()) {
    // Parsed at each edit, so the level buttons use the last text typed; an untouched field leaves
    // m_Level at 0.
    f->onValueChanged().AddListener([this](std::string text) { m_Level = ParseLevel(text); });
  }
  if (auto* b = setLevelBtn.get()) b->onClick().AddListener([this] { OnClickLevelBtn(); });
  if (auto* b = oldLevelBtn.get()) b->onClick().AddListener([this] { OnClickOldLevelBtn(); });
  if (auto* b = coinBtn.get()) {
    // The last argument, false, adds the coins without the coin events, unlike the 300 coins of
    // key A.
    b->onClick().AddListener([] { PropMgr::S().AddProp(PropEnum::Coin, 9999, false); });
  }
  if (auto* b = removeCoinBtn.get()) {
    b->onClick().AddListener([] { PropMgr::S().SetProp(PropEnum::Coin, 0); });
  }
  if (auto* b = fcmBtn.get()) {
    b->onClick().AddListener([] {
      const std::optional<std::string>& token = SaveDataMgr::S().GetGameData().fcmToken;
      // With no token stored the clipboard is given an empty text.
      platform::Clipboard::SetText(token.value_or(""));
      TesselFramework::FloatMessagePanel::ShowFloatMsg("fcm token复制成功");
    });
  }
  FindBoard();
  // Registered once here and removed in OnDestroy(), so disabling the overlay does not unregister
  // it.
  TesselFramework::EnumEventSystem::S().Register(
      EventID::OnSelectedWordUpdate, TesselFramework::OnEvent(this, &WordTest::HandleEvent));
}

void WordTest::OnDestroy() {
  // Names the same object and method as the registration in Start(); the two calls must change
  // together.
  TesselFramework::EnumEventSystem::S().UnRegister(
      EventID::OnSelectedWordUpdate, TesselFramework::OnEvent(this, &WordTest::HandleEvent));
}

void WordTest::Update() {
  if (engine::Input::GetKeyDown(engine::KeyCode::Alpha1)) OnClickTip();
  if (engine::Input::GetKeyDown(engine::KeyCode::Alpha2)) OnClickShuffle();
  if (engine::Input::GetKeyDown(engine::KeyCode::A)) {
    PropMgr::S().AddProp(PropEnum::Coin, 300, true);
  }
  RefreshUI();
}

void WordTest::RefreshUI() {
  PerfReadout::Sample s;
  // Unscaled time, so the frame time stays true when the game's time scale is changed or zero.
  s.frameSeconds = engine::Time::unscaledDeltaTime();
  s.drawCalls = dcTimeRecorder.LastValue();
  s.vertices = vcTimeRecorder.LastValue();
  s.triangles = tcTimeRecorder.LastValue();
  s.gcBytes = gcMemoryRecorder.LastValue();
  s.systemBytes = systemMemoryRecorder.LastValue();
  readout_.Frame(s);
}

void WordTest::OnGUI() {
  engine::GUI::Label(engine::Rect(10, 30, 340, 180), readout_.statsText(), skin);
}

void WordTest::FindBoard() {
  m_Board = engine::GameObject::FindObjectOfType<UI::GameBoard>();
}

void WordTest::OnClickTip() {
  // The board is cached and looked up again only when the Ref is empty, as it is before the first
  // board has been found.
  if (!m_Board) FindBoard();
  if (UI::GameBoard* board = m_Board.get()) board->TipsWord();
}

void WordTest::OnClickShuffle() {
  if (!m_Board) FindBoard();
  if (UI::GameBoard* board = m_Board.get()) board->ShuffleBoard(false);
}

void WordTest::OnClickLevelBtn() {
  SaveDataMgr::S().GetLevelData().SetUnlockLevel(m_Level);
  GameData& data = SaveDataMgr::S().GetGameData();
  // playCount goes one below the level: level 12 stores 11. It is written as a plain field, so the
  // record is marked dirty by hand.
  data.playCount = m_Level - 1;
  data.SetDataDirty();
  // Copied now, so a text edited during the delay does not change the level that starts.
  int32_t level = m_Level;
  pendingLevel_ = TesselFramework::CustomExtensions::CallWithDelay(this, kLevelStartDelay, [level] {
    GameScreens::Close("HomePanel");
    // StartGameLevel() is given no level, so the progress must be set before it.
    GameProgressMgr::S().SetLevel(level);
    GameMgr::S().StartGameLevel();
  });
}

void WordTest::OnClickOldLevelBtn() {
  GameMgr::S().PlayOldLevel(m_Level);
}

void WordTest::HandleEvent(int32_t, TesselFramework::EventArgs&) {
  RefreshGroupText();
  // Looked up on each event even when m_Board is set, so the cached board follows one that has
  // been replaced.
  FindBoard();
  const auto& words = GameProgressMgr::S().SelectableWords();
  // front() needs a non-empty list; with no word left to find, the last one stays shown.
  if (!words.empty()) {
    if (engine::Text* t = wordText.get()) t->set_text(words.front().word);
  }
}

void WordTest::RefreshGroupText() {
  engine::Text* t = wordGroupText.get();
  if (!t) return;
  std::string lan = TesselFramework::I18NMgr::GetLanCode(TesselFramework::I18NMgr::S().language());
  std::string country = TesselFramework::LocationMgr::S().GetCountryCode();
  t->set_text(lan + country + std::to_string(SaveDataMgr::S().GetGameData().wordTestGroup));
}

}  // namespace MainGame
