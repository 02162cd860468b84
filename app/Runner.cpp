#include "app/Runner.h"

#include <SDL.h>

#include <atomic>
#include <chrono>
#include <csignal>
#include <cstdio>
#include <cstdlib>
#include <memory>
#include <string>

#include "app/StartupClock.h"
#include "app/StateDump.h"
#include "base/DebugLog.h"
#include "base/Random.h"
#include "engine/Application.h"
#include "engine/Engine.h"
#include "engine/GameObject.h"
#include "engine/RectTransform.h"
#include "engine/RenderDevice.h"
#include "engine/Screen.h"
#include "engine/SdlRenderDevice.h"
#include "engine/Time.h"
#include "engine/Window.h"
#include "engine/audio/AudioSystem.h"
#include "engine/setup/EngineSetup.h"
#include "platform/AdNetworkSdk.h"
#include "platform/Clock.h"
#include "platform/Device.h"
#include "platform/HttpClient.h"
#include "platform/Paths.h"
#include "platform/Settings.h"
#include "platform/SystemPrompt.h"

namespace app {
namespace {

constexpr int kHeadlessWidth = 1080;
constexpr int kHeadlessHeight = 1920;
constexpr int kWindowWidth = 540;
constexpr int kWindowHeight = 960;
constexpr double kHeadlessStep = 1.0 / 60.0;

std::atomic<bool> g_stopSignal{false};

extern "C" void OnStopSignal(int) {
  g_stopSignal = true;
}

}  // namespace

Runner::Runner(RunOptions options, std::vector<ScriptStep> script, SceneSetup setup)
    : options_(std::move(options)), script_(std::move(script)), setup_(std::move(setup)) {}

int Runner::Run() {
  const RunOptions& o = options_;
  // Over a file-size limit a write would kill the program at once; ignored, the write fails
  // with EFBIG instead, which the writers report and handle like a full disk.
  std::signal(SIGXFSZ, SIG_IGN);
  if (o.dataDir) platform::Paths::SetDataDir(*o.dataDir);
  // Progress that cannot be saved would be lost without a word: say so and stop at once.
  if (std::string error; !platform::Paths::CheckDataDirWritable(&error)) {
    std::fprintf(stderr, "wordgame: %s\n", error.c_str());
    return 1;
  }
  if (o.language) platform::Device::SetLanguageOverride(*o.language);
  // A local back-end for either app mode; its keys stay with the settings.
  if (o.backendUrl) {
    platform::Settings::SetOverride("backend.url", *o.backendUrl);
    platform::Settings::SetOverride("backend.testUrl", *o.backendUrl);
  }
  if (o.headless) {
    platform::Clock::SetManual(o.nowUnixMs ? *o.nowUnixMs : platform::Clock::NowUnixMs());
    // A headless run at a given moment repeats itself: with its clock and frame step fixed, the
    // generator is the one thing left to chance, and a level past the packaged boards gets its
    // board from it. Seeded by the moment, a script replayed from the start meets the same board
    // and the same draws, so steps read off one run's dump hold for the next.
    if (o.nowUnixMs) {
      base::Random::SetGlobal(std::make_shared<base::Random>(static_cast<uint64_t>(*o.nowUnixMs)));
    }
  } else if (o.nowUnixMs) {
    platform::Clock::StartAt(*o.nowUnixMs);
  }
  // Nobody presses a headless run's close button: its full-screen ads close themselves.
  platform::AdNetworkSdk::SetSelfClose(o.headless);
  std::signal(SIGINT, OnStopSignal);
  std::signal(SIGTERM, OnStopSignal);

  int exitCode = 0;
  engine::RegisterEngineTypes();
  engine::Engine engine;
  std::unique_ptr<engine::SdlRenderDevice> offscreen;
  std::unique_ptr<engine::Window> window;
  if (o.headless) {
    offscreen = engine::SdlRenderDevice::CreateOffscreen(kHeadlessWidth, kHeadlessHeight);
    if (!offscreen) return 1;
    engine::Screen::SetSize(kHeadlessWidth, kHeadlessHeight);
    engine.SetRenderDevice(offscreen.get());
  } else {
    // Without a display SDL would fall back to an invisible off-screen driver and the run would
    // go on for ever showing nothing; an explicit driver choice is left alone.
    if (!std::getenv("DISPLAY") && !std::getenv("WAYLAND_DISPLAY") &&
        !std::getenv("SDL_VIDEODRIVER")) {
      std::fprintf(stderr, "wordgame: no display to open a window on (try --headless)\n");
      return 1;
    }
    window = engine::Window::Open("Word Game", kWindowWidth, kWindowHeight);
    if (!window) {
      std::fprintf(stderr, "wordgame: cannot open a window (try --headless)\n");
      return 1;
    }
    window->Attach(engine);
    // Sound only in a window; headless runs keep the silent back end, which keeps the same time.
    engine::AudioSystem::OpenDevice();
  }
  engine::RenderDevice* device = engine.renderDevice();

  // On a phone the app pauses while a system prompt (a permission request) is up and resumes when
  // it closes. The desktop answers the prompt at once, so the resume follows a frame later.
  bool promptUp = false;
  engine::HookHandle promptPause = engine.AddHook(engine::FramePhase::Input, [&engine, &promptUp] {
    if (promptUp) {
      promptUp = false;
      engine.SetPaused(false);
    } else if (platform::SystemPrompt::TakeShown() > 0 && !engine::Application::isPaused()) {
      promptUp = true;
      engine.SetPaused(true);
    }
  });

  StateDump dump;
  std::string startScene = setup_(engine, dump);
  engine.LoadScene(startScene);

  std::unique_ptr<ScriptRunner> script;
  if (o.script) {
    ScriptRunner::Actions actions;
    actions.screenshot = [device](const std::string& file) { return device->SavePng(file); };
    actions.dumpState = [&dump](const std::string& file) {
      if (file != "-") return dump.WriteFile(file);
      // One object a line, so that a program on the other end reads it line by line.
      std::fputs((dump.Build().dump() + "\n").c_str(), stdout);
      std::fflush(stdout);
      return true;
    };
    actions.quit = [] { engine::Application::Quit(); };
    actions.locate = &Runner::LocateObject;
    actions.openDialog = openDialog_;
    actions.openPanel = openPanel_;
    script = std::make_unique<ScriptRunner>(std::move(script_), std::move(actions));
    if (*o.script == "-") script->ReadStream(stdin, "stdin", panelCheck_);
    script->Attach(engine);
  }

  int64_t frames = 0;
  while (true) {
    if (o.frames && frames >= *o.frames) break;
    if (engine::Application::quitRequested() || g_stopSignal) break;
    if (script && script->refused()) break;  // a bad line of a streamed script
    // A script read from a stream: wait for its next step rather than run ahead of it (a stop
    // signal ends the wait too).
    if (o.headless && script) {
      script->WaitForStep([] { return g_stopSignal.load(); });
      if (g_stopSignal || script->finished()) break;
    }
    if (o.headless) {
      // The simulated ad network tells of what is due by the clock before the frame runs.
      platform::AdNetworkSdk::SettleDue(std::chrono::milliseconds(1000));
      engine.Step(kHeadlessStep);
    } else {
      int64_t start = platform::Clock::MonotonicNs();
      engine.Tick();
      int target = engine::Application::targetFrameRate();
      if (target <= 0) target = 60;
      int64_t due = start + 1'000'000'000LL / target;
      int64_t left = due - platform::Clock::MonotonicNs();
      if (left > 1'000'000) SDL_Delay(static_cast<Uint32>(left / 1'000'000));
    }
    if (++frames == 1) base::DebugLogInfo(StartupClock::FirstFrameLine());
  }
  if (script && !script->allSucceeded()) exitCode = 1;
  if (script && script->refused()) exitCode = 2;  // bad input, as a bad script file

  engine.Quit();
  // Requests still running are cancelled; their callbacks end before the scene goes.
  platform::HttpClient::S().Shutdown();
  if (o.screenshot && !device->SavePng(*o.screenshot)) exitCode = 1;
  if (o.dumpState) std::fputs(dump.Text().c_str(), stdout);
  std::fflush(stdout);
  return exitCode;
}

std::optional<engine::Vector2> Runner::LocateObject(const std::string& path) {
  engine::Engine* e = engine::Engine::Current();
  if (!e || path.empty()) return std::nullopt;
  const size_t slash = path.find('/');
  const std::string rootName = path.substr(0, slash);
  for (const auto& root : e->roots()) {
    if (root->name() != rootName) continue;
    engine::Transform* t = root->transform();
    if (slash != std::string::npos) t = t->Find(path.substr(slash + 1));
    if (!t) continue;
    engine::GameObject* go = t->gameObject();
    if (!go->activeInHierarchy() || go->IsDestroying()) return std::nullopt;
    if (const engine::RectTransform* rect = go->rectTransform()) {
      engine::Rect w = rect->worldRect();
      return engine::Vector2{w.x + w.width / 2, w.y + w.height / 2};
    }
    engine::Vector3 p = t->position();
    return engine::Vector2{p.x, p.y};
  }
  return std::nullopt;
}

}  // namespace app
