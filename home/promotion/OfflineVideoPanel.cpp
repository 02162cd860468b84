/*
 * Plays a film through a shared texture and holds the close button back until a countdown ends.
 * The clip and texture are prepared once at creation; each open then stores the caller's callback,
 * switches the game audio and starts the film and timer. Closing undoes this: it stops the film,
 * runs the callback, cancels a running timer and switches the audio back.
 */
#include "home/promotion/OfflineVideoPanel.h"

#include <cstdint>
#include <utility>
#include <vector>

#include "engine/Texture.h"
#include "engine/setup/AssetKinds.h"
#include "engine/ui/AssetSource.h"
#include "engine/ui/Button.h"
#include "engine/ui/RawImage.h"
#include "engine/ui/Text.h"
#include "engine/video/VideoClip.h"
#include "engine/video/VideoPlayer.h"
#include "flow/game/GameMgr.h"
#include "framework/eventing/Timer.h"
#include "home/promotion/CrossPromotionConfig.h"
#include "presentation/localisation/I18NMgr.h"
#include "presentation/panels/BackMgr.h"

namespace MainGame {

using TesselFramework::I18NMgr;
using TesselFramework::Timer;

void OfflineVideoPanel::DescribeView(engine::ViewFields<OfflineVideoPanel>& v) {
  v.Include<AbstractPanel>();
  v.Bind<&OfflineVideoPanel::player>("+player");
  v.Bind<&OfflineVideoPanel::rawImage>("+player");
  v.Bind<&OfflineVideoPanel::closeBtn>("+closeBtn").OnClick<&OfflineVideoPanel::OnClickClose>();
  v.Bind<&OfflineVideoPanel::timerText>("+closeBtn/+timerText");
}

void OfflineVideoPanel::OnUIInit() {
  AbstractPanel::OnUIInit();
  TesselFramework::BackMgr::S().AddBackCall(gameObject(),
                                            [self = engine::Ref<OfflineVideoPanel>(this)] {
                                              if (OfflineVideoPanel* panel = self.get())
                                                panel->CloseSelfPanel();
                                            });
  InitVideo();
}

void OfflineVideoPanel::InitVideo() {
  AllLanguage language = I18NMgr::S().language();
  if (language == AllLanguage::Indonesian) language = AllLanguage::English;
  m_ClipName = CrossPromotionConfig::Get().videoPrefix + I18NMgr::GetLanCode(language);
  std::string error;
  // An empty prefix means no film is configured, so no load is tried and m_Clip stays null, which
  // PlayVideo checks.
  m_Clip = CrossPromotionConfig::Get().videoPrefix.empty()
               ? nullptr
               : engine::AssetSource::current().Load<engine::VideoClip>(m_ClipName, &error);
  // The vector starts as zeros, four bytes a pixel (720 * 1280 * 4 = 3,686,400), so the image is
  // black until the first frame is drawn.
  const std::vector<uint8_t> black(static_cast<size_t>(kTargetWidth) * kTargetHeight * 4);
  m_RenderTexture = engine::Texture::FromPixels(kTargetWidth, kTargetHeight, black.data());
  if (engine::VideoPlayer* film = player.get()) film->set_targetTexture(m_RenderTexture);
  if (engine::RawImage* image = rawImage.get()) image->set_texture(m_RenderTexture);
}

void OfflineVideoPanel::OnPanelOpen(const TesselFramework::PanelArgs& args) {
  AbstractPanel::OnPanelOpen(args);
  m_CloseAction = args.As<PromotionPanelArgs>(this).closeCallback;
  GameMgr::S().SetGameAudio(true);
  PlayVideo();
}

void OfflineVideoPanel::PlayVideo() {
  engine::VideoPlayer* film = player.get();
  // Leaving here also skips the countdown, so the close button is not disabled with no timer to
  // enable it again.
  if (!m_Clip || !film) return;
  film->set_clip(m_Clip);
  film->Play();
  m_SecondsLeft = kCountdownSeconds;
  if (engine::Button* close = closeBtn.get()) close->set_interactable(false);
  if (engine::Text* text = timerText.get()) {
    text->set_color(grayColor);
    text->set_text(std::to_string(m_SecondsLeft));
  }
  m_TimerId =
      Timer::S()->Post2Really({this, &OfflineVideoPanel::OnCountdown}, 1.0f, kCountdownSeconds);
}

// Called once a second: from 5 the label shows 4, 3, 2, 1, and the fifth call reaches 0 and
// unlocks the button. That was the timer's last call, so the id is cleared and OnClose has nothing
// to cancel.
void OfflineVideoPanel::OnCountdown(int /*call*/) {
  --m_SecondsLeft;
  engine::Text* text = timerText.get();
  if (m_SecondsLeft > 0) {
    if (text) text->set_text(std::to_string(m_SecondsLeft));
    return;
  }
  m_TimerId = -1;
  if (text) {
    text->set_text("X");
    text->set_color(engine::Color::white());
  }
  if (engine::Button* close = closeBtn.get()) close->set_interactable(true);
}

void OfflineVideoPanel::OnClose() {
  AbstractPanel::OnClose();
  if (engine::VideoPlayer* film = player.get()) film->Stop();
  // The callback is moved out of the member before it runs, so it cannot run a second time for the
  // same open.
  if (auto action = std::exchange(m_CloseAction, nullptr)) action();
  // Still set when the panel closes before the countdown ends, as the back key allows.
  if (m_TimerId != -1) {
    Timer::S()->Cancel(std::exchange(m_TimerId, -1));
  }
  GameMgr::S().SetGameAudio(false);
}

}  // namespace MainGame
