// panelsheet: renders every UI template of the content folder headless and lays them out on one
// contact sheet per group (the template's folder below UI/, "UI" for the ones directly in it),
// each picture labelled with its template name, so a change to shared art or a template can be
// checked by eye across all panels at once.
//
//   panelsheet OUTDIR [UI/Panels/TipDialogPanel ...]   writes OUTDIR/<group>.png
//
// Each template is shown exactly as `wordgame --headless --template NAME` shows it (the same
// viewer scene, the same software renderer, 1080 x 1920), then shrunk to a quarter.
#include <SDL.h>
#include <SDL_image.h>

#include <algorithm>
#include <cstdint>
#include <cstdio>
#include <exception>
#include <filesystem>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "app/StateDump.h"
#include "app/TemplateViewer.h"
#include "collections/pets/PetComponents.h"
#include "engine/Engine.h"
#include "engine/Font.h"
#include "engine/Screen.h"
#include "engine/SdlRenderDevice.h"
#include "engine/Texture.h"
#include "engine/setup/EngineSetup.h"
#include "home/HomeComponents.h"
#include "modes/dailychallenge/DailyChallengeComponents.h"
#include "modes/hiddentemple/HiddenTempleComponents.h"
#include "platform/Clock.h"
#include "platform/Paths.h"

namespace fs = std::filesystem;

namespace {

constexpr int kShotWidth = 1080;
constexpr int kShotHeight = 1920;
constexpr int kShrink = 4;
constexpr int kCellWidth = kShotWidth / kShrink;
constexpr int kCellHeight = kShotHeight / kShrink;
constexpr int kLabelHeight = 36;
constexpr int kGap = 12;
constexpr int kColumns = 6;
// Enough frames for start-up tweens and the first layout passes to settle.
constexpr int kFrames = 30;

// "UI/Panels/TipDialogPanel" -> "Panels"; "UI/UIRoot" -> "UI".
std::string GroupOf(const std::string& name) {
  fs::path p(name);
  auto it = p.begin();
  if (it == p.end()) return "UI";
  ++it;
  auto next = it;
  if (next == p.end() || ++next == p.end()) return "UI";
  return it->string();
}

// Every template under CONTENT/UI by its load name, in a stable order.
std::vector<std::string> AllTemplates() {
  const fs::path content = platform::Paths::ContentDir();
  const std::string suffix = ".template.json";
  std::vector<std::string> names;
  std::error_code ec;
  for (fs::recursive_directory_iterator it(content / "UI", ec), end; !ec && it != end;
       it.increment(ec)) {
    std::string file = it->path().filename().string();
    if (!it->is_regular_file() || file.size() <= suffix.size() ||
        file.compare(file.size() - suffix.size(), suffix.size(), suffix) != 0)
      continue;
    std::string name = it->path().lexically_relative(content).generic_string();
    names.push_back(name.substr(0, name.size() - suffix.size()));
  }
  std::sort(names.begin(), names.end());
  return names;
}

// A box-filtered quarter of the frame, copied into the sheet at (x, y).
void ShrinkInto(SDL_Surface* frame, SDL_Surface* sheet, int x, int y) {
  SDL_LockSurface(frame);
  SDL_LockSurface(sheet);
  for (int cy = 0; cy < kCellHeight; ++cy) {
    auto* out = static_cast<uint8_t*>(sheet->pixels) + (y + cy) * sheet->pitch + x * 4;
    for (int cx = 0; cx < kCellWidth; ++cx) {
      unsigned sum[4] = {0, 0, 0, 0};
      for (int dy = 0; dy < kShrink; ++dy) {
        const auto* in = static_cast<const uint8_t*>(frame->pixels) +
                         (cy * kShrink + dy) * frame->pitch + cx * kShrink * 4;
        for (int dx = 0; dx < kShrink * 4; ++dx)
          sum[dx % 4] += in[dx];
      }
      for (int c = 0; c < 3; ++c)
        out[cx * 4 + c] = static_cast<uint8_t>(sum[c] / (kShrink * kShrink));
      out[cx * 4 + 3] = 255;
    }
  }
  SDL_UnlockSurface(sheet);
  SDL_UnlockSurface(frame);
}

struct Sheet {
  std::vector<std::string> names;
  SDL_Surface* surface = nullptr;
};

SDL_Surface* NewSheet(size_t count) {
  const int columns = static_cast<int>(std::min<size_t>(count, kColumns));
  const int rows = static_cast<int>((count + kColumns - 1) / kColumns);
  SDL_Surface* s = SDL_CreateRGBSurfaceWithFormat(0, kGap + columns * (kCellWidth + kGap),
                                                  kGap + rows * (kLabelHeight + kCellHeight + kGap),
                                                  32, SDL_PIXELFORMAT_RGBA32);
  if (s) SDL_FillRect(s, nullptr, SDL_MapRGBA(s->format, 48, 48, 52, 255));
  return s;
}

// The template's name in white over its cell; cut at the cell's width.
void DrawLabel(const engine::Font* font, const std::string& name, SDL_Surface* sheet, int x,
               int y) {
  if (!font) return;
  std::shared_ptr<engine::Texture> line = font->RenderLine(name);
  if (!line) return;
  SDL_SetSurfaceBlendMode(line->surface(), SDL_BLENDMODE_BLEND);
  SDL_Rect from{0, 0, std::min(line->width(), kCellWidth), line->height()};
  SDL_Rect to{x, y + (kLabelHeight - line->height()) / 2, from.w, from.h};
  SDL_BlitSurface(line->surface(), &from, sheet, &to);
}

int Run(const fs::path& outDir, std::vector<std::string> names) {
  if (names.empty()) names = AllTemplates();
  if (names.empty()) {
    std::fprintf(stderr, "panelsheet: no templates under %s\n",
                 (platform::Paths::ContentDir() / "UI").string().c_str());
    return 1;
  }
  std::error_code ec;
  fs::create_directories(outDir, ec);
  if (ec) {
    std::fprintf(stderr, "panelsheet: cannot make %s: %s\n", outDir.string().c_str(),
                 ec.message().c_str());
    return 1;
  }

  std::map<std::string, std::vector<std::string>> groups;
  for (const std::string& name : names)
    groups[GroupOf(name)].push_back(name);

  platform::Clock::SetManual(platform::Clock::NowUnixMs());
  engine::RegisterEngineTypes();
  engine::Engine engine;
  std::unique_ptr<engine::SdlRenderDevice> device =
      engine::SdlRenderDevice::CreateOffscreen(kShotWidth, kShotHeight);
  if (!device) return 1;
  engine::Screen::SetSize(kShotWidth, kShotHeight);
  engine.SetRenderDevice(device.get());
  std::shared_ptr<engine::Font> font =
      engine::Font::Load((platform::Paths::ContentDir() / "Fonts" / "DejaVuSans.ttf").string(), 17);

  int exitCode = 0;
  for (const auto& [group, members] : groups) {
    SDL_Surface* sheet = NewSheet(members.size());
    if (!sheet) return 1;
    for (size_t i = 0; i < members.size(); ++i) {
      const std::string& name = members[i];
      const int x = kGap + static_cast<int>(i % kColumns) * (kCellWidth + kGap);
      const int y = kGap + static_cast<int>(i / kColumns) * (kLabelHeight + kCellHeight + kGap);
      DrawLabel(font.get(), name, sheet, x, y);
      std::string error;
      std::shared_ptr<engine::UITemplate> loaded = app::TemplateViewer::Check(name, &error);
      if (!loaded) {
        // The cell stays empty under its label; the sheet is still worth having.
        std::fprintf(stderr, "panelsheet: %s\n", error.c_str());
        exitCode = 1;
        continue;
      }
      app::StateDump dump;
      engine.LoadScene(app::TemplateViewer::Register(engine, dump, name, loaded));
      for (int f = 0; f < kFrames; ++f)
        engine.Step(1.0 / 60.0);
      ShrinkInto(device->surface(), sheet, x, y + kLabelHeight);
    }
    const fs::path file = outDir / (group + ".png");
    if (IMG_SavePNG(sheet, file.string().c_str()) != 0) {
      std::fprintf(stderr, "panelsheet: cannot write %s: %s\n", file.string().c_str(),
                   IMG_GetError());
      exitCode = 1;
    } else {
      std::printf("%s: %zu templates\n", file.string().c_str(), members.size());
    }
    SDL_FreeSurface(sheet);
  }
  engine.Quit();
  return exitCode;
}

}  // namespace

int main(int argc, char** argv) {
  if (argc < 2) {
    std::fprintf(stderr, "usage: panelsheet OUTDIR [TEMPLATE...]\n");
    return 2;
  }
  try {
    MainGame::RegisterHiddenTempleTypes();
    MainGame::RegisterPetTypes();
    MainGame::RegisterDailyChallengeTypes();
  } catch (const std::exception& e) {
    std::fprintf(stderr, "panelsheet: %s\n", e.what());
    return 1;
  }
  return Run(argv[1], std::vector<std::string>(argv + 2, argv + argc));
}
