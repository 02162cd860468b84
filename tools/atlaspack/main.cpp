// atlaspack: packs pictures into atlas pages that the game loads by sprite name.
//
//   atlaspack --list sprites.tsv --art DIR --out DIR
//       every atlas of the sprite list (tools/art/sprites.tsv), tinted rows multiplied by their
//       colour; the output folder's old atlases are removed first
//   atlaspack --folder DIR --name ATLAS --out DIR [--tint SUFFIX=#RRGGBB ...]
//       the PNG pictures directly in a folder as one atlas (sprite names are the file names
//       without ".png", pivots centred, no borders); each --tint also writes the copy
//       ATLAS_SUFFIX whose sprites are NAME_SUFFIX, multiplied by the colour
// Options of both: --max N (page size, default 2048), --padding N (2), --extrude N (1).
// Exit status 0 on success, 1 on a failure (printed with the file or sprite), 2 on bad usage.
#include <SDL.h>
#include <SDL_image.h>

#include <algorithm>
#include <cstdio>
#include <filesystem>
#include <map>
#include <string>
#include <vector>

#include "tools/atlaspack/AtlasPacker.h"
#include "tools/atlaspack/SpriteList.h"

namespace {

namespace fs = std::filesystem;

int Usage(const std::string& problem) {
  std::fprintf(stderr,
               "atlaspack: %s\nusage: atlaspack --list FILE --art DIR --out DIR [options]\n"
               "       atlaspack --folder DIR --name ATLAS --out DIR [--tint SUFFIX=#RRGGBB]... "
               "[options]\noptions: --max N --padding N --extrude N\n",
               problem.c_str());
  return 2;
}

int Fail(const std::string& error) {
  std::fprintf(stderr, "atlaspack: %s\n", error.c_str());
  return 1;
}

// Removes the atlases a previous run wrote, so a renamed or shrunk atlas leaves nothing behind.
void ClearOutput(const fs::path& out) {
  std::error_code ec;
  for (fs::directory_iterator it(out, ec), end; !ec && it != end; it.increment(ec)) {
    std::string file = it->path().filename().string();
    if (file.ends_with(".atlas.json") || file.ends_with(".png")) fs::remove(it->path(), ec);
  }
}

}  // namespace

int main(int argc, char** argv) {
  std::string list, art, folder, name, out;
  std::vector<std::pair<std::string, uint32_t>> tints;
  atlaspack::PackOptions options;
  for (int i = 1; i < argc; ++i) {
    std::string arg = argv[i];
    if (i + 1 >= argc) return Usage("\"" + arg + "\" needs a value");
    std::string value = argv[++i];
    auto number = [&](int* into, int low, int high) {
      try {
        int v = std::stoi(value);
        if (v < low || v > high) return false;
        *into = v;
        return true;
      } catch (const std::exception&) {
        return false;
      }
    };
    if (arg == "--list") {
      list = value;
    } else if (arg == "--art") {
      art = value;
    } else if (arg == "--folder") {
      folder = value;
    } else if (arg == "--name") {
      name = value;
    } else if (arg == "--out") {
      out = value;
    } else if (arg == "--tint") {
      size_t eq = value.find('=');
      auto colour =
          eq == std::string::npos ? std::nullopt : atlaspack::ParseColour(value.substr(eq + 1));
      if (!colour || eq == 0) return Usage("--tint takes SUFFIX=#RRGGBB");
      tints.emplace_back(value.substr(0, eq), *colour);
    } else if (arg == "--max") {
      if (!number(&options.maxSize, 16, 8192)) return Usage("--max takes 16 to 8192");
    } else if (arg == "--padding") {
      if (!number(&options.padding, 0, 64)) return Usage("--padding takes 0 to 64");
    } else if (arg == "--extrude") {
      if (!number(&options.extrude, 0, 64)) return Usage("--extrude takes 0 to 64");
    } else {
      return Usage("unknown option \"" + arg + "\"");
    }
  }
  if (out.empty() || list.empty() == folder.empty())
    return Usage("give --out and one of --list, --folder");
  if (!list.empty() && art.empty()) return Usage("--list needs --art");
  if (!folder.empty() && name.empty()) return Usage("--folder needs --name");

  if (SDL_Init(0) != 0) return Fail(std::string("SDL: ") + SDL_GetError());
  IMG_Init(IMG_INIT_PNG);
  std::map<std::string, std::vector<atlaspack::SpriteSource>> atlases;
  std::string error;
  if (!list.empty()) {
    if (!atlaspack::ReadSpriteList(list, art, &atlases, &error)) return Fail(error);
    ClearOutput(out);
  } else {
    std::vector<atlaspack::SpriteSource> sprites;
    std::error_code ec;
    for (fs::directory_iterator it(folder, ec), end; !ec && it != end; it.increment(ec)) {
      if (it->path().extension() != ".png") continue;
      atlaspack::SpriteSource s;
      s.name = it->path().stem().string();
      s.file = it->path().string();
      sprites.push_back(std::move(s));
    }
    if (ec) return Fail(folder + ": cannot be listed (" + ec.message() + ")");
    std::sort(sprites.begin(), sprites.end(),
              [](const auto& a, const auto& b) { return a.name < b.name; });
    for (const auto& [suffix, colour] : tints) {
      std::vector<atlaspack::SpriteSource> tinted = sprites;
      for (auto& s : tinted) {
        s.name += "_" + suffix;
        s.tint = colour;
      }
      atlases[name + "_" + suffix] = std::move(tinted);
    }
    atlases[name] = std::move(sprites);
  }
  int sprites = 0;
  for (const auto& [atlas, entries] : atlases) {
    if (!atlaspack::PackAtlas(atlas, entries, options, out, &error)) return Fail(error);
    sprites += static_cast<int>(entries.size());
  }
  std::printf("atlaspack: %d sprites in %zu atlases written to %s\n", sprites, atlases.size(),
              out.c_str());
  IMG_Quit();
  SDL_Quit();
  return 0;
}
