/*
 * Wires the game's services, adds the game's sections to the state dump and registers a scene made
 * of one loader object. The section lambdas capture nothing: they look their data up through
 * singletons, free functions or a search of the scene when they are run, not at registration. So
 * they can be added before the game has started, and none of them holds a pointer to a game object
 * that might go away.
 */
#include "app/GameScene.h"

#include "app/StateDump.h"
#include "app/services/GameServices.h"
#include "collections/pets/PetsStateDump.h"
#include "collections/profile/ProfileStateDump.h"
#include "collections/stamps/StampsStateDump.h"
#include "debug/DebugTools.h"
#include "engine/Engine.h"
#include "engine/GameObject.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Selectable.h"
#include "engine/ui/Text.h"
#include "flow/AppLoader.h"
#include "flow/game/GameStateDump.h"
#include "flow/startup/ApplicationMgr.h"
#include "home/HomeStateDump.h"
#include "home/themes/ThemeStateDump.h"
#include "home/topics/TopicStateDump.h"
#include "modes/dailychallenge/DcStateDump.h"
#include "modes/hiddentemple/HiddenTempleStateDump.h"
#include "playerdata/PropMgr.h"
#include "presentation/audio/AudioDump.h"
#include "presentation/localisation/I18NMgr.h"
#include "presentation/localisation/LocationMgr.h"
#include "presentation/panels/PanelStateDump.h"
#include "presentation/resources/ResourceDump.h"
#include "puzzle/board/BoardStateDump.h"
#include "puzzle/level/LevelComponents.h"
#include "puzzle/screen/LevelStateDump.h"
#include "tasks/TasksStateDump.h"

namespace app {

std::string GameScene::Register(engine::Engine& engine, StateDump& dump) {
  // Comes before the scene is registered, so the services are wired by the time the loader is
  // created and starts the game.
  WireGameServices();
  // The first argument is the section's key in the dump. Most lambdas below only forward to a
  // function kept with the part it describes, so a new field inside a section belongs there.
  dump.AddSection("services", [] { return ServicesStateJson(); });
  dump.AddSection("resources", [] { return TesselFramework::ResourceStateJson(); });
  dump.AddSection("panels", [] { return TesselFramework::PanelStateDump::Panels(); });
  dump.AddSection("audio", [] { return TesselFramework::AudioStateJson(); });
  // Adds a key only for a component the object has itself. A missing "alpha" therefore means no
  // CanvasGroup on that object, not an alpha of zero.
  dump.AddObjectField([](const engine::GameObject& go, nlohmann::json& out) {
    if (auto* text = go.GetComponent<engine::Text>()) out["text"] = text->text();
    // Whether a control can be seen and tapped: a faded group or a blocked button reads here.
    if (auto* group = go.GetComponent<engine::CanvasGroup>()) out["alpha"] = group->alpha();
    if (auto* control = go.GetComponent<engine::Selectable>())
      out["interactable"] = control->interactable();
  });
  // Of the props, the coin count alone is reported.
  dump.AddSection("props", [] {
    return nlohmann::json{{"coins", MainGame::PropMgr::S().GetPropCount(MainGame::PropEnum::Coin)}};
  });
  dump.AddSection("toasts", [] { return TesselFramework::PanelStateDump::Toasts(); });
  dump.AddSection("board", [] { return UI::Board::DescribeBoard(); });
  dump.AddSection("level", [] { return MainGame::DescribeLevel(); });
  dump.AddSection("levelPlay", [] { return UI::DescribeLevelPlay(); });
  dump.AddSection("game", [] { return MainGame::GameStateJson(); });
  dump.AddSection("tasks", [] { return MainGame::TasksStateJson(); });
  dump.AddSection("profile", [] { return MainGame::ProfileStateJson(); });
  dump.AddSection("stamps", [] { return MainGame::StampsStateJson(); });
  dump.AddSection("debug", [] { return MainGame::DebugTools::StateJson(); });
  dump.AddSection("home", [] { return MainGame::HomeStateJson(); });
  dump.AddSection("themes", [] { return MainGame::ThemeStateJson(); });
  dump.AddSection("temple", [] { return MainGame::HiddenTempleStateJson(); });
  dump.AddSection("pets", [] { return MainGame::PetsStateJson(); });
  dump.AddSection("dc", [] { return MainGame::DcStateJson(); });
  dump.AddSection("topics", [] { return MainGame::TopicStateJson(); });
  dump.AddSection("startup", [] {
    // The manager may not exist yet when the dump is taken. That case also reads as finished =
    // false, so a reader of this section cannot tell "not created" from "still starting".
    auto* mgr = engine::GameObject::FindObjectOfType<MainGame::ApplicationMgr>();
    return nlohmann::json{{"finished", mgr != nullptr && mgr->startFinished()}};
  });
  dump.AddSection("localisation", [] {
    const char* language = MainGame::EnumMemberName(TesselFramework::I18NMgr::S().language());
    // A null name becomes an empty string, because a JSON string cannot be built from a null char
    // pointer.
    return nlohmann::json{{"language", language != nullptr ? language : ""},
                          {"country", TesselFramework::LocationMgr::S().GetCountryCode()}};
  });
  // The loader is the scene's one object; it starts the game (and so the panel root) itself.
  engine.RegisterScene(
      kName, [] { engine::GameObject::Create("AppLoader")->AddComponent<MainGame::AppLoader>(); });
  // Must be the name registered above: a scene set-up hands it to Runner, which loads the scene by
  // it.
  return kName;
}

}  // namespace app
