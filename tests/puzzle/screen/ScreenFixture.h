#pragma once
// The level screen built from its content template on a headless 1080 x 1920 screen, with a
// level of given words on a generated board and a host that records what the screen asks of the
// game. Play starts once the entry animation has run (Settle).
//
//   ScreenFixture: host->SetStandInPlayer(3, 70); Open({"CAT", "DOG"}); Settle();
//   Drag("CAT");    // a swipe across the word's tiles, read from the board dump
#include <gtest/gtest.h>

#include <filesystem>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "engine/Font.h"
#include "engine/Input.h"
#include "engine/Instantiate.h"
#include "engine/Screen.h"
#include "engine/ui/AssetSource.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/EventSystem.h"
#include "engine/ui/Text.h"
#include "engine/ui/UITemplate.h"
#include "platform/Paths.h"
#include "platform/Preferences.h"
#include "presentation/setup/PresentationSetup.h"
#include "puzzle/board/BoardHost.h"
#include "puzzle/board/GridHandler.h"
#include "puzzle/board/GridLetterTile.h"
#include "puzzle/model/BoardCreator.h"
#include "puzzle/screen/LevelScreenHost.h"
#include "puzzle/screen/MainGamePanel.h"
#include "puzzle/screen/ScreenComponents.h"
#include "tests/engine/EngineFixture.h"
#include "tests/fixtures/puzzle/LevelStandIns.h"
#include "tests/support/TempDir.h"

namespace screentest {

// Records the screen's requests and events with their parameters.
class TestHost : public MainGame::LevelScreenStandIn {
 public:
  void ReportEvent(const std::string& name, const std::vector<EventParameter>& params) override {
    std::string line = name;
    for (const auto& [key, value] : params) {
      line += " " + key + "=";
      if (const auto* s = std::get_if<std::string>(&value))
        line += *s;
      else
        line += std::to_string(std::get<int32_t>(value));
    }
    m_Events.push_back(line);
  }
  bool HasEvent(const std::string& line) const {
    return std::find(events().begin(), events().end(), line) != events().end();
  }
  bool HasCall(const std::string& line) const {
    return std::find(calls().begin(), calls().end(), line) != calls().end();
  }
  void Note(const std::string& call) { m_Calls.push_back(call); }
};

class ScreenFixture : public enginetest::EngineFixture {
 protected:
  ScreenFixture() {
    // What the screen saves (the language it shows, guides seen) stays in the test's own folder.
    platform::Paths::SetDataDir(data_.path());
    platform::Preferences::CloseShared();
    engine::Screen::SetSize(1080, 1920);
    engine::Text::set_defaultFont(
        engine::Font::Load((ContentDir() / "Fonts/DejaVuSans.ttf").string(), 32));
    TesselFramework::RegisterPresentationTypes();
    MainGame::RegisterScreenTypes();
    host = std::make_shared<TestHost>();
    MainGame::WireLevelScreenHost(host);
    base::Service<UI::Board::BoardHost>::Wire(std::make_shared<UI::Board::BoardStandIn>());
    engine::GameObject::Create("EventSystem")->AddComponent<engine::EventSystem>();
  }
  ~ScreenFixture() override {
    MainGame::WireLevelScreenHost(nullptr);
    base::Service<UI::Board::BoardHost>::Wire(nullptr);
    engine::Text::set_defaultFont(nullptr);
    platform::Preferences::CloseShared();
    platform::Paths::Reset();
  }

  static std::filesystem::path ContentDir() {
    const char* dir = std::getenv("WORDGAME_CONTENT_DIR");
    return dir ? std::filesystem::path(dir)
               : std::filesystem::path(WORDGAME_SOURCE_DIR) / "content";
  }

  // Builds the screen for a level of these words (on a board the generator makes of them);
  // `prepare` may change the level's saved state first (a resumed level).
  void Open(const std::vector<std::string>& words, int32_t seed = 7,
            const std::function<void(Model::LevelProgress&)>& prepare = {}) {
    auto progress = std::make_shared<Model::LevelProgress>();
    progress->level = 1;
    progress->words = words;
    progress->board = Utility::BoardCreator::Create(false, words, 4, 4, seed);
    ASSERT_TRUE(progress->board);
    if (prepare) prepare(*progress);
    UI::Board::BoardHost::Current().SetLevelProgress(progress);
    engine::FileAssetSource assets(ContentDir().string());
    std::string error;
    // Templates name sprites by bare name, as the program finds them in the packed atlases.
    ASSERT_TRUE(assets.AddPackedAtlases(&error)) << error;
    auto loaded = assets.LoadTemplate("UI/Panels/MainGamePanel", &error);
    ASSERT_TRUE(loaded) << error;
    engine::GameObject* go = engine::Instantiate(*loaded, nullptr);
    ASSERT_TRUE(go);
    screen = go->GetComponent<MainGame::MainGamePanel>();
    Frame();
  }
  // Runs frames until play has started (the entry animation has ended).
  void Settle(int maxFrames = 600) {
    for (int i = 0; i < maxFrames && !(screen && screen->started()); ++i)
      Frame();
    Frames(30);
  }

  Model::LevelProgress& Progress() { return *UI::Board::BoardHost::Current().LevelProgress(); }

  // The screen centres of the word's first tile and of its tile `last` (the last one: -1).
  std::pair<engine::Vector2, engine::Vector2> Ends(const std::string& word, int last = -1) {
    auto found = Progress().CheckWordSelectable(word);
    EXPECT_TRUE(found) << word;
    if (!found) return {};
    UI::Board::GridHandler* grid = screen->grid.get();
    const int n = static_cast<int>(word.size());
    std::vector<UI::Board::CellPos> cells;
    for (int i = 0; i < n; ++i) {
      int k = found->isReversed ? n - 1 - i : i;
      cells.push_back(found->isVertical ? UI::Board::CellPos{found->startRow + k, found->startCol}
                                        : UI::Board::CellPos{found->startRow, found->startCol + k});
    }
    auto tiles = grid->GetLetterTiles({cells.front(), cells.back()});
    auto center = [](UI::Board::GridLetterTile* t) {
      engine::Rect r = t->gameObject()->rectTransform()->worldRect();
      return engine::Vector2{r.x + r.width / 2, r.y + r.height / 2};
    };
    if (last >= 0) tiles = grid->GetLetterTiles({cells.front(), cells[static_cast<size_t>(last)]});
    return {center(tiles[0]), center(tiles[1])};
  }

  // A finger across the word's tiles, the way a player swipes.
  // With `last`, only up to that letter (a word the level does not list).
  void Swipe(const std::string& word, int last = -1) {
    auto [from, to] = Ends(word, last);
    engine::Input::QueuePointerDown(from);
    Frame();
    engine::Vector2 mid{(from.x + to.x) / 2, (from.y + to.y) / 2};
    engine::Input::QueuePointerMove(mid);
    Frame();
    engine::Input::QueuePointerMove(to);
    Frame();
    engine::Input::QueuePointerUp(to);
    Frame();
  }
  // Frames until the grid takes input again.
  void WaitReady(int maxFrames = 600) {
    for (int i = 0; i < maxFrames && !screen->grid->ready(); ++i)
      Frame();
    Frames(5);
  }

  std::shared_ptr<TestHost> host;
  MainGame::MainGamePanel* screen = nullptr;

 private:
  testsupport::TempDir data_;
};

}  // namespace screentest
