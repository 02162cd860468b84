// The window back end, run as a player runs the game: under a virtual X server when one is
// installed (CI installs Debian's xvfb), and with no display at all.
#include <SDL.h>
#include <SDL_image.h>
#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>

#include <nlohmann/json.hpp>

#include "tests/support/RunProgram.h"
#include "tests/support/ScopedEnv.h"
#include "tests/support/TempDir.h"

namespace apptest {
namespace {

namespace fs = std::filesystem;

std::string ReadWhole(const fs::path& p) {
  std::ifstream in(p);
  std::stringstream s;
  s << in.rdbuf();
  return s.str();
}

// The program's file on PATH, or empty.
std::string OnPath(const std::string& program) {
  const char* path = std::getenv("PATH");
  std::stringstream dirs(path ? path : "");
  for (std::string dir; std::getline(dirs, dir, ':');) {
    if (!dir.empty() && fs::exists(fs::path(dir) / program)) return (fs::path(dir) / program);
  }
  return {};
}

// The mean difference per channel (0 to 255) between a picture and one twice its size.
double MeanDifferenceAtHalf(SDL_Surface* small, SDL_Surface* large) {
  if (large->w != small->w * 2 || large->h != small->h * 2) return 255;
  double sum = 0;
  for (int y = 0; y < small->h; ++y) {
    for (int x = 0; x < small->w; ++x) {
      const auto* s = static_cast<const uint8_t*>(small->pixels) + y * small->pitch + x * 4;
      for (int c = 0; c < 3; ++c) {
        int box = 0;
        for (int dy = 0; dy < 2; ++dy) {
          const auto* row =
              static_cast<const uint8_t*>(large->pixels) + (y * 2 + dy) * large->pitch + x * 2 * 4;
          box += row[c] + row[4 + c];
        }
        sum += std::abs(s[c] - box / 4.0);
      }
    }
  }
  return sum / (static_cast<double>(small->w) * small->h * 3);
}

SDL_Surface* LoadRgba(const std::string& file) {
  SDL_Surface* loaded = IMG_Load(file.c_str());
  if (!loaded) return nullptr;
  SDL_Surface* rgba = SDL_ConvertSurfaceFormat(loaded, SDL_PIXELFORMAT_RGBA32, 0);
  SDL_FreeSurface(loaded);
  return rgba;
}

class WindowRun : public ::testing::Test {
 protected:
  std::string Script(const std::string& shot, const std::string& state) {
    const fs::path file = dir_.path() / (fs::path(shot).stem().string() + ".txt");
    // The window runs in real time: the start-up is given time to hand over to the game first.
    std::ofstream(file) << "frames 5\n"
                           "wait 6\n"
                           "open-dialog TipDialogPanel Your progress is saved.\n"
                           "wait 1\n"
                           "screenshot "
                        << shot
                        << "\n"
                           "back\n"
                           "wait 1\n"
                           "dump-state "
                        << state
                        << "\n"
                           "quit\n";
    return file.string();
  }
  testsupport::TempDir dir_;
};

TEST_F(WindowRun, WithoutADisplayTheWindowedRunSaysSoAndExitsWithOne) {
  testsupport::ScopedEnv display("DISPLAY", nullptr);
  testsupport::ScopedEnv wayland("WAYLAND_DISPLAY", nullptr);
  testsupport::ScopedEnv driver("SDL_VIDEODRIVER", nullptr);
  testsupport::ProgramRun r = testsupport::RunProgram(
      WORDGAME_EXECUTABLE, {"--frames", "3", "--data-dir", (dir_.path() / "data").string()},
      dir_.path());
  EXPECT_EQ(r.exitCode, 1);
  EXPECT_NE(r.err.find("no display"), std::string::npos) << r.err;
}

TEST_F(WindowRun, UnderAVirtualDisplayTheDialogOpensAndEscapeClosesItAsHeadless) {
  const std::string xvfbRun = OnPath("xvfb-run");
  if (xvfbRun.empty()) GTEST_SKIP() << "no virtual X server (Debian's xvfb) installed";
  const std::string windowShot = (dir_.path() / "window.png").string();
  const std::string headlessShot = (dir_.path() / "headless.png").string();
  const std::string windowState = (dir_.path() / "window.json").string();
  const std::string headlessState = (dir_.path() / "headless.json").string();
  // Under the sanitizers the window run checks memory errors but not leaks: the display
  // libraries that SDL loads for the window keep blocks for the process's life and are unloaded
  // before the leak check, so a suppression cannot name them (they show as an unknown module).
  // The headless runs of the same code keep the leak check.
  const char* asan = std::getenv("ASAN_OPTIONS");
  const std::string windowAsan = std::string(asan ? asan : "") + ":detect_leaks=0";
  testsupport::ScopedEnv leaks("ASAN_OPTIONS", windowAsan.c_str());
  testsupport::ScopedEnv audio("SDL_AUDIODRIVER", "dummy");
  testsupport::ProgramRun window = testsupport::RunProgram(
      xvfbRun,
      {"-a", "-s", "-screen 0 1280x1024x24", WORDGAME_EXECUTABLE, "--script",
       Script(windowShot, windowState), "--data-dir", (dir_.path() / "data-w").string()},
      dir_.path());
  ASSERT_EQ(window.exitCode, 0) << window.err;
  testsupport::ProgramRun headless =
      testsupport::RunProgram(WORDGAME_EXECUTABLE,
                              {"--headless", "--script", Script(headlessShot, headlessState),
                               "--data-dir", (dir_.path() / "data-h").string()},
                              dir_.path());
  ASSERT_EQ(headless.exitCode, 0) << headless.err;

  for (const std::string& state : {windowState, headlessState}) {
    nlohmann::json dump = nlohmann::json::parse(ReadWhole(state));
    // The dialog closed (the game's own screens may stay below it).
    for (const auto& panel : dump["panels"]["open"]) {
      EXPECT_NE(panel["name"], "TipDialogPanel") << state;
      EXPECT_NE(panel["name"], "MaskPanel") << state;
    }
  }
  SDL_Surface* w = LoadRgba(windowShot);
  SDL_Surface* h = LoadRgba(headlessShot);
  ASSERT_NE(w, nullptr);
  ASSERT_NE(h, nullptr);
  // The window is half the headless size; the same frame, drawn by the other back end, may
  // differ a little at edges and in text.
  EXPECT_LT(MeanDifferenceAtHalf(w, h), 12.0);
  SDL_FreeSurface(w);
  SDL_FreeSurface(h);
}

}  // namespace
}  // namespace apptest
