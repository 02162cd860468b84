#pragma once
// A headless engine with its own content and data folders, and a way to build bundles and table
// files into the content folder the way the build tool does, so that tests load through the
// same path as the game.
//
//   Bundle("ui/panels", {"ui/common"}).Asset("shoppanel.template.json", text);
//   SaveTables();                 // content/export_bundles/<key>/asset_bindle_config.bin
//   ResMgr::S()->Init();
#include <filesystem>
#include <fstream>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "base/ZipWriter.h"
#include "engine/ui/AssetSource.h"
#include "framework/storage/FileMgr.h"
#include "framework/storage/PathHelper.h"
#include "platform/Paths.h"
#include "platform/Preferences.h"
#include "presentation/resources/AssetDataTable.h"
#include "presentation/resources/AssetTableFile.h"
#include "presentation/resources/ResMgr.h"
#include "tests/framework/FrameworkFixture.h"
#include "tests/support/TempDir.h"

namespace TesselFramework::testing {

// A 2 x 2 PNG (opaque grey).
inline std::vector<uint8_t> TinyPng() {
  static const uint8_t kPng[] = {
      0x89, 0x50, 0x4E, 0x47, 0x0D, 0x0A, 0x1A, 0x0A, 0x00, 0x00, 0x00, 0x0D, 0x49, 0x48, 0x44,
      0x52, 0x00, 0x00, 0x00, 0x02, 0x00, 0x00, 0x00, 0x02, 0x08, 0x02, 0x00, 0x00, 0x00, 0xFD,
      0xD4, 0x9A, 0x73, 0x00, 0x00, 0x00, 0x0E, 0x49, 0x44, 0x41, 0x54, 0x78, 0x9C, 0x63, 0x68,
      0x00, 0x03, 0x06, 0x08, 0x05, 0x00, 0x2A, 0x0E, 0x06, 0x01, 0x15, 0x9E, 0x42, 0xD7, 0x00,
      0x00, 0x00, 0x00, 0x49, 0x45, 0x4E, 0x44, 0xAE, 0x42, 0x60, 0x82};
  return {std::begin(kPng), std::end(kPng)};
}

class ResourceFixture : public FrameworkFixture {
 protected:
  struct BundleSpec {
    std::vector<std::string> depends;
    std::map<std::string, std::vector<uint8_t>> entries;  // entry name -> bytes
    BundleSpec& Asset(const std::string& entry, const std::string& text) {
      entries[entry] = std::vector<uint8_t>(text.begin(), text.end());
      return *this;
    }
    BundleSpec& Asset(const std::string& entry, std::vector<uint8_t> bytes) {
      entries[entry] = std::move(bytes);
      return *this;
    }
  };

  ResourceFixture() {
    platform::Paths::SetContentDir(content_.path());
    platform::Paths::SetDataDir(data_.path());
    platform::Preferences::CloseShared();
    PathHelper::Reset();
    FileMgr::ResetInstance();
    AssetDataTable::ResetInstance();
  }
  ~ResourceFixture() override {
    engine_.reset();
    engine::AssetSource::SetCurrent(nullptr);  // other tests load from the content folder
    platform::Preferences::CloseShared();
    platform::Paths::Reset();
    PathHelper::Reset();
    FileMgr::ResetInstance();
    AssetDataTable::ResetInstance();
  }

  BundleSpec& Bundle(const std::string& name, std::vector<std::string> depends = {}) {
    order_.push_back(name);
    BundleSpec& spec = bundles_[name];
    spec.depends = std::move(depends);
    return spec;
  }

  // Writes every bundle declared so far and the table files of their packages (build time
  // buildTime), into the content folder (or another folder, for downloaded copies).
  void SaveTables(int64_t buildTime = 1000, const std::filesystem::path& root = {},
                  const std::string& md5 = "md5-") {
    const std::filesystem::path folder =
        (root.empty() ? content_.path() : root) / PathHelper::kAssetsBundleFolder;
    AssetDataTable table;
    for (const std::string& name : order_) {
      const BundleSpec& spec = bundles_[name];
      std::filesystem::create_directories((folder / name).parent_path());
      auto zip = base::ZipWriter::Create((folder / name).string());
      for (const auto& [entry, bytes] : spec.entries)
        zip->Add(entry, bytes);
      zip->Close();
      AssetDataTable::PackagePtr package;
      const int index =
          table.AddAssetBundleName(name, &spec.depends, md5 + name, 1, buildTime, &package);
      for (const auto& [entry, bytes] : spec.entries) {
        if (entry.starts_with("~")) continue;
        std::string assetName = entry.substr(0, entry.find('.'));
        package->AddAssetData(AssetData(assetName, index, eResType::kABAsset));
      }
    }
    for (const auto& package : table.allAssetDataPackages()) {
      auto data = package->GetSerializeData();
      data.m_BuildTime = buildTime;
      auto bytes = AssetTableFile::Write(data);
      const std::filesystem::path file =
          folder / package->exportPath() / AssetDataPackage::kFileName;
      std::filesystem::create_directories(file.parent_path());
      std::ofstream(file, std::ios::binary)
          .write(reinterpret_cast<const char*>(bytes->data()),
                 static_cast<std::streamsize>(bytes->size()));
    }
    bundles_.clear();
    order_.clear();
  }

  void WriteContent(const std::string& path, const std::string& text) {
    std::filesystem::create_directories((content_.path() / path).parent_path());
    std::ofstream(content_.path() / path, std::ios::binary) << text;
  }

  testsupport::TempDir content_;
  testsupport::TempDir data_;

 private:
  std::map<std::string, BundleSpec> bundles_;
  std::vector<std::string> order_;
};

// The game's own content and the bundles the build packed of it, loaded through the resource
// system as the game loads them, with a data folder of the test's own.
class GameContentFixture : public FrameworkFixture {
 protected:
  GameContentFixture() {
    platform::Paths::SetDataDir(data_.path());
    platform::Preferences::CloseShared();
    PathHelper::Reset();
    FileMgr::ResetInstance();
    AssetDataTable::ResetInstance();
    ResMgr::S()->Init();
  }
  ~GameContentFixture() override {
    engine_.reset();
    engine::AssetSource::SetCurrent(nullptr);  // other tests load from the content folder
    platform::Preferences::CloseShared();
    platform::Paths::Reset();
    PathHelper::Reset();
  }
  testsupport::TempDir data_;
};

}  // namespace TesselFramework::testing
