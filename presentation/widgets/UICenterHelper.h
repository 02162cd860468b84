#pragma once
// UICenterHelper: centres an icon and its label side by side around their parent's origin, the
// icon on the left, `offset` units between them. The label is expected to have its pivot on its
// left edge; only the x positions change.
namespace engine {
class Image;
class Text;
}  // namespace engine

namespace TesselFramework {

class UICenterHelper {
 public:
  static void CenterImageWithText(engine::Image* img, engine::Text* text, float offset);
};

}  // namespace TesselFramework
