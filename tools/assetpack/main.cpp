// assetpack: writes the game's bundles and asset table files from the content folder.
//
//   assetpack <content folder> <sprite manifest> <output folder (…/export_bundles)>
//
// The build runs it whenever a template, picture, sound or the manifest changes.
#include <cstdio>
#include <string>

#include "tools/assetpack/AssetPack.h"

int main(int argc, char** argv) {
  if (argc != 4) {
    std::fprintf(stderr, "usage: assetpack <content> <sprites.tsv> <out>\n");
    return 2;
  }
  assetpack::Result result = assetpack::Build({argv[1], argv[2], argv[3]});
  if (!result.ok) {
    std::fprintf(stderr, "assetpack: %s\n", result.error.c_str());
    return 1;
  }
  std::printf("assetpack: %d bundles, %d assets, %zu names left out as repeats\n", result.bundles,
              result.assets, result.notes.size());
  return 0;
}
