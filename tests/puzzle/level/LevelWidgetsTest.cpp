// The small components around the controller: the combo badge, the booster buttons' light and
// hint jump, and the selection bubble.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/Time.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "puzzle/level/TextPreview.h"
#include "tests/puzzle/level/LevelFixture.h"

namespace puzzletest {
namespace {

// A combo effect is a fresh object with the "num" image of the test look and the word image of
// the standard look.
class WidgetsEffectHost : public RecordingHost {
 public:
  // Position, scale and the last argument are ignored: the tests look only at the name and the
  // components. Each call makes and keeps a new object, so the size of `made` is the number of
  // effects requested.
  engine::GameObject* ShowUIEffect(const std::string& name, engine::Vector3, float,
                                   engine::Transform* root, int) override {
    engine::GameObject* effect = engine::GameObject::CreateUI(name, root);
    engine::GameObject* num = engine::GameObject::CreateUI("num", effect->transform());
    num->AddComponent<engine::Image>();
    effect->AddComponent<UI::ComboEffect>();
    made.emplace_back(effect);
    return effect;
  }
  std::vector<engine::Ref<engine::GameObject>> made;
};

class ComboTest : public LevelFixture {
 protected:
  ComboTest() {
    effects = std::make_shared<WidgetsEffectHost>();
    // The fixture's pointer and the wired service must be the same object, or effects asked of the
    // service would never reach `made`.
    host = effects;
    base::Service<UI::Board::BoardHost>::Wire(host);
    combo = Make("Combo", {10, 10})->AddComponent<UI::Combo>();
    board->combo = combo;
  }
  std::shared_ptr<WidgetsEffectHost> effects;
  UI::Combo* combo = nullptr;
};

TEST_F(ComboTest, BothLooksNameTheirEffectImageAndSoundByTheStep) {
  // The step is the run minus one, capped at 5 in the standard look and 11 in the test look. Run 9
  // therefore gives step 5 in the standard look. In the test look run 11 gives step 10: the image
  // name carries the 10, while effect and sound stop at 5.
  struct Case {
    bool testLook;
    int run;
    const char* effect;
    const char* image;
    const char* sound;
  } cases[] = {
      {false, 2, "combo_effect_1", "combo_new_1_en", "continuous1"},
      {false, 9, "combo_effect_5", "combo_new_5_en", "continuous5"},
      {true, 3, "combo_2", "", "continuous2"},
      {true, 7, "combo_5", "combo_img_6_2", "continuous5"},
      {true, 11, "combo_5", "combo_img_10_2", "continuous5"},
  };
  Start({"CAT"}, {"CAT"});
  for (const Case& c : cases) {
    SCOPED_TRACE(c.run);
    level->testCombo = c.testLook;
    // Cleared so that back() below is a report of this case. Each run differs from the one before,
    // so TestCombo is called at least once before it is read.
    level->dailyTaskReports.clear();
    // The run carries over from case to case and the loop ends only on an exact match. Going from
    // 9 to 3 relies on TestCombo bringing the run down again at some point; if it only ever rose,
    // this would never end.
    for (int i = board->continuousFindNumber(); i != c.run;) {
      board->TestCombo();
      i = board->continuousFindNumber();
    }
    EXPECT_EQ(combo->lastEffectName(), c.effect);
    EXPECT_EQ(combo->lastImageName(), c.image);
    EXPECT_EQ(combo->lastSoundName(), c.sound);
    EXPECT_LE(level->dailyTaskReports.back().second, 5);
    ASSERT_NE(combo->shownEffect(), nullptr);
    if (c.testLook) continue;
    EXPECT_EQ(combo->shownEffect()->GetComponent<UI::ComboEffect>()->spriteName(), c.image);
  }
}

TEST_F(ComboTest, ANewStepReplacesTheEffectStillShown) {
  Start({"CAT"}, {"CAT"});
  board->TestCombo();
  board->TestCombo();
  engine::GameObject* first = combo->shownEffect();
  board->TestCombo();
  EXPECT_NE(combo->shownEffect(), first);
  // Three calls but two effects: the first word of a run is step 0 and shows nothing.
  EXPECT_EQ(effects->made.size(), 2u);
}

// A booster button that notes what it was asked, with the game time.
class FakeButton : public engine::Behaviour, public UI::IPropBtnAnim {
 public:
  void PlayLight(float seconds) override { Note("light " + std::to_string(int(seconds))); }
  void StartJump() override { Note("jump"); }
  void StopJump() override { Note("stop"); }
  std::vector<std::string> calls;

 private:
  void Note(const std::string& what) {
    char at[16];
    // The time comes first and ends at the first space; the jump test splits the entry there.
    std::snprintf(at, sizeof at, "%.1f ", engine::Time::time());
    calls.push_back(at + what);
  }
};

class ButtonAnimTest : public LevelFixture {
 protected:
  ButtonAnimTest() {
    engine::GameObject* go = Make("Buttons", {10, 10});
    // Loops over the addresses of the members, so each pointer is filled with its own button on
    // the shared object.
    for (auto* slot : {&hint, &search, &tips, &shuffle})
      *slot = go->AddComponent<FakeButton>();
    anim = go->AddComponent<UI::MainGameButtonAnim>();
    anim->hint = hint;
    anim->search = search;
    anim->tips = tips;
    anim->shuffle = shuffle;
    Frame();
    for (FakeButton* b : {hint, search, tips, shuffle}) {
      EXPECT_EQ(b->calls.size(), 1u);  // told to stop jumping at the start
      b->calls.clear();
    }
    // Taken after the start-up frame, so the times in the tests count from here and not from the
    // fixture's set-up.
    start = engine::Time::time();
  }
  // 60 frames make a second; adding a half rounds to the nearest frame instead of cutting one off
  // when the product falls just short.
  void RunSeconds(float s) { Frames(static_cast<int>(s * 60 + 0.5f)); }
  FakeButton *hint = nullptr, *search = nullptr, *tips = nullptr, *shuffle = nullptr;
  UI::MainGameButtonAnim* anim = nullptr;
  float start = 0;
};

TEST_F(ButtonAnimTest, TheBoostersLightOnceAfterTwentyIdleSeconds) {
  anim->StarPropAnim();
  RunSeconds(19.5f);
  anim->_curTime = 0;    // a word found
  anim->StarPropAnim();  // a second start replaces the first timer
  RunSeconds(19.5f);
  // 39 seconds have passed in all, but only 19.5 since the reset, so nothing may light yet. The
  // next second takes the idle time to 20.5.
  EXPECT_TRUE(search->calls.empty());
  RunSeconds(1.0f);
  ASSERT_EQ(search->calls.size(), 1u);
  EXPECT_NE(search->calls[0].find("light 5"), std::string::npos);
  EXPECT_EQ(tips->calls.size(), 1u);
  EXPECT_EQ(shuffle->calls.size(), 1u);
  EXPECT_TRUE(hint->calls.empty());
  EXPECT_TRUE(anim->lightPlayed());
  EXPECT_EQ(anim->timerId(), -1);
  // The light is spent once played: a fresh start with 45 idle seconds, more than twice the wait,
  // must add no second call.
  anim->_curTime = 0;
  anim->StarPropAnim();
  RunSeconds(45);
  EXPECT_EQ(search->calls.size(), 1u);
}

TEST_F(ButtonAnimTest, TheHintJumpsFor1Point8SecondsThenEvery9Point8Seconds) {
  anim->PlayJumpHintAnim();
  // The cycle is 1.8 seconds of jumping and 8 of rest. The third jump starts at 19.6 and would
  // stop at 21.4, so a 21 second run ends with a jump.
  RunSeconds(21);
  std::vector<std::string> times;
  for (const std::string& call : hint->calls) {
    float t = std::stof(call) - start;
    // The noted time is rounded to a tenth, so the first call can come out slightly before `start`
    // and would print as -0.0.
    if (t < 0.05f) t = 0;
    char line[32];
    std::snprintf(line, sizeof line, "%.1f %s", t, call.substr(call.find(' ') + 1).c_str());
    times.push_back(line);
  }
  EXPECT_EQ(times, (std::vector<std::string>{"0.0 jump", "1.8 stop", "9.8 jump", "11.6 stop",
                                             "19.6 jump"}));
}

TEST_F(LevelFixture, ThePreviewBubbleFitsTheTextAndLeavesAfterTheJudgement) {
  // Fields are set before the component wakes, as a template sets them.
  engine::GameObject* holder = Make("Preview", {300, 120});
  holder->SetActive(false);
  engine::GameObject* bubble = Make("Bubble", {300, 120}, holder->transform());
  engine::Text* text = MakeText("Text", {300, 120}, "", 48, bubble->transform());
  auto* animator = bubble->AddComponent<FakeButton>();  // any behaviour stands for the animator
  auto* preview = holder->AddComponent<UI::TextPreview>();
  preview->content = bubble;
  preview->rt = bubble->rectTransform();
  preview->text = text;
  preview->anim = animator;
  holder->SetActive(true);
  Frame();
  EXPECT_FALSE(preview->shown());
  preview->ShowText("W");
  EXPECT_TRUE(preview->shown());
  // The width follows the text plus 120 in total, with no minimum: even a single letter shrinks
  // the 300 wide bubble. The height stays as it was.
  EXPECT_FLOAT_EQ(bubble->rectTransform()->sizeDelta().x, text->preferredWidth() + 120);
  EXPECT_FLOAT_EQ(bubble->rectTransform()->sizeDelta().y, 120);
  preview->DoErrorAnim();
  EXPECT_TRUE(animator->enabled());
  // 45 frames are 0.75 seconds and 55 about 0.92, so the bubble must leave between the two. The
  // animator is switched off along with it.
  Frames(45);
  EXPECT_TRUE(preview->shown());
  Frames(10);
  EXPECT_FALSE(preview->shown());
  EXPECT_FALSE(animator->enabled());
  // Showing again after a hide proves that the bubble can be reused, and that a found word also
  // makes it leave within 55 frames.
  preview->ShowText("WORD");
  preview->ShowFind();
  Frames(55);
  EXPECT_FALSE(preview->shown());
}

}  // namespace
}  // namespace puzzletest
