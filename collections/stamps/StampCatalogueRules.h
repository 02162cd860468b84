#pragma once
// The stamp catalogue's rules without the manager: picture names, which published themes are
// kept, and which pictures of a published list must be downloaded.
//
//   std::vector<std::string> why;
//   std::vector<StampThemeConfig> kept = StampCatalogueRules::KeepSound(list.data, &why);
//   auto queue = StampCatalogueRules::Queue(kept, onDevice, fileExists);
//
// A published name becomes part of a file name, so a theme is kept only when its lower-cased
// name and every lower-cased stamp name is 1 to 64 of a-z, 0-9, "_", "-" and blank; and only
// whole: nine stamps with the ids theme * 1000 + 1..9, levels 1 to 3, every rarity present (the
// draws pick within a rarity and have no fallback). Pure functions; any thread.
#include <cstdint>
#include <functional>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "collections/stamps/StampConfig.h"

namespace MainGame {

struct StampCatalogueRules {
  static constexpr int32_t kThemeStampCount = 9;
  static constexpr size_t kMaxNameLength = 64;

  static std::string Lower(std::string_view text);
  // theme + "_cover", theme + "_" + stamp, "head_" + theme + "_" + stamp, all lower-cased.
  static std::string FormatCoverImgName(std::string_view themeName);
  static std::string FormatStampImgName(std::string_view themeName, std::string_view stampName);
  static std::string FormatStampHeadImgName(std::string_view themeName, std::string_view stampName);

  static bool IsSafeName(std::string_view name);
  // Why a published theme cannot be kept; none when it can.
  static std::optional<std::string> Refusal(const StampThemeConfig& theme);
  // The themes that can be kept, in order; each refused one adds "theme <id>: <why>" to *why.
  static std::vector<StampThemeConfig> KeepSound(const std::vector<StampThemeConfig>& themes,
                                                 std::vector<std::string>* why);

  // Every picture of the themes with its local name: per theme the covers, then the stamps,
  // then the avatars.
  static std::vector<NetImgInfo> NamedPictures(const std::vector<StampThemeConfig>& themes);
  // The pictures to download, in NamedPictures order: all without a picture list; else those
  // whose first listed picture of the same name is missing, has another md5 or whose file
  // (answered by `fileExists` for a name) is gone.
  static std::vector<NetImgInfo> Queue(const std::vector<NetImgInfo>& pictures,
                                       const std::optional<std::vector<NetImgInfo>>& onDevice,
                                       const std::function<bool(const std::string&)>& fileExists);
};

}  // namespace MainGame
