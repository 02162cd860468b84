#pragma once
// A headless engine with the panel system up: the registry filled, the UI root loaded from
// content/, and small test panels whose templates live in memory ("UI/Panels/Test...").
//
// TestPanel writes every hook it hears to the fixture's log as "<object name>.<hook>".
#include <gtest/gtest.h>

#include <map>
#include <memory>
#include <string>
#include <vector>

#include "engine/ui/AssetSource.h"
#include "presentation/panels/AbstractPanel.h"
#include "presentation/panels/UIMgr.h"
#include "tests/engine/EngineFixture.h"

namespace paneltest {

using namespace TesselFramework;

// The identifiers of the test panels (all singletons unless noted).
constexpr int32_t kA = 900001;
constexpr int32_t kB = 900002;
constexpr int32_t kC = 900003;
constexpr int32_t kCached = 900004;   // cache count 1
constexpr int32_t kMulti = 900005;    // not a singleton, cache count 1
constexpr int32_t kMissing = 900006;  // registered, no template
constexpr int32_t kNoPanel = 900007;  // a template without a panel component
constexpr int32_t kPage = 900008;     // a page
constexpr int32_t kThrows = 900009;
constexpr int32_t kLogo = 900010;  // the framework's logo bar   // its open hook throws

class TestPanel : public AbstractPanel {
 public:
  static constexpr std::string_view kComponentName = "TestPanel";
  static std::vector<std::string>* log;

  BackKeyCodeResult backAnswer = BackKeyCodeResult::NONE;
  bool throwOnOpen = false;
  PanelArgs lastArgs;
  int openCount = 0;

  BackKeyCodeResult OnBackKeyDown() override {
    Note("Back");
    return backAnswer;
  }
  void OnBecomeVisible() override { Note("Visible"); }
  void OnBecomeHide() override { Note("Hide"); }

 protected:
  void OnPanelOpen(const PanelArgs& args) override {
    lastArgs = args;
    ++openCount;
    Note("PanelOpen");
    if (throwOnOpen) throw std::runtime_error("broken panel");
  }
  void OnOpen() override { Note("Open"); }
  void OnClose() override { Note("Close"); }
  void OnParamUpdate() override { Note("Param"); }

 private:
  void Note(const std::string& hook) {
    if (log) log->push_back(gameObject()->name() + "." + hook);
  }
};

class TestPage : public AbstractPage {
 public:
  static constexpr std::string_view kComponentName = "TestPage";
  int opens = 0;
  int closes = 0;

 protected:
  void OnOpen() override { ++opens; }
  void OnClose() override { ++closes; }
};

// Serves the test templates from memory and everything else from content/.
class TestAssetSource : public engine::FileAssetSource {
 public:
  TestAssetSource();
  std::shared_ptr<engine::UITemplate> LoadTemplate(const std::string& name,
                                                   std::string* error) override;
  std::map<std::string, std::string> texts;
};

class PanelFixture : public enginetest::EngineFixture {
 protected:
  PanelFixture();
  ~PanelFixture() override;

  UIMgr& mgr() { return *UIMgr::S(); }
  TestPanel* Panel(int32_t id) { return dynamic_cast<TestPanel*>(mgr().FindPanel(id)); }
  // The open records' ids from the bottom up, as the last pass sorted them.
  std::vector<int32_t> Stack();
  std::vector<std::string> TakeLog() {
    std::vector<std::string> out;
    out.swap(hooks);
    return out;
  }

  std::vector<std::string> hooks;
  std::shared_ptr<TestAssetSource> source;
};

}  // namespace paneltest
