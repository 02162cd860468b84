// Every template under content/ loads and builds: a template added to the content is covered
// here without a test of its own. Each one is built as the template viewer shows it (under a
// screen canvas when it brings none) on an engine of its own, runs a few frames, and must log
// nothing on the way. Every registered panel's view matches its template (the widgets' views are
// checked by the load itself).
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdlib>
#include <filesystem>
#include <memory>
#include <string>
#include <vector>

#include "app/preview/Preview.h"
#include "base/DebugLog.h"
#include "base/Service.h"
#include "collections/pets/PetComponents.h"
#include "engine/Engine.h"
#include "engine/Font.h"
#include "engine/Instantiate.h"
#include "engine/Screen.h"
#include "engine/ui/AssetSource.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/CanvasScaler.h"
#include "engine/ui/Text.h"
#include "engine/ui/UITemplate.h"
#include "flow/FlowComponents.h"
#include "flow/screens/FlowScreenComponents.h"
#include "home/HomeComponents.h"
#include "modes/dailychallenge/DailyChallengeComponents.h"
#include "modes/hiddentemple/HiddenTempleComponents.h"
#include "platform/Clock.h"
#include "platform/Paths.h"
#include "playerdata/economy/EconomyHost.h"
#include "presentation/localisation/I18NMgr.h"
#include "presentation/panels/PanelRegistry.h"
#include "presentation/setup/PresentationSetup.h"
#include "puzzle/board/BoardComponents.h"
#include "puzzle/level/LevelComponents.h"
#include "puzzle/screen/ScreenComponents.h"
#include "tests/support/TempDir.h"

namespace contenttest {
namespace {

namespace fs = std::filesystem;

fs::path ContentDir() {
  const char* dir = std::getenv("WORDGAME_CONTENT_DIR");
  return dir ? fs::path(dir) : fs::path(WORDGAME_SOURCE_DIR) / "content";
}

// "UI/Samples/Gallery" for content/UI/Samples/Gallery.template.json, in a stable order.
std::vector<std::string> TemplateNames() {
  constexpr std::string_view kSuffix = ".template.json";
  std::vector<std::string> names;
  for (const auto& entry : fs::recursive_directory_iterator(ContentDir())) {
    std::string rel = fs::relative(entry.path(), ContentDir()).generic_string();
    if (entry.is_regular_file() && rel.ends_with(kSuffix)) {
      names.push_back(rel.substr(0, rel.size() - kSuffix.size()));
    }
  }
  std::sort(names.begin(), names.end());
  return names;
}

// Loads name with a fresh engine, builds it and runs three frames; what went wrong, or "".
std::string LoadAndBuild(const std::string& name) {
  platform::Clock::SetManual(1'700'000'000'000);
  MainGame::RegisterHiddenTempleTypes();
  MainGame::RegisterPetTypes();
  MainGame::RegisterDailyChallengeTypes();
  auto engine = std::make_unique<engine::Engine>();
  engine::Screen::SetSize(1080, 1920);
  engine::Text::set_defaultFont(
      engine::Font::Load((ContentDir() / "Fonts" / "DejaVuSans.ttf").string(), 32));
  engine::FileAssetSource assets(ContentDir().string());
  // The template viewer's answers for the screens' services.
  app::WireLevelPreview();
  app::WireEconomyPreview();
  // What the screens save stays in a folder of the run's own; the language is chosen (and its
  // choice logged, once a run) before the log of the build is read.
  static const testsupport::TempDir data;
  platform::Paths::SetDataDir(data.path());
  TesselFramework::I18NMgr::S().Init();
  base::ScopedLogCapture log;
  std::string error;
  // Templates name sprites by bare name, as the program finds them in the packed atlases.
  if (!assets.AddPackedAtlases(&error)) return error;
  std::shared_ptr<engine::UITemplate> loaded = assets.LoadTemplate(name, &error);
  if (loaded) {
    engine::Transform* parent = nullptr;
    if (loaded->root().isRect && !loaded->root().HasComponent([](const engine::Component& c) {
          return dynamic_cast<const engine::Canvas*>(&c);
        })) {
      engine::GameObject* screen = engine::GameObject::CreateUI("Canvas");
      screen->AddComponent<engine::Canvas>();
      screen->AddComponent<engine::CanvasScaler>();
      parent = screen->transform();
    }
    if (!engine::Instantiate(*loaded, parent)) error = "the template built nothing";
    for (int i = 0; i < 3; ++i)
      engine->Step(1.0 / 60);
  }
  engine.reset();
  app::UnwireLevelPreview();
  base::Service<MainGame::EconomyHost>::Wire(nullptr);
  platform::Paths::Reset();
  engine::Text::set_defaultFont(nullptr);
  platform::Clock::UseRealTime();
  if (!error.empty()) return error;
  return log.Text().empty() ? "" : "logged while building:\n" + log.Text();
}

// One test over the folder as it is when the test runs, so that a new template needs no test
// of its own (and no rebuild of this one).
TEST(ContentTemplates, EveryTemplateLoadsAndBuilds) {
  std::vector<std::string> names = TemplateNames();
  EXPECT_FALSE(names.empty()) << "no templates under " << ContentDir();
  for (const std::string& name : names)
    EXPECT_EQ(LoadAndBuild(name), "") << name;
}

// The panel base refuses a panel whose view does not match its template at open; here every
// registered panel is checked without opening it, so a renamed child fails in CI, not in play.
TEST(ContentTemplates, EveryRegisteredPanelsViewMatchesItsTemplate) {
  MainGame::RegisterHiddenTempleTypes();
  MainGame::RegisterPetTypes();
  MainGame::RegisterDailyChallengeTypes();
  engine::FileAssetSource assets(ContentDir().string());
  std::string error;
  ASSERT_TRUE(assets.AddPackedAtlases(&error)) << error;
  std::vector<const TesselFramework::PanelEntry*> panels = TesselFramework::PanelRegistry::All();
  EXPECT_GE(panels.size(), 20u);
  for (const TesselFramework::PanelEntry* panel : panels) {
    std::shared_ptr<engine::UITemplate> loaded = assets.LoadTemplate(panel->templatePath(), &error);
    ASSERT_TRUE(loaded) << panel->name << ": " << error;
    error.clear();
    EXPECT_TRUE(panel->checkView(*loaded, &error)) << error;
  }
}

}  // namespace
}  // namespace contenttest
