// The letter board's frame cost: a 9 x 9 board of pooled letter tiles on a 1080 x 1920 canvas,
// whole headless frames (behaviours, the tiles' animations, the toolkit's layout and mesh
// rebuilds; no rasterising) of a scene holding only the board.
//   BM_BoardIdle   every tile at rest
//   BM_BoardDrop   8 tiles in a drop move at all times (each move is the drop's pair of
//                  position animations over the tile's move time; a tile that lands starts
//                  back up at once)
// Counter: moving, the tiles in motion at the end (8 for the drop).
#include <benchmark/benchmark.h>

#include <memory>
#include <string>

#include "app/preview/LevelPreview.h"
#include "engine/Engine.h"
#include "engine/Font.h"
#include "engine/GameObject.h"
#include "engine/RectTransform.h"
#include "engine/Screen.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/CanvasScaler.h"
#include "engine/ui/Text.h"
#include "platform/Clock.h"
#include "puzzle/board/BoardComponents.h"
#include "puzzle/board/BoardHost.h"
#include "puzzle/board/GridHandler.h"
#include "puzzle/board/GridLetterTile.h"

namespace {

using namespace engine;
using UI::Board::GridHandler;
using UI::Board::GridLetterTile;

constexpr double kFrame = 1.0 / 60;
constexpr int kSide = 9;
constexpr int kDropping = 8;

struct BoardScene {
  Engine engine;
  GridHandler* grid = nullptr;
  int moving = 0;

  BoardScene() {
    Text::set_defaultFont(Font::Load(WORDGAME_SOURCE_DIR "/content/Fonts/DejaVuSans.ttf", 32));
    GameObject* root = GameObject::CreateUI("Canvas");
    root->AddComponent<Canvas>();
    root->AddComponent<CanvasScaler>();
    GameObject* go = GameObject::CreateUI("Grid", root->transform());
    go->rectTransform()->set_sizeDelta({984, 1040});
    grid = go->AddComponent<GridHandler>();
    auto progress = std::make_shared<Model::LevelProgress>();
    Model::Board::BoardData board;
    board.rows = board.cols = kSide;
    for (int r = 0; r < kSide; ++r) {
      auto& row = board.board.emplace_back();
      for (int c = 0; c < kSide; ++c)
        row.push_back(static_cast<char16_t>(u'A' + (r * kSide + c) % 26));
    }
    progress->board = board;
    base::Service<UI::Board::BoardHost>::Wire(std::make_shared<app::preview::PreviewBoardHost>());
    UI::Board::BoardHost::Current().SetLevelProgress(progress);
    grid->Initialize();
    grid->Setup();
    for (int i = 0; i < 3; ++i)
      engine.Step(kFrame);
  }
  ~BoardScene() {
    base::Service<UI::Board::BoardHost>::Wire(nullptr);
    Text::set_defaultFont(nullptr);
  }

  // Moves the tile of column col, row 1 down to row 0's place and back, for ever.
  void Drop(int col, bool down) {
    GridLetterTile* tile = grid->CellAt(1, col)->letterTile.get();
    Vector2 to = grid->GetCellPosition(down ? 0 : 1, col);
    ++moving;
    tile->Move(to, [this, col, down](GameObject*) {
      --moving;
      Drop(col, !down);
    });
  }
};

void Setup() {
  platform::Clock::SetManual(0);
  engine::Screen::SetSize(1080, 1920);
  UI::Board::RegisterBoardTypes();
}

void BM_BoardIdle(benchmark::State& state) {
  Setup();
  BoardScene scene;
  for (auto _ : state)
    scene.engine.Step(kFrame);
  state.counters["moving"] = scene.moving;
}

void BM_BoardDrop(benchmark::State& state) {
  Setup();
  BoardScene scene;
  for (int c = 0; c < kDropping; ++c)
    scene.Drop(c, true);
  for (auto _ : state)
    scene.engine.Step(kFrame);
  state.counters["moving"] = scene.moving;
}

}  // namespace

BENCHMARK(BM_BoardIdle)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_BoardDrop)->Unit(benchmark::kMicrosecond);
