#pragma once
// CrossPromotionConfig: the other apps the game promotes, which belong to whoever deploys the
// game, not to its code: the full-screen promotions (id, link, picture), the five links of the
// more-games page and the name prefix of the promotional films. Read once from the built-in
// "GameConfig/cross_promotion" ({"promotions": [{"id", "link", "picture"}...], "moreGames":
// [link...], "videoPrefix": "Video/promo_"}); the shipped file is a neutral one. A missing or
// broken file leaves every list empty and the film prefix "", and the panels show nothing to
// open. Main thread only.
#include <string>
#include <string_view>
#include <vector>

namespace MainGame {

struct PromotionRow {
  int id = 0;
  std::string link;     // where the promotion's button leads (opened only as http or https)
  std::string picture;  // sprite name of the promotion's picture
};

struct CrossPromotionConfig {
  static constexpr const char* kConfigFile = "GameConfig/cross_promotion";
  static constexpr int kPromotionCount = 5;
  static constexpr int kMoreGamesCount = 5;

  std::vector<PromotionRow> promotions;  // by id, 0 to kPromotionCount - 1
  std::vector<std::string> moreGames;    // the more-games page's buttons, in order
  std::string videoPrefix;

  // The row of id; row 0 when there is no such row; null when there are no rows at all.
  const PromotionRow* Find(int id) const;

  // Parsed from text; rows with an id outside 0..kPromotionCount - 1 are left out, so are links
  // beyond kMoreGamesCount. Empty when the text is not such an object.
  static CrossPromotionConfig Parse(std::string_view text);
  // The built-in file, read on the first call.
  static const CrossPromotionConfig& Get();
};

}  // namespace MainGame
