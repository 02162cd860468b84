#include "flow/startup/LogoPanel.h"

#include <algorithm>
#include <cmath>
#include <string>

#include "base/Random.h"
#include "engine/GameObject.h"
#include "engine/RectTransform.h"
#include "engine/ui/AssetSource.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "flow/shared/GameUtility.h"
#include "flow/startup/ApplicationMgr.h"

namespace MainGame {
namespace {

std::shared_ptr<engine::Sprite> SplashSprite(const std::string& name) {
  std::string error;
  return engine::AssetSource::current().LoadSprite("Art/splash/" + name, &error);
}

// An image the template leaves off until its picture is chosen (the splash art: no white
// full-screen block before it, and nothing decoded twice) shows from then on.
void SetSprite(engine::Image* image, const std::string& name) {
  if (!image) return;
  if (auto sprite = SplashSprite(name)) {
    image->set_sprite(std::move(sprite));
    image->set_enabled(true);
  }
}

}  // namespace

float LogoPanel::StepFill(float shown, float progress) {
  if (shown > 0.99f) return shown;
  shown += std::clamp((progress - shown) / 100.0f, 0.001f, 0.02f);
  // Held short of full until the boot says it is done.
  if (shown >= 0.99f) shown = 0.999f;
  return shown;
}

void LogoPanel::DescribeView(engine::ViewFields<LogoPanel>& v) {
  v.Include<AbstractPanel>();
  v.Bind<&LogoPanel::m_SplashImg>("splash");
  v.Bind<&LogoPanel::m_FillImg>("bar/fill");
  v.Bind<&LogoPanel::m_FillText>("bar/percent");
  v.Bind<&LogoPanel::m_StartPart>("startPart");
  v.Bind<&LogoPanel::oldLogo_Image>("+oldLogo");
  v.Bind<&LogoPanel::progressIcon_Image>("bar/++progressIcon");
  v.Bind<&LogoPanel::progressIcon_RectTransform>("bar/++progressIcon");
}

void LogoPanel::OnOpen() {
  m_Refresh = true;
  // The splash art is chosen here and decoded once: the template names none, since a full-screen
  // picture decoded and then replaced would cost a start-up frame.
  std::string splash = "splash" + std::to_string(base::Random::Global().Range(1, 5));
  if (GameUtility::IsTestXmas()) {
    SetSprite(progressIcon_Image.get(), "ic_elk");
    splash = "img_load";
  }
  SetSprite(m_SplashImg.get(), splash);
  if (engine::RectTransform* icon = progressIcon_RectTransform.get()) {
    icon->gameObject()->SetActive(true);
    m_StartAnchoredPos = icon->anchoredPosition();
  }
  if (engine::GameObject* part = m_StartPart.get()) part->SetActive(true);
  Refresh();
}

void LogoPanel::OnClose() {
  m_Refresh = false;
}

void LogoPanel::Update() {
  Refresh();
}

void LogoPanel::SetProgress(float value) {
  m_FillAmount = value;
  m_Refresh = true;
}

void LogoPanel::RefreshHw() {
  SetSprite(m_SplashImg.get(), "splash_hw");
  SetSprite(m_FillImg.get(), "fill_hw");
  SetSprite(progressIcon_Image.get(), "ic_ghost");
  if (engine::RectTransform* icon = progressIcon_RectTransform.get()) {
    icon->set_sizeDelta({176, 176});
  }
}

void LogoPanel::Refresh() {
  if (!m_Refresh) return;
  const ApplicationMgr* app = ApplicationMgr::S();
  m_FillAmount = StepFill(m_FillAmount, app ? app->progress : 0.0f);
  if (engine::Image* fill = m_FillImg.get()) fill->set_fillAmount(m_FillAmount);
  if (engine::RectTransform* icon = progressIcon_RectTransform.get()) {
    icon->set_anchoredPosition(m_StartAnchoredPos + engine::Vector2(m_FillAmount * kBarLength, 0));
  }
  const auto percent = static_cast<int32_t>(std::floor(m_FillAmount * 100.0f));
  if (percent != m_LastFill) {
    m_LastFill = percent;
    if (engine::Text* text = m_FillText.get()) text->set_text(std::to_string(percent) + "%");
  }
}

}  // namespace MainGame
