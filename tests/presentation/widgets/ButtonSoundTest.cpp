// The click sounds of buttons and of the sound component, with the game's own click clip.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/GameObject.h"
#include "engine/ui/EventData.h"
#include "framework/storage/IOHelper.h"
#include "presentation/audio/AudioMgr.h"
#include "presentation/audio/AudioUnit.h"
#include "presentation/panels/Buttons.h"
#include "tests/presentation/resources/ResourceFixture.h"

namespace TesselFramework::testing {
namespace {

// Packs the real click clip into a bundle of its own, so a sound is found by name through the
// resource system. The tables must be saved before Init for that.
class ButtonSoundTest : public ResourceFixture {
 protected:
  ButtonSoundTest() {
    const char* dir = std::getenv("WORDGAME_CONTENT_DIR");
    auto clip = IOHelper::ReadFileBytes(std::string(dir ? dir : WORDGAME_SOURCE_DIR "/content") +
                                        "/Sounds/btn_click.ogg");
    // EXPECT does not leave the constructor, so a missing clip is reported here and the value_or
    // below keeps the empty optional from being read.
    EXPECT_TRUE(clip.has_value());
    Bundle("audio/sounds").Asset("btn_click.ogg", clip.value_or(std::vector<uint8_t>{}));
    SaveTables();
    ResMgr::S()->Init();
    Frame();
  }
  // The default name is static and would carry over into the next test.
  ~ButtonSoundTest() override { UIClickSoundComponent::defaultSoundName.clear(); }
  // Units playing now.
  static int Playing() {
    // Counts the audio sources on the manager's object. Tests compare it with an earlier count
    // instead of a fixed number.
    return static_cast<int>(
        AudioMgr::S()->gameObject()->GetComponents<engine::AudioSource>().size());
  }
};

TEST_F(ButtonSoundTest, AButtonPlaysTheClickEvenWhenItRunsNoListener) {
  auto* button = engine::GameObject::CreateUI("Button")->AddComponent<::UI::MyButton>();
  int clicks = 0;
  button->AddListener([&clicks] { ++clicks; });
  // Switching interaction off holds back the listener only: the click is still heard, under the
  // clip's name in the singleton sounds. The second click must reuse that entry rather than add
  // another.
  button->set_interactable(false);
  engine::PointerEventData e(nullptr);
  button->OnPointerClick(e);
  EXPECT_EQ(clicks, 0);
  ASSERT_EQ(AudioMgr::S()->singletonSounds().count("btn_click"), 1u);
  button->set_interactable(true);
  button->OnPointerClick(e);
  EXPECT_EQ(clicks, 1);
  EXPECT_EQ(AudioMgr::S()->singletonSounds().size(), 1u) << "the click repeats on one unit";
}

TEST_F(ButtonSoundTest, ASoundComponentFallsBackToTheGamesDefaultSound) {
  auto* sound = engine::GameObject::CreateUI("Sound")->AddComponent<UIClickSoundComponent>();
  AudioMgr::S();
  const int before = Playing();
  sound->PlaySound();  // neither its own name nor a default: an error line, nothing plays
  EXPECT_EQ(Playing(), before);
  UIClickSoundComponent::defaultSoundName = "btn_click";
  // The component still has no sound name of its own, so this one extra unit can only come from
  // the default set above.
  sound->PlayToggleSound(false);
  EXPECT_EQ(Playing(), before + 1);
}

}  // namespace
}  // namespace TesselFramework::testing
