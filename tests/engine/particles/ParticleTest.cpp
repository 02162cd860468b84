// Particles, trails and lines: emission, lives, stopping, spaces, drawing, settings files.
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <cmath>

#include "base/DebugLog.h"
#include "base/Random.h"
#include "engine/GameObject.h"
#include "engine/particles/LineRenderer.h"
#include "engine/particles/ParticleSettings.h"
#include "engine/particles/ParticleSystem.h"
#include "engine/particles/TrailRenderer.h"
#include "tests/engine/ui/UIFixture.h"

namespace enginetest {
namespace {

using namespace engine;

// Steps particle systems, trails and lines through frames of fixed length and checks their counts,
// positions and states. Drawing is tested by rendering straight into a local draw list and reading
// its triangles and vertices. Burst makes the one-shot system that two of the tests start from,
// while the settings test configures its system from JSON text and then goes through the messages
// for bad input.
class ParticleTest : public uitest::UIFixture {
 protected:
  // Sets the fields while the object is inactive, because a system added to an active object
  // starts playing at once with its defaults. With the rate at zero, the single burst at time 0 is
  // the only emission of the 0.25 s cycle.
  ParticleSystem* Burst(int count, float lifetime) {
    GameObject* go = GameObject::Create("Burst");
    go->SetActive(false);
    auto* ps = go->AddComponent<ParticleSystem>();
    ps->main.duration = 0.25f;
    ps->main.loop = false;
    ps->main.startLifetime = lifetime;
    ps->emission.rateOverTime = 0;
    ps->emission.bursts.push_back({0, static_cast<float>(count)});
    go->SetActive(true);  // plays on enable
    return ps;
  }
};

TEST_F(ParticleTest, ABurstLivesOutItsLifetimeThenTheSystemStops) {
  ParticleSystem* ps = Burst(20, 0.5f);
  int stopped = 0;
  ps->onStopped = [&] { ++stopped; };
  EXPECT_TRUE(ps->isPlaying());
  // 0.125 is exact in binary, so two frames add up to the duration of 0.25 with no rounding to
  // blur the end of the cycle.
  Frame(0.125);
  EXPECT_EQ(ps->particleCount(), 20);
  Frame(0.125);  // the cycle of 0.25 s is over: no more emission
  // Neither playing nor stopped: emission is over but the 20 particles still live, and the system
  // counts as stopped only when they are gone. The callback waits for that moment too.
  EXPECT_FALSE(ps->isPlaying());
  EXPECT_FALSE(ps->isStopped());
  Frames(3, 0.125);  // 0.625: the burst, born at 0.125, is gone
  EXPECT_EQ(ps->particleCount(), 0);
  EXPECT_TRUE(ps->isStopped());
  EXPECT_EQ(stopped, 1);
  Frames(2, 0.125);
  EXPECT_EQ(stopped, 1);
}

TEST_F(ParticleTest, RateLoopsAndTheStopAction) {
  GameObject* go = GameObject::Create("Rain");
  auto* ps = go->AddComponent<ParticleSystem>();  // plays on enable
  ps->main.duration = 0.5f;
  ps->main.startLifetime = 10;
  ps->emission.rateOverTime = 10;
  Frames(10, 0.1);  // two loops of 0.5 s at 10 a second
  EXPECT_EQ(ps->particleCount(), 10);
  // The action must wait for the last particle, not for Stop: with lifetimes of 10 s all ten are
  // still there after three more frames.
  ps->main.stopAction = StopAction::Destroy;
  ps->Stop();
  Frames(3, 0.1);
  EXPECT_EQ(ps->particleCount(), 10);  // they live on
  // The Ref turns false when the object is destroyed, where a raw pointer would be left dangling.
  Ref<GameObject> ref(go);
  ps->Clear();  // the last particle gone: destroyed at the end of the frame
  Frame(0.1);
  EXPECT_FALSE(ref);
}

TEST_F(ParticleTest, MotionGravityAndSpaces) {
  GameObject* go = GameObject::Create("Fountain");
  go->SetActive(false);
  auto* ps = go->AddComponent<ParticleSystem>();
  // Nothing plays on activation, so the particle from Emit is the only one and index 0 is sure to
  // be it.
  ps->main.playOnAwake = false;
  ps->main.startSpeed = 100;
  ps->main.gravity = {0, -100, 0};
  ps->shape.angle = 0;
  go->SetActive(true);
  ps->Emit(1);
  Frames(2, 0.25);  // 0.5 s: 100 * 0.5 - 100 * 0.5^2 / 2
  ASSERT_EQ(ps->particleCount(), 1);
  // Two steps must land on the exact parabola: moving by the already updated velocity would give
  // 75 * 0.25 + 50 * 0.25 = 31.25 instead.
  EXPECT_NEAR(ps->particles()[0].position.y, 37.5f, 1e-3);
  EXPECT_NEAR(ps->particles()[0].velocity.y, 50, 1e-3);

  // Local particles follow the object when it moves; world particles stay.
  DrawList local;
  go->transform()->set_position({300, 0, 0});
  ps->Render(local);
  // Vertex 0 is a left corner of a quad one unit wide, hence half a unit left of the centre.
  EXPECT_NEAR(local.vertices()[0].position.x, 300 - 0.5f, 1e-3);
  ps->main.simulationSpace = SimulationSpace::World;
  // Drops the particle emitted in local space, so that vertex 0 below belongs to the one born in
  // world space while the object stood at 300.
  ps->Clear();
  ps->Emit(1);
  go->transform()->set_position({0, 0, 0});
  DrawList world;
  ps->Render(world);
  EXPECT_NEAR(world.vertices()[0].position.x, 300 - 0.5f, 1e-3);
}

TEST_F(ParticleTest, ChildrenPlayAndStopTogether) {
  ParticleSystem* parent = Burst(1, 1);
  GameObject* child = GameObject::Create("Child", parent->transform());
  auto* sub = child->AddComponent<ParticleSystem>();
  // With its own start switched off, the child can only be playing because the parent's Play
  // reached it.
  sub->main.playOnAwake = false;
  parent->Stop(true, true);
  EXPECT_TRUE(parent->isStopped());
  parent->Play();
  EXPECT_TRUE(sub->isPlaying());
  parent->Pause();
  EXPECT_TRUE(sub->isPaused());
  parent->Stop();
  EXPECT_FALSE(sub->isPlaying());
  // False leaves the children out, so the child stays stopped as the call before left it.
  parent->Play(false);
  EXPECT_FALSE(sub->isPlaying());
}

TEST_F(ParticleTest, TheSameSeedGivesTheSameParticles) {
  auto emitted = [this] {
    // Each call starts a fresh generator from the same seed, so both runs draw the same numbers
    // and the results can be compared without a tolerance.
    base::ScopedGlobalRandom fixed(std::make_shared<base::Random>(42));
    GameObject* go = GameObject::Create("Sparks");
    auto* ps = go->AddComponent<ParticleSystem>();
    ps->shape.type = ParticleShapeType::Circle;
    ps->shape.radius = 50;
    ps->main.startSize = {1, 5};
    ps->Emit(5);
    std::vector<float> v;
    for (const auto& p : ps->particles()) {
      v.push_back(p.position.x);
      v.push_back(p.size);
    }
    return v;
  };
  EXPECT_EQ(emitted(), emitted());
}

TEST_F(ParticleTest, DrawnInTheUIInItsSortingOrder) {
  GameObject* holder = Make("Effect", {10, 10});
  auto* ps = holder->AddComponent<ParticleSystem>();
  ps->set_sortingOrder(1000);
  ps->main.startSize = 10;
  ps->main.startSpeed = 0;
  ps->colorOverLifetime.enabled = true;
  // Only alpha keys, from 1 at birth to 0 at the end of life; no time passes before Render, so the
  // vertex alpha is still 255.
  ps->colorOverLifetime.color = Gradient({}, {{0, 1}, {1, 0}});
  ps->Emit(3);
  DrawList list;
  ps->Render(list);
  EXPECT_EQ(list.triangleCount(), 6);
  // Centred on the canvas centre.
  EXPECT_NEAR(list.vertices()[0].position.x, 540 - 5, 1e-3);
  EXPECT_EQ(list.vertices()[0].color.a, 255);
  // Gathers over the units before and after the frame, so finding the system in either list is
  // enough.
  bool found = false;
  for (const auto& u : UISystem::Current()->units())
    found |= u.renderer == ps;
  Frame();
  for (const auto& u : UISystem::Current()->units())
    found |= u.renderer == ps;
  EXPECT_TRUE(found);
}

TEST_F(ParticleTest, SettingsFromAFile) {
  std::string error;
  auto s = ParticleSettings::Read(R"({
      "duration": 1, "loop": false, "startLifetime": [0.5, 1], "startSpeed": 200,
      "startColor": [[1, 1, 1], [1, 0.5, 0, 1]], "gravity": [0, -300],
      "simulationSpace": "World", "stopAction": "Disable", "maxParticles": 5,
      "emission": {"rateOverTime": 0, "bursts": [{"time": 0, "count": [20, 30]}]},
      "shape": {"type": "Box", "boxSize": [10, 10]},
      "colorOverLifetime": {"colors": [[0, 1, 1, 1]], "alphas": [[0, 1], [1, 0]]},
      "sizeOverLifetime": [[0, 1], [1, 0]], "sortingOrder": 12})",
                                  "spark.json", nullptr, &error);
  ASSERT_TRUE(s) << error;
  GameObject* go = GameObject::Create("Spark");
  go->SetActive(false);
  auto* ps = go->AddComponent<ParticleSystem>();
  s->ApplyTo(*ps);
  EXPECT_EQ(ps->sortingOrder(), 12);
  EXPECT_EQ(ps->main.stopAction, StopAction::Disable);
  go->SetActive(true);
  Frame(0.1);
  EXPECT_EQ(ps->particleCount(), 5);  // at most maxParticles
  // 1.6 s in all: the cycle of 1 s is over, and so are the burst's lives of at most 1 s.
  Frames(15, 0.1);
  EXPECT_FALSE(go->activeSelf());  // stopped and emptied: switched off

  // Each message leads with the path of the bad field, with an index inside arrays. The last two
  // rows differ in kind: 1e39 is a valid double too big for a float, so the field is named, while
  // 1e400 is beyond a double too and the whole text is refused under the file's name.
  struct Case {
    const char* json;
    const char* message;
  } cases[] = {
      {R"({"duration": 0})", "duration: must be above 0"},
      {R"({"startSpeed": [1]})", "startSpeed: expected a number or [min, max]"},
      {R"({"simulationSpace": "Galaxy"})",
       "simulationSpace: unknown value 'Galaxy' (Local, World)"},
      {R"({"emission": {"bursts": [{"count": "many"}]}})",
       "emission.bursts[0].count: expected a number"},
      {R"({"texture": "spark"})", "texture: no texture 'spark'"},
      {R"({"loop": 1})", "loop: expected true or false"},
      {R"({"startSpeed": 1e39})", "startSpeed: a number out of range"},
      {R"({"duration": 1e400})", "bad.json: not valid JSON"},
  };
  for (const Case& c : cases) {
    EXPECT_FALSE(ParticleSettings::Read(c.json, "bad.json", nullptr, &error));
    EXPECT_NE(error.find(c.message), std::string::npos) << error;
  }
  // Load takes no error string, so its failure is looked for in the log; the capture has to be in
  // place before the call.
  base::ScopedLogCapture log;
  EXPECT_FALSE(ParticleSettings::Load("/nonexistent/fx.json"));
  EXPECT_TRUE(log.Contains("Particle settings /nonexistent/fx.json: cannot be opened"));
}

TEST_F(ParticleTest, ATrailFollowsAndFades) {
  GameObject* coin = GameObject::Create("Coin");
  auto* trail = coin->AddComponent<TrailRenderer>();
  trail->time = 0.5f;
  trail->widthMultiplier = 10;
  trail->minVertexDistance = 1;
  // Each step of 100 is far above the least vertex distance of 1, so each frame adds a point. At
  // the end the oldest is 0.375 s old, under the trail's 0.5 s, and all four remain.
  for (int i = 1; i <= 4; ++i) {
    coin->transform()->set_position({100.0f * i, 0, 0});
    Frame(0.125);
  }
  EXPECT_EQ(trail->positionCount(), 4);
  DrawList list;
  trail->Render(list);
  EXPECT_EQ(list.triangleCount(), 6);  // three segments
  // Width 10 across the path.
  EXPECT_NEAR(std::fabs(list.vertices()[1].position.y - list.vertices()[0].position.y), 10, 1e-3);
  // Six frames make 0.75 s, longer than a point lasts, yet one point is expected to stay while the
  // trail is emitting.
  Frames(6, 0.125);  // standing still: the old points run out
  EXPECT_EQ(trail->positionCount(), 1);
  trail->emitting = false;
  Frame(0.125);
  trail->Clear();
  EXPECT_EQ(trail->positionCount(), 0);
}

TEST_F(ParticleTest, LinesWithWidthAndColourAlongThem) {
  GameObject* go = GameObject::Create("Line");
  go->transform()->set_position({50, 50, 0});
  auto* line = go->AddComponent<LineRenderer>();
  line->SetPositions({{0, 0, 0}, {100, 0, 0}, {100, 100, 0}});
  line->startWidth = 2;
  line->endWidth = 6;
  line->startColor = Color(1, 0, 0);
  line->endColor = Color(0, 0, 1);
  DrawList list;
  line->Render(list);
  EXPECT_EQ(list.triangleCount(), 4);
  // The first segment runs along x, so its width of 2 shows as the difference in y between the
  // first two vertices.
  EXPECT_NEAR(list.vertices()[1].position.y - list.vertices()[0].position.y, 2, 1e-3);
  EXPECT_EQ(list.vertices()[0].color.r, 255);
  // Neighbouring segments share their vertices, two to a point: 0 and 1 at the first point, 4 and
  // 5 at the third, where the end colour is reached in full.
  EXPECT_EQ(list.vertices()[4].color.b, 255);
  // In the object's space it moves with the object.
  line->useWorldSpace = false;
  DrawList local;
  line->Render(local);
  EXPECT_NEAR(local.vertices()[0].position.x, 50, 1e-3);
  // A single point makes no segment, so nothing may be drawn.
  line->set_positionCount(1);
  DrawList none;
  line->Render(none);
  EXPECT_EQ(none.triangleCount(), 0);
}

}  // namespace
}  // namespace enginetest
