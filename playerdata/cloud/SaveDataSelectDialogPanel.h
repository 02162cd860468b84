#pragma once
// SaveDataSelectDialogPanel: the choice between the progress on this device and a fuller cloud
// archive, opened by the cloud save when the cloud player record is ahead. Both sides show the
// same figures (level, coins, tips, searches, shuffles, stamps, tickets, rubies, crowns, season
// gems); the cloud side starts selected. Use applies the selected side once: the cloud side
// restores the cloud records and restarts the game (a second press does nothing), the local
// side keeps this device's records and uploads them over the cloud copy. Closing (the close
// button, the back key) applies nothing: uploads stay off for the run.
//
// The selected side shows its pictures at full colour and its mark; the other is dimmed.
#include <array>
#include <cstdint>
#include <map>
#include <string>
#include <string_view>
#include <vector>

#include "engine/Ref.h"
#include "presentation/panels/BaseDialogPanel.h"

namespace engine {
class Button;
class Image;
}  // namespace engine

namespace TesselFramework {
class MyText;
}

namespace MainGame {

class SaveDataSelectDialogPanel : public TesselFramework::BaseDialogPanel {
 public:
  static constexpr std::string_view kComponentName = "SaveDataSelectDialogPanel";
  static constexpr TesselFramework::UIInfoConfigAttribute kUIInfo{"SaveDataSelectDialogPanel", 1,
                                                                  0};
  static void DescribeView(engine::ViewFields<SaveDataSelectDialogPanel>& v);

  // The figures of one side, in the order of the template's "Img (1)" .. "Img (9)".
  struct Figures {
    int32_t level = 1;
    std::array<int32_t, 9> values{};  // coin, tip, search, shuffle, stamp, ticket, ruby, crown, gem
  };
  static Figures LocalFigures();
  static Figures CloudFigures();
  // Crowns of one season: the position + 1 of the last crown (in list order) whose gem need the
  // season's gems reach; 0 with no gems (0 or less) or no crown list.
  static int32_t GetCrownCount(const std::map<int32_t, int32_t>& seasonGems, int32_t seasonId,
                               const std::vector<int32_t>& crownNeeds);

  bool m_IsCloud = true;
  bool m_IsUsing = false;

  engine::Ref<engine::Button> closeBtn_Button, useBtn_Button;
  engine::Ref<engine::Image> currentTitle, curContent, curLevelImg, curSelectImg;
  engine::Ref<engine::Button> curSelectBtn_Button;
  engine::Ref<TesselFramework::MyText> curLevelText;
  std::vector<engine::Ref<TesselFramework::MyText>> curTexts;
  engine::Ref<engine::Image> cloudTitle, cloudContent, cloudLevelImg, cloudSelectImg;
  engine::Ref<engine::Button> cloudSelectBtn_Button;
  engine::Ref<TesselFramework::MyText> cloudLevelText;
  std::vector<engine::Ref<TesselFramework::MyText>> cloudTexts;

  void OnCurSelect();
  void OnCloudSelect();
  void OnUseBtnClick();

 protected:
  void OnUIInit() override;
  void OnPanelOpen(const TesselFramework::PanelArgs& args) override;

 private:
  void OnClickClose() { CloseSelfPanel(); }
  void Show(const Figures& figures, TesselFramework::MyText* level,
            const std::vector<engine::Ref<TesselFramework::MyText>>& texts);
  void Select(bool cloud);
};

}  // namespace MainGame
