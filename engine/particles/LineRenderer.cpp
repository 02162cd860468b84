/*
 * Keeps a list of points and turns it into a textured ribbon on screen. Render maps each point
 * through the screen matrix, works out its width and colour from its place in the list, and hands
 * the result to AddRibbon.
 */
#include "engine/particles/LineRenderer.h"

#include "engine/Transform.h"
#include "engine/particles/Ribbon.h"
#include "engine/shared/ScreenMapping.h"

namespace engine {

void LineRenderer::SetPosition(int index, Vector3 position) {
  if (index >= 0 && index < positionCount()) positions_[static_cast<size_t>(index)] = position;
}

Vector3 LineRenderer::GetPosition(int index) const {
  if (index < 0 || index >= positionCount()) return {};
  return positions_[static_cast<size_t>(index)];
}

void LineRenderer::set_positionCount(int value) {
  positions_.resize(static_cast<size_t>(std::max(0, value)));
}

void LineRenderer::Render(DrawList& list) {
  // One point makes no segment, and last below would be 0 and divide by zero.
  if (positions_.size() < 2) return;
  Matrix4x4 m = WorldToScreenMatrix(this);
  if (!useWorldSpace) m = m * transform()->localToWorldMatrix();
  float scale = MappingScale(m);
  std::vector<RibbonPoint> ribbon;
  ribbon.reserve(positions_.size());
  auto last = static_cast<float>(positions_.size() - 1);
  for (size_t i = 0; i < positions_.size(); ++i) {
    // Goes by index, not by distance: of 5 points the third is at 2 / 4 = 0.5, however long the
    // segments are. With widths 2 to 6 it gets 4.
    float along = static_cast<float>(i) / last;
    float width =
        widthCurve ? widthCurve->Evaluate(along) : startWidth + (endWidth - startWidth) * along;
    Color c = colorGradient ? colorGradient->Evaluate(along)
                            : Color(startColor.r + (endColor.r - startColor.r) * along,
                                    startColor.g + (endColor.g - startColor.g) * along,
                                    startColor.b + (endColor.b - startColor.b) * along,
                                    startColor.a + (endColor.a - startColor.a) * along);
    ribbon.push_back({m.MultiplyPoint(positions_[i]).xy(), width * widthMultiplier * scale, c});
  }
  AddRibbon(list, texture.get(), ribbon, loop, vertices_, indices_);
}

}  // namespace engine
