#pragma once
// TopicLevelPassPanel (UIID 63): after a won topic level in the topic-skin group while the topic
// has levels left. Opened by the game manager with the topic (TopicLevelPassArgs); without one
// the template's content stays.
//
// Opening: level = the topic entry's next level - 1 (the levels won), S = the levels of the
// topic's loaded level list; the caption is the text of "block_theme_reward" followed directly
// by "({0}/{1})" with level and S; the bar is set to (level - 1) / S (0 below) and grows to
// level / S in 0.5 s, linear; the block shows the topic's skin.
//   next   GameMgr.TryStartThemeLevel(topic, level + 1) (the stored next level stays), close
//   back, the back key   close, and the topic list (LevelThemeNewPanel) opens without argument
// Main thread only.
#include <cstdint>
#include <string_view>

#include "engine/Ref.h"
#include "flow/screens/ScreenArgs.h"
#include "presentation/panels/BaseDialogPanel.h"
#include "presentation/panels/UIID.h"

namespace engine {
class Button;
class Image;
class Text;
}  // namespace engine

namespace UI::Board {
class BlockSkin;
}

namespace MainGame {

class TopicLevelPassPanel : public TesselFramework::BaseDialogPanel {
 public:
  static constexpr std::string_view kComponentName = "TopicLevelPassPanel";
  static constexpr TesselFramework::UIID kUIID = TesselFramework::UIID::TopicLevelPassPanel;
  using Args = TopicLevelPassArgs;
  static constexpr float kFillTime = 0.5f;  // s

  static void DescribeView(engine::ViewFields<TopicLevelPassPanel>& v);

  engine::Ref<UI::Board::BlockSkin> blockSkin;
  engine::Ref<engine::Image> progressImg;
  engine::Ref<engine::Text> progressText;
  engine::Ref<engine::Button> nextBtn_Button;
  engine::Ref<engine::Button> backBtn_Button;

  void OnClickNext();
  void OnClickBack();

  int32_t themeId() const { return m_ThemeId; }
  int32_t level() const { return m_Level; }

 protected:
  void OnUIInit() override;
  void OnPanelOpen(const TesselFramework::PanelArgs& args) override;

 private:
  int32_t m_ThemeId = 0;
  int32_t m_Level = 0;
  bool m_HasTopic = false;
};

}  // namespace MainGame
