/*
 * Builds the older topic list from scratch on each refresh. RefreshPanel destroys the present
 * cards, then copies one of three templates for each topic, chosen by the save record, and hands
 * the card its row and this panel. Destroyed cards may linger under the root for a while, which
 * Items allows for. The way back home lies in OnClose, so the close button and the back key only
 * have to close the panel.
 */
#include "home/topics/LevelThemePanel.h"

#include "engine/GameObject.h"
#include "engine/Instantiate.h"
#include "engine/Object.h"
#include "engine/Transform.h"
#include "engine/ui/Button.h"
#include "engine/ui/Text.h"
#include "flow/game/GameMgr.h"
#include "flow/levels/LevelConfigMgr.h"
#include "flow/shared/RewardCoins.h"
#include "home/HomePanel.h"
#include "home/topics/LevelThemeItems.h"
#include "home/topics/TopicAdReward.h"
#include "playerdata/SaveDataMgr.h"
#include "playerdata/rewards/TopBarPanel.h"
#include "presentation/panels/BackMgr.h"
#include "presentation/panels/UIMgr.h"

namespace MainGame {

void LevelThemePanel::DescribeView(engine::ViewFields<LevelThemePanel>& v) {
  v.Include<AbstractPanel>();
  v.Bind<&LevelThemePanel::_closeBtn>("+closeBtn").OnClick<&LevelThemePanel::OnClickClose>();
  v.Bind<&LevelThemePanel::adBtn>("+safeArea/+adBtn").OnClick<&LevelThemePanel::OnClickAdBtn>();
  v.Bind<&LevelThemePanel::adCoinsText>("+safeArea/+adBtn/+coins");
  v.Bind<&LevelThemePanel::itemRoot>("+safeArea/scroll/Viewport/+itemRoot");
  v.Bind<&LevelThemePanel::lockedItem>("+safeArea/+lockedItem");
  v.Bind<&LevelThemePanel::unlockedItem>("+safeArea/+unlockedItem");
  v.Bind<&LevelThemePanel::competedItem>("+safeArea/+competedItem");
  v.Bind<&LevelThemePanel::effectObj>("+safeArea/+effectObj");
}

void LevelThemePanel::OnUIInit() {
  AbstractPanel::OnUIInit();
  TesselFramework::CloseOnBack(this);
}

void LevelThemePanel::OnPanelOpen(const TesselFramework::PanelArgs& args) {
  AbstractPanel::OnPanelOpen(args);
  OpenDependPanel<TopBarPanel>(1);
  if (engine::Text* coins = adCoinsText.get())
    coins->set_text("+" + std::to_string(RewardCoins::GetAdRewardCoins()));
  RefreshPanel();
}

void LevelThemePanel::OnClose() {
  AbstractPanel::OnClose();
  // GameMgr must have set isInThemeLevel before it closes this list for a starting level, or the
  // home screen would open over that level.
  if (!GameMgr::S().isInThemeLevel) TesselFramework::UIMgr::S()->OpenPanel<HomePanel>();
}

void LevelThemePanel::RefreshPanel() {
  engine::Transform* root = itemRoot.get();
  if (!root) return;
  // Counting upwards works because Destroy is deferred: the children stay in place during the
  // loop. The old cards are therefore still under the root while the new ones are added.
  for (int i = 0; i < root->childCount(); ++i)
    engine::Destroy(root->GetChild(i)->gameObject());
  allConfig = LevelConfigMgr::S().themeLevelConfigs();
  const ThemeSaveData* record = SaveDataMgr::S().GetThemeLevelData();
  for (const LevelThemeConfig& config : allConfig) {
    // Without a record both flags are false, so every topic gets the locked card.
    const bool unlocked = record && record->IsThemeUnlocked(config.id);
    const bool finished = record && record->IsThemeFinished(config.id);
    // Finished is tested first, since a finished topic can be marked unlocked as well and must
    // still get the finished card. A missing template drops just the topics in that state.
    engine::GameObject* source = finished   ? competedItem.get()
                                 : unlocked ? unlockedItem.get()
                                            : lockedItem.get();
    if (!source) continue;
    engine::GameObject* copy = engine::Instantiate(source, root);
    copy->set_name("topic_" + std::to_string(config.id));
    copy->SetActive(true);
    copy->transform()->set_localPosition({0, 0, 0});
    copy->transform()->set_localScale({1, 1, 1});
    copy->transform()->set_localRotation(engine::Quaternion::identity());
    if (finished) {
      if (auto* item = copy->GetComponent<LevelThemeItemComplete>()) item->Init(config, this);
    } else if (unlocked) {
      if (auto* item = copy->GetComponent<LevelThemeItemUnlocked>()) {
        item->Init(config, this);
        // record can't be null here, as unlocked is true only with a record. Init comes first so
        // that the card has its row and list before its progress is set.
        item->InitProgress(record->GetThemeLevelData(config.id), effectObj.get());
      }
    } else if (auto* item = copy->GetComponent<LevelThemeItem>()) {
      item->Init(config, this);
    }
  }
}

// Skips cards that are being destroyed. Right after a refresh the root may hold both sets, and
// without this check a topic would be listed twice.
std::vector<LevelThemeItem*> LevelThemePanel::Items() const {
  std::vector<LevelThemeItem*> items;
  if (engine::Transform* root = itemRoot.get()) {
    for (int i = 0; i < root->childCount(); ++i) {
      engine::GameObject* child = root->GetChild(i)->gameObject();
      if (child->IsDestroying()) continue;
      if (auto* item = child->GetComponent<LevelThemeItem>()) items.push_back(item);
    }
  }
  return items;
}

void LevelThemePanel::OnClickAdBtn() {
  ShowTopicRewardAd();
}

void LevelThemePanel::OnEarnedReward(const std::string&, bool rewarded) {
  GrantTopicAdCoins(rewarded);
}

void LevelThemePanel::OnClickClose() {
  CloseSelfPanel();
}

}  // namespace MainGame
