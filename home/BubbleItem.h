#pragma once
// BubbleItem: one cell of a reward bubble (the star box's, the side modes' box): the prop's icon
// and "x" with its count.
//
//   cell->InitData({PropEnum::Coin, 50});   // the coin icon, "x50"
#include <string>
#include <string_view>

#include "engine/Behaviour.h"
#include "engine/Ref.h"
#include "engine/ui/ViewBinding.h"
#include "playerdata/PropItem.h"

namespace engine {
class Image;
class RectTransform;
class Text;
}  // namespace engine

namespace MainGame {

class BubbleItem : public engine::Cloneable<BubbleItem> {
 public:
  static constexpr std::string_view kComponentName = "BubbleItem";

  static void DescribeView(engine::ViewFields<BubbleItem>& v);

  engine::Ref<engine::Image> Icon;
  engine::Ref<engine::Text> Num;

  static std::string CountText(const PropItem& item) { return "x" + std::to_string(item.count); }
  void InitData(const PropItem& item);

 protected:
  void OnCloned(const engine::CloneMap& map) override;

 private:
  engine::Ref<engine::RectTransform> _rect;  // the icon's rect, taken on first use
};

}  // namespace MainGame
