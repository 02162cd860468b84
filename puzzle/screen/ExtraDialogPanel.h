#pragma once
// ExtraDialogPanel: the bonus words found in this level, the bonus counter toward its reward and
// the reward's coins. Opened at once from the level screen's bonus-word button; built afresh at
// each opening. Words flow left to right in wordContainer (LevelScreenLayout::FlowLabels); in
// the dictionary group a tap on one opens its definitions (scene 2). "extra_word_dialog" is
// reported at every opening.
#include <string>
#include <string_view>
#include <vector>

#include "engine/Color.h"
#include "engine/Ref.h"
#include "presentation/panels/BaseDialogPanel.h"

namespace engine {
class Button;
class Font;
class Image;
class RectTransform;
class Text;
}  // namespace engine

namespace MainGame {

class ExtraDialogPanel : public TesselFramework::BaseDialogPanel {
 public:
  static constexpr std::string_view kComponentName = "ExtraDialogPanel";
  static constexpr TesselFramework::UIID kUIID = TesselFramework::UIID::ExtraDialogPanel;

  static void DescribeView(engine::ViewFields<ExtraDialogPanel>& v);

  engine::Ref<engine::Button> closeBtn;
  engine::Ref<engine::Button> closeBtnNew;
  engine::Ref<engine::Button> emptyBtn;
  engine::Ref<engine::RectTransform> wordContainer;
  engine::Ref<engine::GameObject> noWord;
  int wordFontSize = 44;
  engine::Color wordColor = engine::Color(0.137f, 0.188f, 0.267f);
  engine::Ref<engine::Image> progressBee;
  engine::Ref<engine::Text> progressBeeText;
  engine::Ref<engine::Text> rewardText;

  float contentHeight() const { return m_ContentHeight; }
  // The labels made at the last opening, in order.
  const std::vector<engine::Ref<engine::Text>>& labels() const { return m_Labels; }

 protected:
  void OnUIInit() override;
  void OnPanelOpen(const TesselFramework::PanelArgs& args) override;

 private:
  void InitWords();
  void OnCloseClick() { CloseSelfPanel(); }

  float m_ContentHeight = 0;
  std::vector<engine::Ref<engine::Text>> m_Labels;
};

}  // namespace MainGame
