/*
 * Fills a page of promotion buttons from a list of links, pairing them by position when the panel
 * is created. A tap passes that button's link to Jump, which opens it and then reports the click.
 */
#include "home/promotion/MoreGamesPanel.h"

#include "engine/ui/Button.h"
#include "home/promotion/CrossPromotionConfig.h"
#include "platform/UrlOpener.h"
#include "services/EventReportMgr.h"

namespace MainGame {

void MoreGamesPanel::DescribeView(engine::ViewFields<MoreGamesPanel>& v) {
  v.Include<AbstractPanel>();
  v.Bind<&MoreGamesPanel::closeBtn>("bg/top/+closeBtn").OnClick<&MoreGamesPanel::OnClickClose>();
  v.Bind<&MoreGamesPanel::allJumpBtns>({"bg/games/+game1", "bg/games/+game2", "bg/games/+game3",
                                        "bg/games/+game4", "bg/games/+game5"});
}

void MoreGamesPanel::OnUIInit() {
  AbstractPanel::OnUIInit();
  const std::vector<std::string>& links = CrossPromotionConfig::Get().moreGames;
  for (size_t k = 0; k < allJumpBtns.size(); ++k) {
    engine::Button* button = allJumpBtns[k].get();
    // A missing button is skipped but k still advances, so the other buttons keep their links.
    if (!button) continue;
    // With three links, k = 3 and k = 4 get an empty string rather than reading past the end.
    const std::string link = k < links.size() ? links[k] : std::string();
    button->onClick().AddListener([self = engine::Ref<MoreGamesPanel>(this), link] {
      if (MoreGamesPanel* panel = self.get()) panel->Jump(link);
    });
  }
}

void MoreGamesPanel::Jump(const std::string& url) {
  platform::UrlOpener::Open(url);
  EventReportMgr::S().ReportEvent("more_game_link_click", "adURL", url);
}

}  // namespace MainGame
