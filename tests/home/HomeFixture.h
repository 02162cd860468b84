#pragma once
// A headless engine with the player data on a fresh data folder (PlayerDataFixture) and the
// panel system reading the game's own templates, atlases and texts from content/: the home
// screen, its top bar and the settings dialog open the way the game opens them.
#include <memory>
#include <string>

#include "engine/Screen.h"
#include "engine/ui/AssetSource.h"
#include "home/HomeComponents.h"
#include "home/HomeHost.h"
#include "home/HomePanel.h"
#include "home/themes/ThemeMgr.h"
#include "platform/Preferences.h"
#include "presentation/localisation/I18NMgr.h"
#include "presentation/panels/BackMgr.h"
#include "presentation/panels/PanelTemplateSource.h"
#include "presentation/panels/UIMgr.h"
#include "presentation/panels/UIRegister.h"
#include "presentation/tweens/VibrationMgr.h"
#include "tests/fixtures/flow/FlowStandIns.h"
#include "tests/fixtures/home/HomeStandIns.h"
#include "tests/playerdata/PlayerDataFixture.h"

namespace MainGame::testing {

// A game manager that counts the level starts it was asked for.
class CountingHomeHost : public HomeStandIns {
 public:
  int starts = 0;
  void StartGameLevel() override { ++starts; }
};

// The content folder as the game's asset table serves it: a full-screen picture (a loose picture
// of the art list) by its bare name too.
class ContentSource : public engine::FileAssetSource {
 public:
  using FileAssetSource::FileAssetSource;
  std::shared_ptr<engine::Sprite> LoadSprite(const std::string& name, std::string* error) override {
    if (auto sprite = FileAssetSource::LoadSprite(name, error)) return sprite;
    if (name.find_first_of(":/") != std::string::npos) return nullptr;
    return FileAssetSource::LoadSprite("Art/backgrounds/" + name, error);
  }
};

class HomeFixture : public PlayerDataFixture {
 protected:
  HomeFixture() {
    platform::Preferences::CloseShared();
    RegisterHomeTypes();
    TesselFramework::UIRegister::Register();
    RegisterHomePanels();
    engine::Screen::SetSize(1080, 1920);
    source_ = std::make_shared<ContentSource>(platform::Paths::ContentDir().string());
    std::string error;
    source_->AddPackedAtlases(&error);
    engine::AssetSource::SetCurrent(source_);
    TesselFramework::PanelTemplateSource::SetLoader([this](const std::string& path) {
      std::string e;
      return source_->LoadTemplate(path, &e);
    });
    StartRegistry();
    TesselFramework::I18NMgr::ResetInstance();
    TesselFramework::VibrationMgr::ResetInstance();
    ThemeMgr::ResetInstance();
    UseHomeHost(host);
    TesselFramework::BackMgr::ResetInstance().Init(true);
    TesselFramework::BackMgr::S().isPause = false;
    TesselFramework::UIMgr::S();
  }
  ~HomeFixture() override {
    engine_.reset();
    homeWired_.reset();
    engine::AssetSource::SetCurrent(nullptr);
    TesselFramework::PanelTemplateSource::SetLoader(nullptr);
    platform::Preferences::CloseShared();
  }

  // Wires another home host (a subclass of the counting host) in place of host.
  void UseHomeHost(std::shared_ptr<HomeStandIns> home) {
    homeWired_.reset();
    homeWired_ = std::make_unique<WiredHomeStandIns>(std::move(home));
  }

  TesselFramework::UIMgr& mgr() { return *TesselFramework::UIMgr::S(); }
  HomePanel* OpenHome(HomeArgs args = {}) {
    mgr().OpenPanel<HomePanel>(std::move(args));
    Frames(2);
    return mgr().FindPanel<HomePanel>();
  }

  std::shared_ptr<CountingHomeHost> host = std::make_shared<CountingHomeHost>();
  std::unique_ptr<WiredHomeStandIns> homeWired_;
  std::shared_ptr<ContentSource> source_;

 private:
  // The game flow the home screen reads (its predicates, the level-complete screen, the ads).
  ScopedFlowStandIns flow_;
};

}  // namespace MainGame::testing
