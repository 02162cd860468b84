// The home screen, its top bar and the settings dialog, driven the way a player and the game
// drive them: opened through the panel manager on the game's own templates, with fixed frames.
#include <gtest/gtest.h>

#include "engine/GameObject.h"
#include "engine/Input.h"
#include "engine/Transform.h"
#include "engine/ui/Button.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Image.h"
#include "engine/ui/Sprite.h"
#include "engine/ui/Text.h"
#include "framework/app/HalvarBehaviour.h"
#include "framework/eventing/EnumEventSystem.h"
#include "framework/eventing/EventPayload.h"
#include "home/settings/SettingDialogPanel.h"
#include "platform/DesktopNativeClasses.h"
#include "platform/Preferences.h"
#include "playerdata/GameData.h"
#include "playerdata/records/SaveProgressData.h"
#include "playerdata/rewards/TopBarPanel.h"
#include "presentation/audio/AudioMgr.h"
#include "presentation/localisation/MyText.h"
#include "services/NotificationHost.h"
#include "services/NotificationMgr.h"
#include "tests/fixtures/flow/NotificationStandIn.h"
#include "tests/home/HomeFixture.h"

namespace MainGame::testing {
namespace {

using TesselFramework::EnumEventSystem;
using TesselFramework::UIID;

class HomePanelTest : public HomeFixture {
 protected:
  std::string LevelText(HomePanel* home) { return home->levelText->text(); }
  // The text sits on a child of the button that the template must name "Label"; Find goes by that
  // name.
  std::string PlayLabel(HomePanel* home) {
    return home->levelBtn->transform()
        ->Find("Label")
        ->gameObject()
        ->GetComponent<engine::Text>()
        ->text();
  }
  // Null when no top bar is open, which the tests use to see that it closed.
  TopBarPanel* TopBar() { return mgr().FindPanel<TopBarPanel>(); }
};

TEST_F(HomePanelTest, OpensWithItsTopBarAndTakesTheLevelCompleteArguments) {
  // The level is set before the open, because the label is filled from the save while the screen
  // opens.
  SaveDataMgr::S().GetLevelData().SetUnlockLevel(12);
  const engine::Quaternion turned = engine::Quaternion::Euler(0, 0, 30);
  HomePanel* home = OpenHome(HomeArgs{.from = 1, .scoreLightRotation = turned});
  ASSERT_NE(home, nullptr);
  EXPECT_TRUE(HomeHost::Current().isHomePanelShow());
  EXPECT_EQ(home->m_From, 1);  // the reset comes before the arguments are read
  // The angle has gone through a quaternion and back, so it is compared with a tolerance.
  EXPECT_NEAR(home->scoreBtn->transform()->Find("Light")->eulerAngles().z, 30, 0.01);
  EXPECT_EQ(LevelText(home), "LEVEL 12");
  ASSERT_NE(TopBar(), nullptr);
  ASSERT_TRUE(ThemeMgr::S().CurrentTheme());  // started by the screen when nothing did before

  // The Ref turns false once its object is destroyed, so it can be asked after the close, when the
  // plain pointer must no longer be used.
  engine::Ref<HomePanel> closed(home);
  mgr().ClosePanel(home);
  Frame();
  EXPECT_FALSE(closed);  // never cached: a closed home screen is destroyed
  EXPECT_FALSE(HomeHost::Current().isHomePanelShow());
  EXPECT_EQ(TopBar(), nullptr);  // closes with its master
  HomePanel* again = OpenHome();
  ASSERT_NE(again, nullptr);
  // The earlier origin of 1 must not leak into an open without arguments.
  EXPECT_EQ(again->m_From, 0);
}

TEST_F(HomePanelTest, ItsEventsRunOnlyWhileAHomeScreenIsShown) {
  HomePanel* home = OpenHome();
  SaveDataMgr::S().GetLevelData().SetUnlockLevel(40);
  // Cleared by hand as a marker: had the screen taken the next event for its own dialog closing,
  // it would be true again.
  home->m_StarAnimFinish = false;
  // A reward dialog of another opener closing is not the star box's own dialog closing.
  EnumEventSystem::S().Send(EventID::OnRewardDialogPanelClose);
  EXPECT_FALSE(home->m_StarAnimFinish);
  EnumEventSystem::S().Send(EventID::HomeRefreshUI);  // the refresh alone: no open steps
  EXPECT_EQ(LevelText(home), "LEVEL 40");

  // Only the flag is dropped; the panel still exists and still listens. The text staying at 40
  // while the save says 41 shows that the handler checks the flag first.
  HomeHost::Current().set_isHomePanelShow(false);  // as after a close
  SaveDataMgr::S().GetLevelData().SetUnlockLevel(41);
  EnumEventSystem::S().Send(EventID::HomeRefreshUI);
  EXPECT_EQ(LevelText(home), "LEVEL 40");
}

TEST_F(HomePanelTest, ThePlayButtonClosesTheScreenAndStartsTheLevel) {
  HomePanel* home = OpenHome();
  home->levelBtn->onClick().Invoke();
  Frame();
  EXPECT_EQ(mgr().FindPanel<HomePanel>(), nullptr);
  // The screen is closed and the host is asked for exactly one start, so a single tap cannot start
  // two levels.
  EXPECT_EQ(host->starts, 1);
}

TEST_F(HomePanelTest, TheLargeUiGroupEndsItsFlyInWithTheLevelButtonsShownAndPlayable) {
  // The level buttons of this group wait faded out for the post-level sequence, whose level
  // button clip brings them in: the player is never left without a way into the next level.
  SaveDataMgr::S().GetGameData().testSuitForAgingGroup = 2;
  for (int from : {1, 0}) {  // after a level (the pass clip) and from elsewhere
    HomePanel* home = OpenHome(HomeArgs{.from = from});
    // Two frames after the open the fly-in is still running: the buttons are faded out and locked,
    // and the back key is paused so that it cannot cut the sequence short.
    EXPECT_FLOAT_EQ(home->levelBtnGroup->alpha(), 0.f);
    EXPECT_FALSE(home->levelBtn->interactable());
    EXPECT_TRUE(TesselFramework::BackMgr::S().isPause);
    // Three seconds at 60 frames a second, enough for either clip to reach its end.
    Frames(180);
    EXPECT_FALSE(home->IsRewardAnimRunning());
    EXPECT_FLOAT_EQ(home->levelBtnGroup->alpha(), 1.f);
    EXPECT_FLOAT_EQ(home->dcAndTopicBtnGroup->alpha(), 1.f);
    EXPECT_TRUE(home->levelBtn->interactable());
    EXPECT_FALSE(TesselFramework::BackMgr::S().isPause);
    // Playing closes this screen, so the second round opens a new one. Each round adds one start,
    // which makes the two counted after the loop.
    home->levelBtn->onClick().Invoke();
    Frame();
  }
  EXPECT_EQ(host->starts, 2);
}

TEST_F(HomePanelTest, TheTopBarShowsTheCoinsAndCountsThemUp) {
  // Adds the difference to 100, so the balance is exactly 100 whatever a fresh save begins with.
  PropMgr::S().AddProp(PropEnum::Coin, 100 - PropMgr::S().GetPropCount(PropEnum::Coin), false);
  OpenHome();
  TopBarPanel* bar = TopBar();
  ASSERT_NE(bar, nullptr);
  EXPECT_EQ(bar->coinText->text(), "100");
  struct Case {
    int before, added;
    std::vector<std::string> steps;  // at 0.95, 1.05, ... 1.35 s
    std::string total;               // from 1.4 s
  };
  // Each step adds a fifth of the amount, cut to a whole number, and the end jumps to the true
  // total. 23 / 5 is 4, so the text runs 104 to 120 and then shows 123. 3 / 5 is 0, so it stands
  // at 100 until 103. -10 / 5 is -2, which counts down to 90.
  const Case cases[] = {
      {100, 23, {"104", "108", "112", "116", "120"}, "123"},
      {100, 3, {"100", "100", "100", "100", "100"}, "103"},
      {100, -10, {"98", "96", "94", "92", "90"}, "90"},
      {0, 40, {"8", "16", "24", "32", "40"}, "40"},
  };
  for (const Case& c : cases) {
    // A text the bar would never write itself, so the check at 0.85 s proves that nothing has been
    // counted yet.
    bar->coinText->set_text("start");
    TesselFramework::SendPayload(EventID::OnPlayAddCoinAni,
                                 AddCoinAnimation{.before = c.before, .added = c.added});
    Frames(51);  // 0.85 s
    EXPECT_EQ(bar->coinText->text(), "start") << c.added;
    for (const std::string& step : c.steps) {
      // Six frames are 0.1 s, so the samples fall at 0.95, 1.05 and so on up to 1.35 s. The last
      // wait after the loop reaches 1.45 s, safely past the 1.4 s at which the total appears.
      Frames(6);
      EXPECT_EQ(bar->coinText->text(), step) << c.added;
    }
    Frames(6);
    EXPECT_EQ(bar->coinText->text(), c.total) << c.added;
  }
  EnumEventSystem::S().Send(EventID::OnPlayAddCoinAni);  // no arguments: nothing
  // The animations changed only the text, not the balance. A real gain makes the bar show the
  // saved count again, in place of the 40 left by the last case.
  PropMgr::S().AddProp(PropEnum::Coin, 5, true);
  EXPECT_EQ(bar->coinText->text(), std::to_string(PropMgr::S().GetPropCount(PropEnum::Coin)));
}

TEST_F(HomePanelTest, TheTopBarSlidesItsButtonInAtTheNextOpen) {
  OpenHome();
  TopBarPanel* bar = TopBar();
  bar->DoAnim();
  // The button already waits at its starting point while the flag stays set, so the slide itself
  // is left for the next open.
  EXPECT_TRUE(bar->needAnim());
  EXPECT_EQ(bar->btn->transform()->position(), bar->topFrom->position());
}

// --- Settings ----------------------------------------------------------------------------------

class SettingsTest : public HomePanelTest {
 protected:
  // Goes through the home screen's own button, and returns null if the dialog is not open after
  // half a second.
  SettingDialogPanel* OpenSettings(HomePanel* home) {
    home->settingBtn->onClick().Invoke();
    Frames(30);  // past the pop
    return dynamic_cast<SettingDialogPanel*>(mgr().FindPanel(UIID::SettingDialogPanel));
  }
  void OpenChooser(SettingDialogPanel* settings) {
    settings->OnClickLanguageBtn();
    Frames(30);
    // An ASSERT in a helper leaves only the helper, not the test that called it, and it needs a
    // void return type.
    ASSERT_FALSE(settings->isLanAnim());
    // The chooser covers the settings card, which is hidden so it cannot show through.
    EXPECT_FALSE(settings->newBg->gameObject()->activeSelf());
  }
  // A new run of the program on the same data folder.
  void RestartGame() {
    // Lets work that is still pending finish before the engine goes. After this, panel pointers
    // from the earlier run are dead. The preferences are closed so that the next read comes from
    // the disk, and the managers are reset only once the registry is up again, in the same order
    // as in the fixture's constructor.
    Frames(2);
    Restart();
    platform::Preferences::CloseShared();
    StartRegistry();
    TesselFramework::I18NMgr::ResetInstance();
    TesselFramework::VibrationMgr::ResetInstance();
    ThemeMgr::ResetInstance();
    TesselFramework::UIMgr::S();
  }
};

TEST_F(SettingsTest, PickingALanguageChangesEveryHomeTextAndConfirmReloadsAndKeepsIt) {
  SaveDataMgr::S().GetLevelData().SetUnlockLevel(3);
  HomePanel* home = OpenHome();
  EXPECT_EQ(PlayLabel(home), "Play");
  SettingDialogPanel* settings = OpenSettings(home);
  ASSERT_NE(settings, nullptr);
  OpenChooser(settings);
  // The pick takes effect at once, before any confirmation, also on the home screen behind the
  // dialog.
  settings->lanBtn[1]->onClick().Invoke();  // Español
  EXPECT_EQ(TesselFramework::I18NMgr::S().language(), AllLanguage::Spanish);
  EXPECT_EQ(PlayLabel(home), "Jugar");
  // rfind with position 0 is a test for the beginning of the text; the number after it is left
  // open.
  EXPECT_EQ(LevelText(home).rfind("NIVEL ", 0), 0u) << LevelText(home);
  settings->lanConfirmBtn->onClick().Invoke();
  // A language other than the opening one needs a reload, and it is the reload that closes the
  // dialog.
  EXPECT_TRUE(settings->isReloading());
  Frames(20);
  EXPECT_EQ(mgr().FindPanel(UIID::SettingDialogPanel), nullptr);  // closed by the reload
  EXPECT_EQ(TesselFramework::I18NMgr::S().language(), AllLanguage::Spanish);

  // Up to here the language could have lived in memory alone; the restart shows that confirming
  // stored it.
  RestartGame();
  EXPECT_EQ(TesselFramework::I18NMgr::S().language(), AllLanguage::Spanish);
  HomePanel* later = OpenHome();
  EXPECT_EQ(PlayLabel(later), "Jugar");
}

TEST_F(SettingsTest, EveryWayOutButConfirmReturnsToTheOpeningLanguage) {
  HomePanel* home = OpenHome();
  enum class Exit { ChooserClose, DialogClose, BackKey };
  // All three rounds run on the same home screen, so a language or a hidden card left over from
  // one way out would show up in the next round.
  for (Exit exit : {Exit::ChooserClose, Exit::DialogClose, Exit::BackKey}) {
    SettingDialogPanel* settings = OpenSettings(home);
    ASSERT_NE(settings, nullptr);
    EXPECT_TRUE(settings->newBg->gameObject()->activeSelf());  // also after leaving the chooser
    OpenChooser(settings);
    settings->lanBtn[10]->onClick().Invoke();  // Deutsch, live
    EXPECT_EQ(PlayLabel(home), "Spielen");
    switch (exit) {
      case Exit::ChooserClose:
        // This way out leaves only the chooser. The language and the card must be back at once,
        // without waiting for a frame, and the dialog then needs a close of its own.
        settings->closeLanBtn->onClick().Invoke();
        EXPECT_EQ(TesselFramework::I18NMgr::S().language(), AllLanguage::English);
        EXPECT_TRUE(settings->newBg->gameObject()->activeSelf());
        Frames(30);
        settings->OnClickClose();
        break;
      case Exit::DialogClose:
        // Closes the dialog with the chooser still open, so the close itself has to undo the live
        // language.
        settings->OnClickClose();
        break;
      case Exit::BackKey:
        // The key is only queued here; the frames after the switch deliver it.
        engine::Input::QueueKeyDown(engine::KeyCode::Escape);
        break;
    }
    Frames(30);
    EXPECT_EQ(mgr().FindPanel(UIID::SettingDialogPanel), nullptr);
    EXPECT_EQ(TesselFramework::I18NMgr::S().language(), AllLanguage::English);
    EXPECT_EQ(PlayLabel(home), "Play");
  }
}

TEST_F(SettingsTest, ConfirmingTheOpeningLanguageOnlyClosesAndButtonsMapLanguages) {
  HomePanel* home = OpenHome();
  SettingDialogPanel* settings = OpenSettings(home);
  OpenChooser(settings);
  settings->lanBtn[4]->onClick().Invoke();
  // What counts is the language at confirmation against the one at opening. Picking another in
  // between and coming back means there is nothing to reload.
  settings->lanBtn[0]->onClick().Invoke();  // back to English
  settings->lanConfirmBtn->onClick().Invoke();
  EXPECT_FALSE(settings->isReloading());
  Frames(30);
  EXPECT_EQ(mgr().FindPanel(UIID::SettingDialogPanel), nullptr);

  // Vietnamese, Thai and Unknown have no button of their own and fall back to button 0, which is
  // English. The mapping therefore cannot be turned round for them.
  const std::pair<AllLanguage, int> buttons[] = {
      {AllLanguage::English, 0},    {AllLanguage::Indonesian, 3}, {AllLanguage::Italian, 13},
      {AllLanguage::Vietnamese, 0}, {AllLanguage::Thai, 0},       {AllLanguage::Unknown, 0}};
  for (const auto& [lan, button] : buttons)
    EXPECT_EQ(SettingDialogPanel::ButtonOfLanguage(lan), button);
  // Indexes outside the buttons, on either side, give Unknown and do not read past the table.
  EXPECT_EQ(SettingDialogPanel::LanguageOfButton(14), AllLanguage::Unknown);
  EXPECT_EQ(SettingDialogPanel::LanguageOfButton(-1), AllLanguage::Unknown);
}

TEST_F(SettingsTest, AGameInALanguageWithoutAButtonSwitchesToEnglishWhenTheChooserOpens) {
  TesselFramework::I18NMgr::S().ChangeLanguage(AllLanguage::Thai);
  HomePanel* home = OpenHome();
  SettingDialogPanel* settings = OpenSettings(home);
  // Opening the chooser is enough: Thai falls back to the English button, and the game's language
  // follows without a pick or a confirmation.
  OpenChooser(settings);
  EXPECT_EQ(TesselFramework::I18NMgr::S().language(), AllLanguage::English);
}

TEST_F(SettingsTest, TheSwitchesSurviveARestart) {
  HomePanel* home = OpenHome();
  SettingDialogPanel* settings = OpenSettings(home);
  // One tap on each switch turns it off, as the icons show at once.
  settings->soundBtn->onClick().Invoke();
  settings->musicBtn->onClick().Invoke();
  settings->vibrationBtn->onClick().Invoke();
  EXPECT_EQ(settings->newSoundImg->sprite()->name(), "ic_sound_off");
  EXPECT_EQ(settings->vibrationIcon->sprite()->name(), "ic_vibrate_off");
  settings->OnClickClose();
  Frames(30);
  RestartGame();
  EXPECT_FALSE(TesselFramework::AudioMgr::S()->isSoundEnable());
  EXPECT_FALSE(TesselFramework::AudioMgr::S()->isMusicEnable());
  EXPECT_FALSE(TesselFramework::VibrationMgr::S().vibrationEnable());
  // The settings pointer from before the restart is gone, so the dialog is opened anew; its icon
  // must come from the stored switch and not from the default.
  SettingDialogPanel* later = OpenSettings(OpenHome());
  EXPECT_EQ(later->newMusicImg->sprite()->name(), "ic_music_off");
}

TEST_F(SettingsTest, NotificationsGoOnAtOnceAndOffOnlyAfterTheConfirmation) {
  // The notifications started as the game starts them, over the desktop's native helper, which
  // the system lets post; the one request of an install is past.
  platform::DesktopNativeClasses::Register();
  base::ScopedService<SdkAdapter::NotificationHost> notifications(
      std::make_shared<RecordNotificationHost>());
  // Set before Init runs, so that the start finds the request already made.
  platform::Preferences::S().SetInt(SdkAdapter::NotificationMgr::kPushFlowKey, 1);
  SdkAdapter::NotificationMgr::ResetInstance();
  // Init is a coroutine, so it needs the frames that follow before the settings dialog can ask for
  // its result.
  TesselFramework::HalvarBehaviour::S()->StartCoroutine(SdkAdapter::NotificationMgr::S().Init());
  Frames(2);
  SettingDialogPanel* settings = OpenSettings(OpenHome());
  ASSERT_TRUE(settings->IsNotiOpen());
  // With notifications on, the tap only brings up the question. The saved flag must stay true
  // until the answer, and answering no leaves it so.
  settings->notificationBtn->onClick().Invoke();
  EXPECT_TRUE(settings->isConfirmShown());
  EXPECT_TRUE(SaveDataMgr::S().GetGameData().isNotiOpen);
  Frames(30);
  settings->noBtn->onClick().Invoke();
  Frames(30);
  EXPECT_FALSE(settings->isConfirmShown());
  EXPECT_TRUE(SaveDataMgr::S().GetGameData().isNotiOpen);

  settings->notificationBtn->onClick().Invoke();
  // Waits for the question to be fully open before it is answered.
  Frames(30);
  settings->okBtn->onClick().Invoke();
  Frames(30);
  EXPECT_FALSE(SaveDataMgr::S().GetGameData().isNotiOpen);
  EXPECT_EQ(settings->newNotiImage->sprite()->name(), "ic_notice_off");
  settings->notificationBtn->onClick().Invoke();  // on: no question asked
  EXPECT_FALSE(settings->isConfirmShown());
  EXPECT_TRUE(SaveDataMgr::S().GetGameData().isNotiOpen);
  // The registration is global to the program, so it is taken back for the tests that run after
  // this one.
  platform::DesktopNativeClasses::Unregister();
}

}  // namespace
}  // namespace MainGame::testing
