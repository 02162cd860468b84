// The localised components on a screen built from a template: what each shows, how they follow
// a language switch (in the same frame), and their failure paths.
#include <gtest/gtest.h>

#include <cstdlib>
#include <map>
#include <memory>
#include <string>

#include "base/DebugLog.h"
#include "engine/Font.h"
#include "engine/Instantiate.h"
#include "engine/Screen.h"
#include "engine/Texture.h"
#include "engine/Transform.h"
#include "engine/ui/AssetSource.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "engine/ui/Sprite.h"
#include "engine/ui/TemplateLoader.h"
#include "engine/ui/Text.h"
#include "engine/ui/UITemplate.h"
#include "presentation/localisation/AutoTranslateText.h"
#include "presentation/localisation/LocalizationImage.h"
#include "presentation/localisation/MyText.h"
#include "presentation/localisation/TransTxtPostType.h"
#include "presentation/setup/PresentationSetup.h"
#include "tests/presentation/localisation/LocalisationFixture.h"
#include "tests/support/TempDir.h"

namespace presentationtest {
namespace {

using engine::GameObject;
using TesselFramework::ApplyPostType;
using TesselFramework::AutoTranslateText;
using TesselFramework::LocalizationImage;
using TesselFramework::MyText;
using TesselFramework::TransTxtPostType;

// Builds one screen from a JSON template and checks the text and sprite names its components show
// after language switches, run-time key changes and hiding. The test class registers the component
// types, writes the string tables and starts the managers before a test instantiates the template.
// Pictures come from a lookup that reads sprites_ and notes each requested name in asked_, so a
// test can tell a request that found nothing from no request at all. The last test calls
// ApplyPostType directly, without a screen.
constexpr const char* kScreen = R"({"root": {"name": "Screen", "rect": {}, "children": [
    {"name": "Title", "rect": {}, "components": [
      {"component": "MyText", "isOnlyText": false, "key": "play", "type": "ToUpper", "fontSize": 40}]},
    {"name": "Plain", "rect": {}, "components": [
      {"component": "MyText", "text": "as drawn", "key": "play"}]},
    {"name": "Level", "rect": {}, "components": [
      {"component": "Text"},
      {"component": "AutoTranslateText", "key": "level_num", "m_Value": [12]}]},
    {"name": "Once", "rect": {}, "components": [
      {"component": "Text"}, {"component": "LocalizationText", "key": "play", "isUpper": true}]},
    {"name": "OnceArg", "rect": {}, "components": [
      {"component": "Text"}, {"component": "LocationTextWithArgs", "key": "level_num", "arg": "3"}]},
    {"name": "Badge", "rect": {}, "components": [
      {"component": "Image"}, {"component": "LocalizationImage"}]}]}})";

class LocalisedComponentsTest : public LocalisationFixture {
 protected:
  LocalisedComponentsTest() {
    // The template names its components as strings, so their types are registered before
    // BuildScreen parses it.
    TesselFramework::RegisterPresentationTypes();
    engine::Screen::SetSize(1080, 1920);
    const char* content = std::getenv("WORDGAME_CONTENT_DIR");
    engine::Text::set_defaultFont(engine::Font::Load(
        std::string(content ? content : WORDGAME_SOURCE_DIR "/content") + "/Fonts/DejaVuSans.ttf",
        32));
    // Tables come before Start, which makes the manager that reads them. Spanish has no "two" row;
    // the test that uses that key stays in English.
    WriteTable(AllLanguage::English,
               {{"play", "Play"}, {"level_num", "Level {0}"}, {"two", "{0} of {1}"}});
    WriteTable(AllLanguage::Spanish, {{"play", "Jugar"}, {"level_num", "Nivel {0}"}});
    Start();
    canvas_ = GameObject::CreateUI("Canvas")->AddComponent<engine::Canvas>();
    // These are the only names the lookup can find. btn_play_fr is left out on purpose, so a
    // switch to French gives the missing-variant case.
    for (const char* name : {"btn_play_en", "btn_play_es", "btn_play_in", "es"}) {
      sprites_[name] = MakeSprite(name);
    }
    // The name is noted before the search, so misses are recorded as well. A null answer means
    // that there is no such variant.
    LocalizationImage::SetSpriteLookup([this](const std::string& name) {
      asked_.push_back(name);
      auto it = sprites_.find(name);
      return it == sprites_.end() ? nullptr : it->second;
    });
  }
  // The lookup captures this and is held outside the fixture, so it must be cleared before
  // sprites_ and asked_ go away. The default font is also shared state that would otherwise reach
  // the next test.
  ~LocalisedComponentsTest() override {
    LocalizationImage::SetSpriteLookup(nullptr);
    engine::Text::set_defaultFont(nullptr);
  }

  // One white pixel is enough, because the tests compare sprites by name only.
  static std::shared_ptr<engine::Sprite> MakeSprite(const std::string& name) {
    const uint8_t pixel[4] = {255, 255, 255, 255};
    auto sprite = engine::Sprite::FromTexture(engine::Texture::FromPixels(1, 1, pixel));
    sprite->set_name(name);
    return sprite;
  }

  // Returns null after recording the parse error, so callers assert the result before using it.
  // The asset folder is an empty temporary one: the template refers to no files, and the badge's
  // sprite is set in code before the first frame.
  GameObject* BuildScreen() {
    testsupport::TempDir dir;
    engine::FileAssetSource assets(dir.path().string());
    std::string error;
    auto t = engine::TemplateLoader::Parse(kScreen, "screen.template.json", assets, &error);
    EXPECT_TRUE(t) << error;
    if (!t) return nullptr;
    // The badge starts with the English sprite, as a template's image would.
    GameObject* screen = engine::Instantiate(*t, canvas_->transform());
    Child(screen, "Badge")->GetComponent<engine::Image>()->set_sprite(sprites_["btn_play_en"]);
    return screen;
  }
  // The path must name an existing child, as the result of Find is used directly.
  static GameObject* Child(GameObject* screen, const char* path) {
    return screen->transform()->Find(path)->gameObject();
  }
  // Title has a MyText and no separate Text, so this lookup by the base type also has to find the
  // derived component.
  static std::string TextOf(GameObject* screen, const char* path) {
    return Child(screen, path)->GetComponent<engine::Text>()->text();
  }
  static std::string SpriteOf(GameObject* screen, const char* path) {
    return Child(screen, path)->GetComponent<engine::Image>()->sprite()->name();
  }

  engine::Canvas* canvas_ = nullptr;
  std::map<std::string, std::shared_ptr<engine::Sprite>> sprites_;
  // Requested sprite names in order, hits and misses alike; back() is the latest request.
  std::vector<std::string> asked_;
};

TEST_F(LocalisedComponentsTest, ASwitchChangesEveryTextAndPictureOnScreenWithinTheCall) {
  GameObject* screen = BuildScreen();
  ASSERT_TRUE(screen);
  Frame();
  // The table gives "Play" and the template's ToUpper makes it "PLAY", so the case change is
  // applied after translation.
  EXPECT_EQ(TextOf(screen, "Title"), "PLAY");
  EXPECT_EQ(TextOf(screen, "Plain"), "as drawn");  // a plain text never translates
  EXPECT_EQ(TextOf(screen, "Level"), "Level 12");
  EXPECT_EQ(TextOf(screen, "Once"), "PLAY");
  EXPECT_EQ(TextOf(screen, "OnceArg"), "Level 3");
  EXPECT_EQ(SpriteOf(screen, "Badge"), "btn_play_en");

  I18NMgr::S().ChangeLanguage(AllLanguage::Spanish);
  // No frame has run: whatever draws next shows Spanish everywhere.
  EXPECT_EQ(TextOf(screen, "Title"), "JUGAR");
  // The component keeps its argument: 12 goes into "Nivel {0}" without being set again.
  EXPECT_EQ(TextOf(screen, "Level"), "Nivel 12");
  EXPECT_EQ(SpriteOf(screen, "Badge"), "btn_play_es");
  EXPECT_EQ(asked_.back(), "btn_play_es");
  EXPECT_EQ(TextOf(screen, "Plain"), "as drawn");
  EXPECT_EQ(TextOf(screen, "Once"), "PLAY");  // the one-shot setters stay as they started
  EXPECT_EQ(TextOf(screen, "OnceArg"), "Level 3");

  // Hidden during a switch: right again when shown.
  Child(screen, "Level")->SetActive(false);
  Child(screen, "Title")->SetActive(false);
  I18NMgr::S().ChangeLanguage(AllLanguage::English);
  // While inactive the text stays Spanish through the switch to English. SetActive(true) brings it
  // up to date by itself, as no frame runs before the next checks.
  EXPECT_EQ(TextOf(screen, "Level"), "Nivel 12");
  Child(screen, "Level")->SetActive(true);
  Child(screen, "Title")->SetActive(true);
  EXPECT_EQ(TextOf(screen, "Level"), "Level 12");
  EXPECT_EQ(TextOf(screen, "Title"), "PLAY");

  // Indonesian asks for its "in" variant; a missing variant keeps the picture.
  I18NMgr::S().ChangeLanguage(AllLanguage::Indonesian);
  // The variant replaces what follows the last underscore: btn_play_es becomes btn_play_in, with
  // "in" as the code for Indonesian.
  EXPECT_EQ(SpriteOf(screen, "Badge"), "btn_play_in");
  I18NMgr::S().ChangeLanguage(AllLanguage::French);
  // The request was made and answered with null, so the unchanged sprite below comes from the
  // failed lookup and not from a skipped one.
  EXPECT_EQ(asked_.back(), "btn_play_fr");
  EXPECT_EQ(SpriteOf(screen, "Badge"), "btn_play_in");

  // Destroyed components hear nothing more.
  engine::Destroy(screen);
  Frame();
  I18NMgr::S().ChangeLanguage(AllLanguage::Spanish);
  // A badge still listening would have added btn_play_es to asked_ on the switch above.
  EXPECT_EQ(asked_.back(), "btn_play_fr");
}

TEST_F(LocalisedComponentsTest, KeysAndArgumentsSetAtRunTime) {
  GameObject* screen = BuildScreen();
  ASSERT_TRUE(screen);
  Frame();
  auto* level = Child(screen, "Level")->GetComponent<AutoTranslateText>();
  // The new key and values show within the call; no frame runs between the setter and the check.
  level->SetKeyValue("level_num", {std::string("7")});
  EXPECT_EQ(TextOf(screen, "Level"), "Level 7");
  // "{0} of {1}" cannot be filled from one value, so the text becomes "no_" plus the key, the same
  // fallback as for a key without a row. An empty key clears the text instead.
  level->SetKeyValue("two", {std::string("1")});  // wants two arguments
  EXPECT_EQ(TextOf(screen, "Level"), "no_two");
  level->SetKeyValue("missing", {});
  EXPECT_EQ(TextOf(screen, "Level"), "no_missing");
  level->SetKeyValue("", {});
  EXPECT_EQ(TextOf(screen, "Level"), "");

  auto* title = Child(screen, "Title")->GetComponent<MyText>();
  title->SetKeyValue("", {});
  EXPECT_EQ(title->text(), "PLAY");  // an empty key keeps the text
  // With ToUpper still set, the next result would be "1 OF 9".
  title->type = TransTxtPostType::None;
  title->SetKeyValue("two", {std::string("1"), std::string("9")});
  EXPECT_EQ(title->text(), "1 of 9");
}

TEST_F(LocalisedComponentsTest, ATranslatorWithoutATextSaysWhere) {
  base::ScopedLogCapture capture;
  GameObject* lonely = GameObject::CreateUI("Lonely", canvas_->transform());
  // The object has no Text, so the component logs the object's name instead of showing anything.
  lonely->AddComponent<AutoTranslateText>()->SetKeyValue("play", {});
  EXPECT_TRUE(capture.Contains("Not Find Text Component On:Lonely"));

  // A sprite without "_" has the empty prefix: its variant is the bare code.
  I18NMgr::S().ChangeLanguage(AllLanguage::Spanish);
  GameObject* flag = GameObject::CreateUI("Flag", canvas_->transform());
  // The sprite is set before LocalizationImage is added, and Spanish is already chosen, so the
  // variant must be picked when the component starts, without a switch to trigger it.
  flag->AddComponent<engine::Image>()->set_sprite(MakeSprite("flag"));
  flag->AddComponent<LocalizationImage>();
  Frame();
  EXPECT_EQ(flag->GetComponent<engine::Image>()->sprite()->name(), "es");
}

TEST_F(LocalisedComponentsTest, CaseChangesFollowTheLanguageOnScreen) {
  struct Case {
    AllLanguage lan;
    const char* text;
    TransTxtPostType type;
    const char* shown;
  };
  // Capital1st raises the first letter of the whole text, Capital1stAny that of each word, and
  // both lower the rest. Turkish pairs i with İ and ı with I, so the same input gives different
  // results there. The ß stays one letter and does not become SS.
  const Case cases[] = {
      {AllLanguage::English, "HELLO WORLD", TransTxtPostType::Capital1st, "Hello world"},
      {AllLanguage::English, "HELLO WORLD", TransTxtPostType::Capital1stAny, "Hello World"},
      {AllLanguage::English, "istanbul", TransTxtPostType::ToUpper, "ISTANBUL"},
      {AllLanguage::Turkish, "istanbul", TransTxtPostType::ToUpper, "İSTANBUL"},
      {AllLanguage::Turkish, "ISPARTA", TransTxtPostType::ToLower, "ısparta"},
      {AllLanguage::English, "ISPARTA", TransTxtPostType::ToLower, "isparta"},
      {AllLanguage::German, "straße", TransTxtPostType::ToUpper, "STRAßE"},
      {AllLanguage::English, "Keep", TransTxtPostType::None, "Keep"},
  };
  for (const Case& c : cases) {
    // ApplyPostType takes no language, so the case rules depend on the one set here.
    I18NMgr::S().set_language(c.lan);
    EXPECT_EQ(ApplyPostType(c.text, c.type), c.shown) << c.text;
  }
}

}  // namespace
}  // namespace presentationtest
