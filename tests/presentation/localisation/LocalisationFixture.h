#pragma once
// A fresh localisation for each test: an engine on a manual clock, an empty data folder (so no
// saved language or country), a content folder of the test's own string tables, a device
// language, and new I18NMgr and LocationMgr instances made when the test asks (Start), after it
// has set up what their start-up reads.
#include <filesystem>
#include <fstream>
#include <string>
#include <utility>
#include <vector>

#include "framework/eventing/EnumEventSystem.h"
#include "framework/storage/PathHelper.h"
#include "platform/Device.h"
#include "platform/Paths.h"
#include "platform/Preferences.h"
#include "platform/Settings.h"
#include "presentation/localisation/I18NMgr.h"
#include "presentation/localisation/LanguagePackBackend.h"
#include "presentation/localisation/LocationMgr.h"
#include "presentation/localisation/UniversalTest.h"
#include "tests/framework/FrameworkFixture.h"
#include "tests/support/TempDir.h"

namespace presentationtest {

using TesselFramework::AllLanguage;
using TesselFramework::I18NMgr;
using TesselFramework::LocationMgr;

class LocalisationFixture : public TesselFramework::testing::FrameworkFixture {
 protected:
  using Table = std::vector<std::pair<std::string, std::string>>;

  LocalisationFixture() {
    platform::Paths::SetDataDir(data_.path());
    platform::Paths::SetContentDir(content_.path());
    platform::Preferences::CloseShared();
    TesselFramework::PathHelper::Reset();
    platform::Settings::Reset();
    platform::Device::SetLanguageOverride("en-US");
    TesselFramework::EnumEventSystem::ResetInstance();
    MainGame::UniversalTest::country = 0;
  }
  ~LocalisationFixture() override {
    TesselFramework::LanguagePackBackend::Install(nullptr);
    MainGame::UniversalTest::country = 0;
    platform::Device::ClearLanguageOverride();
    platform::Settings::Reset();
    platform::Preferences::CloseShared();
    platform::Paths::Reset();
    TesselFramework::PathHelper::Reset();
  }

  // New managers; I18NMgr chooses its language now.
  I18NMgr& Start() {
    LocationMgr::ResetInstance();
    return I18NMgr::ResetInstance();
  }

  // content/Localization/<member>/<file> as a JSON array of the pairs.
  void WriteTable(AllLanguage lan, const Table& table, const std::string& file = "strings.json") {
    std::string json = "[";
    for (const auto& [key, data] : table) {
      if (json.size() > 1) json += ",";
      json += R"({"key":")" + key + R"(","data":")" + data + R"("})";
    }
    WriteRaw(lan, json + "]", file);
  }
  void WriteRaw(AllLanguage lan, const std::string& text,
                const std::string& file = "strings.json") {
    const std::filesystem::path folder =
        content_.path() / "Localization" / MainGame::EnumMemberName(lan);
    std::filesystem::create_directories(folder);
    std::ofstream(folder / file, std::ios::binary) << text;
  }

  const std::filesystem::path& dataDir() const { return data_.path(); }

 private:
  testsupport::TempDir data_;
  testsupport::TempDir content_;
};

}  // namespace presentationtest
