#pragma once
// The bundle build: turns the content folder into the game's bundles and asset table files, so
// the program loads its screens, pictures and sounds the way a downloaded bundle is loaded.
//
//   content/UI/<Folder>/<Name>.template.json  -> bundle "ui/<folder>", asset "<name>"
//                                                (templates directly in UI/: bundle "ui/main")
//   a row of tools/art/sprites.tsv            -> bundle "art/<atlas>" (loose pictures:
//                                                "art/<group>"), asset "<sprite name>", a sprite
//                                                with the row's border, pivot and tint
//   content/Sounds/<name>.ogg                 -> bundle "audio/sounds", asset "<name>"
// (all names lower case). Each bundle is one zip file "<out>/<bundle name>" holding its assets
// as "<asset><extension>" and the sprite settings in "~manifest.json"; each package (the part of
// a bundle name before the first "/") gets "<out>/<key>/asset_bindle_config.bin".
//
// The output folder is written as a whole: into a fresh folder beside it that then replaces it,
// so a reader never sees half a build. Everything else (configuration, localisation, fonts,
// levels) stays a built-in resource, read from content/ by path.
#include <filesystem>
#include <string>
#include <vector>

namespace assetpack {

struct Options {
  std::filesystem::path content;  // the content folder
  std::filesystem::path sprites;  // the sprite manifest (may be missing: no sprites)
  std::filesystem::path out;      // the bundle folder to (re)write, ".../export_bundles"
};

struct Result {
  bool ok = false;
  std::string error;
  int bundles = 0;
  int assets = 0;
  std::vector<std::string> notes;  // names skipped as duplicates
};

Result Build(const Options& options);

}  // namespace assetpack
