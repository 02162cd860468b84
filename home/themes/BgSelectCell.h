#pragma once
// BgSelectCell: one theme of the live theme list in the background grid (the theme page's
// background tab and the older BgSelectPanel): its name, its picture when unlocked, the level
// that unlocks it and the way there when locked, and the mark of the theme in use. A tap on an
// unlocked cell makes its theme current and sends OnThemeItemClick (48) with the cell; the list
// owner moves the mark. The last cell of a list may be the "more to come" cell (SetComing).
//
// Rules (ThemePageRules::BgCell): unlocked when the level record's unlockLevel >= unlock; a
// locked cell writes "cpl_level" with the unlock level (one lower under bgSelectLevelCountShow)
// and, when it is the next theme to unlock, a bar filled 1 - left / need. Pictures: ids 34 and
// up are downloaded pictures, loaded as thumbnails; lower ids are built in. A locked cell keeps
// whatever picture it had. Logs "set cell config null" (Error) for a missing theme.
// Analytics: "click_choose_picture_succeed" {type: background} on a tap. Main thread only.
#include <cstdint>
#include <optional>
#include <string_view>

#include "engine/Ref.h"
#include "engine/ui/ViewBinding.h"
#include "playerdata/records/ThemeConfig.h"
#include "presentation/widgets/IUListItemView.h"

namespace engine {
class Button;
class GameObject;
class Image;
class RawImage;
class Text;
}  // namespace engine

namespace MainGame {

class BgSelectCell
    : public engine::Cloneable<BgSelectCell,
                               TesselFramework::UListItemView<const Model::ThemeConfig*>> {
 public:
  static constexpr std::string_view kComponentName = "BgSelectCell";
  static void DescribeView(engine::ViewFields<BgSelectCell>& v);

  engine::Ref<engine::GameObject> unlockObj;
  engine::Ref<engine::GameObject> lockObj;
  engine::Ref<engine::GameObject> comingObj;
  engine::Ref<engine::Image> selectedImg;
  engine::Ref<engine::Text> levelText;
  engine::Ref<engine::GameObject> progressObj;
  engine::Ref<engine::Image> progressImg;
  engine::Ref<engine::Button> btn;
  engine::Ref<engine::Text> nameText;
  engine::Ref<engine::RawImage> bgIcon;
  engine::Ref<engine::GameObject> unlockBgObj;
  std::optional<Model::ThemeConfig> m_Config;  // none for the "more to come" cell

  using TesselFramework::UListItemView<const Model::ThemeConfig*>::RefreshState;
  void RefreshState(const Model::ThemeConfig* config) override;
  void RefreshSkeleton(const Model::ThemeConfig* config);
  void SetComing();
  void SetSelectBgCell();
  void OnSelected(bool byClick);
  void UnSelect();
  bool CheckUnlock() const;
  void OnCellClick();
  bool selected() const;

 protected:
  void OnCloned(const engine::CloneMap& map) override;
};

}  // namespace MainGame
