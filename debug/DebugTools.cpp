/*
 * Builds the testers' overlay tree once from its template and reports its state as JSON. Install
 * attaches one component to each named child, and the root reference it stores is what root() and
 * StateJson read later, so both answer null until Install has succeeded. Overlays come in two
 * kinds: those on ABTestBase carry their own open flag, text and buttons, while the plain ones get
 * an OverlayToggle beside them that holds the open state.
 */
#include "debug/DebugTools.h"

#include <string>

#include "base/DebugLog.h"
#include "debug/ABTestBase.h"
#include "debug/AdTest.h"
#include "debug/BiddingTest.h"
#include "debug/DataTest.h"
#include "debug/OverlayToggle.h"
#include "debug/ReleaseOverlays.h"
#include "debug/UniversalOverlays.h"
#include "debug/WordTest.h"
#include "engine/GameObject.h"
#include "engine/Instantiate.h"
#include "engine/Ref.h"
#include "engine/Transform.h"
#include "engine/ui/AssetSource.h"
#include "engine/ui/Button.h"
#include "engine/ui/UITemplate.h"
#include "playerdata/SaveDataMgr.h"
#include "playerdata/records/BidAdData.h"

namespace MainGame {
namespace {

// The one reference to the installed tree, kept in a function-local static so that it is built on
// first use, whichever method asks first.
engine::Ref<engine::GameObject>& Root() {
  static engine::Ref<engine::GameObject> root;
  return root;
}

// A path that leads nowhere gives null, but root itself is dereferenced unchecked and must not be
// null.
engine::GameObject* Child(engine::GameObject* root, const char* path) {
  engine::Transform* t = root->transform()->Find(path);
  return t ? t->gameObject() : nullptr;
}

// A template that lacks the named child simply goes without that overlay; the installation carries
// on with the others.
template <class T>
void AddOverlay(engine::GameObject* root, const char* name) {
  if (engine::GameObject* go = Child(root, name)) go->AddComponent<T>();
}

// An overlay without the A/B frame: its toggle shows and hides its area.
template <class T>
void AddPlainOverlay(engine::GameObject* root, const char* name) {
  engine::GameObject* go = Child(root, name);
  if (!go) return;
  go->AddComponent<T>();
  // A missing button is passed on as null: Bind still records the area, so StateJson can report
  // whether it is open, but no click will change it.
  engine::GameObject* toggle = Child(go, "Canvas/adTestBtn");
  go->AddComponent<OverlayToggle>()->Bind(toggle ? toggle->GetComponent<engine::Button>() : nullptr,
                                          Child(go, "Canvas/ABObj"));
}

// Splits at each newline and keeps empty lines in the middle, while a final newline adds no empty
// line: "a\n\nb\n" gives "a", "", "b". Empty text gives an empty list, so the readout is then an
// empty array.
std::vector<std::string> Lines(const std::string& text) {
  std::vector<std::string> lines;
  size_t start = 0;
  while (start < text.size()) {
    size_t end = text.find('\n', start);
    if (end == std::string::npos) end = text.size();
    lines.push_back(text.substr(start, end - start));
    start = end + 1;
  }
  return lines;
}

}  // namespace

engine::GameObject* DebugTools::Install() {
  // A repeated call returns the tree already there; building again would add a second set of
  // overlays and listeners.
  if (engine::GameObject* existing = Root().get()) return existing;
  std::string error;
  auto loaded = engine::AssetSource::current().LoadTemplate(kTemplate, &error);
  if (!loaded) {
    base::DebugLogError(std::string("debug tools: ") + kTemplate + ": " + error);
    return nullptr;
  }
  engine::GameObject* root = engine::Instantiate(*loaded, nullptr);
  engine::DontDestroyOnLoad(root);
  Root() = root;
  // The cheat overlay sits on the root itself, not on a child, which is why StateJson looks it up
  // separately before walking the children.
  root->AddComponent<WordTest>();
  if (engine::GameObject* toggle = Child(root, "cheatBtn")) {
    root->AddComponent<OverlayToggle>()->Bind(toggle->GetComponent<engine::Button>(),
                                              Child(root, "Cheats"));
  }
  AddOverlay<DataTest>(root, "DataTest");
  AddOverlay<BiddingTest>(root, "BiddingTest");
  AddOverlay<Testers::UniversalTest>(root, "UniversalTest");
  AddOverlay<Testers::WinTest>(root, "WinTest");
  AddOverlay<_11v1Test>(root, "_11v1Test");
  AddOverlay<_11v2Test>(root, "_11v2Test");
  AddOverlay<_11v3Test>(root, "_11v3Test");
  AddOverlay<_11v4Test>(root, "_11v4Test");
  AddOverlay<_12v2Test>(root, "_12v2Test");
  AddOverlay<_12v4Test>(root, "_12v4Test");
  AddOverlay<_2v2Test>(root, "_2v2Test");
  AddOverlay<_2v3Test>(root, "_2v3Test");
  AddOverlay<_3v1Test>(root, "_3v1Test");
  AddOverlay<_4v1Test>(root, "_4v1Test");
  AddOverlay<_4v2Test>(root, "_4v2Test");
  AddPlainOverlay<AdTest>(root, "AdTest");
  AddPlainOverlay<Testers::DCTest>(root, "DCTest");
  AddPlainOverlay<Testers::ReviewTest>(root, "ReviewTest");
  AddPlainOverlay<Testers::v2Test>(root, "v2Test");
  AddPlainOverlay<Testers::LanTest>(root, "LanTest");
  base::DebugLogInfo("debug tools: on");
  return root;
}

engine::GameObject* DebugTools::root() {
  return Root().get();
}

nlohmann::json DebugTools::StateJson() {
  engine::GameObject* root = Root().get();
  if (!root) return nullptr;
  nlohmann::json out;
  const WordTest* cheats = root->GetComponent<WordTest>();
  out["readout"] = Lines(cheats ? cheats->statsText() : std::string());
  nlohmann::json open = nlohmann::json::array();
  nlohmann::json overlays = nlohmann::json::array();
  // The root's toggle exists only if the template had a "cheatBtn" when Install ran; without it
  // the cheat overlay has no entry in either list.
  if (const auto* toggle = root->GetComponent<OverlayToggle>()) {
    overlays.push_back({{"name", "WordTest"}, {"open", toggle->open()}});
    if (toggle->open()) open.push_back("WordTest");
  }
  for (int i = 0; i < root->transform()->childCount(); ++i) {
    engine::GameObject* child = root->transform()->GetChild(i)->gameObject();
    nlohmann::json entry{{"name", child->name()}};
    // The order of the two checks matters: a child with an ABTestBase is described by its m_Show
    // even if it also carries an OverlayToggle.
    if (const auto* overlay = child->GetComponent<ABTestBase>()) {
      entry["open"] = overlay->m_Show;
      entry["text"] = overlay->text();
      entry["buttons"] = overlay->buttonLabels();
      if (overlay->m_Show) open.push_back(child->name());
      // Only the bidding overlay adds these extra keys, so a reader of the dump must not expect
      // them on other entries.
      if (const auto* bidding = dynamic_cast<const BiddingTest*>(overlay)) {
        entry["adType"] = bidding->adType;
        entry["payload"] = bidding->m_Payload;
        nlohmann::json revenues = nlohmann::json::array();
        for (const auto& [when, value] : SaveDataMgr::S().GetBidAdData().bannerRevenuesDic) {
          revenues.push_back(value);
        }
        entry["bannerRevenues"] = std::move(revenues);
      }
    } else if (const auto* toggle = child->GetComponent<OverlayToggle>()) {
      entry["open"] = toggle->open();
      if (toggle->open()) open.push_back(child->name());
    } else {
      // Children without an overlay component, such as a bare button or panel, are left out of the
      // dump.
      continue;
    }
    overlays.push_back(std::move(entry));
  }
  out["open"] = std::move(open);
  out["overlays"] = std::move(overlays);
  return out;
}

}  // namespace MainGame
