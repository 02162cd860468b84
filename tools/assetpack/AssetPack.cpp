/*
 * Builds zip bundles and their asset tables from a content folder. Three collectors, for
 * templates, sprites and sounds, fill one plan that maps each bundle name to its entries. Build
 * then writes one zip per bundle into a staging folder, reads it back for its hash and size, and
 * registers it and its assets in the table. The staging folder takes the place of the output only
 * after the tables are saved, so an error before that leaves the previous output alone. Errors end
 * the build, while a repeated name only adds a note.
 */
#include "tools/assetpack/AssetPack.h"

#include <fstream>
#include <map>
#include <set>
#include <sstream>

#include <nlohmann/json.hpp>

#include "base/CaseMap.h"
#include "base/DateTime.h"
#include "base/Hash.h"
#include "base/Hex.h"
#include "base/ZipWriter.h"
#include "framework/storage/IOHelper.h"
#include "platform/Clock.h"
#include "presentation/resources/AssetBundle.h"
#include "presentation/resources/AssetDataTable.h"

namespace assetpack {
namespace {

namespace fs = std::filesystem;
using TesselFramework::AssetData;
using TesselFramework::AssetDataTable;
using TesselFramework::eResType;

struct Entry {
  std::string asset;   // lower-case asset name
  std::string suffix;  // the extension stored with it
  fs::path source;
  // Null and empty differ: an empty object is a sprite without settings, and it is still listed in
  // the manifest.
  nlohmann::ordered_json sprite;  // the manifest settings of a sprite, or null
};

// Bundle name -> its entries, in name order so a build is the same every time.
using Plan = std::map<std::string, std::vector<Entry>>;

std::string Lower(std::string_view text) {
  return base::ToLowerInvariant(text);
}

// Empty parts in the middle are kept, but one after a last separator is not: "a,,b" gives three
// parts and "a,b," gives two. A sprite row whose ninth cell is empty therefore counts as eight
// columns, so the cell needs a "-".
std::vector<std::string> Split(const std::string& text, char separator) {
  std::vector<std::string> parts;
  std::stringstream in(text);
  for (std::string part; std::getline(in, part, separator);)
    parts.push_back(part);
  return parts;
}

bool AddTemplates(const Options& options, Plan& plan, std::string* error) {
  const fs::path ui = options.content / "UI";
  // A content folder without UI is valid and adds nothing.
  if (!fs::is_directory(ui)) return true;
  std::vector<fs::path> files;
  for (const auto& item : fs::recursive_directory_iterator(ui)) {
    const std::string name = item.path().filename().string();
    if (item.is_regular_file() && name.ends_with(".template.json")) files.push_back(item.path());
  }
  // Directory iteration has no defined order. Sorting keeps the entries the same from build to
  // build, and with them which of two equal names wins.
  std::sort(files.begin(), files.end());
  for (const fs::path& file : files) {
    const std::string folder = fs::relative(file.parent_path(), ui).generic_string();
    // Files directly in UI have the relative folder ".", which becomes "ui/main"; UI/Shop/Items
    // becomes "ui/shop/items".
    const std::string bundle = "ui/" + (folder == "." ? std::string("main") : Lower(folder));
    std::string name = file.filename().string();
    // Cuts the whole 14-character ending, where stem() would drop only ".json":
    // "Login.template.json" has 19 characters and leaves "Login".
    name.resize(name.size() - std::string_view(".template.json").size());
    if (name.empty()) {
      *error = file.string() + ": a template without a name";
      return false;
    }
    plan[bundle].push_back({Lower(name), ".template.json", file, nullptr});
  }
  return true;
}

// "l,b,r,t" or "x,y" as numbers; none for "-".
bool Numbers(const std::string& text, size_t count, nlohmann::ordered_json* out) {
  // Success with out untouched: it stays null, which AddSprites reads as "not set" and leaves out
  // of the settings.
  if (text == "-" || text.empty()) return true;
  std::vector<std::string> parts = Split(text, ',');
  if (parts.size() != count) return false;
  *out = nlohmann::ordered_json::array();
  for (const std::string& part : parts) {
    try {
      // stof throws when no number can be read or it is out of range; both become a plain false,
      // and AddSprites adds the file and line.
      out->push_back(std::stof(part));
    } catch (const std::exception&) {
      return false;
    }
  }
  return true;
}

bool AddSprites(const Options& options, Plan& plan, std::string* error) {
  std::ifstream in(options.sprites);
  // A manifest that cannot be opened means no sprites, not an error.
  if (!in) return true;
  bool header = true;
  int lineNumber = 0;
  for (std::string line; std::getline(in, line);) {
    // Counts blank lines and comments too, so an error names the line as an editor shows it.
    ++lineNumber;
    // Skipped before the header test, so comments may stand above the column names.
    if (line.empty() || line[0] == '#') continue;
    if (header) {  // the column names
      header = false;
      continue;
    }
    const std::vector<std::string> cells = Split(line, '\t');
    auto fail = [&](const std::string& why) {
      *error = options.sprites.string() + ":" + std::to_string(lineNumber) + ": " + why;
      return false;
    };
    if (cells.size() < 9) return fail("fewer than 9 columns");
    const std::string& name = cells[0];
    const std::string& group = cells[1];
    const std::string& atlas = cells[2];
    const fs::path source = options.content / "Art" / cells[3];
    if (!fs::is_regular_file(source)) return fail(cells[3] + " is missing");
    nlohmann::ordered_json settings = nlohmann::ordered_json::object();
    nlohmann::ordered_json border, pivot;
    if (!Numbers(cells[6], 4, &border)) return fail("a border is four numbers");
    if (!Numbers(cells[7], 2, &pivot)) return fail("a pivot is two numbers");
    if (!border.is_null()) settings["border"] = border;
    if (!pivot.is_null()) settings["pivot"] = pivot;
    if (cells[8] != "-") settings["tint"] = cells[8];
    // A sprite without an atlas ("-") goes into a bundle named after its group.
    const std::string bundle = "art/" + Lower(atlas == "-" ? group : atlas);
    plan[bundle].push_back({Lower(name), ".png", source, settings});
  }
  return true;
}

void AddSounds(const Options& options, Plan& plan) {
  const fs::path sounds = options.content / "Sounds";
  if (!fs::is_directory(sounds)) return;
  std::vector<fs::path> files;
  // Not recursive, unlike the templates: a sound in a subfolder is not packed.
  for (const auto& item : fs::directory_iterator(sounds)) {
    if (item.is_regular_file() && item.path().extension() == ".ogg") files.push_back(item.path());
  }
  std::sort(files.begin(), files.end());
  for (const fs::path& file : files) {
    plan["audio/sounds"].push_back({Lower(file.stem().string()), ".ogg", file, nullptr});
  }
}

}  // namespace

Result Build(const Options& options) {
  Result result;
  Plan plan;
  // Both collectors write their own message to result.error, and the second does not run if the
  // first fails.
  if (!AddTemplates(options, plan, &result.error) || !AddSprites(options, plan, &result.error)) {
    return result;
  }
  AddSounds(options, plan);

  // Names are unique per package (a lookup by name searches the whole table); a second row of
  // a name is left out, and named in the notes.
  std::map<std::string, std::set<std::string>> namesOfKey;
  // The staging folder sits beside the output, so the final step can be a rename and not a copy.
  const fs::path staging = options.out.string() + ".building";
  std::error_code ec;
  // Clears what an interrupted build may have left; stale files would otherwise end up in the
  // output.
  fs::remove_all(staging, ec);
  fs::create_directories(staging, ec);

  // Every bundle and package of one build carries its time (100 ns ticks since year 1, local).
  platform::Clock::NowUnixMs();  // installs the clock that DateTime::Now reads
  const int64_t buildTime = base::DateTime::Now().Ticks();
  AssetDataTable table;
  // The map yields bundles in name order, so table indexes are stable and the first bundle by name
  // keeps a name that two share.
  for (const auto& [bundle, entries] : plan) {
    std::string key, keyPath;
    AssetDataTable::GetPackageKeyFromABName(bundle, &key, &keyPath);
    const fs::path file = staging / bundle;
    // Bundle names contain "/", so the zip lies in a subfolder that has to exist before it is
    // created.
    fs::create_directories(file.parent_path(), ec);
    std::string problem;
    std::optional<base::ZipWriter> zip = base::ZipWriter::Create(file.string(), &problem);
    if (!zip) {
      result.error = file.string() + ": " + problem;
      return result;
    }
    nlohmann::ordered_json sprites = nlohmann::ordered_json::object();
    std::vector<std::string> assets;
    for (const Entry& entry : entries) {
      // The set belongs to the package key, not the bundle: if "art/a" and "art/b" share a key and
      // both hold "coin", the one in "art/b" is skipped.
      if (!namesOfKey[key].insert(entry.asset).second) {
        result.notes.push_back(bundle + ": " + entry.asset + " (already in package " + key + ")");
        continue;
      }
      std::optional<std::vector<uint8_t>> bytes =
          TesselFramework::IOHelper::ReadFileBytes(entry.source.string());
      if (!bytes) {
        result.error = entry.source.string() + ": cannot be read";
        return result;
      }
      // Pictures and sounds are compressed already: stored as they are.
      const int level = entry.suffix == ".template.json" ? -1 : 0;
      if (!zip->Add(entry.asset + entry.suffix, *bytes, level, &problem)) {
        result.error = bundle + "/" + entry.asset + ": " + problem;
        return result;
      }
      // Keyed by the asset name without its suffix, as the table names it.
      if (!entry.sprite.is_null()) sprites[entry.asset] = entry.sprite;
      assets.push_back(entry.asset);
    }
    if (!sprites.empty()) {
      const std::string manifest = nlohmann::ordered_json{{"sprites", sprites}}.dump();
      zip->Add(TesselFramework::AssetBundle::kManifestEntry, std::string_view(manifest));
    }
    // The zip has to be closed before it is read back, because its directory is written at the
    // end; an earlier hash or size would describe an unfinished file.
    if (!zip->Close(&problem)) {
      result.error = file.string() + ": " + problem;
      return result;
    }
    std::optional<std::vector<uint8_t>> written =
        TesselFramework::IOHelper::ReadFileBytes(file.string());
    const std::string md5 = base::ToHex(base::Hash(base::HashAlgorithm::Md5, *written), false);
    AssetDataTable::PackagePtr package;
    const int index = table.AddAssetBundleName(
        bundle, nullptr, md5, static_cast<int32_t>(written->size()), buildTime, &package);
    // The index ties each asset to the bundle just added. Skipped repeats are not in assets, so
    // they are neither registered nor counted.
    for (const std::string& asset : assets) {
      package->AddAssetData(AssetData(asset, index, eResType::kABAsset));
    }
    ++result.bundles;
    result.assets += static_cast<int>(assets.size());
  }
  if (AssetDataTable::CheckCircleDepends(table)) {
    result.error = "a bundle depends on itself";
    return result;
  }
  if (!table.Save(staging.string() + "/")) {
    result.error = "the table files could not be written";
    return result;
  }
  // Swap the finished folder in.
  const fs::path old = options.out.string() + ".old";
  fs::remove_all(old, ec);
  // The old output is moved aside first, since a folder cannot be renamed onto one that has
  // content. It is deleted only after the new one is in place.
  if (fs::exists(options.out)) fs::rename(options.out, old, ec);
  fs::rename(staging, options.out, ec);
  // Each call resets ec, so this tests the rename of the staging folder.
  if (ec) {
    result.error =
        "cannot move " + staging.string() + " to " + options.out.string() + ": " + ec.message();
    return result;
  }
  fs::remove_all(old, ec);
  result.ok = true;
  return result;
}

}  // namespace assetpack
