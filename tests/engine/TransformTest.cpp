/*
 * Checks transforms by placing objects and comparing world and local values with results worked
 * out by hand. Most tests build a short parent and child chain on the engine fixture, change one
 * link and read the other end, so that inherited placement, rotation and activity are covered
 * together. The rectangle tests add anchors, pivot and parent size to that chain. The quaternion
 * tests need no engine and pin down the angle and axis conventions that the transform tests rely
 * on.
 */
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "engine/GameObject.h"
#include "engine/RectTransform.h"
#include "tests/engine/EngineFixture.h"

namespace enginetest {
namespace {

using engine::GameObject;
using engine::Quaternion;
using engine::Rect;
using engine::RectTransform;
using engine::Transform;
using engine::Vector2;
using engine::Vector3;

// Compares each axis separately, so a failure names the axis. The tolerance absorbs float rounding
// from the trigonometry.
void ExpectNearPoint(Vector3 actual, Vector3 expected) {
  EXPECT_NEAR(actual.x, expected.x, 1e-3) << "x";
  EXPECT_NEAR(actual.y, expected.y, 1e-3) << "y";
  EXPECT_NEAR(actual.z, expected.z, 1e-3) << "z";
}

using Transforms = EngineFixture;

TEST_F(Transforms, FindFollowsPathsOfExactNames) {
  GameObject* root = GameObject::Create("Root");
  GameObject* panel = GameObject::Create("+Panel", root->transform());
  GameObject* title = GameObject::Create("Title Text", panel->transform());
  GameObject* hidden = GameObject::Create("+Hidden", panel->transform());
  hidden->SetActive(false);
  GameObject* second = GameObject::Create("+Panel", root->transform());  // same name, later
  GameObject::Create("Only In Second", second->transform());

  struct Case {
    const char* path;
    GameObject* expected;
  };
  const Case cases[] = {
      {"+Panel", panel},
      {"+Panel/Title Text", title},
      {"+Panel/+Hidden", hidden},          // inactive children are found too
      {"+Panel/Only In Second", nullptr},  // the first "+Panel" is taken, not searched on
      {"Title Text", nullptr},             // not a direct child
      {"+panel", nullptr},                 // names are case-sensitive
      {"+Panel/", nullptr},
      {"", nullptr},
      {"Missing/Title Text", nullptr},
  };
  for (const Case& c : cases) {
    Transform* found = root->transform()->Find(c.path);
    // A path without a match gives a null transform, which must not be dereferenced, hence the
    // check before gameObject().
    EXPECT_EQ(found ? found->gameObject() : nullptr, c.expected) << c.path;
  }
}

TEST_F(Transforms, SiblingOrderCanBeChanged) {
  GameObject* p = GameObject::Create("p");
  GameObject* a = GameObject::Create("a", p->transform());
  GameObject* b = GameObject::Create("b", p->transform());
  GameObject* c = GameObject::Create("c", p->transform());
  // The order goes from a, b, c to b, c, a here, then to c, b, a, and last to c, a, b.
  a->transform()->SetAsLastSibling();
  EXPECT_EQ(p->transform()->GetChild(0), b->transform());
  EXPECT_EQ(p->transform()->GetChild(2), a->transform());
  c->transform()->SetSiblingIndex(0);
  EXPECT_EQ(c->transform()->GetSiblingIndex(), 0);
  EXPECT_EQ(b->transform()->GetSiblingIndex(), 1);
  b->transform()->SetSiblingIndex(99);  // clamped
  EXPECT_EQ(b->transform()->GetSiblingIndex(), 2);
  // With three children, index 3 is one past the end and gives null.
  EXPECT_EQ(p->transform()->GetChild(3), nullptr);
}

TEST_F(Transforms, WorldPlacementComposesTranslationRotationAndScale) {
  GameObject* parent = GameObject::Create("parent");
  parent->transform()->set_localPosition({100, 50, 0});
  parent->transform()->set_localEulerAngles({0, 0, 90});
  parent->transform()->set_localScale({2, 2, 1});
  GameObject* child = GameObject::Create("child", parent->transform());
  child->transform()->set_localPosition({10, 0, 0});
  // (10, 0) scaled by 2 is (20, 0), turned 90 degrees is (0, 20), moved by (100, 50).
  ExpectNearPoint(child->transform()->position(), {100, 70, 0});
  EXPECT_NEAR(child->transform()->eulerAngles().z, 90, 1e-3);
  ExpectNearPoint(child->transform()->lossyScale(), {2, 2, 1});

  // Setting a world position solves for the local one: the target equals the parent's own
  // position, so the local offset becomes zero.
  child->transform()->set_position({100, 50, 0});
  ExpectNearPoint(child->transform()->localPosition(), {0, 0, 0});
  // Moving the parent moves the child's cached world position.
  parent->transform()->set_localPosition({0, 0, 0});
  ExpectNearPoint(child->transform()->position(), {0, 0, 0});
}

TEST_F(Transforms, SetParentKeepsWorldPlacementOrLocalValues) {
  GameObject* a = GameObject::Create("a");
  a->transform()->set_position({100, 100, 0});
  a->transform()->set_localScale({2, 2, 1});
  GameObject* b = GameObject::Create("b");
  b->transform()->set_position({150, 120, 0});

  // With true the local values are recomputed to hold the child still: ((150 - 100) / 2, (120 -
  // 100) / 2) is (25, 10), and a scale of 1 under a scale of 2 becomes 0.5.
  b->transform()->SetParent(a->transform(), true);
  ExpectNearPoint(b->transform()->position(), {150, 120, 0});
  ExpectNearPoint(b->transform()->localPosition(), {25, 10, 0});
  ExpectNearPoint(b->transform()->localScale(), {0.5f, 0.5f, 1});

  b->transform()->SetParent(nullptr, false);
  ExpectNearPoint(b->transform()->position(), {25, 10, 0});  // local values kept, now at the root
  // Detaching must put b back among the engine's roots beside a.
  EXPECT_EQ(engine_->roots().size(), 2u);

  // Under itself or its own child: refused.
  b->transform()->SetParent(a->transform(), false);
  // b already hangs under a, so this would close a loop. The call has to change neither link.
  a->transform()->SetParent(b->transform(), false);
  EXPECT_EQ(a->transform()->parent(), nullptr);
  EXPECT_EQ(b->transform()->parent(), a->transform());
}

TEST_F(Transforms, ReparentingUpdatesActiveInHierarchy) {
  GameObject* off = GameObject::Create("off");
  off->SetActive(false);
  GameObject* x = GameObject::Create("x");
  x->transform()->SetParent(off->transform());
  EXPECT_FALSE(x->activeInHierarchy());
  // x was never switched off itself; only its parent was. Leaving that parent is enough to make it
  // active again.
  x->transform()->SetParent(nullptr);
  EXPECT_TRUE(x->activeInHierarchy());
}

TEST_F(Transforms, RectGeometryFollowsAnchorsPivotAndParentSize) {
  GameObject* canvas = GameObject::CreateUI("canvas");
  RectTransform* c = canvas->rectTransform();
  c->set_sizeDelta({1080, 1920});
  c->set_pivot({0, 0});  // so the canvas covers (0,0)-(1080,1920) in the world
  EXPECT_EQ(c->rect(), Rect(0, 0, 1080, 1920));

  // Stretched across the top with 10 px margins, 200 tall.
  GameObject* bar = GameObject::CreateUI("bar", canvas->transform());
  RectTransform* r = bar->rectTransform();
  r->set_anchorMin({0, 1});
  r->set_anchorMax({1, 1});
  r->set_pivot({0.5f, 1});
  r->set_sizeDelta({-20, 200});
  r->set_anchoredPosition({0, -10});
  // rect() is relative to the pivot. The width is 1080 - 20 = 1060, and a pivot at half the width
  // and the full height puts the lower left corner at (-530, -200).
  EXPECT_EQ(r->rect(), Rect(-530, -200, 1060, 200));
  // The pivot lies at the middle of the top edge, 10 down: (540, 1910). Taking off 530 and 200
  // gives the corner (10, 1710).
  EXPECT_EQ(r->worldRect(), Rect(10, 1710, 1060, 200));
  // Offsets run from the anchor corners to the rectangle's own corners: (10, 1710) less (0, 1920)
  // is (10, -210), and (1070, 1910) less (1080, 1920) is (-10, -10).
  EXPECT_EQ(r->offsetMin(), Vector2(10, -210));
  EXPECT_EQ(r->offsetMax(), Vector2(-10, -10));

  // Moves the lower left corner only. The upper right one stays at (1070, 1910), so size and
  // anchored position both have to change: the width is 1070 and the height 1910 - 1620 = 290.
  r->set_offsetMin({0, -300});
  EXPECT_EQ(r->worldRect(), Rect(0, 1620, 1070, 290));
  r->SetSizeWithCurrentAnchors(RectTransform::Axis::Vertical, 100);
  EXPECT_EQ(r->rect().height, 100);

  // The parent grows: the stretched child follows.
  c->set_sizeDelta({2000, 1920});
  // The horizontal size delta is now 1070 - 1080 = -10, so the width is 2000 - 10.
  EXPECT_EQ(r->worldRect().width, 1990);

  Vector3 corners[4];
  r->GetWorldCorners(corners);
  EXPECT_EQ(corners[0].x, r->worldRect().xMin());  // bottom-left first
  EXPECT_EQ(corners[2].y, r->worldRect().yMax());  // top-right third
}

TEST_F(Transforms, PlainTransformBecomesARectInPlace) {
  GameObject* parent = GameObject::Create("p");
  GameObject* go = GameObject::Create("go", parent->transform());
  GameObject* kid = GameObject::CreateUI("kid", go->transform());
  kid->rectTransform()->set_anchorMin({0, 0});
  kid->rectTransform()->set_anchorMax({0, 0});
  go->transform()->set_localPosition({5, 6, 0});
  ExpectNearPoint(kid->transform()->position(), {5, 6, 0});  // a plain parent has no rectangle

  // The new component takes the old transform's place and must carry over its position, parent and
  // children. The kid then moves, because its anchor is now the corner of a rectangle centred on
  // (5, 6): 5 - 50 is -45 and 6 - 50 is -44.
  RectTransform* r = go->AddComponent<RectTransform>();
  ASSERT_NE(r, nullptr);
  EXPECT_EQ(go->transform(), r);
  EXPECT_EQ(r->anchoredPosition(), Vector2(5, 6));
  EXPECT_EQ(r->childCount(), 1);
  // Now the kid hangs from the bottom-left corner of a 100 x 100 rectangle.
  ExpectNearPoint(kid->transform()->position(), {-45, -44, 0});
  EXPECT_EQ(go->AddComponent<Transform>(), r);  // a second transform is never added
}

TEST(MathTypes, EulerAnglesRoundTrip) {
  // The angles must return in the range from 0 up to 360: 270 stays 270 and does not become -90.
  // An x of 90 is not among the cases, since there several triples describe the same rotation.
  const Vector3 cases[] = {{0, 0, 0},  {0, 0, 90},   {30, 0, 0},
                           {0, 45, 0}, {10, 20, 30}, {0, 0, 270}};
  for (Vector3 e : cases) {
    Vector3 back = Quaternion::Euler(e).eulerAngles();
    ExpectNearPoint(back, e);
  }
  // Rotation about z turns x into y.
  ExpectNearPoint(Quaternion::Euler(0, 0, 90) * Vector3(1, 0, 0), {0, 1, 0});
}

TEST_F(Transforms, DirectionsFollowTheWorldRotation) {
  GameObject* parent = GameObject::Create("parent");
  parent->transform()->set_localEulerAngles({0, 0, 90});
  GameObject* kid = GameObject::Create("kid", parent->transform());
  Transform* t = kid->transform();
  ExpectNearPoint(t->right(), {0, 1, 0});
  ExpectNearPoint(t->up(), {-1, 0, 0});
  ExpectNearPoint(t->forward(), {0, 0, 1});
  // The kid's own turn comes first and takes forward from z to x; the parent's turn then takes x
  // to y.
  t->set_localEulerAngles({0, 90, 0});  // then the parent's 90 about z
  ExpectNearPoint(t->forward(), {0, 1, 0});
}

TEST_F(Transforms, RotateAboutOwnOrWorldAxes) {
  GameObject* parent = GameObject::Create("parent");
  parent->transform()->set_localEulerAngles({0, 90, 0});
  Transform* t = GameObject::Create("kid", parent->transform())->transform();
  struct Case {
    const char* name;
    // A plain function pointer is enough, as the lambdas capture nothing and get the transform as
    // an argument.
    void (*turn)(Transform*);
    Vector3 up, forward;
  };
  // The kid starts with the parent's turn of 90 about y: right (0,0,-1), up (0,1,0), forward
  // (1,0,0).
  const Case cases[] = {
      {"own x by euler",
       [](Transform* x) {
         // About its own x the kid's up goes to local z and its forward to local -y. The parent's
         // turn about y then maps z to world x and leaves -y alone.
         x->Rotate({90, 0, 0});
       },
       {1, 0, 0},
       {0, -1, 0}},
      {"world x by euler",
       [](Transform* x) { x->Rotate(90, 0, 0, engine::Space::World); },
       {0, 0, 1},
       {1, 0, 0}},
      {"own z by axis",
       [](Transform* x) {
         x->Rotate({0, 0, 1}, 90);
       },
       {0, 0, 1},
       {1, 0, 0}},
      {"world z by axis",
       [](Transform* x) {
         // Applied after the parent's turn, in world space: up goes from y to -x and forward from
         // x to y.
         x->Rotate({0, 0, 1}, 90, engine::Space::World);
       },
       {-1, 0, 0},
       {0, 1, 0}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    // Rotate adds to the present rotation, so each case has to begin from the same one.
    t->set_localRotation(Quaternion::identity());
    c.turn(t);
    ExpectNearPoint(t->up(), c.up);
    ExpectNearPoint(t->forward(), c.forward);
  }
}

TEST_F(Transforms, LookAtPointsForwardAtTheTarget) {
  GameObject* parent = GameObject::Create("parent");
  // A tilted and shifted parent makes LookAt convert the world direction into the parent's space;
  // writing it straight into the local rotation would be off by 30 degrees.
  parent->transform()->set_localEulerAngles({0, 0, 30});
  parent->transform()->set_position({5, 5, 0});
  Transform* t = GameObject::Create("eye", parent->transform())->transform();
  t->set_position({1, 2, 3});
  // Seen from (1, 2, 3), the second target gives (3, 4, 0) / 5 = (0.6, 0.8, 0). The fourth and
  // fifth lie straight above and straight below, where the default up is parallel to the view and
  // cannot fix the roll.
  const Vector3 targets[] = {{1, 2, 10}, {4, 6, 3}, {-3, 2, 0}, {1, 9, 3}, {1, -9, 3}, {7, 0, -1}};
  for (Vector3 target : targets) {
    SCOPED_TRACE(::testing::Message() << target.x << "," << target.y << "," << target.z);
    t->LookAt(target);
    ExpectNearPoint(t->forward(), (target - t->position()).normalized());
    // up leans towards the world's up: never below the horizon unless looking straight down.
    EXPECT_GE(t->up().y, -1e-4f);
    // A level right axis means that the turn adds no roll.
    EXPECT_NEAR(t->right().y, 0, 1e-4f);
  }
  Quaternion before = t->rotation();
  t->LookAt(t->position());  // no direction: unchanged
  EXPECT_EQ(t->rotation(), before);
  // The cast gives the null pointer the Transform type, so that the overload taking a transform is
  // the one called.
  t->LookAt(static_cast<Transform*>(nullptr));
  EXPECT_EQ(t->rotation(), before);
  Transform* other = GameObject::Create("other")->transform();
  other->set_position({1, 2, -4});
  // The up hint is at right angles to the view (0, 0, -7), so it comes out as up exactly.
  t->LookAt(other, {1, 0, 0});
  ExpectNearPoint(t->forward(), {0, 0, -1});
  ExpectNearPoint(t->up(), {1, 0, 0});
}

TEST(MathTypes, LookRotationOfTheAxesIsTheIdentityAndTurnsLikeEuler) {
  ExpectNearPoint(Quaternion::LookRotation({0, 0, 1}) * Vector3(1, 0, 0), {1, 0, 0});
  ExpectNearPoint(Quaternion::LookRotation({0, 0, 1}) * Vector3(0, 1, 0), {0, 1, 0});
  // A zero vector has no direction, and the result leaves up where it was.
  ExpectNearPoint(Quaternion::LookRotation({0, 0, 0}) * Vector3(0, 1, 0), {0, 1, 0});
  ExpectNearPoint(Quaternion::LookRotation({1, 0, 0}).eulerAngles(), {0, 90, 0});
  // Straight up: the smallest turn, about x.
  ExpectNearPoint(Quaternion::LookRotation({0, 1, 0}) * Vector3(0, 1, 0), {0, 0, -1});
  // With right unmoved, the turn for looking straight up is purely about x, with no spin about the
  // view axis.
  ExpectNearPoint(Quaternion::LookRotation({0, 1, 0}) * Vector3(1, 0, 0), {1, 0, 0});
}

}  // namespace
}  // namespace enginetest
