#pragma once
// The list cells of the theme page's skin and effect tabs, each an item view of a recycling list
// of ints (one skin id or one effect per cell):
//  - BlockSkinItem: a sticker skin; the price button buys it (the sticker tip when short, else
//    the stickers are spent, the skin added, the reward dialog shown; it is not worn), a tap on
//    an owned skin wears it.
//  - ActivitySkinItem: a skin won in a feature; a tap wears it once won, else points to the
//    feature (32 word pass, 33 hidden temple, 35 Christmas pet, 36/37 word search; 18/34 none).
//  - EffectGroupItem: one owned word-find effect; a tap sends OnClickEffectGroupItem (90) with
//    its index and the page wears it.
// Every render sets everything that depends on the skin, so a recycled cell shows its new skin
// whole: the greyed look (letter alpha 0.5, icon (1, 1, 1, 0.5), the icon's material grey with
// "_GrayColor") for a skin not owned or not won, the full colour otherwise.
// Wearing sends OnBlockSkinChange (47) with the skin id; the page then refreshes every cell's
// mark. Events: "equip_block_theme" {id}, "click_buy_block_theme" (table), "buy_block_theme"
// {id}, "theme_eventBlock_click" {resource, block_status}. Main thread only.
#include <cstdint>
#include <memory>
#include <string_view>

#include "config/PropEnum.h"
#include "engine/Color.h"
#include "engine/Ref.h"
#include "engine/ui/ViewBinding.h"
#include "presentation/widgets/IUListItemView.h"
#include "puzzle/board/BlockSkin.h"

namespace engine {
class Material;
class Button;
class GameObject;
class Image;
class Text;
}  // namespace engine

namespace MainGame {

// The greyed look of one skin cell, on a material of the cell's own.
struct SkinCellLook {
  void Gray(engine::Image* icon, UI::Board::BlockSkin* skin, engine::Color grayColor);
  void Full(engine::Image* icon, UI::Board::BlockSkin* skin);
  void OnCloned(engine::Image* icon);

  std::shared_ptr<engine::Material> own;
};

class BlockSkinItem
    : public engine::Cloneable<BlockSkinItem, TesselFramework::UListItemView<int32_t>> {
 public:
  static constexpr std::string_view kComponentName = "BlockSkinItem";
  static void DescribeView(engine::ViewFields<BlockSkinItem>& v);

  engine::Ref<UI::Board::BlockSkin> blockSkin;         // template
  engine::Color grayColor{0.299f, 0.587f, 0.114f, 1};  // template
  int32_t m_Id = 0;
  bool m_Inited = false;
  int32_t m_BuyCost = 0;
  engine::Ref<engine::Text> nameText;
  engine::Ref<engine::Image> icon_Image;
  engine::Ref<UI::Board::BlockSkin> icon_BlockSkin;
  engine::Ref<engine::GameObject> getObj;
  engine::Ref<engine::Image> progress;
  engine::Ref<engine::GameObject> LockImg;
  engine::Ref<engine::GameObject> equiped;
  engine::Ref<engine::Button> btn_Button;
  engine::Ref<engine::Button> buyBtn;
  engine::Ref<engine::Image> costIcon;
  engine::Ref<engine::Text> costText;

  using TesselFramework::UListItemView<int32_t>::RefreshState;
  void RefreshState(int32_t id) override;
  void Init();
  void RefreshCell();
  void RefreshUI();
  void RefreshSelect();
  void RefreshProgress();
  void SetSelectCell();
  bool IsFinished() const { return IsUnlock(); }
  bool IsUnlock() const;
  bool IsSelect() const;
  void OnClick();
  void OnSelected(bool byClick);
  void UnSelect();
  void OnClickBuy();
  void ReportBuyEvent() const;
  void ReportEquipEvent() const;

 protected:
  void OnCloned(const engine::CloneMap& map) override;

 private:
  SkinCellLook m_Look;
};

class ActivitySkinItem
    : public engine::Cloneable<ActivitySkinItem, TesselFramework::UListItemView<int32_t>> {
 public:
  static constexpr std::string_view kComponentName = "ActivitySkinItem";
  static void DescribeView(engine::ViewFields<ActivitySkinItem>& v);

  int32_t m_SkinId = 0;
  engine::Ref<UI::Board::BlockSkin> blockSkin;         // template
  engine::Ref<engine::GameObject> lockImg;             // template
  engine::Color grayColor{0.299f, 0.587f, 0.114f, 1};  // template
  bool m_Inited = false;
  engine::Ref<engine::Text> nameText;
  engine::Ref<engine::Image> icon_Image;
  engine::Ref<UI::Board::BlockSkin> icon_BlockSkin;
  engine::Ref<engine::GameObject> equiped;
  engine::Ref<engine::Button> btn_Button;

  using TesselFramework::UListItemView<int32_t>::RefreshState;
  void RefreshState(int32_t id) override;
  void Init();
  void RefreshUI();
  bool IsSelect() const;
  bool IsWon() const;
  void OnClick();
  void OnSelected(bool byClick);
  void UnSelect();

 protected:
  void OnCloned(const engine::CloneMap& map) override;

 private:
  SkinCellLook m_Look;
};

class EffectGroupItem
    : public engine::Cloneable<EffectGroupItem, TesselFramework::UListItemView<int32_t>> {
 public:
  static constexpr std::string_view kComponentName = "EffectGroupItem";
  static void DescribeView(engine::ViewFields<EffectGroupItem>& v);

  PropEnum propEnum = PropEnum::None;
  int32_t index = 0;
  engine::Ref<engine::Button> itemBg;
  engine::Ref<engine::Image> icon;

  void Init(int32_t cellIndex, PropEnum effect);
  void OnClick();
  using TesselFramework::UListItemView<int32_t>::RefreshState;
  void RefreshState(int32_t) override {}

 protected:
  void OnCloned(const engine::CloneMap& map) override;
};

}  // namespace MainGame
