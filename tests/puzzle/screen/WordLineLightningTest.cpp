// Lightning on the word list: a trail flies from the lightning button to each letter it lights,
// bursts there, and the letter shows once its trail is gone.
#include <gtest/gtest.h>

#include "engine/GameObject.h"
#include "puzzle/screen/PropButton.h"
#include "puzzle/screen/WordLine.h"
#include "puzzle/screen/WordList.h"
#include "tests/puzzle/screen/ScreenFixture.h"

namespace screentest {
namespace {

// Makes each effect a bare object where it was asked for, and remembers the request.
class LightningEffectHost : public UI::Board::BoardStandIn {
 public:
  struct Shown {
    std::string name;
    engine::Vector3 at;
    float lifeTime;
    engine::Transform* root;
    int order;
    engine::Ref<engine::GameObject> object;
  };
  engine::GameObject* ShowUIEffect(const std::string& name, engine::Vector3 worldPos,
                                   float lifeTime, engine::Transform* root,
                                   int sortingOrder) override {
    engine::GameObject* go = engine::GameObject::Create(name);
    go->transform()->SetParent(root, false);
    go->transform()->set_position(worldPos);
    shown.push_back({name, worldPos, lifeTime, root, sortingOrder, engine::Ref(go)});
    return go;
  }
  std::vector<Shown> Named(const std::string& name) const {
    std::vector<Shown> out;
    for (const Shown& s : shown)
      if (s.name == name) out.push_back(s);
    return out;
  }
  std::vector<Shown> shown;
};

class WordLineLightningTest : public ScreenFixture {
 protected:
  WordLineLightningTest() {
    effects = std::make_shared<LightningEffectHost>();
    base::Service<UI::Board::BoardHost>::Wire(effects);
    host->SetShowedNoviceGuide(true);
    host->SetStandInPlayer(30, 0);
    host->SetSplashUnlocked();
    Open({"CAT", "DOG", "SUN"});
    Settle();
    effects->shown.clear();
    for (size_t i = 0; i < screen->wordList->wordLines().size(); ++i)
      if (screen->wordList->wordLines()[i]->wordStr() == "DOG") dogIndex = static_cast<int>(i);
    dog = screen->wordList->wordLines()[static_cast<size_t>(dogIndex)].get();
  }
  // What the board does: store the new last lit letter, then animate from the first new one.
  void Light(int first, int last) {
    Progress().lightningTiles["DOG"] = last;
    screen->wordList->DoLightningAnim(dogIndex, first, last);
  }
  static float Distance(engine::Vector3 a, engine::Vector3 b) {
    return std::hypot(a.x - b.x, a.y - b.y);
  }

  std::shared_ptr<LightningEffectHost> effects;
  int dogIndex = -1;
  UI::WordLine* dog = nullptr;
};

TEST_F(WordLineLightningTest, TrailsFlyFromTheButtonToEachLetterThenTheLettersShow) {
  const engine::Vector3 button = screen->lightningBtn->transform()->position();
  Light(0, 1);
  auto trails = effects->Named("LightningTrail");
  ASSERT_EQ(trails.size(), 2u);
  for (const auto& t : trails) {
    EXPECT_EQ(t.root, dog->transform());
    EXPECT_FLOAT_EQ(t.lifeTime, 1);
    EXPECT_EQ(t.order, std::max(0, screen->sortOrder()) + 1);
    EXPECT_LT(Distance(t.at, button), 0.01f);
  }
  EXPECT_EQ(dog->ShownLetters(), "___");

  Frames(19);  // the 0.3 s flight, and the frame after it
  for (size_t i = 0; i < trails.size(); ++i) {
    const engine::Vector3 box = dog->words()[i]->transform()->position();
    EXPECT_LT(Distance(trails[i].object->transform()->position(), box), 0.5f) << i;
  }
  auto booms = effects->Named("LightningBoom");
  ASSERT_EQ(booms.size(), 2u);
  EXPECT_FLOAT_EQ(booms[0].lifeTime, 2);
  EXPECT_LT(Distance(booms[1].at, dog->words()[1]->transform()->position()), 0.01f);
  EXPECT_EQ(dog->ShownLetters(), "___");  // the letters wait for the trails to go

  Frames(25);  // 0.4 s more
  EXPECT_EQ(dog->ShownLetters(), "DO_");
  for (const auto& t : effects->Named("LightningTrail"))
    EXPECT_FALSE(t.object) << "the trail is destroyed";

  // The next lightning on the same word starts at its first new letter.
  Light(2, 2);
  EXPECT_EQ(effects->Named("LightningTrail").size(), 3u);
  Frames(45);
  EXPECT_EQ(dog->ShownLetters(), "DOG");
}

TEST_F(WordLineLightningTest, ALineThatGoesMidFlightTakesItsPendingRevealWithIt) {
  Light(0, 2);
  Frames(10);
  engine::Destroy(screen->gameObject());
  screen = nullptr;
  Frames(60);  // nothing reaches the destroyed line
  SUCCEED();
}

}  // namespace
}  // namespace screentest
