/*
 * Shows the topic list and keeps its pool of cards. Opening the panel may start the flight of a
 * won skin, then opens the top bar and calls RefreshPanel, which copies the current rows, matches
 * card i to row i and finally updates the progress bar and the controls of the topic-skin group.
 * The flight runs on its own and ends in ResetSkinReward. UpdateProgress counts rows from the copy
 * that RefreshPanel makes, so the rows must be loaded first.
 */
#include "home/topics/LevelThemeNewPanel.h"

#include <charconv>

#include "engine/GameObject.h"
#include "engine/Instantiate.h"
#include "engine/RectTransform.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "engine/ui/UITemplate.h"
#include "flow/game/GameMgr.h"
#include "flow/levels/LevelConfigMgr.h"
#include "flow/shared/GameUtility.h"
#include "flow/shared/RewardCoins.h"
#include "home/HomePanel.h"
#include "home/themes/GameThemePanel.h"
#include "home/topics/LevelThemeNewItem.h"
#include "home/topics/TopicAdReward.h"
#include "home/topics/TopicRules.h"
#include "playerdata/SaveDataMgr.h"
#include "playerdata/rewards/TopBarPanel.h"
#include "presentation/panels/BackMgr.h"
#include "presentation/panels/UIMgr.h"
#include "presentation/tweens/GlideHelper.h"
#include "puzzle/board/BlockSkin.h"

namespace MainGame {

using TesselFramework::GlideHelper;
using TesselFramework::UIMgr;

// Parses the whole text as one int32_t. For "12a" from_chars reads 12 but stops at the 'a', so the
// end check rejects it; empty text and numbers beyond int32_t come back as a fault. The caller may
// pass a null error when it doesn't need the message.
std::optional<LevelThemeArgs> LevelThemeArgs::FromText(std::string_view text, std::string* error) {
  int32_t id = 0;
  const auto [end, fault] = std::from_chars(text.data(), text.data() + text.size(), id);
  if (fault != std::errc() || end != text.data() + text.size()) {
    if (error) *error = "takes a tile skin id, a whole number, not '" + std::string(text) + "'";
    return std::nullopt;
  }
  return LevelThemeArgs{.rewardSkinId = id};
}

void LevelThemeNewPanel::DescribeView(engine::ViewFields<LevelThemeNewPanel>& v) {
  v.Include<AbstractPanel>();
  v.Bind<&LevelThemeNewPanel::backHome_Button>("+backHome")
      .OnClick<&LevelThemeNewPanel::OnClickBackBtn>();
  v.Bind<&LevelThemeNewPanel::progressObj>("+safeArea/+progressObj");
  v.Bind<&LevelThemeNewPanel::progress>("+safeArea/+progressObj/+progress");
  v.Bind<&LevelThemeNewPanel::progressContent>("+safeArea/+progressObj/+progressContent");
  v.Bind<&LevelThemeNewPanel::skinTipText>("+safeArea/+skinTipText");
  v.Bind<&LevelThemeNewPanel::content>("+safeArea/scroll/Viewport/+content");
  v.Bind<&LevelThemeNewPanel::adBtn>("+safeArea/+adBtn")
      .OnClick<&LevelThemeNewPanel::OnClickAdBtn>();
  v.Bind<&LevelThemeNewPanel::adCoinsText>("+safeArea/+adBtn/+coins");
  v.Bind<&LevelThemeNewPanel::themeBtn_Button>("+safeArea/+themeBtn")
      .OnClick<&LevelThemeNewPanel::OnClickThemePanel>();
  v.Bind<&LevelThemeNewPanel::rewardBlockSkin>("+safeArea/+rewardBlockSkin");
}

void LevelThemeNewPanel::OnUIInit() {
  AbstractPanel::OnUIInit();
  // The back key runs the same handler as the back button. The callback holds a Ref and looks the
  // panel up when it is called, so it does nothing once the panel is gone.
  TesselFramework::BackMgr::S().AddBackCall(gameObject(),
                                            [self = engine::Ref<LevelThemeNewPanel>(this)] {
                                              if (LevelThemeNewPanel* p = self.get())
                                                p->OnClickBackBtn();
                                            });
}

void LevelThemeNewPanel::OnPanelOpen(const TesselFramework::PanelArgs& args) {
  AbstractPanel::OnPanelOpen(args);
  const LevelThemeArgs open = args.As<LevelThemeArgs>(this);
  if (open.rewardSkinId) ShowBlockSkinRewardAnim(*open.rewardSkinId);
  OpenDependPanel<TopBarPanel>(1);
  RefreshPanel();
}

// Brings the pool in line with the rows, where the index in _items is the row index. With 5 cards
// and 3 rows, cards 3 and 4 are hidden; with 3 cards and 5 rows, cards 3 and 4 are created and
// appended.
void LevelThemeNewPanel::RefreshPanel() {
  _allConfig = LevelConfigMgr::S().themeLevelConfigs();
  auto tmpl = LoadPageRes("Resources/UI/Widgets/LevelThemeNewItem").As<engine::UITemplate>();
  const size_t rows = _allConfig.size();
  for (size_t i = rows; i < _items.size(); ++i) {
    if (LevelThemeNewItem* item = _items[i].get()) item->gameObject()->SetActive(false);
  }
  for (size_t i = 0; i < rows; ++i) {
    LevelThemeNewItem* item = i < _items.size() ? _items[i].get() : nullptr;
    // A new card is made only past the end of the pool. An empty slot inside it is skipped further
    // down, because appending a card for it would put that card at the wrong index.
    if (!item && i >= _items.size()) {
      engine::RectTransform* parent = content.get();
      engine::GameObject* copy = tmpl && parent ? engine::Instantiate(*tmpl, parent) : nullptr;
      // Without the template or the parent the later rows would fail too, so the loop ends here;
      // the progress and the controls are still updated.
      if (!copy) break;
      copy->transform()->set_localPosition({0, 0, 0});
      copy->transform()->set_localScale({1, 1, 1});
      copy->transform()->set_localRotation(engine::Quaternion::identity());
      item = copy->GetComponent<LevelThemeNewItem>();
      // Appended even when the component is missing, so that the following rows keep their index.
      _items.emplace_back(item);
    }
    if (!item) continue;
    // A card is named after its row, so a script can tap the n-th topic ("topic_1", ...).
    item->gameObject()->set_name("topic_" + std::to_string(i + 1));
    item->Init(static_cast<int32_t>(i), _allConfig[i].id);
    // Needed for reused cards as well: an earlier refresh with fewer rows may have hidden this
    // one. Init has already filled it by now.
    item->gameObject()->SetActive(true);
  }
  UpdateProgress();
  RefreshTopicSkinUI();
}

void LevelThemeNewPanel::UpdateProgress() {
  const ThemeSaveData* record = SaveDataMgr::S().GetThemeLevelData();
  // The finished topics are counted from the record, not from the cards, and a language without a
  // record counts as 0. For example, 3 finished topics of 12 rows fill the bar to 0.25.
  const auto finished = static_cast<int32_t>(record ? record->finishedThemes.size() : 0);
  const auto rows = static_cast<int32_t>(_allConfig.size());
  if (engine::Image* bar = progress.get()) bar->set_fillAmount(TopicRules::BarFill(finished, rows));
  if (engine::Text* text = progressContent.get())
    text->set_text(TopicRules::BarText(finished, rows));
  if (engine::Text* coins = adCoinsText.get())
    coins->set_text("+" + std::to_string(RewardCoins::GetAdRewardCoins()));
}

void LevelThemeNewPanel::RefreshTopicSkinUI() {
  const bool skins = GameUtility::IsTestTopicBlockSkin();
  // Generic because the Refs point to different component types. progressObj refers to a
  // GameObject itself, so it is switched directly.
  auto show = [](auto& ref, bool on) {
    if (auto* target = ref.get()) target->gameObject()->SetActive(on);
  };
  show(themeBtn_Button, skins);
  show(skinTipText, skins);
  if (engine::GameObject* bar = progressObj.get()) bar->SetActive(!skins);
  show(adBtn, !skins);
}

// Needs both the block and the target button; if either is missing, no animation runs. The block
// gets its skin before it becomes visible. The 8 segments share 1 s, about 0.125 s each, so with
// the 0.2 s delay the flight ends some 1.2 s after it is started.
void LevelThemeNewPanel::ShowBlockSkinRewardAnim(int32_t id) {
  UI::Board::BlockSkin* skin = rewardBlockSkin.get();
  engine::Button* button = themeBtn_Button.get();
  if (!skin || !button) return;
  skin->Refresh(id);
  skin->gameObject()->SetActive(true);
  engine::Transform* moving = skin->transform();
  GlideHelper::DoBezierMove(moving, moving->position(), button->transform()->position(),
                            kSkinFlySegments, kSkinFlyDelay, kSkinFlyTime, 0)
      .OnComplete([self = engine::Ref<LevelThemeNewPanel>(this)] {
        if (LevelThemeNewPanel* p = self.get()) p->ResetSkinReward();
      })
      .SetLink(gameObject());
}

// Runs when the flight completes. The block goes back to its local origin because the next flight
// takes its start from the block's current position; left at the button, it would have no distance
// to cover.
void LevelThemeNewPanel::ResetSkinReward() {
  if (UI::Board::BlockSkin* skin = rewardBlockSkin.get()) {
    skin->gameObject()->SetActive(false);
    skin->transform()->set_localPosition({0, 0, 0});
  }
  if (engine::Button* button = themeBtn_Button.get()) {
    GlideHelper::DoBreathScale(button->transform(), kBreathScale, kBreathTime, kBreathLoops)
        .SetLink(gameObject());
  }
}

void LevelThemeNewPanel::OnClickAdBtn() {
  ShowTopicRewardAd();
}

void LevelThemeNewPanel::OnEarnedReward(const std::string&, bool rewarded) {
  GrantTopicAdCoins(rewarded);
}

void LevelThemeNewPanel::OnClickThemePanel() {
  UIMgr::S()->OpenPanel<GameThemePanel>(ThemePageArgs{.from = 2});
}

// Home is opened here and not in a close hook, so closing the panel by another route doesn't bring
// up the home screen.
void LevelThemeNewPanel::OnClickBackBtn() {
  CloseSelfPanel();
  UIMgr::S()->OpenPanel<HomePanel>();
}

}  // namespace MainGame
