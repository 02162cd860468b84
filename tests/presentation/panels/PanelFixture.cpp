/*
 * Builds the world the panel tests run in and takes it down again. Types and panel ids are
 * registered once per process, while each fixture makes its own asset source and points the global
 * hooks at it. A panel's template request goes through the loader to TestAssetSource, which parses
 * a text from memory or falls back to the content directory. The constructor sets all this up
 * before it touches the panel manager, and the destructor ends the engine before it withdraws the
 * sources.
 */
#include "tests/presentation/panels/PanelFixture.h"

#include <mutex>

#include "engine/Screen.h"
#include "engine/ui/ComponentRegistry.h"
#include "engine/ui/TemplateLoader.h"
#include "platform/Paths.h"
#include "presentation/panels/BackMgr.h"
#include "base/DebugLog.h"
#include "presentation/panels/PanelComponents.h"
#include "presentation/panels/PanelTemplateSource.h"
#include "presentation/panels/UIRegister.h"
#include "presentation/setup/PresentationSetup.h"

namespace paneltest {

// Null outside a fixture's lifetime, and TestPanel then notes nothing.
std::vector<std::string>* TestPanel::log = nullptr;

namespace {

// The name becomes the root object's name and so the prefix in the hook log, as in "TestA.Open".
// The extra text is spliced in after the components array, so it must begin with a comma.
std::string PanelText(const std::string& name, const std::string& extra = "") {
  return R"({"root": {"name": ")" + name +
         R"(", "rect": {"anchorMin": [0, 0], "anchorMax": [1, 1], "sizeDelta": [0, 0]},
           "components": [{"component": "Canvas"}, {"component": "TestPanel"}])" +
         extra + "}}";
}

void RegisterTestTypes() {
  static std::once_flag once;
  // The registry and the panel table outlive a fixture, so a second fixture must not add the same
  // entries again.
  std::call_once(once, [] {
    RegisterPresentationTypes();
    auto& r = engine::ComponentRegistry::Instance();
    auto panel = r.Register<TestPanel>();
    AddPanelFields<TestPanel>(panel);
    r.Register<TestPage>();
    UIRegister::Register();
    // The last two arguments are the singleton flag and the cache count. With false and 1, kMulti
    // opens a new instance each time and keeps its last closed one; with 0, a closed kA is
    // destroyed.
    UIDataTable::AddPanelData(kA, "TestA", nullptr, true, 0);
    UIDataTable::AddPanelData(kB, "TestB", nullptr, true, 0);
    UIDataTable::AddPanelData(kC, "TestC", nullptr, true, 0);
    UIDataTable::AddPanelData(kCached, "TestCached", nullptr, true, 1);
    UIDataTable::AddPanelData(kMulti, "TestMulti", nullptr, false, 1);
    UIDataTable::AddPanelData(kMissing, "TestMissing", nullptr, true, 0);
    UIDataTable::AddPanelData(kNoPanel, "TestNoPanel", nullptr, true, 0);
    UIDataTable::AddPanelData(kPage, "TestPage", nullptr, true, 0);
    UIDataTable::AddPanelData(kThrows, "TestThrows", nullptr, true, 0);
    UIDataTable::AddPanelData(kLogo, "TestLogo", nullptr, true, 0);
  });
}

}  // namespace

TestAssetSource::TestAssetSource() : FileAssetSource(platform::Paths::ContentDir().string()) {
  texts["UI/Panels/TestA"] = PanelText("TestA");
  texts["UI/Panels/TestB"] = PanelText("TestB");
  texts["UI/Panels/TestC"] = PanelText("TestC");
  texts["UI/Panels/TestCached"] = PanelText("TestCached");
  texts["UI/Panels/TestMulti"] = PanelText("TestMulti");
  // An ordinary template: the hook throws only once a test sets throwOnOpen.
  texts["UI/Panels/TestThrows"] = PanelText("TestThrows");
  // Three canvases: the panel's own and two nested ones (one inactive).
  texts["UI/Panels/TestC"] = PanelText("TestC", R"(, "children": [
      {"name": "n1", "rect": {}, "components": [{"component": "Canvas"}]},
      {"name": "n2", "active": false, "rect": {}, "components": [{"component": "Canvas"}]}])");
  // Loads without error, so the failure comes later, when no panel component is found on it.
  texts["UI/Panels/TestNoPanel"] =
      R"({"root": {"name": "TestNoPanel", "rect": {}, "components": [{"component": "Canvas"}]}})";
  texts["UI/Panels/TestLogo"] = R"({"root": {"name": "TestLogo", "rect": {},
      "components": [{"component": "FrameworkLogoPanel", "m_FillImg": {"ref": "fill"},
                      "m_FillText": {"ref": "label"}}],
      "children": [
        {"name": "fill", "rect": {}, "components": [{"component": "Image", "type": "Filled"}]},
        {"name": "label", "rect": {},
         "components": [{"component": "Text", "font": "Fonts/Inter"}]}]}})";
  texts["UI/Panels/TestPage"] =
      R"({"root": {"name": "TestPage", "rect": {}, "components": [{"component": "TestPage"}]}})";
}

std::shared_ptr<engine::UITemplate> TestAssetSource::LoadTemplate(const std::string& name,
                                                                  std::string* error) {
  // Looked up at each load, so a derived fixture can add texts after construction, as DialogsTest
  // does for its dialog.
  auto it = texts.find(name);
  if (it == texts.end()) return FileAssetSource::LoadTemplate(name, error);
  return engine::TemplateLoader::Parse(it->second, name, *this, error);
}

PanelFixture::PanelFixture() {
  RegisterTestTypes();
  engine::Screen::SetSize(1080, 1920);
  source = std::make_shared<TestAssetSource>();
  engine::AssetSource::SetCurrent(source);
  // The loader captures this fixture, so the destructor has to remove it. A failed load logs the
  // path, which the failure tests search for, and yields null.
  PanelTemplateSource::SetLoader([this](const std::string& path) {
    std::string error;
    auto loaded = source->LoadTemplate(path, &error);
    if (!loaded) base::DebugLogError("Failed to load template " + path + ": " + error);
    return loaded;
  });
  TestPanel::log = &hooks;
  // The pause flag survives from test to test; one that ended during an animation would leave the
  // back key dead here.
  BackMgr::S().isPause = false;
  UIMgr::S();
}

PanelFixture::~PanelFixture() {
  // Comes first so that panels closed by the engine's teardown no longer write to the log.
  TestPanel::log = nullptr;
  engine_.reset();
  engine::AssetSource::SetCurrent(nullptr);
  PanelTemplateSource::SetLoader(nullptr);
}

// Copies the list as it stands and runs no pass, so call Frame() first where the order matters: kA
// reopened over kB then gives {kB, kA}.
std::vector<int32_t> PanelFixture::Stack() {
  std::vector<int32_t> ids;
  for (const auto& info : mgr().activePanels())
    ids.push_back(info->uiID());
  return ids;
}

}  // namespace paneltest
