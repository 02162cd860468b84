/*
 * Vets a published list of stamp themes and works out which of their pictures still have to be
 * fetched. KeepSound copies the themes for which Refusal finds nothing wrong, NamedPictures turns
 * themes into picture records named by the Format functions, and Queue compares such records with
 * the list of pictures on the device. NamedPictures does not check names itself, so an unchecked
 * list has to pass through KeepSound first. Nothing is remembered between calls.
 */
#include "collections/stamps/StampCatalogueRules.h"

#include <algorithm>
#include <unordered_map>

namespace MainGame {

std::string StampCatalogueRules::Lower(std::string_view text) {
  std::string lower(text);
  for (char& c : lower) {
    // Only A to Z change, so the result does not depend on the locale and the bytes of multi-byte
    // UTF-8 characters pass through untouched.
    if (c >= 'A' && c <= 'Z') c = static_cast<char>(c - 'A' + 'a');
  }
  return lower;
}

std::string StampCatalogueRules::FormatCoverImgName(std::string_view themeName) {
  return Lower(themeName) + "_cover";
}

std::string StampCatalogueRules::FormatStampImgName(std::string_view themeName,
                                                    std::string_view stampName) {
  return Lower(themeName) + "_" + Lower(stampName);
}

std::string StampCatalogueRules::FormatStampHeadImgName(std::string_view themeName,
                                                        std::string_view stampName) {
  return "head_" + Lower(themeName) + "_" + Lower(stampName);
}

bool StampCatalogueRules::IsSafeName(std::string_view name) {
  // The length is counted in bytes. It limits one part, not the finished picture name, which joins
  // up to two parts with a prefix or suffix.
  if (name.empty() || name.size() > kMaxNameLength) return false;
  // Dots and slashes are left out, so a name can add neither a directory nor an extension to the
  // file name built from it.
  return std::all_of(name.begin(), name.end(), [](char c) {
    return (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || (c >= '0' && c <= '9') || c == '_' ||
           c == '-' || c == ' ';
  });
}

// Stops at the first reason found, so a theme with several faults reports one of them.
std::optional<std::string> StampCatalogueRules::Refusal(const StampThemeConfig& theme) {
  if (!IsSafeName(theme.themeName)) return "theme name is no plain file name";
  if (theme.stamps.size() != kThemeStampCount) {
    return "has " + std::to_string(theme.stamps.size()) + " stamps, not 9";
  }
  bool rarity[3] = {false, false, false};
  for (size_t i = 0; i < theme.stamps.size(); ++i) {
    const StampConfig& stamp = theme.stamps[i];
    // The position fixes the id: in theme 5, entry 0 must be 5001 and entry 8 must be 5009, which
    // also rules out duplicates and reordering. The product is taken in 64 bits because a large
    // published theme id times 1000 would overflow int32_t.
    if (int64_t{stamp.id} != int64_t{theme.id} * 1000 + static_cast<int64_t>(i) + 1)
      return "stamp " + std::to_string(i) + " has the id " + std::to_string(stamp.id);
    if (!IsSafeName(stamp.name)) return "stamp " + std::to_string(stamp.id) + ": name";
    if (stamp.level < 1 || stamp.level > 3)
      return "stamp " + std::to_string(stamp.id) + ": level " + std::to_string(stamp.level);
    // The range check above keeps this index within 0 to 2.
    rarity[stamp.level - 1] = true;
  }
  if (!rarity[0] || !rarity[1] || !rarity[2]) return "a rarity has no stamp";
  return std::nullopt;
}

std::vector<StampThemeConfig> StampCatalogueRules::KeepSound(
    const std::vector<StampThemeConfig>& themes, std::vector<std::string>* why) {
  std::vector<StampThemeConfig> kept;
  kept.reserve(themes.size());
  for (const StampThemeConfig& theme : themes) {
    if (std::optional<std::string> refusal = Refusal(theme)) {
      // A null `why` drops the reasons; the filtering is the same.
      if (why) why->push_back("theme " + std::to_string(theme.id) + ": " + *refusal);
      continue;
    }
    kept.push_back(theme);
  }
  return kept;
}

std::vector<NetImgInfo> StampCatalogueRules::NamedPictures(
    const std::vector<StampThemeConfig>& themes) {
  std::vector<NetImgInfo> pictures;
  for (const StampThemeConfig& theme : themes) {
    for (NetImgInfo cover : theme.coverImgs) {
      cover.name = FormatCoverImgName(theme.themeName);
      pictures.push_back(std::move(cover));
    }
    // An entry without its stamp has no name to be stored under.
    const size_t stamps = theme.stamps.size();
    for (size_t i = 0; i < theme.stampImgs.size() && i < stamps; ++i) {
      // Works on a copy because the theme is const; whatever name the published entry carried is
      // replaced.
      NetImgInfo picture = theme.stampImgs[i];
      picture.name = FormatStampImgName(theme.themeName, theme.stamps[i].name);
      pictures.push_back(std::move(picture));
    }
    for (size_t i = 0; i < theme.stampHeadImgs.size() && i < stamps; ++i) {
      NetImgInfo picture = theme.stampHeadImgs[i];
      picture.name = FormatStampHeadImgName(theme.themeName, theme.stamps[i].name);
      pictures.push_back(std::move(picture));
    }
  }
  return pictures;
}

std::vector<NetImgInfo> StampCatalogueRules::Queue(
    const std::vector<NetImgInfo>& pictures, const std::optional<std::vector<NetImgInfo>>& onDevice,
    const std::function<bool(const std::string&)>& fileExists) {
  // No list at all queues everything without asking fileExists. An empty list gives the same
  // queue, as no name is found in it.
  if (!onDevice) return pictures;
  // The first listed picture of each name, as a linear search would find it.
  std::unordered_map<std::string_view, const NetImgInfo*> listed;
  // The keys are views into the names held by *onDevice, so that list must stay unchanged while
  // the map is in use.
  listed.reserve(onDevice->size());
  for (const NetImgInfo& info : *onDevice)
    listed.try_emplace(info.name, &info);
  std::vector<NetImgInfo> queue;
  for (const NetImgInfo& picture : pictures) {
    auto found = listed.find(picture.name);
    // The order matters: `found` may only be dereferenced after the end check, and the file is
    // looked up only when name and md5 already match. A picture listed with md5 "a1" but published
    // with "b2" is queued without a file lookup.
    const bool current =
        found != listed.end() && found->second->md5 == picture.md5 && fileExists(picture.name);
    if (!current) queue.push_back(picture);
  }
  return queue;
}

}  // namespace MainGame
