/*
 * Shows one prop in a reward cell and keeps the cell's references inside its own copy when it is
 * cloned.
 */
#include "home/BubbleItem.h"

#include "engine/RectTransform.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "playerdata/PropMgr.h"
#include "presentation/resources/SpriteLoader.h"

namespace MainGame {

void BubbleItem::DescribeView(engine::ViewFields<BubbleItem>& v) {
  v.Bind<&BubbleItem::Icon>("Icon");
  v.Bind<&BubbleItem::Num>("Num");
}

void BubbleItem::OnCloned(const engine::CloneMap& map) {
  engine::RemapView(*this, map);
  // _rect is not bound in DescribeView, so it is remapped by hand.
  _rect = map.Remap(_rect);
}

void BubbleItem::InitData(const PropItem& item) {
  engine::Image* icon = Icon.get();
  // A missing icon leaves _rect empty, to be tried again on the next call.
  if (!_rect && icon) _rect = icon->rectTransform();
  if (icon) icon->set_sprite(item.icon());
  if (engine::Text* num = Num.get()) num->set_text(CountText(item));
}

}  // namespace MainGame
