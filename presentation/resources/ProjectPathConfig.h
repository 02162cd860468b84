/*
 * Gathers fixed resource names and bundle locations, taking the bundle values from the classes
 * that own them so the two cannot drift apart.
 */
#pragma once
// The framework's resource paths.
#include <string>

#include "framework/storage/PathHelper.h"
#include "presentation/resources/AssetDataPackage.h"

namespace TesselFramework {

struct ProjectPathConfig {
  // The "Resources/" prefix leads ResFactory to InternalRes, unless the asset table lists the
  // name.
  static constexpr const char* appConfigPath = "Resources/Config/AppConfig";
  static constexpr const char* uiRootPath = "Resources/UI/UIRoot";
  static constexpr const char* assetsBundleRootFolder = PathHelper::kAssetsBundleFolder;
  static constexpr const char* assetsBundleConfigFile = AssetDataPackage::kFileName;
  // The packaged bundle folder (PathHelper::packagedBundlePath).
  static std::string assetsBundleExportPath() { return PathHelper::packagedBundlePath(); }
};

}  // namespace TesselFramework
