/*
 * Shows the dialog after a passed topic level and leads on to the next level or back to the list.
 * OnPanelOpen reads the topic from the argument and the level from the save record, then fills the
 * label, the bar and the block. Both are kept in members, from which OnClickNext works out what to
 * start.
 */
#include "home/topics/TopicLevelPassPanel.h"

#include "engine/tween/Ease.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "flow/game/GameMgr.h"
#include "flow/levels/GameProgressMgr.h"
#include "home/topics/LevelThemeNewPanel.h"
#include "home/topics/TopicRules.h"
#include "playerdata/SaveDataMgr.h"
#include "presentation/localisation/I18NMgr.h"
#include "presentation/panels/BackMgr.h"
#include "presentation/panels/UIMgr.h"
#include "presentation/tweens/GlideHelper.h"
#include "puzzle/board/BlockSkin.h"

namespace MainGame {

void TopicLevelPassPanel::DescribeView(engine::ViewFields<TopicLevelPassPanel>& v) {
  v.Include<BaseDialogPanel>();
  v.Bind<&TopicLevelPassPanel::animRoot>("bg");
  v.Bind<&TopicLevelPassPanel::blockSkin>("bg/+blockSkin");
  v.Bind<&TopicLevelPassPanel::progressImg>("bg/progressBg/+progressImg");
  v.Bind<&TopicLevelPassPanel::progressText>("bg/+progressText");
  v.Bind<&TopicLevelPassPanel::nextBtn_Button>("bg/+nextBtn")
      .OnClick<&TopicLevelPassPanel::OnClickNext>();
  v.Bind<&TopicLevelPassPanel::backBtn_Button>("bg/+backBtn")
      .OnClick<&TopicLevelPassPanel::OnClickBack>();
}

void TopicLevelPassPanel::OnUIInit() {
  BaseDialogPanel::OnUIInit();
  TesselFramework::BackMgr::S().AddBackCall(gameObject(),
                                            [self = engine::Ref<TopicLevelPassPanel>(this)] {
                                              if (TopicLevelPassPanel* p = self.get())
                                                p->OnClickBack();
                                            });
}

void TopicLevelPassPanel::OnPanelOpen(const TesselFramework::PanelArgs& args) {
  BaseDialogPanel::OnPanelOpen(args);
  const TopicLevelPassArgs* open = args.Find<TopicLevelPassArgs>();
  m_HasTopic = open != nullptr;
  // Opened without the argument, the dialog has no topic, and Next then merely closes it.
  if (!open) return;  // the template's content stays
  m_ThemeId = open->themeId;
  const ThemeSaveData* record = SaveDataMgr::S().GetThemeLevelData();
  // The record holds the next level to play, so it must have been advanced before this dialog
  // opens. With 6 stored and 20 levels, m_Level is 5, the label ends in "(5/20)" and Next starts
  // level 6.
  m_Level = TopicRules::StoredLevel(record, m_ThemeId) - 1;
  const auto& loaded = GameProgressMgr::S().CurrentThemeInfos();
  // Level data that isn't loaded counts as 0 levels.
  const auto total = static_cast<int32_t>(loaded ? loaded->size() : 0);
  if (engine::Text* text = progressText.get()) {
    text->set_text(TesselFramework::I18NMgr::S().GetCurrentLanguageStr("block_theme_reward") + "(" +
                   std::to_string(m_Level) + "/" + std::to_string(total) + ")");
  }
  if (engine::Image* bar = progressImg.get()) {
    // Set at once so that the bar doesn't show the template's fill until the tween's first step.
    // The tween holds a Ref to the image and is linked to the panel's object.
    bar->set_fillAmount(TopicRules::PassFrom(m_Level, total));
    TesselFramework::GlideHelper::DoFloat(TopicRules::PassFrom(m_Level, total),
                                          TopicRules::PassTo(m_Level, total), kFillTime,
                                          [ref = engine::Ref<engine::Image>(bar)](float value) {
                                            if (engine::Image* b = ref.get())
                                              b->set_fillAmount(value);
                                          })
        .SetEase(engine::Ease::Linear)
        .SetLink(gameObject());
  }
  if (UI::Board::BlockSkin* skin = blockSkin.get()) skin->Refresh(m_ThemeId);
}

void TopicLevelPassPanel::OnClickNext() {
  // Adding 1 turns the level just passed back into the stored next one.
  if (m_HasTopic) GameMgr::S().TryStartThemeLevel(m_ThemeId, m_Level + 1);
  CloseSelfPanel();
}

// Serves the back button and the back key alike; the dialog closes before the list is opened.
void TopicLevelPassPanel::OnClickBack() {
  CloseSelfPanel();
  GameMgr::S().BackToLevelThemePanel({});
}

}  // namespace MainGame
