#pragma once
// What the desktop ad network shows, drawn over the game: a shown banner is a strip along the
// bottom of the screen ("AdBannerStrip", with its unit's name); a full-screen ad is a panel over
// everything ("TestAdOverlay") with the ad's name, a countdown of its view time ("Countdown") and
// a close button ("CloseButton") that closes it for the network. Both are scene objects, so the
// state dump shows them. The view mirrors platform::AdNetworkSdk::OnScreen() once a frame; it
// decides nothing (the network closes a headless run's ads by itself).
//
// The banner strip takes no touches: nothing in the game answers a banner click, and a strip
// that swallowed taps would cover the screen's bottom row.
#include <cstdint>
#include <map>
#include <string_view>

#include "engine/Ref.h"
#include "framework/app/TMonoSingleton.h"

namespace engine {
class GameObject;
class Text;
}  // namespace engine

namespace SdkAdapter {

class AdNetworkView : public TesselFramework::TMonoSingleton<AdNetworkView> {
 public:
  static constexpr std::string_view TMonoSingletonName = "[SDK]/AdNetworkView";
  static constexpr const char* kFullScreenName = "TestAdOverlay";
  static constexpr const char* kBannerName = "AdBannerStrip";

  // Whether a full-screen ad is on screen now.
  bool fullScreenShowing() const { return static_cast<bool>(m_FullScreen); }
  // Mirrors the network now (also done once a frame).
  void Refresh();

 protected:
  void Update() override;
  void OnDestroy() override;

 private:
  engine::GameObject* MakeFullScreen(uint64_t id, std::string_view title);
  engine::GameObject* MakeBanner(std::string_view unit, int32_t heightPx);

  uint64_t m_FullScreenId = 0;
  engine::Ref<engine::GameObject> m_FullScreen;
  engine::Ref<engine::Text> m_Countdown;
  std::map<uint64_t, engine::Ref<engine::GameObject>> m_Banners;
};

}  // namespace SdkAdapter
