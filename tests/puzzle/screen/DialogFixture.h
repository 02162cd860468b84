#pragma once
// The level screen's dialogs through the panel manager, with their content templates and the
// packed sprites, over the screen fixture's level and host.
//
//   auto* d = Open<MainGame::DictionaryDialogPanel>("DictionaryDialogPanel", {1, "DOG"});
#include <any>
#include <memory>
#include <string>
#include <vector>

#include "base/DebugLog.h"
#include "presentation/panels/BackMgr.h"
#include "presentation/panels/PanelTemplateSource.h"
#include "presentation/panels/UIDataTable.h"
#include "presentation/panels/UIMgr.h"
#include "presentation/panels/UIRegister.h"
#include "tests/puzzle/screen/ScreenFixture.h"

namespace screentest {

class DialogFixture : public ScreenFixture {
 protected:
  DialogFixture() {
    source = std::make_shared<engine::FileAssetSource>(ContentDir().string());
    std::string error;
    EXPECT_TRUE(source->AddPackedAtlases(&error)) << error;
    engine::AssetSource::SetCurrent(source);
    TesselFramework::PanelTemplateSource::SetLoader([this](const std::string& path) {
      std::string why;
      auto loaded = source->LoadTemplate(path, &why);
      if (!loaded) base::DebugLogError("Failed to load template " + path + ": " + why);
      return loaded;
    });
    TesselFramework::BackMgr::S().isPause = false;
    TesselFramework::UIMgr::S();
    TesselFramework::UIRegister::Register();
    MainGame::RegisterScreenPanels();
  }
  ~DialogFixture() override {
    engine_.reset();
    engine::AssetSource::SetCurrent(nullptr);
    TesselFramework::PanelTemplateSource::SetLoader(nullptr);
    TesselFramework::BackMgr::S().isPause = false;
  }

  // Opens the registered panel at once (as ShowNew) and runs the frames of its opening.
  template <class T>
  T* Open(const std::string& name, TesselFramework::PanelArgs args = {}) {
    auto id = TesselFramework::UIDataTable::FindByName(name);
    EXPECT_TRUE(id) << name;
    if (!id) return nullptr;
    TesselFramework::UIMgr::S()->OpenDialogPanelById(
        *id, TesselFramework::UIMgr::DialogShowType::ShowNew, false, {}, std::move(args));
    Frames(30);  // past the pop-in, which holds back a close
    return dynamic_cast<T*>(TesselFramework::UIMgr::S()->FindPanelById(*id));
  }
  bool IsOpen(const std::string& name) {
    auto id = TesselFramework::UIDataTable::FindByName(name);
    return id && TesselFramework::UIMgr::S()->FindPanelById(*id) != nullptr;
  }
  // A level record without a board, for the dialogs that only read its words.
  void Level(std::vector<std::string> words, std::vector<std::string> found,
             std::vector<std::string> bonus = {}) {
    auto progress = std::make_shared<Model::LevelProgress>();
    progress->level = 1;
    progress->words = std::move(words);
    progress->findWords = std::move(found);
    progress->findExtraWords = std::move(bonus);
    UI::Board::BoardHost::Current().SetLevelProgress(progress);
  }

  std::shared_ptr<engine::FileAssetSource> source;
};

}  // namespace screentest
