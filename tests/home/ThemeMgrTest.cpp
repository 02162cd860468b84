// The theme manager: the list and the current theme per language, saved themes matched by their
// unlock level, reward themes first, colour sprites, backgrounds and the downloaded pictures.
#include <gtest/gtest.h>

#include <SDL.h>

#include <filesystem>
#include <fstream>

#include "base/DebugLog.h"
#include "engine/GameObject.h"
#include "engine/Texture.h"
#include "engine/ui/Image.h"
#include "engine/ui/RawImage.h"
#include "engine/ui/Sprite.h"
#include "framework/storage/PathHelper.h"
#include "home/themes/ThemeViews.h"
#include "platform/Paths.h"
#include "playerdata/records/DCData.h"
#include "playerdata/records/SaveProgressData.h"
#include "tests/home/HomeFixture.h"
#include "tests/support/TempDir.h"

namespace MainGame::testing {
namespace {

// Fields not set here keep the ThemeConfig defaults. The strings come by value and are moved in,
// so literals can be passed. In these tests an unlock of 0 marks a reward theme.
ThemeConfig Theme(int id, int unlock, std::string name, std::string bg, int color) {
  ThemeConfig t;
  t.id = id;
  t.unlock = unlock;
  t.name = std::move(name);
  t.background = std::move(bg);
  t.color = color;
  return t;
}

// Both accessors go through the singleton on each call instead of keeping a reference, so after
// ThemeMgr::ResetInstance() themes() reaches the new manager and not the one that was dropped.
class ThemeMgrTest : public HomeFixture {
 protected:
  ThemeMgr& themes() { return ThemeMgr::S(); }
  SaveProgressData& level() { return SaveDataMgr::S().GetLevelData(); }
};

TEST_F(ThemeMgrTest, ANewPlayerWearsTheFirstThemeOfTheListAndItIsSaved) {
  // The recorder must listen before InitNow, because the one event counted at the end is sent
  // while the manager starts. In a test that counts later changes the order is the other way
  // round.
  EventRecorder events;
  events.Listen({EventID::OnThemeChange});
  themes().InitNow();
  // Ten is the length of the shipped list. Other tests rest on its order too: index 7 has
  // background 300008 and index 8 has 300009, so a reordered list breaks them as well.
  ASSERT_EQ(themes().ThemeConfigs().size(), 10u);
  ASSERT_TRUE(themes().CurrentTheme());
  EXPECT_EQ(themes().CurrentTheme()->background, "300001");
  EXPECT_EQ(themes().currentColor(), ThemeMgr::ThemeColorEnum::red);
  ASSERT_TRUE(level().currentTheme);
  EXPECT_EQ(level().currentTheme->id, 1);
  EXPECT_EQ(events.ids().size(), 1u);
}

// A damaged list is named in the log; the player wears the wood theme.
TEST_F(ThemeMgrTest, ADamagedThemeListIsNamedAndTheWoodThemeIsWorn) {
  testsupport::TempDir content;
  // The shipped folder is remembered so that it can be put back right after InitNow; the damaged
  // folder holds nothing but the list, and later loads need the real content.
  const std::filesystem::path shipped = platform::Paths::ContentDir();
  std::filesystem::create_directories(content / "GameConfig");
  // One kind of damage per entry: an id of the wrong type, a null document, an empty list, text
  // that breaks off, and 1000 nested arrays whose brackets do balance. The empty list is valid
  // JSON, yet it counts as damage because there is no theme to wear.
  const std::string damagedLists[] = {"[{\"id\": \"one\"}]", "null", "[]",
                                      "{\"a\":", std::string(1000, '[') + std::string(1000, ']')};
  for (const std::string& damaged : damagedLists) {
    // The stream is a temporary, so it is flushed and closed at the end of this statement, before
    // InitNow reads the file. Opening it also truncates what the previous round wrote.
    std::ofstream(content / "GameConfig/theme_list.json") << damaged;
    platform::Paths::SetContentDir(content.path());
    // A fresh manager for each round; otherwise a theme list loaded in the round before could
    // satisfy the checks.
    ThemeMgr::ResetInstance();
    // The capture lives for one round, so a message logged for an earlier damaged list cannot pass
    // for this one.
    base::ScopedLogCapture capture;
    themes().InitNow();
    platform::Paths::SetContentDir(shipped);
    EXPECT_TRUE(capture.Contains("theme list GameConfig/theme_list: ")) << capture.Text();
    ASSERT_TRUE(themes().CurrentTheme());
    EXPECT_EQ(themes().CurrentTheme()->name, "Wood") << damaged;
  }
}

TEST_F(ThemeMgrTest, RewardThemesComeFirstNewestFirstAndTheNewestIsWornByANewPlayer) {
  // Reward themes have to be in the record before InitNow, which builds the list. Harvest is added
  // second and is expected at index 0, Aurora at index 1, and the 10 list themes follow, 12 in
  // total.
  SaveDataMgr::S().GetDcData().AddDcRewardTheme(Theme(101, 0, "Aurora", "bg_aurora", 2));
  SaveDataMgr::S().GetDcData().AddDcRewardTheme(Theme(102, 0, "Harvest", "bg_harvest", 6));
  themes().InitNow();
  ASSERT_EQ(themes().ThemeConfigs().size(), 12u);
  EXPECT_EQ(themes().ThemeConfigs()[0].background, "bg_harvest");
  EXPECT_EQ(themes().ThemeConfigs()[1].background, "bg_aurora");
  EXPECT_EQ(themes().CurrentTheme()->background, "bg_harvest");
  // Harvest was saved with colour 6, which is red_b: the colour number of a theme is the value of
  // the enum.
  EXPECT_EQ(themes().currentColor(), ThemeMgr::ThemeColorEnum::red_b);
}

TEST_F(ThemeMgrTest, ASavedThemeIsRefreshedFromTheListThemeOfItsUnlockLevel) {
  // The saved field is what the record holds before the start; the others are what the manager
  // must wear afterwards. In the first row the name, the picture and the colour come from the list
  // (1 becomes 3), while id 99 survives.
  struct Case {
    ThemeConfig saved;
    int id;
    std::string name, background;
    int color;
  };
  const Case cases[] = {
      // Matched by unlock 45 (the list's Forest), whatever its id: id and word-list colour stay.
      {Theme(99, 45, "Old", "old_picture", 1), 99, "Forest", "300004", 3},
      // A reward theme (unlock 0) keeps what was saved.
      {Theme(7, 0, "Aurora", "bg_aurora", 2), 7, "Aurora", "bg_aurora", 2},
      // No list theme with that unlock level: unchanged.
      {Theme(5, 46, "Odd", "odd", 4), 5, "Odd", "odd", 4},
  };
  for (const Case& c : cases) {
    ThemeMgr::ResetInstance();
    // The saved theme must be in place before InitNow, since that is when it is read and compared
    // with the list.
    level().SetCurrentTheme(c.saved);
    themes().InitNow();
    const auto& current = themes().CurrentTheme();
    ASSERT_TRUE(current);
    EXPECT_EQ(current->id, c.id) << c.saved.name;
    EXPECT_EQ(current->name, c.name);
    EXPECT_EQ(current->background, c.background);
    EXPECT_EQ(current->color, c.color);
    EXPECT_EQ(level().currentTheme->background, c.background);  // saved back
  }
}

TEST_F(ThemeMgrTest, UpdateSavesAndTellsButTheSameIdAndSpecialLevelThemesDoNotSave) {
  // The manager starts before the recorder listens, so the event of the first theme is not counted
  // and the counts below begin at 0.
  themes().InitNow();
  EventRecorder events;
  events.Listen({EventID::OnThemeChange});
  // Name, picture and colour all differ from the theme being worn; the equal id alone makes the
  // call do nothing.
  ThemeConfig sameId = Theme(1, 0, "Other", "300009", 7);
  themes().UpdateTheme(sameId);  // same id: nothing at all
  EXPECT_TRUE(events.ids().empty());
  EXPECT_EQ(themes().CurrentTheme()->background, "300001");

  // Index 8 is the ninth list theme, with picture 300009 and colour 7 (blue_b). Its id differs
  // from the current one, so this update goes through.
  const ThemeConfig night = themes().ThemeConfigs()[8];
  themes().UpdateTheme(night);
  EXPECT_EQ(events.ids().size(), 1u);
  EXPECT_EQ(level().currentTheme->background, "300009");
  EXPECT_EQ(themes().currentColor(), ThemeMgr::ThemeColorEnum::blue_b);

  // A special level theme is worn and announced, taking the count from 1 to 2, but the record is
  // left alone. Saving it would lose the player's own choice, 300009.
  themes().SetSpecialLevelTheme(Theme(500, 0, "Christmas", "Christmas_Adventure", 6));
  EXPECT_EQ(events.ids().size(), 2u);
  EXPECT_EQ(themes().CurrentTheme()->background, "Christmas_Adventure");
  EXPECT_EQ(level().currentTheme->background, "300009");  // the saved theme is worn again later
}

TEST_F(ThemeMgrTest, EachLanguageKeepsItsOwnTheme) {
  themes().InitNow();
  themes().UpdateTheme(themes().ThemeConfigs()[8]);
  // The language is held in two places here, the I18N manager and the fixture's host. Both are
  // switched before ChangeThemeByLan, so that they agree when the theme is chosen.
  TesselFramework::I18NMgr::S().ChangeLanguage(AllLanguage::Spanish);
  host_->language = AllLanguage::Spanish;
  themes().ChangeThemeByLan();
  // Nothing was chosen in Spanish yet, so the first theme of the list is worn, not the one chosen
  // in English.
  EXPECT_EQ(themes().CurrentTheme()->background, "300001");
  TesselFramework::I18NMgr::S().ChangeLanguage(AllLanguage::English);
  host_->language = AllLanguage::English;
  themes().ChangeThemeByLan();
  // Back in English the earlier choice returns, which shows that the Spanish default did not
  // overwrite it.
  EXPECT_EQ(themes().CurrentTheme()->background, "300009");
  EXPECT_EQ(themes().ThemeConfigs().size(), 10u);  // rebuilt, not appended to
}

TEST_F(ThemeMgrTest, ColourSpritesAreTheBaseNameFollowedByTheColourNumber) {
  themes().InitNow();
  // The theme need not come from the list: it is worn as given, and its colour 5 becomes the
  // suffix, so "_block_" turns into "_block_5".
  themes().UpdateTheme(Theme(50, 0, "Green", "300004", 5));  // green_b
  EXPECT_EQ(themes().GetThemeSpriteName("_block_"), "_block_5");
  auto tile = themes().GetThemeSprite("_block_");
  ASSERT_NE(tile, nullptr);
  EXPECT_EQ(tile->name(), "_block_5");
  // Comparing the pointers asks for the very same sprite object, not merely one of the same name.
  EXPECT_EQ(themes().GetThemeSprite("_block_"), tile);  // cached
  // By a given colour: the name is cut after its last "_" first.
  auto blue = themes().GetThemeSprite("btn_theme_5", ThemeMgr::ThemeColorEnum::blue);
  ASSERT_NE(blue, nullptr);
  EXPECT_EQ(blue->name(), "btn_theme_2");
  // An empty name and an unknown one both give null here. Backgrounds differ: GetBgSprite answers
  // an unknown name with the default picture.
  EXPECT_EQ(themes().GetThemeSprite(""), nullptr);
  EXPECT_EQ(themes().GetThemeSprite("no_such_sprite_"), nullptr);
}

TEST_F(ThemeMgrTest, AColourOfZeroBecomesRedForGood) {
  themes().InitNow();
  themes().SetSpecialLevelTheme(Theme(77, 0, "Broken", "300002", 0));
  // The name is asked for while the theme was given colour 0. The suffix is 1, and the colour read
  // afterwards is red as well, so the 0 is not just hidden while the name is built.
  EXPECT_EQ(themes().GetThemeSpriteName("tab_theme_"), "tab_theme_1");
  EXPECT_EQ(themes().currentColor(), ThemeMgr::ThemeColorEnum::red);
}

TEST_F(ThemeMgrTest, GradientsFollowTheColourAndFallBackToRed) {
  // Colour number and the expected top colour of its gradient. 0 and 9 have no gradient of their
  // own and must give the same values as 1, red.
  const std::pair<int, engine::Color32> cases[] = {{1, {255, 177, 63, 255}},
                                                   {5, {51, 159, 52, 255}},
                                                   {7, {89, 127, 227, 255}},
                                                   {0, {255, 177, 63, 255}},
                                                   {9, {255, 177, 63, 255}}};
  // This has to stay above InitNow: it covers the call made while no theme is worn.
  EXPECT_EQ(themes().GetThemeGradientColors().TopColor.r, 255);  // no theme yet: red
  themes().InitNow();
  for (const auto& [colour, top] : cases) {
    // The id is made from the colour (201, 205, 207, 200, 209), so no two cases share one and none
    // can be taken for the theme already worn.
    themes().SetSpecialLevelTheme(Theme(200 + colour, 0, "G", "300001", colour));
    const GradientColors g = themes().GetThemeGradientColors();
    EXPECT_EQ(g.TopColor.r, top.r) << colour;
    EXPECT_EQ(g.TopColor.g, top.g) << colour;
    EXPECT_EQ(g.TopColor.b, top.b) << colour;
  }
}

TEST_F(ThemeMgrTest, BackgroundsFallBackToTheDefaultAndADownloadedPictureReplacesIt) {
  themes().InitNow();
  // An empty name means no picture and gives null, while a name that cannot be found gives the
  // default picture.
  EXPECT_EQ(themes().GetBgSprite(""), nullptr);
  auto fallback = themes().GetBgSprite("no_such_picture");
  ASSERT_NE(fallback, nullptr);
  // The same pointer, so the fallback is the default's own cached sprite and not a second copy of
  // its pixels.
  EXPECT_EQ(fallback, themes().GetBgSprite("300001"));
  EXPECT_EQ(themes().GetBgSprite("300009")->texture()->width(), 1080);

  // A fresh manager with the default picture downloaded: both caches take the file.
  const std::string folder = TesselFramework::PathHelper::persistentDataPath() + "Theme/";
  // The file must exist before the new manager is asked for the picture. A coin icon 96 pixels
  // wide stands in for the background, so the width tells which source was used: 1080 for shipped
  // pictures, 96 for this one. It is PNG data under a .jpg name, so loading cannot depend on the
  // extension.
  std::filesystem::create_directories(folder);
  std::filesystem::copy_file(platform::Paths::ContentDir() / "Art/topbar/ic_coin.png",
                             folder + "300001.jpg");
  // The old manager already holds the shipped 300001 in its cache and would go on answering with
  // it.
  ThemeMgr::ResetInstance();
  themes().InitNow();
  auto net = themes().GetBgSprite("300001");
  ASSERT_NE(net, nullptr);
  EXPECT_EQ(net->name(), "net_300001");
  EXPECT_EQ(net->texture()->width(), 96);
  // Sprites and textures are asked for by separate calls, so the texture is checked too: both must
  // come from the downloaded file.
  EXPECT_EQ(themes().GetBgTexture("300001")->width(), 96);
}

TEST_F(ThemeMgrTest, ABackgroundNothingShowsGoesWhenAnotherLoadsButTheCurrentOneAndShownOnesStay) {
  themes().InitNow();
  ASSERT_TRUE(themes().CurrentTheme().has_value());
  // The theme being worn is left out of the candidates. At most one of the four names drops out,
  // so others[0] to others[2] exist whichever theme is current.
  const std::string current = themes().CurrentTheme()->background;
  std::vector<std::string> others;
  for (const char* name : {"300002", "300003", "300004", "300005"})
    if (name != current) others.push_back(name);
  // The current background is loaded first, so it is already held when the later loads clear out
  // unused pictures.
  ASSERT_NE(themes().GetCurrentThemeBgSprite(), nullptr);
  // This pointer is kept until the end of the test and plays the part of a picture still on
  // screen.
  std::shared_ptr<engine::Sprite> shown = themes().GetBgSprite(others[0]);
  ASSERT_NE(shown, nullptr);
  std::shared_ptr<engine::Sprite> passedShown = themes().GetBgSprite(others[1]);
  // The texture is held as well as the sprite, so the test can tell that the pixels go too and not
  // just the sprite around them.
  std::shared_ptr<engine::Texture> passedPixelsShown = themes().GetBgTexture(others[1]);
  ASSERT_NE(passedShown, nullptr);
  ASSERT_NE(passedPixelsShown, nullptr);
  // The theme was shown, then left.
  std::weak_ptr<engine::Sprite> passed = passedShown;
  // Weak pointers watch without owning. Once the two strong ones are reset, nothing but the
  // manager can keep the picture alive.
  std::weak_ptr<engine::Texture> passedPixels = passedPixelsShown;
  passedShown.reset();
  passedPixelsShown.reset();
  // Counted after the release and before the next load. That load brings one picture in and drops
  // one, so the count has to come out the same.
  const size_t before = themes().bgSpriteCount();

  // Letting go of a picture does not drop it by itself; loading another one is what clears it out.
  // The result is ignored because the side effect is what matters.
  themes().GetBgSprite(others[2]);
  EXPECT_TRUE(passed.expired());  // nothing showed it: dropped with its pixels
  EXPECT_TRUE(passedPixels.expired());
  EXPECT_EQ(themes().bgSpriteCount(), before);
  EXPECT_EQ(themes().GetBgSprite(others[0]), shown);
  EXPECT_NE(themes().GetCurrentThemeBgSprite(), nullptr);
  // Asked for again, it is read again.
  EXPECT_EQ(themes().GetBgSprite(others[1])->texture()->width(), 1080);
}

TEST_F(ThemeMgrTest, ThumbnailsOfDownloadedPicturesAreSmallAndCached) {
  themes().InitNow();
  int failed = 0;
  std::shared_ptr<engine::Texture> got;
  // The shipped 300005 exists, but thumbnails are made from downloaded files, so this fails. The
  // callbacks write to locals by reference and are checked right after the call, with no frame in
  // between: they run before it returns.
  themes().LoadBgTextureAsync(
      "300005", [&](auto t) { got = t; }, [&] { ++failed; });
  EXPECT_EQ(failed, 1);  // not downloaded
  const std::string folder = TesselFramework::PathHelper::persistentDataPath() + "Theme/";
  std::filesystem::create_directories(folder);
  // The shipped picture is copied to where a download would be, and the same manager is asked
  // again. The earlier failure must not be remembered.
  std::filesystem::copy_file(platform::Paths::ContentDir() / "Art/backgrounds/300005.png",
                             folder + "300005.jpg");
  themes().LoadBgTextureAsync(
      "300005", [&](auto t) { got = t; }, [&] { ++failed; });
  ASSERT_NE(got, nullptr);
  EXPECT_EQ(got->width(), ThemeMgr::kThumbWidth);
  EXPECT_EQ(got->height(), ThemeMgr::kThumbHeight);
  std::shared_ptr<engine::Texture> again;
  // Served from the cache, the same texture object comes back. The failure callback may be null
  // here, as it is not needed.
  themes().LoadBgTextureAsync(
      "300005", [&](auto t) { again = t; }, nullptr);
  EXPECT_EQ(again, got);
  // The thumbnail goes with the unload, and the one texture left is the default background.
  themes().UnloadBgTexture();
  EXPECT_EQ(themes().bgTextureCount(), 1u);  // the default stays
}

TEST_F(ThemeMgrTest, ScalingSamplesTheNearestPixel) {
  // 4 x 2: the left half red, the right half blue; halved to 2 x 1.
  std::vector<uint8_t> px;
  // Four bytes per pixel in the order red, green, blue, alpha, written row by row: 4 x 2 pixels
  // make 32 bytes.
  for (int y = 0; y < 2; ++y) {
    for (int x = 0; x < 4; ++x) {
      const bool left = x < 2;
      px.insert(px.end(), {uint8_t(left ? 255 : 0), 0, uint8_t(left ? 0 : 255), 255});
    }
  }
  auto source = engine::Texture::FromPixels(4, 2, px.data());
  auto scaled = ThemeMgr::ScaleTexture(*source, 2, 1);
  ASSERT_NE(scaled, nullptr);
  ASSERT_EQ(scaled->width(), 2);
  // The result has a single row, so plain indexes work without the surface's pitch. Bytes 0 to 3
  // are the first pixel and 4 to 7 the second; offsets 0 and 2 within a pixel are red and blue.
  const auto* out = static_cast<const uint8_t*>(scaled->surface()->pixels);
  EXPECT_EQ(out[0], 255);  // red
  EXPECT_EQ(out[2], 0);
  EXPECT_EQ(out[4], 0);  // blue
  EXPECT_EQ(out[6], 255);
}

TEST_F(ThemeMgrTest, UnlockQueriesFollowTheListOrder) {
  themes().InitNow();
  // At level 30 the themes for 10 and 25 are behind the player, so the next is 45. At 270 no
  // higher one is left and the answer is null, which callers must expect.
  const ThemeConfig* next = themes().GetNextUnlockThemeConfig(30);
  ASSERT_NE(next, nullptr);
  EXPECT_EQ(next->unlock, 45);
  EXPECT_EQ(themes().GetNextUnlockThemeConfig(270), nullptr);
  // The need is the gap to the theme before it in the list. The first has none before it and gives
  // 0.
  EXPECT_EQ(themes().GetNeed(themes().ThemeConfigs()[0]), 0);
  EXPECT_EQ(themes().GetNeed(themes().ThemeConfigs()[2]), 15);  // 25 - 10
  // Indices 1 to 3 unlock at 10, 25 and 45. With the first theme that makes four at level 46.
  level().SetUnlockLevel(46);
  EXPECT_EQ(themes().CalcUnlockThemeCount(), 4);
}

// --- The theme-aware components -----------------------------------------------------------------

TEST_F(ThemeMgrTest, AThemeImageTakesTheCurrentColourAndFollowsChanges) {
  themes().InitNow();
  themes().UpdateTheme(Theme(60, 0, "Red b", "300003", 6));
  struct Case {
    std::string start, now, later;
  };
  // The sprite an image starts with, its name under colour 6, and its name after the change to
  // colour 2. The number it starts with does not matter: 3 is replaced like any other.
  const Case cases[] = {{"btn_theme_3", "btn_theme_6", "btn_theme_2"},
                        {"ic_settings", "ic_settings", "ic_settings"}};  // no "_" at the end
  for (const Case& c : cases) {
    // The round before ended on the blue theme 61, so the red one is put on again. In the first
    // round the id is already 60 and the call does nothing.
    themes().UpdateTheme(Theme(60, 0, "Red b", "300003", 6));
    auto* go = engine::GameObject::Create("img");
    auto* image = go->AddComponent<engine::Image>();
    std::string error;
    // The image needs its sprite before ThemeImage runs, since the base name is taken from that
    // sprite.
    image->set_sprite(source_->LoadSprite(c.start, &error));
    auto* themed = go->AddComponent<ThemeImage>();
    Frame();
    ASSERT_NE(image->sprite(), nullptr) << c.start;
    EXPECT_EQ(image->sprite()->name(), c.now);
    EXPECT_TRUE(themed->listening());
    // No frame runs between this and the check: the component reacts to the change event itself,
    // not on a later update.
    themes().UpdateTheme(Theme(61, 0, "Blue", "300002", 2));
    EXPECT_EQ(image->sprite()->name(), c.later);
    engine::Destroy(go);
    // A frame is run so that the destruction is carried through before the next theme change. A
    // component still listening would then be called after its object is gone.
    Frame();
  }
  themes().UpdateTheme(Theme(62, 0, "Any", "300002", 3));  // no listener left behind
}

TEST_F(ThemeMgrTest, AThemeColourImageIsTintedPerColourSet) {
  themes().InitNow();
  // Colour 4 tints with (231, 255, 249), compared as fractions of 255 and with a small tolerance
  // for rounding.
  themes().UpdateTheme(Theme(70, 0, "Green a", "300004", 4));
  auto* go = engine::GameObject::Create("img");
  auto* image = go->AddComponent<engine::Image>();
  go->AddComponent<ThemeColorImage>();
  Frame();
  EXPECT_NEAR(image->color().r, 231 / 255.f, 1e-4);
  EXPECT_NEAR(image->color().g, 1.f, 1e-4);
  EXPECT_NEAR(image->color().b, 249 / 255.f, 1e-4);
  // Colour 9 has no tint, and the image keeps the last one. Gradients behave differently: there an
  // unknown colour falls back to red.
  themes().SetSpecialLevelTheme(Theme(71, 0, "Out of range", "300004", 9));
  EXPECT_NEAR(image->color().r, 231 / 255.f, 1e-4);  // unchanged
}

TEST_F(ThemeMgrTest, TheBackgroundEffectShowsTheThemePictureUnlessAPetIsShown) {
  themes().InitNow();
  auto* go = engine::GameObject::Create("bg");
  go->SetActive(false);  // the template's field is set before the component wakes
  auto* raw = go->AddComponent<engine::RawImage>();
  auto* effect = go->AddComponent<ThemeBgEffect>();
  go->AddComponent<ThemeImage>()->isBg = true;
  go->SetActive(true);
  Frame();
  // Opening comes after the frame, when the components have woken, and the current theme's picture
  // must be on the raw image.
  effect->OnOpen();
  EXPECT_EQ(raw->texture(), themes().GetBgSprite("300001")->texture());
  // While a pet is shown, the theme does change to 300009, but the raw image keeps 300001.
  effect->SetPet(true);
  themes().UpdateTheme(themes().ThemeConfigs()[8]);
  EXPECT_EQ(raw->texture(), themes().GetBgSprite("300001")->texture());
  effect->SetPet(false);
  // A theme other than index 8 is needed here: that one is already worn, and an update with the
  // same id sends no event for the effect to follow.
  themes().UpdateTheme(themes().ThemeConfigs()[7]);
  EXPECT_EQ(raw->texture(), themes().GetBgSprite("300008")->texture());
}

}  // namespace
}  // namespace MainGame::testing
