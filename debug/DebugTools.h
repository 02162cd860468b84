#pragma once
// DebugTools: the testers' overlays in a run with the debug-tool mode on.
//
// Install builds the template "UI/Debug/WordTest" (kept across scenes, drawn over every screen):
// the cheat overlay (WordTest, its panel under the "cheatBtn" toggle) and every other overlay on
// the child of its own name, each with its toggle "Canvas/adTestBtn", so a script reaches them
// all by `click WordTest/<Overlay>/Canvas/adTestBtn`. The game calls it at start-up when
// AppConfig's debugToolMode is Open (the command line's --debug-tools for one run); with the mode
// Off (as shipped) nothing of this exists.
//
// StateJson is the dump's "debug" section: {"readout": [the readout's lines], "open": [names of
// open overlays], "overlays": [{"name", "open", "text", "buttons"}]}; the bidding overlay adds
// "adType", "payload" (the last auction's markup) and "bannerRevenues" (the stored banner
// revenues, oldest first); null when not installed.
#include <nlohmann/json.hpp>

namespace engine {
class GameObject;
}

namespace MainGame {

class DebugTools {
 public:
  static constexpr const char* kTemplate = "UI/Debug/WordTest";

  // The overlays' root; null (logged) when the template does not load.
  static engine::GameObject* Install();
  static engine::GameObject* root();
  static nlohmann::json StateJson();
};

}  // namespace MainGame
