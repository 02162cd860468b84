// The level-complete screen through the panel system with its real template: the bars, the
// order of the reward dialogs, the buttons and the ways home.
#include <gtest/gtest.h>

#include <algorithm>
#include <mutex>

#include "app/services/GameLevelPassHost.h"
#include "base/DebugLog.h"
#include "engine/Screen.h"
#include "engine/ui/AssetSource.h"
#include "engine/ui/Button.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/ComponentRegistry.h"
#include "engine/ui/Image.h"
#include "engine/ui/TemplateLoader.h"
#include "engine/ui/Text.h"
#include "flow/screens/FlowScreenComponents.h"
#include "flow/screens/LevelPassHost.h"
#include "flow/screens/LevelPassPanel.h"
#include "framework/eventing/EnumEventSystem.h"
#include "framework/eventing/EventID.h"
#include "home/themes/ThemeMgr.h"
#include "platform/Paths.h"
#include "playerdata/SaveDataMgr.h"
#include "playerdata/rewards/RewardCommonDialogPanel.h"
#include "playerdata/rewards/RewardComponents.h"
#include "presentation/panels/BackMgr.h"
#include "presentation/panels/PanelComponents.h"
#include "presentation/panels/PanelTemplateSource.h"
#include "presentation/panels/UIDataTable.h"
#include "presentation/panels/UIMgr.h"
#include "presentation/panels/UIRegister.h"
#include "tests/flow/shared/FlowFixture.h"

namespace MainGame::testing {
namespace {

using TesselFramework::PanelArgs;
using TesselFramework::UIMgr;

// Stands in for the home screen: remembers the arguments of its last opening.
class HomeProbe : public TesselFramework::AbstractPanel {
 public:
  static constexpr std::string_view kComponentName = "HomeProbe";
  static inline PanelArgs lastArgs;
  static inline int opens = 0;

 protected:
  void OnPanelOpen(const PanelArgs& args) override {
    lastArgs = args;
    ++opens;
  }
};

constexpr int32_t kHomeId = 910001;

// Stands in for the reward dialog (its template is served in its place): writes down the rewards
// it was opened with; the test closes it.
class RewardProbe : public TesselFramework::AbstractPanel {
 public:
  static constexpr std::string_view kComponentName = "RewardProbe";
  static inline std::vector<std::string>* calls = nullptr;

 protected:
  void OnPanelOpen(const PanelArgs& args) override {
    std::string text = "dialog";
    if (const auto* open = args.Find<RewardArgs>()) {
      for (const PropItem& item : open->rewards)
        text += " " + std::to_string(static_cast<int32_t>(item.propEnum)) + "x" +
                std::to_string(item.count);
    }
    if (calls) calls->push_back(text);
  }
};

class PassHost : public LevelPassStandIn {
 public:
  std::vector<Model::ThemeConfig> themes;
  bool adWatched = true;
  std::vector<std::string> calls;

  std::vector<Model::ThemeConfig> Themes() const override { return themes; }
  void UpdateTheme(const Model::ThemeConfig& theme) override {
    calls.push_back("theme " + std::to_string(theme.id));
  }
  void CompleteStarTask(int32_t id) override { calls.push_back("star task " + std::to_string(id)); }
  void StartNextLevel() override { calls.push_back("next level"); }
  void ShowReward(std::function<void(bool)> done) override {
    calls.push_back("ad");
    done(adWatched);
  }
  void ShowToast(const std::string& text) override { calls.push_back("toast " + text); }
};

std::string DialogText(PropEnum a, int32_t n) {
  return std::to_string(static_cast<int32_t>(a)) + "x" + std::to_string(n);
}

class LevelPassPanelTest : public FlowFixture {
 protected:
  LevelPassPanelTest() {
    static std::once_flag once;
    std::call_once(once, [] {
      RegisterFlowScreenTypes();
      RegisterRewardTypes();  // the game's own reward dialog, for the tests that show it
      auto probe = engine::ComponentRegistry::Instance().Register<HomeProbe>();
      TesselFramework::AddPanelFields<HomeProbe>(probe);
      auto reward = engine::ComponentRegistry::Instance().Register<RewardProbe>();
      TesselFramework::AddPanelFields<RewardProbe>(reward);
      TesselFramework::UIRegister::Register();
      TesselFramework::UIDataTable::AddPanelData(kHomeId, "HomePanel", nullptr, true, 0);
    });
    engine::Screen::SetSize(1080, 1920);
    source_ = std::make_shared<Source>();
    // The vault icon's widget and the game's reward dialog name packed sprites.
    std::string atlasError;
    EXPECT_TRUE(source_->AddPackedAtlases(&atlasError)) << atlasError;
    engine::AssetSource::SetCurrent(source_);
    TesselFramework::PanelTemplateSource::SetLoader([this](const std::string& path) {
      std::string error;
      return source_->LoadTemplate(path, &error);
    });
    TesselFramework::BackMgr::S().isPause = false;
    WireFlow(flow_, host_);
    RewardProbe::calls = &host_->calls;
    HomeProbe::opens = 0;
    HomeProbe::lastArgs = {};
    UIMgr::S();
  }
  ~LevelPassPanelTest() override {
    RewardProbe::calls = nullptr;
    engine_.reset();
    engine::AssetSource::SetCurrent(nullptr);
    TesselFramework::PanelTemplateSource::SetLoader(nullptr);
  }

  // Wins `level` with `unlock` the furthest level reached.
  LevelPassPanel* Open(int32_t level, int32_t unlock) {
    SaveDataMgr::S().GetLevelData().unlockLevel = unlock;
    UIMgr::S()->OpenPanel<LevelPassPanel>(LevelPassArgs{.level = level, .title = "Level"});
    Frame();
    return Panel();
  }
  LevelPassPanel* Panel() {
    return dynamic_cast<LevelPassPanel*>(
        UIMgr::S()->FindPanel(TesselFramework::UIID::LevelPassPanel));
  }
  void Seconds(double s) { Frames(static_cast<int>(s * 60 + 0.5)); }
  // Closes the reward dialog showing; its opener's routine (and the one that awaits it) resume
  // in the frames after.
  void CloseDialog() {
    UIMgr::S()->ClosePanel(
        UIMgr::S()->FindPanelById(*TesselFramework::PanelIdOf<RewardCommonDialogPanel>()));
    Frames(2);
  }
  std::vector<std::string> TakeCalls() {
    std::vector<std::string> out;
    out.swap(host_->calls);
    return out;
  }

  struct Source : engine::FileAssetSource {
    Source() : FileAssetSource(platform::Paths::ContentDir().string()) {}
    bool rewardDialog = true;       // the reward dialog's template exists
    bool gameRewardDialog = false;  // the game's own reward dialog, not the probe
    std::shared_ptr<engine::UITemplate> LoadTemplate(const std::string& name,
                                                     std::string* error) override {
      if (name == "UI/Panels/RewardCommonDialogPanel" && !gameRewardDialog) {
        if (!rewardDialog) {
          if (error) *error = "no reward dialog in this test";
          return nullptr;
        }
        return engine::TemplateLoader::Parse(
            R"({"root": {"name": "RewardCommonDialogPanel", "rect": {},
                "components": [{"component": "Canvas"}, {"component": "RewardProbe"}]}})",
            name, *this, error);
      }
      if (name == "UI/Panels/HomePanel") {
        return engine::TemplateLoader::Parse(
            R"({"root": {"name": "HomePanel", "rect": {},
                "components": [{"component": "Canvas"}, {"component": "HomeProbe"}]}})",
            name, *this, error);
      }
      return FileAssetSource::LoadTemplate(name, error);
    }
  };
  std::shared_ptr<Source> source_;
  std::shared_ptr<PassHost> host_ = std::make_shared<PassHost>();
};

TEST_F(LevelPassPanelTest, TheGiftBarCountsTheLevelsOfItsIntervalAndTheGiftLevelPaysOnce) {
  struct Case {
    int32_t level;
    int32_t unlock;
    std::string label;
    float fill;
    bool gift;
  };
  const Case cases[] = {
      {30, 31, "(5/5)", 1.0f, true},
      {31, 32, "(1/10)", 0.1f, false},
      {400, 401, "(10/15)", 10.0f / 15, false},
      {401, 402, "(1/20)", 0.05f, false},
      {30, 60, "(5/5)", 1.0f, false},  // a replayed earlier level
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.level);
    LevelPassPanel* panel = Open(c.level, c.unlock);
    ASSERT_NE(panel, nullptr);
    EXPECT_EQ(panel->levelProgressText->text(), flow_->Localise("level_reward_text") + c.label);
    EXPECT_FLOAT_EQ(panel->progressBarGroup->alpha(), 0);
    EXPECT_FALSE(panel->themeProgressObj->activeSelf());  // no theme list
    Seconds(0.9);
    EXPECT_NEAR(panel->levelProgressImg->fillAmount(), c.fill, 1e-4);
    EXPECT_EQ(panel->levelProgressComplete->activeSelf(), c.fill >= 1);
    const std::vector<std::string> calls = TakeCalls();
    if (c.gift) {
      EXPECT_EQ(calls, (std::vector<std::string>{"dialog " + DialogText(PropEnum::Coin, 25)}));
      EXPECT_TRUE(panel->laterVaultReward());
      EXPECT_NEAR(panel->rewardBoxTop->localPosition().x, LevelPassPanel::kOpenPos.x, 1e-4);
      Seconds(1);
      EXPECT_FALSE(panel->buttonsReady());  // waits for the dialog
      CloseDialog();
    } else {
      EXPECT_TRUE(calls.empty());
    }
    Seconds(0.5);
    EXPECT_TRUE(panel->buttonsReady());
    EXPECT_TRUE(panel->backHomeBtn->gameObject()->activeSelf());
    EXPECT_FLOAT_EQ(panel->nextButtonGroup->alpha(), 1);
    UIMgr::S()->ClosePanel(panel);
    Frame();
  }
  EXPECT_FALSE(TesselFramework::BackMgr::S().isPause);
}

TEST_F(LevelPassPanelTest, RewardDialogsFollowOneAnotherAndTheThemeNeedsNone) {
  auto theme = [](int32_t id, int32_t unlock, const char* background) {
    Model::ThemeConfig t;
    t.id = id;
    t.unlock = unlock;
    t.background = background;
    return t;
  };
  host_->themes = {theme(1, 1, "bg_day"), theme(2, 11, "bg_night"), theme(3, 23, "bg_aurora"),
                   theme(4, 40, "bg_harvest")};
  // Level 10 reaches theme 2 and is a gift level; the bee meter is full.
  gameData().propsBeeProgress = 5;
  LevelPassPanel* panel = Open(10, 11);
  ASSERT_NE(panel, nullptr);
  EXPECT_TRUE(panel->themeProgressObj->activeSelf());
  EXPECT_EQ(panel->themeProgressText->text(), flow_->Localise("theme_reward_text") + "(10/10)");
  Seconds(0.9);
  EXPECT_EQ(TakeCalls(), (std::vector<std::string>{"theme 2", "star task 308",
                                                   "dialog " + DialogText(PropEnum::Coin, 25) +
                                                       " " + DialogText(PropEnum::Bee, 1)}));
  EXPECT_FLOAT_EQ(panel->returnHomeDelay(), 0);
  EXPECT_NE(
      std::find(flow_->calls.begin(), flow_->calls.end(), "click_theme_apply theme=\"bg_night\""),
      flow_->calls.end());
  CloseDialog();
  EXPECT_TRUE(TakeCalls().empty());  // nothing else was due
  Seconds(0.5);
  EXPECT_TRUE(panel->buttonsReady());
  UIMgr::S()->ClosePanel(panel);
  Frame();

  // Level 22 reaches theme 3 and earns nothing else: buttons at once after the entry step.
  gameData().propsBeeProgress = 0;
  panel = Open(22, 23);
  EXPECT_EQ(panel->themeProgressText->text(), flow_->Localise("theme_reward_text") + "(12/12)");
  Seconds(0.9);
  EXPECT_EQ(TakeCalls(), (std::vector<std::string>{"theme 3", "star task 308"}));
  Seconds(0.5);
  EXPECT_TRUE(panel->buttonsReady());
  UIMgr::S()->ClosePanel(panel);
  Frame();

  // A replayed earlier level: no theme bar, no theme.
  panel = Open(10, 15);
  EXPECT_FALSE(panel->themeProgressObj->activeSelf());
  Seconds(0.9);
  EXPECT_TRUE(TakeCalls().empty());
}

// The game's own reward dialog at a gift level: the gift shows, the player claims it, the dialog
// closes and the screen's buttons come; the coins are in the inventory.
TEST_F(LevelPassPanelTest, AtAGiftLevelTheGamesRewardDialogPaysTheGiftAndTheScreenGoesOn) {
  source_->gameRewardDialog = true;
  const int32_t coins = PropMgr::S().GetPropCount(PropEnum::Coin);
  LevelPassPanel* panel = Open(5, 6);
  ASSERT_NE(panel, nullptr);
  Seconds(0.9);
  auto* dialog = dynamic_cast<RewardCommonDialogPanel*>(
      UIMgr::S()->FindPanelById(*TesselFramework::PanelIdOf<RewardCommonDialogPanel>()));
  ASSERT_NE(dialog, nullptr);
  ASSERT_EQ(dialog->rewards().size(), 1u);
  EXPECT_EQ(dialog->rewards()[0].propEnum, PropEnum::Coin);
  EXPECT_EQ(dialog->rewards()[0].count, 25);
  Seconds(1);
  EXPECT_FALSE(panel->buttonsReady());  // waits for the dialog
  dialog->OnClickClaimBtn();
  Seconds(2);
  EXPECT_EQ(UIMgr::S()->FindPanelById(*TesselFramework::PanelIdOf<RewardCommonDialogPanel>()),
            nullptr);
  EXPECT_EQ(PropMgr::S().GetPropCount(PropEnum::Coin), coins + 25);
  Seconds(0.5);
  EXPECT_TRUE(panel->buttonsReady());
  EXPECT_TRUE(panel->backHomeBtn->gameObject()->activeSelf());
}

// The game's level-complete host reads the theme manager: level 9 opens level 10, which reaches
// the shipped list's second theme, which becomes the one worn and saved, so the board's colour
// follows.
TEST_F(LevelPassPanelTest, TheGamesHostFillsTheThemeBarAndWearsTheThemeReached) {
  ThemeMgr::ResetInstance();
  WireFlow(flow_, std::make_shared<app::GameLevelPassHost>(std::make_shared<LevelPassStandIn>()));
  LevelPassPanel* panel = Open(8, 9);
  ASSERT_NE(panel, nullptr);
  EXPECT_TRUE(panel->themeProgressObj->activeSelf());
  EXPECT_EQ(panel->themeProgressText->text(), flow_->Localise("theme_reward_text") + "(9/10)");
  Seconds(1.5);
  UIMgr::S()->ClosePanel(panel);
  Frame();
  ASSERT_TRUE(SaveDataMgr::S().GetLevelData().currentTheme);
  EXPECT_EQ(SaveDataMgr::S().GetLevelData().currentTheme->id, 1);

  panel = Open(9, 10);
  ASSERT_NE(panel, nullptr);
  EXPECT_EQ(panel->themeProgressText->text(), flow_->Localise("theme_reward_text") + "(10/10)");
  Seconds(0.9);
  ASSERT_TRUE(ThemeMgr::S().CurrentTheme());
  EXPECT_EQ(ThemeMgr::S().CurrentTheme()->id, 2);
  ASSERT_TRUE(SaveDataMgr::S().GetLevelData().currentTheme);
  EXPECT_EQ(SaveDataMgr::S().GetLevelData().currentTheme->id, 2);
  EXPECT_EQ(flow_->CurrentThemeColor(), 2);
  ThemeMgr::ResetInstance();
}

TEST_F(LevelPassPanelTest, WithoutARewardDialogTheRewardsArriveAndTheScreenGoesOn) {
  source_->rewardDialog = false;
  base::ScopedLogCapture capture;  // the missing dialog is logged
  const int32_t coins = PropMgr::S().GetPropCount(PropEnum::Coin);
  LevelPassPanel* panel = Open(5, 6);
  Seconds(0.9);
  // The gift could not be shown: it is granted at once, and the screen goes on.
  EXPECT_TRUE(TakeCalls().empty());
  EXPECT_EQ(PropMgr::S().GetPropCount(PropEnum::Coin), coins + 25);
  Seconds(0.5);
  EXPECT_TRUE(panel->buttonsReady());
  EXPECT_FALSE(panel->laterVaultReward());
}

TEST_F(LevelPassPanelTest, EveryAdWatchedToItsEndPaysAndTheButtonsFadeInAgain) {
  LevelPassPanel* panel = Open(3, 4);
  Seconds(1.5);
  ASSERT_TRUE(panel->buttonsReady());
  EXPECT_EQ(panel->rewardText->text(), "+100");
  for (int i = 0; i < 2; ++i) {
    panel->adBtn->onClick().Invoke();
    Frame();  // the dialog opens in the pass after the ad
    EXPECT_EQ(TakeCalls(),
              (std::vector<std::string>{"ad", "dialog " + DialogText(PropEnum::Coin, 100)}));
    CloseDialog();
    EXPECT_LT(panel->nextButtonGroup->alpha(), 1);
    Seconds(0.5);
    EXPECT_FLOAT_EQ(panel->nextButtonGroup->alpha(), 1);
  }
  host_->adWatched = false;
  panel->adBtn->onClick().Invoke();
  EXPECT_EQ(TakeCalls(), (std::vector<std::string>{"ad"}));
  int shown = 0;
  for (const std::string& c : flow_->calls)
    shown += c == "check_page_reward_show";
  EXPECT_EQ(shown, 2);
}

TEST_F(LevelPassPanelTest, NextStartsTheNextLevelAndHomeOpensTheHomeScreen) {
  LevelPassPanel* panel = Open(3, 4);
  Seconds(1.5);
  panel->nextBtn->onClick().Invoke();
  Frame();
  EXPECT_EQ(TakeCalls(), (std::vector<std::string>{"next level"}));
  EXPECT_EQ(Panel(), nullptr);
  EXPECT_EQ(HomeProbe::opens, 0);

  panel = Open(3, 4);
  Seconds(1.5);
  panel->backHomeBtn->onClick().Invoke();
  Frame();
  EXPECT_EQ(Panel(), nullptr);
  EXPECT_EQ(HomeProbe::opens, 1);
  // Home as from anywhere: no pass animation, no light to take over.
  const HomeArgs* home = HomeProbe::lastArgs.Find<HomeArgs>();
  ASSERT_NE(home, nullptr);
  EXPECT_EQ(home->from, 0);
  EXPECT_FALSE(home->scoreLightRotation);
}

TEST_F(LevelPassPanelTest, TheLargeUIGroupReturnsHomeByItselfWithoutButtons) {
  gameData().testSuitForAgingGroup = 2;
  LevelPassPanel* panel = Open(3, 4);
  ASSERT_NE(panel, nullptr);
  EXPECT_FALSE(panel->nextButtonGroup->interactable());
  EXPECT_FLOAT_EQ(panel->progressBarGroup->gameObject()->rectTransform()->anchoredPosition().y,
                  -292);
  Seconds(0.9);
  // The mask fades for 0.25 s, and 0.25 s later the home screen opens.
  const auto* mask = panel->bgMask->GetComponent<engine::Image>();
  Seconds(0.15);
  EXPECT_LT(mask->color().a, LevelPassPanel::kMaskAlpha);
  Seconds(0.15);
  EXPECT_FLOAT_EQ(mask->color().a, 0);
  EXPECT_NE(Panel(), nullptr);
  Seconds(0.3);
  EXPECT_EQ(Panel(), nullptr);
  ASSERT_EQ(HomeProbe::opens, 1);
  const HomeArgs* home = HomeProbe::lastArgs.Find<HomeArgs>();
  ASSERT_NE(home, nullptr);
  EXPECT_EQ(home->from, 1);
  // The turning light's rotation, for the home screen's own light.
  ASSERT_TRUE(home->scoreLightRotation);
  EXPECT_NE(*home->scoreLightRotation, engine::Quaternion::identity());
}

}  // namespace
}  // namespace MainGame::testing
