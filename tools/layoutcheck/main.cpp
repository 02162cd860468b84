// layoutcheck: the layout rules of LayoutCheck.h over every panel template of the content folder
// (content/UI/Panels) in each of the game's fourteen languages, one process for them all.
//
//   layoutcheck [--content DIR] [--lang English,Russian ...] [UI/Panels/TipDialogPanel ...]
//
// Each template is built as `wordgame --template NAME` builds it, its texts translated into the
// language (hidden ones too) and those with arguments given the longest the game gives them (a
// number of four digits), laid out on the 1080 x 1920 screen without drawing. Prints one line a
// fault, "language template: object path: kind: problem", then a count; exits with 1 on any fault,
// 2 on bad input. The player's data folder is never touched (preferences go to a scratch folder).
#include <algorithm>
#include <any>
#include <cstdio>
#include <cstdlib>
#include <exception>
#include <filesystem>
#include <fstream>
#include <map>
#include <optional>
#include <string>
#include <vector>

#include <unistd.h>

#include <nlohmann/json.hpp>

#include "app/StateDump.h"
#include "app/TemplateViewer.h"
#include "base/DebugLog.h"
#include "collections/pets/PetComponents.h"
#include "engine/Engine.h"
#include "engine/GameObject.h"
#include "engine/Screen.h"
#include "engine/setup/EngineSetup.h"
#include "home/HomeComponents.h"
#include "modes/dailychallenge/DailyChallengeComponents.h"
#include "modes/hiddentemple/HiddenTempleComponents.h"
#include "platform/Clock.h"
#include "platform/Paths.h"
#include "presentation/localisation/AllLanguage.h"
#include "presentation/localisation/I18NMgr.h"
#include "presentation/localisation/MyText.h"
#include "tools/layoutcheck/LayoutCheck.h"

namespace fs = std::filesystem;
using MainGame::AllLanguage;

namespace {

constexpr int kWidth = 1080;
constexpr int kHeight = 1920;
// Frames before the check: awake and start (texts translate), then the layout passes.
constexpr int kSettleFrames = 3;
// The longest number a text's argument holds: level numbers and coin counts run to four digits.
constexpr const char* kLongNumber = "8888";

const AllLanguage kLanguages[] = {
    AllLanguage::English,    AllLanguage::Spanish, AllLanguage::Indonesian,
    AllLanguage::Portuguese, AllLanguage::French,  AllLanguage::Malaysia,
    AllLanguage::Turkish,    AllLanguage::Russian, AllLanguage::Polish,
    AllLanguage::Ukrainian,  AllLanguage::German,  AllLanguage::Romanian,
    AllLanguage::Bulgarian,  AllLanguage::Italian};

std::vector<std::string> PanelTemplates() {
  const fs::path dir = platform::Paths::ContentDir() / "UI" / "Panels";
  const std::string suffix = ".template.json";
  std::vector<std::string> names;
  std::error_code ec;
  for (fs::directory_iterator it(dir, ec), end; !ec && it != end; it.increment(ec)) {
    const std::string file = it->path().filename().string();
    if (file.size() > suffix.size() && file.ends_with(suffix))
      names.push_back("UI/Panels/" + file.substr(0, file.size() - suffix.size()));
  }
  std::sort(names.begin(), names.end());
  return names;
}

// key -> text of the language's table.
std::map<std::string, std::string> ReadTable(AllLanguage lan) {
  std::map<std::string, std::string> texts;
  std::ifstream in(platform::Paths::ContentDir() / "Localization" /
                   std::string(MainGame::EnumMemberName(lan)) / "strings.json");
  const nlohmann::json table = nlohmann::json::parse(in, nullptr, false);
  if (!table.is_array()) return texts;
  for (const auto& row : table) {
    if (row.contains("key") && row.contains("data") && row["key"].is_string() &&
        row["data"].is_string())
      texts[row["key"].get<std::string>()] = row["data"].get<std::string>();
  }
  return texts;
}

bool IsNumber(const std::any& value) {
  if (value.type() == typeid(int) || value.type() == typeid(int32_t) ||
      value.type() == typeid(int64_t) || value.type() == typeid(double))
    return true;
  if (const auto* text = std::any_cast<std::string>(&value))
    return !text->empty() &&
           std::all_of(text->begin(), text->end(), [](char c) { return c >= '0' && c <= '9'; });
  return false;
}

// Every text of a key in the language, hidden ones too (they translate when they first show),
// those that take arguments with the longest ones.
void Translate(const engine::GameObject& root, AllLanguage lan) {
  for (TesselFramework::MyText* text :
       root.GetComponentsInChildren<TesselFramework::MyText>(true)) {
    if (text->isOnlyText || text->key.empty()) continue;
    for (std::any& arg : text->_args)
      if (IsNumber(arg)) arg = std::string(kLongNumber);
    text->Translate(lan);
  }
}

struct Options {
  std::vector<AllLanguage> languages;
  std::vector<std::string> templates;
};

int Run(const Options& options) {
  // Preferences (the language choice) go to a scratch folder, never the player's.
  const fs::path scratch = fs::temp_directory_path() / ("layoutcheck-" + std::to_string(getpid()));
  fs::create_directories(scratch);
  platform::Paths::SetDataDir(scratch);
  platform::Clock::SetManual(platform::Clock::NowUnixMs());
  base::SetDebugLogSink([](base::LogLevel, std::string_view) {});
  engine::RegisterEngineTypes();
  engine::Engine engine;
  engine::Screen::SetSize(kWidth, kHeight);

  std::vector<std::pair<std::string, std::shared_ptr<engine::UITemplate>>> loaded;
  int faults = 0;
  for (const std::string& name : options.templates) {
    std::string error;
    if (auto t = app::TemplateViewer::Check(name, &error)) {
      loaded.emplace_back(name, std::move(t));
    } else {
      std::printf("%s: does not load: %s\n", name.c_str(), error.c_str());
      ++faults;
    }
  }
  TesselFramework::I18NMgr& i18n = TesselFramework::I18NMgr::S();
  i18n.LoadLanguageConfig(AllLanguage::English);
  int checked = 0;
  for (AllLanguage lan : options.languages) {
    i18n.set_language(lan);
    i18n.LoadLanguageConfig(lan);
    layoutcheck::Rules rules;
    rules.texts = ReadTable(lan);
    rules.screenWidth = kWidth;
    rules.screenHeight = kHeight;
    for (const auto& [name, tmpl] : loaded) {
      app::StateDump dump;
      engine.LoadScene(app::TemplateViewer::Register(engine, dump, name, tmpl));
      for (int f = 0; f < kSettleFrames; ++f)
        engine.Step(1.0 / 60.0);
      for (const auto& root : engine.roots())
        Translate(*root, lan);
      engine.Step(1.0 / 60.0);
      for (const auto& root : engine.roots()) {
        for (const layoutcheck::Fault& f : layoutcheck::CheckTree(*root, rules)) {
          std::printf("%s %s: %s: %s: %s\n", std::string(MainGame::EnumMemberName(lan)).c_str(),
                      name.c_str(), f.path.c_str(), f.kind.c_str(), f.problem.c_str());
          ++faults;
        }
      }
      ++checked;
    }
  }
  engine.Quit();
  std::error_code ec;
  fs::remove_all(scratch, ec);
  std::printf("%d faults in %d template views (%zu templates x %zu languages)\n", faults, checked,
              loaded.size(), options.languages.size());
  return faults == 0 ? 0 : 1;
}

}  // namespace

int main(int argc, char** argv) {
  Options options;
  for (int i = 1; i < argc; ++i) {
    const std::string arg = argv[i];
    if (arg == "--content" && i + 1 < argc) {
      platform::Paths::SetContentDir(argv[++i]);
    } else if (arg == "--lang" && i + 1 < argc) {
      std::string list = argv[++i];
      for (size_t at = 0; at <= list.size();) {
        const size_t comma = std::min(list.find(',', at), list.size());
        const std::string one = list.substr(at, comma - at);
        std::optional<AllLanguage> lan = MainGame::AllLanguageFromName(one);
        if (!lan) {
          std::fprintf(stderr, "layoutcheck: unknown language '%s'\n", one.c_str());
          return 2;
        }
        options.languages.push_back(*lan);
        at = comma + 1;
      }
    } else if (arg.rfind("--", 0) == 0) {
      std::fprintf(stderr, "usage: layoutcheck [--content DIR] [--lang NAME,...] [TEMPLATE ...]\n");
      return 2;
    } else {
      options.templates.push_back(arg);
    }
  }
  if (options.languages.empty())
    options.languages.assign(std::begin(kLanguages), std::end(kLanguages));
  if (options.templates.empty()) options.templates = PanelTemplates();
  try {
    MainGame::RegisterHiddenTempleTypes();
    MainGame::RegisterPetTypes();
    MainGame::RegisterDailyChallengeTypes();
    return Run(options);
  } catch (const std::exception& e) {
    std::fprintf(stderr, "layoutcheck: %s\n", e.what());
    return 1;
  }
}
