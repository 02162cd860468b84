#include "services/AdsMgr.h"

#include <memory>
#include <utility>

#include "base/Text.h"
#include "engine/Behaviour.h"
#include "engine/GameObject.h"
#include "engine/RectTransform.h"
#include "engine/Time.h"
#include "engine/ui/AssetSource.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/GraphicRaycaster.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "framework/extensions/CustomExtensions_Values.h"
#include "framework/logging/Log.h"
#include "platform/Preferences.h"
#include "platform/Settings.h"

namespace SdkAdapter {
namespace {

// Above every panel, the floating messages included: a real ad covers the whole app.
constexpr int kTestAdSortingOrder = 30'000'000;
// The layer the game's UI camera draws (its culling mask in UI/UIRoot): a canvas on any other
// layer is in the scene, and in the state dump, but on no screen.
constexpr int kUiLayer = 5;

bool IsOnText(std::string_view value) {
  return value == "1" || value == "true" || value == "on" || value == "yes";
}

// Counts the test ad's time on screen and closes it. Real time: an ad runs while the game is
// paused.
class TestAdOverlay : public engine::Behaviour {
 public:
  TestAdOverlay(float seconds, std::function<void()> onClose)
      : m_Left(seconds), m_OnClose(std::move(onClose)) {}

 protected:
  void Update() override {
    m_Left -= engine::Time::unscaledDeltaTime();
    if (m_Left > 0 || m_Closed) return;
    m_Closed = true;
    engine::Destroy(gameObject());
    // Last: the callback may start another ad.
    if (m_OnClose) std::exchange(m_OnClose, nullptr)();
  }

 private:
  float m_Left;
  std::function<void()> m_OnClose;
  bool m_Closed = false;
};

void Stretch(engine::RectTransform* rect) {
  rect->set_anchorMin({0, 0});
  rect->set_anchorMax({1, 1});
  rect->set_sizeDelta({0, 0});
  rect->set_anchoredPosition({0, 0});
}

}  // namespace

engine::Routine AdsMgr::Init(std::string configFile) {
  if (m_Inited) co_return;
  Log("init ad config:" + configFile);
  ReadSettings();
  co_await engine::WaitFrame();
  m_LifeTimeValue = TesselFramework::CustomExtensions::StrToDouble(
      base::Trim(platform::Preferences::S().GetString(m_LtvKey, "0")));
  m_Inited = true;
}

void AdsMgr::ReadSettings() {
  const auto value = platform::Settings::Get(kTestAdSetting);
  m_TestAd = value && IsOnText(base::Trim(*value));
  Log(m_TestAd ? "test ads on" : "no ad network: no ad is ever ready");
}

bool AdsMgr::IsAdReady(AdType type) const {
  if (type == AdType::NativeAd || type == AdType::Banner) return false;
  return TestAdOn() && !showing();
}

bool AdsMgr::showing() const {
  return static_cast<bool>(m_Showing);
}

void AdsMgr::ShowBannerAd() {
  Log("show banner: none on the desktop");
}

void AdsMgr::HideBanner() {
  Log("hide banner");
}

bool AdsMgr::ShowInterstitial(std::string_view sceneName, InterstitialCallback callback) {
  const bool shown = IsAdReady(AdType::Interstitial) && ShowTestAd({}) != nullptr;
  Log("show interstitial " + std::string(sceneName) + (shown ? ": test ad" : ": none ready"));
  if (callback) callback();
  return shown;
}

bool AdsMgr::ShowReward(std::string_view sceneName, RewardCallback callback) {
  if (!IsAdReady(AdType::Reward)) {
    Log("show reward " + std::string(sceneName) + ": none ready");
    return false;
  }
  const bool shown = ShowTestAd([this, callback = std::move(callback)] {
                       Log("reward earned");
                       if (callback) callback("test ad", true);
                     }) != nullptr;
  Log("show reward " + std::string(sceneName) + (shown ? ": test ad" : ": failed"));
  return shown;
}

engine::GameObject* AdsMgr::ShowTestAd(std::function<void()> onClose) {
  engine::GameObject* root = engine::GameObject::CreateUI(kTestAdObjectName);
  root->set_layer(kUiLayer);
  auto* canvas = root->AddComponent<engine::Canvas>();
  canvas->set_overrideSorting(true);
  canvas->set_sortingOrder(kTestAdSortingOrder);
  // Takes every touch while it shows.
  root->AddComponent<engine::GraphicRaycaster>();
  auto* bg = root->AddComponent<engine::Image>();
  bg->set_color(engine::Color(0.05f, 0.05f, 0.08f, 1.0f));
  bg->set_raycastTarget(true);

  engine::GameObject* label = engine::GameObject::CreateUI("Label", root->transform());
  label->set_layer(kUiLayer);
  Stretch(label->rectTransform());
  auto* text = label->AddComponent<engine::Text>();
  std::string error;
  if (auto font = engine::AssetSource::current().LoadFont("Fonts/Inter", &error)) {
    text->set_font(std::move(font));
  }
  text->set_fontSize(72);
  text->set_alignment(engine::TextAnchor::MiddleCenter);
  text->set_color(engine::Color::white());
  text->set_text("Test ad");

  root->AddComponent<TestAdOverlay>(kTestAdSeconds, std::move(onClose));
  m_Showing = root;
  return root;
}

void AdsMgr::Log(std::string_view message) const {
  TesselFramework::Log::Log_AD(std::string(m_LogTag) + ":" + std::string(message));
}

}  // namespace SdkAdapter
