// Template files: any text loads into a template or fails with a message naming the file, and a
// template that loads builds, wakes, lays out and draws without a fault. Assets come from the
// content folder, so the seeds (content/UI and content/Motion templates) load their pictures,
// fonts and included templates.
#include <memory>
#include <string>

#include "base/DebugLog.h"
#include "engine/Engine.h"
#include "engine/GameObject.h"
#include "engine/Instantiate.h"
#include "engine/setup/EngineSetup.h"
#include "engine/ui/AssetSource.h"
#include "engine/ui/TemplateLoader.h"
#include "engine/ui/UITemplate.h"
#include "fuzz/FuzzSupport.h"
#include "platform/Clock.h"

namespace {

struct World {
  World() {
    // Every refused input logs its error line; the fuzzer needs none of them.
    base::SetDebugLogSink([](base::LogLevel, std::string_view) {});
    platform::Clock::SetManual(1'700'000'000'000);
    engine::RegisterEngineTypes();
    engine = std::make_unique<engine::Engine>();
  }
  engine::FileAssetSource assets{WORDGAME_SOURCE_DIR "/content"};
  std::unique_ptr<engine::Engine> engine;
};

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  static World world;
  std::string error;
  std::shared_ptr<engine::UITemplate> loaded = engine::TemplateLoader::Parse(
      std::string(AsText(data, size)), "f.template.json", world.assets, &error);
  if (!loaded) {
    FUZZ_CHECK(error.rfind("f.template.json: ", 0) == 0);
    return 0;
  }
  engine::GameObject* root = engine::Instantiate(*loaded, nullptr);
  FUZZ_CHECK(root != nullptr);
  world.engine->Step(1.0 / 60);
  engine::DestroyImmediate(root);
  return 0;
}
