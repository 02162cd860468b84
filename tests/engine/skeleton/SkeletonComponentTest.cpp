// The skeleton components: the UI graphic in a canvas and the world renderer, frame by frame.
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "engine/Instantiate.h"
#include "engine/skeleton/SkeletonAnimation.h"
#include "engine/skeleton/SkeletonGraphic.h"
#include "engine/ui/Sprite.h"
#include "tests/engine/skeleton/SkeletonFixture.h"
#include "tests/engine/ui/UIFixture.h"

namespace enginetest {
namespace {

using namespace engine;

// Loads the box through the fixture's member initialiser, before each test body runs. A failed
// load would leave the pointer null, so the tests that use it assert on it first.
class SkeletonComponentTest : public uitest::UIFixture {
 protected:
  std::shared_ptr<SkeletonDataAsset> asset = LoadBox();
};

TEST_F(SkeletonComponentTest, TheGraphicDrawsItsSlotsAndFollowsTheAnimation) {
  ASSERT_TRUE(asset);
  SkeletonGraphic* g = SkeletonGraphic::Create(asset, canvas->transform());
  g->initialSkinName = "blue";
  // The skin name is set before this call because without a skin the body slot has no picture, and
  // the vertex count below would fall short.
  g->Initialize(true);
  Canvas::ForceUpdateCanvases();
  // Two filled slots at four vertices each give 8; the glow slot is empty in the setup pose.
  EXPECT_EQ(g->mesh().currentVertCount(), 8);  // body and lid
  ASSERT_TRUE(g->mainTexture());

  std::vector<std::string> calls;
  auto entry = g->animationState()->SetAnimation(0, "open", false);
  entry->onEvent = [&](TrackEntry&, const SkeletonEvent& e) { calls.push_back(e.name()); };
  entry->onComplete = [&](TrackEntry&) { calls.push_back("complete"); };
  // Four frames reach 0.5 s, past both events but short of the 0.6 s end of "open"; the fifth
  // frame, at 0.625 s, brings the completion.
  Frames(4, 0.125);
  EXPECT_THAT(calls, testing::ElementsAre("alpha", "opened"));
  EXPECT_EQ(g->mesh().currentVertCount(), 12);  // the glow shows
  Frame(0.125);
  EXPECT_THAT(calls, testing::ElementsAre("alpha", "opened", "complete"));

  // Frozen: no time passes.
  g->freeze = true;
  float t = g->animationState()->GetCurrent(0)->trackTime();
  Frames(2, 0.125);
  // Compared exactly, not with a tolerance: a frozen graphic must leave the time untouched, not
  // merely close.
  EXPECT_EQ(g->animationState()->GetCurrent(0)->trackTime(), t);

  // A skin change shows at once with a zero update.
  g->skeleton()->SetSkin("red");
  g->UpdateNow(0);
  EXPECT_EQ(g->skeleton()->FindSlot("body")->attachment()->region.name, "body_red");
}

TEST_F(SkeletonComponentTest, WithoutDataNothingIsDrawn) {
  // A null asset still yields a component. It goes through a frame in the canvas, reports itself
  // as not valid and keeps an empty mesh.
  SkeletonGraphic* g = SkeletonGraphic::Create(nullptr, canvas->transform());
  Frame();
  EXPECT_FALSE(g->valid());
  EXPECT_EQ(g->mesh().currentVertCount(), 0);
}

TEST_F(SkeletonComponentTest, TheWorldRendererDrawsInItsSortingOrder) {
  ASSERT_TRUE(asset);
  GameObject* go = GameObject::Create("Box");
  go->transform()->set_position({500, 500, 0});
  auto* box = go->AddComponent<SkeletonAnimation>();
  // Skin and starting animation are named before the asset is assigned. Assigning it makes the
  // component valid with no Initialize call here, and the track time read further down shows
  // "shake" running although the test never calls SetAnimation.
  box->initialSkinName = "red";
  box->startingAnimation = "shake";
  box->startingLoop = true;
  box->set_skeletonDataAsset(asset);
  box->set_sortingOrder(5);
  ASSERT_TRUE(box->valid());
  DrawList list;
  box->Render(list);
  // Body and lid, two triangles each.
  EXPECT_EQ(list.triangleCount(), 4);
  // The body's bottom edge sits on the object's position.
  float minY = 1e9f;
  for (const Vertex& v : list.vertices())
    minY = std::min(minY, v.position.y);
  // Rendered before any frame has run, so "shake" is still at its start, where the root is not
  // turned; a rotated root would move the bottom corners away from 500.
  EXPECT_NEAR(minY, 500, 1e-3);

  Frames(3, 0.125);
  // Three frames of 0.125 s make 0.375 s, less than the 0.56 s of "shake", so no loop has ended
  // yet.
  EXPECT_NEAR(box->animationState()->GetCurrent(0)->trackTime(), 0.375f, 1e-4);
  // A copy starts over from the data.
  SkeletonAnimation* copy = Instantiate(box);
  ASSERT_TRUE(copy && copy->valid());
  // Each component has a skeleton of its own, so posing one leaves the other alone, while settings
  // such as the sorting order are carried over.
  EXPECT_NE(copy->skeleton(), box->skeleton());
  EXPECT_EQ(copy->sortingOrder(), 5);
}

}  // namespace
}  // namespace enginetest

namespace enginetest {
namespace {

using namespace engine;

// A sprite's picture in a slot: the template attachment re-mapped onto it, placement kept.
TEST_F(SkeletonComponentTest, ASpriteReplacesASlotsPicture) {
  ASSERT_TRUE(asset);
  auto texture = SolidTexture(64, 32, {0, 255, 0, 255});
  auto sprite = Sprite::Create(texture, Rect(32, 0, 32, 32));
  sprite->set_name("tile_green");
  TextureRegion region = TextureRegion::FromSprite(*sprite);
  // The sprite is the right half of a 64 x 32 texture: x 32/64 = 0.5, width 32/64 = 0.5, full
  // height. The region's width stays in pixels.
  EXPECT_EQ(region.uv, Rect(0.5f, 0, 0.5f, 1));
  EXPECT_EQ(region.width, 32);

  SkeletonGraphic* g = SkeletonGraphic::Create(asset, canvas->transform());
  g->initialSkinName = "red";
  g->Initialize(true);
  const SkeletonData& d = *asset->data();
  int slot = d.FindSlotIndex("lid");
  RegionAttachment* lidTemplate = d.FindSkin("red")->GetAttachment(slot, "lid");
  auto custom = std::make_shared<Skin>("custom skin");
  // Stored under the same slot and name as the template, which is what lets it take the template's
  // place when the skins are combined.
  custom->SetAttachment(slot, "lid", lidTemplate->WithRegion(region));
  // The custom skin comes last because later skins win in Combine; the other way round the red lid
  // would hide the sprite.
  g->skeleton()->SetSkin(Skin::Combine("repacked skin", {d.FindSkin("red").get(), custom.get()}));
  g->skeleton()->SetToSetupPose();
  g->UpdateNow(0);
  RegionAttachment* shown = g->skeleton()->FindSlot("lid")->attachment();
  EXPECT_EQ(shown->region.name, "tile_green");
  EXPECT_EQ(shown->x, lidTemplate->x);
  // Two textures now: packed into one for the graphic.
  ASSERT_TRUE(g->mainTexture());
  // The body still uses the asset's texture and the lid the sprite's, so the graphic has to draw
  // from a third one that holds both.
  EXPECT_NE(g->mainTexture(), texture);
  EXPECT_NE(g->mainTexture(), lidTemplate->region.texture);
  EXPECT_EQ(g->mesh().currentVertCount(), 8);
}

}  // namespace
}  // namespace enginetest
