/*
 * Keeps scene objects in step with the list of ads the network reports as on screen. Each frame
 * Update runs Refresh, which reads that list, adds and removes banner strips by ad id, then
 * replaces or updates the single full-screen panel. The ids held in m_Banners and m_FullScreenId
 * tie each object to its ad. Control flows back at one point, the close button, which only tells
 * the network; the panel itself goes at a later Refresh, once the ad has left the list.
 */
#include "services/AdNetworkView.h"

#include <cmath>
#include <set>
#include <string>
#include <utility>
#include <vector>

#include "engine/GameObject.h"
#include "engine/RectTransform.h"
#include "engine/ui/AssetSource.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/GraphicRaycaster.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "platform/AdNetworkSdk.h"

namespace SdkAdapter {
namespace {

using Network = platform::AdNetworkSdk;

// Above every panel, the floating messages included: a real ad covers the whole app. The banner
// sits below the full-screen ad.
constexpr int kFullScreenSortingOrder = 30'000'000;
constexpr int kBannerSortingOrder = 29'000'000;
// The layer the game's UI camera draws (its culling mask in UI/UIRoot): a canvas on any other
// layer is in the scene, and in the state dump, but on no screen.
constexpr int kUiLayer = 5;
constexpr float kCloseSize = 140;
constexpr float kMargin = 48;

// Everything below a root is made through here, so that no part misses the layer the UI camera
// draws.
engine::GameObject* Child(const char* name, engine::GameObject* parent) {
  engine::GameObject* child = engine::GameObject::CreateUI(name, parent->transform());
  child->set_layer(kUiLayer);
  return child;
}

// Anchors on the parent's opposite corners with a zero size delta give the rect exactly the
// parent's size, and it follows when the parent is resized.
void Stretch(engine::RectTransform* rect) {
  rect->set_anchorMin({0, 0});
  rect->set_anchorMax({1, 1});
  rect->set_sizeDelta({0, 0});
  rect->set_anchoredPosition({0, 0});
}

// If the font can't be loaded, the label is still built and keeps whatever font the component
// starts with. The text is no raycast target, so the "X" lying over the close button leaves the
// touch to the button's own image.
engine::Text* Label(engine::GameObject* object, const std::string& text, int size) {
  auto* label = object->AddComponent<engine::Text>();
  std::string error;
  if (auto font = engine::AssetSource::current().LoadFont("Fonts/Inter", &error)) {
    label->set_font(std::move(font));
  }
  label->set_fontSize(size);
  label->set_alignment(engine::TextAnchor::MiddleCenter);
  label->set_color(engine::Color::white());
  label->set_text(text);
  label->set_raycastTarget(false);
  return label;
}

// Makes a top-level canvas with its own sorting order. Without a raycaster its graphics receive no
// touches, which is how the banner lets taps through to the game.
engine::GameObject* Root(const char* name, int sortingOrder, bool takesTouches) {
  engine::GameObject* root = engine::GameObject::CreateUI(name);
  root->set_layer(kUiLayer);
  auto* canvas = root->AddComponent<engine::Canvas>();
  canvas->set_overrideSorting(true);
  canvas->set_sortingOrder(sortingOrder);
  if (takesTouches) root->AddComponent<engine::GraphicRaycaster>();
  return root;
}

// Rounds up, so 4.3 seconds reads "5" and 0.2 still reads "1"; the text goes blank only when no
// time is left.
std::string CountdownText(double secondsLeft) {
  return secondsLeft > 0 ? std::to_string(static_cast<int>(std::ceil(secondsLeft))) : "";
}

}  // namespace

void AdNetworkView::Update() {
  Refresh();
}

// The roots are created without a parent, so they would not go away together with this object and
// are destroyed here one by one.
void AdNetworkView::OnDestroy() {
  if (m_FullScreen) engine::Destroy(m_FullScreen.get());
  for (auto& [id, banner] : m_Banners)
    if (banner) engine::Destroy(banner.get());
  m_Banners.clear();
}

void AdNetworkView::Refresh() {
  const std::vector<Network::OnScreenAd> shown = Network::OnScreen();
  const Network::OnScreenAd* fullScreen = nullptr;
  std::set<uint64_t> banners;
  for (const Network::OnScreenAd& ad : shown) {
    if (ad.format != Network::Format::Banner) {
      // Only the first full-screen ad in the network's order gets a panel. The pointer leads into
      // the local list, so it must not be kept beyond this call.
      if (!fullScreen) fullScreen = &ad;
      continue;
    }
    banners.insert(ad.id);
    // Indexing adds an empty entry for an unknown id, so one test covers both a new banner and an
    // entry whose object is gone.
    if (!m_Banners[ad.id]) m_Banners[ad.id] = MakeBanner(ad.unit, ad.heightPx);
  }
  // Removes the strips of ads no longer listed. The iterator moves on either by the increment or
  // by what erase returns, since an erased iterator can't be advanced.
  for (auto it = m_Banners.begin(); it != m_Banners.end();) {
    if (banners.count(it->first) && it->second) {
      ++it;
      continue;
    }
    if (it->second) engine::Destroy(it->second.get());
    it = m_Banners.erase(it);
  }
  // Comes before the build below so that a change of ad is handled in one pass: with ad 7 on the
  // panel and ad 8 listed, the old panel goes here and a new one for 8 is made further down.
  if (m_FullScreen && (!fullScreen || fullScreen->id != m_FullScreenId)) {
    engine::Destroy(m_FullScreen.get());
    m_FullScreen = nullptr;
  }
  if (!fullScreen) return;
  if (!m_FullScreen) {
    m_FullScreenId = fullScreen->id;
    m_FullScreen = MakeFullScreen(fullScreen->id, fullScreen->format == Network::Format::Rewarded
                                                      ? "Test ad: rewarded"
                                                      : "Test ad");
  }
  // Runs on every Refresh, also right after the panel is built, because MakeFullScreen leaves the
  // countdown empty.
  if (m_Countdown) m_Countdown->set_text(CountdownText(fullScreen->secondsLeft));
}

// Besides returning the root, this sets m_Countdown to the new panel's text; the caller stores the
// root and its id.
engine::GameObject* AdNetworkView::MakeFullScreen(uint64_t id, std::string_view title) {
  engine::GameObject* root = Root(kFullScreenName, kFullScreenSortingOrder, true);
  // Takes every touch while it shows.
  auto* bg = root->AddComponent<engine::Image>();
  bg->set_color(engine::Color(0.05f, 0.05f, 0.08f, 1.0f));
  bg->set_raycastTarget(true);

  engine::GameObject* label = Child("Label", root);
  Stretch(label->rectTransform());
  Label(label, std::string(title), 72);

  engine::GameObject* countdown = Child("Countdown", root);
  engine::RectTransform* countdownRect = countdown->rectTransform();
  // Anchor and pivot both sit in the top left corner, so the offset is the gap to the screen's
  // edges: the box spans 48 to 188 units from the left and the same from the top. The close button
  // mirrors this on the right.
  countdownRect->set_anchorMin({0, 1});
  countdownRect->set_anchorMax({0, 1});
  countdownRect->set_pivot({0, 1});
  countdownRect->set_sizeDelta({kCloseSize, kCloseSize});
  countdownRect->set_anchoredPosition({kMargin, -kMargin});
  m_Countdown = Label(countdown, "", 56);

  engine::GameObject* close = Child("CloseButton", root);
  engine::RectTransform* closeRect = close->rectTransform();
  closeRect->set_anchorMin({1, 1});
  closeRect->set_anchorMax({1, 1});
  closeRect->set_pivot({1, 1});
  closeRect->set_sizeDelta({kCloseSize, kCloseSize});
  closeRect->set_anchoredPosition({-kMargin, -kMargin});
  auto* closeImage = close->AddComponent<engine::Image>();
  closeImage->set_color(engine::Color(0.894f, 0.341f, 0.180f, 1.0f));  // warning / close
  closeImage->set_raycastTarget(true);
  auto* button = close->AddComponent<engine::Button>();
  // The id is captured by value, so the button closes the ad it was built for, whatever
  // m_FullScreenId holds by then.
  button->onClick().AddListener([id] { Network::Close(id); });
  engine::GameObject* cross = Child("Label", close);
  Stretch(cross->rectTransform());
  Label(cross, "X", 64);
  return root;
}

engine::GameObject* AdNetworkView::MakeBanner(std::string_view unit, int32_t heightPx) {
  engine::GameObject* root = Root(kBannerName, kBannerSortingOrder, false);
  engine::GameObject* strip = Child("Strip", root);
  engine::RectTransform* rect = strip->rectTransform();
  // Anchored along the whole bottom edge: a width delta of 0 means the full width, and the pivot
  // at y 0 makes the strip grow upwards by heightPx.
  rect->set_anchorMin({0, 0});
  rect->set_anchorMax({1, 0});
  rect->set_pivot({0.5f, 0});
  rect->set_sizeDelta({0, static_cast<float>(heightPx)});
  rect->set_anchoredPosition({0, 0});
  auto* image = strip->AddComponent<engine::Image>();
  image->set_color(engine::Color(0.227f, 0.553f, 0.871f, 1.0f));
  image->set_raycastTarget(false);
  engine::GameObject* label = Child("Label", strip);
  Stretch(label->rectTransform());
  Label(label, "Test banner " + std::string(unit), 40);
  return root;
}

}  // namespace SdkAdapter
