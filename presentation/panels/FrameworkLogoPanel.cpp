/*
 * Steps the fill while m_Refresh is set and writes it to the image and text that are bound.
 */
#include "presentation/panels/FrameworkLogoPanel.h"

#include <cmath>
#include <string>

#include "engine/ui/Image.h"
#include "engine/ui/Text.h"

namespace TesselFramework {

void FrameworkLogoPanel::Update() {
  if (!m_Refresh) return;
  // The clamped 0.99 still passes this test, so updates continue at 99%; after SetProgress(1) the
  // bar shows 100% and stops.
  if (m_FillAmount <= 0.99f) {
    m_FillAmount += 0.02f;
    if (m_FillAmount >= 0.99f) m_FillAmount = 0.99f;
  } else {
    m_Refresh = false;
  }
  if (engine::Image* img = m_FillImg.get()) img->set_fillAmount(m_FillAmount);
  if (engine::Text* text = m_FillText.get())
    text->set_text(std::to_string(static_cast<int>(std::floor(m_FillAmount * 100.0f))) + "%");
}

}  // namespace TesselFramework
