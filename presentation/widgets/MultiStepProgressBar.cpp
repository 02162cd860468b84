/*
 * Spreads one progress value over a row of images by subtracting, for each image, the shares that
 * lie before it. Each setter stores its value and recomputes the fills, which does nothing while
 * either list is empty. Deriving the shares in Awake leaves the fills alone until the next setter
 * call.
 */
#include "presentation/widgets/MultiStepProgressBar.h"

#include <algorithm>

#include "engine/GameObject.h"
#include "engine/RectTransform.h"
#include "engine/ui/Image.h"

namespace TesselFramework {

void MultiStepProgressBar::OnCloned(const engine::CloneMap& map) {
  for (auto& image : m_TargetImages)
    image = map.Remap(image);
}

void MultiStepProgressBar::Awake() {
  if (m_AutoBiild) DeriveShares();
}

void MultiStepProgressBar::set_targetImages(std::vector<engine::Ref<engine::Image>> value) {
  m_TargetImages = std::move(value);
  UpdateImages();
}

void MultiStepProgressBar::set_progress(float value) {
  m_Progress = std::clamp(value, 0.0f, 1.0f);
  UpdateImages();
}

void MultiStepProgressBar::set_precents(std::vector<float> value) {
  m_Precents = std::move(value);
  UpdateImages();
}

void MultiStepProgressBar::DeriveShares() {
  const float width =
      gameObject()->rectTransform() ? gameObject()->rectTransform()->rect().width : 0;
  m_Precents.clear();
  for (const auto& image : m_TargetImages) {
    const engine::Image* img = image.get();
    const float w = img ? img->rectTransform()->rect().width : 0;
    m_Precents.push_back(width > 0 ? w / width : 0);
  }
}

void MultiStepProgressBar::UpdateImages() {
  if (m_TargetImages.empty() || m_Precents.empty()) return;
  float sum = 0;
  // The shorter list sets the limit, so images without a share keep their present fill.
  for (size_t i = 0; i < m_TargetImages.size() && i < m_Precents.size(); ++i) {
    const float share = m_Precents[i];
    if (engine::Image* img = m_TargetImages[i].get()) {
      // The quotient is passed on unclamped: progress 0.6 with shares 0.25, 0.25, 0.5 gives 2.4,
      // 1.4 and 0.2.
      const float before = m_Progress - sum;
      img->set_fillAmount(share > 0 ? before / share : (before >= 0 ? 1.0f : 0.0f));
    }
    // A missing image still uses up its share, which keeps the later segments at their starts.
    sum += share;
  }
}

}  // namespace TesselFramework
