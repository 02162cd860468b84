/*
 * Places an icon and a label as one centred block, working from their preferred widths.
 */
#include "presentation/widgets/UICenterHelper.h"

#include "engine/Transform.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"

namespace TesselFramework {

void UICenterHelper::CenterImageWithText(engine::Image* img, engine::Text* text, float offset) {
  if (!img || !text) return;
  const float tw = text->preferredWidth(), iw = img->preferredWidth();
  // The block's left edge. With a label of 100, an icon of 40 and an offset of 10 it is -75: the
  // icon's centre goes to -55, and the label runs from -25 to 75.
  const float a = -(tw + iw + offset) / 2;
  engine::Vector3 p = img->transform()->localPosition();
  p.x = a + iw / 2;
  img->transform()->set_localPosition(p);
  p = text->transform()->localPosition();
  p.x = a + iw + offset;
  text->transform()->set_localPosition(p);
}

}  // namespace TesselFramework
