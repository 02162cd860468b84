/*
 * Shows one promotion picked at random from the ids in the save data and holds back the close
 * button until a countdown ends. OnPanelOpen picks the id, looks up its picture and link, starts
 * DoTimeCount and records the showing; OnJump later opens the link stored then. The caller's
 * callback is kept from opening to OnClose, where it runs after the base class's own closing step.
 */
#include "home/promotion/LocalInternalPanel.h"

#include <string>
#include <utility>
#include <vector>

#include "base/Random.h"
#include "engine/GameObject.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "home/promotion/CrossPromotionConfig.h"
#include "platform/UrlOpener.h"
#include "playerdata/SaveDataMgr.h"
#include "presentation/resources/SpriteLoader.h"
#include "services/EventReportMgr.h"

namespace MainGame {

void LocalInternalPanel::DescribeView(engine::ViewFields<LocalInternalPanel>& v) {
  v.Include<AbstractPanel>();
  v.Bind<&LocalInternalPanel::iconImg>("bg/+iconImg");
  v.Bind<&LocalInternalPanel::jumpBtn>("bg/+jumpBtn").OnClick<&LocalInternalPanel::OnJump>();
  v.Bind<&LocalInternalPanel::closeBtn>("bg/+closeBtn")
      .OnClick<&LocalInternalPanel::OnClickClose>();
  v.Bind<&LocalInternalPanel::timeCountObj>("bg/+timeCountObj");
  v.Bind<&LocalInternalPanel::timeCount>("bg/+timeCountObj/+timeCount");
}

void LocalInternalPanel::OnUIInit() {
  AbstractPanel::OnUIInit();
  // Until the first opening picks a promotion, both names hold the first row's picture.
  if (const PromotionRow* first = CrossPromotionConfig::Get().Find(0)) {
    imgName = first->picture;
    deepLinkURL = first->picture;
  }
}

void LocalInternalPanel::OnPanelOpen(const TesselFramework::PanelArgs& args) {
  AbstractPanel::OnPanelOpen(args);
  closeCallback = args.As<PromotionPanelArgs>(this).closeCallback;
  GameData& game = SaveDataMgr::S().GetGameData();
  const std::vector<int32_t>& left = game.canShowLocalAdIds;
  // Range leaves out its upper bound, so three ids give an index from 0 to 2. An empty list falls
  // back to id 0, as there is nothing to index.
  deepLinkId = left.empty() ? 0
                            : left[static_cast<size_t>(
                                  base::Random::Global().Range(0, static_cast<int>(left.size())))];
  // Find may answer with row 0 for an id that has no row; the id recorded and reported below is
  // still the picked one.
  const PromotionRow* row = CrossPromotionConfig::Get().Find(deepLinkId);
  deepLinkURL = row ? row->link : std::string();
  imgName = row ? row->picture : std::string();

  if (engine::Image* icon = iconImg.get(); icon && !imgName.empty())
    icon->set_sprite(TesselFramework::SpriteLoader::S().GetSpriteByName(imgName));
  if (engine::GameObject* count = timeCountObj.get()) count->SetActive(true);
  if (engine::Button* close = closeBtn.get()) close->gameObject()->SetActive(false);
  StartCoroutine(DoTimeCount());

  game.ShowLocalAd(deepLinkId);
  // The reported number counts from 1, so id 0 is sent as 1.
  EventReportMgr::S().ReportEvent("own_ad_show", "AdId", deepLinkId + 1);
}

// Shows the starting number at once, then one less after each second. A total of 3 would show 3,
// 2, 1, 0 and swap the counter for the close button after three seconds; a total of 0 would swap
// without waiting.
engine::Routine LocalInternalPanel::DoTimeCount() {
  curTimeCount = totalTimeCount;
  ShowTimeCount();
  while (curTimeCount > 0) {
    co_await engine::WaitForSeconds(1);
    --curTimeCount;
    ShowTimeCount();
  }
  if (engine::GameObject* count = timeCountObj.get()) count->SetActive(false);
  if (engine::Button* close = closeBtn.get()) close->gameObject()->SetActive(true);
}

void LocalInternalPanel::ShowTimeCount() {
  if (engine::Text* text = timeCount.get()) text->set_text(std::to_string(curTimeCount));
}

void LocalInternalPanel::OnJump() {
  EventReportMgr::S().ReportEvent("own_ad_click", "AdId", deepLinkId + 1);
  platform::UrlOpener::Open(deepLinkURL);
}

void LocalInternalPanel::OnClose() {
  AbstractPanel::OnClose();
  // Emptied before it is called, so the callback runs at most once per opening, even if it leads
  // back here.
  if (auto callback = std::exchange(closeCallback, nullptr)) callback();
}

}  // namespace MainGame
