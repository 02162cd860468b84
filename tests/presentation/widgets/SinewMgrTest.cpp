// Skeleton skins from sprites, on the letter tile's skeleton: the six fragment slots dressed in
// sprites, the region cache, the logged misses, the temporary skin and the slot-by-slot skin.
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "engine/skeleton/Skeleton.h"
#include "engine/skeleton/SkeletonDataAsset.h"
#include "engine/skeleton/SkeletonGraphic.h"
#include "engine/ui/Sprite.h"
#include "presentation/widgets/SinewMgr.h"
#include "tests/engine/ui/UIFixture.h"

namespace presentationtest {
namespace {

using engine::SkeletonGraphic;
using engine::Sprite;
using namespace TesselFramework;

class SinewMgrTest : public uitest::UIFixture {
 protected:
  SinewMgrTest() {
    SinewMgr::ClearTmp();
    const char* dir = std::getenv("WORDGAME_CONTENT_DIR");
    asset =
        engine::SkeletonDataAsset::Load(std::string(dir ? dir : WORDGAME_SOURCE_DIR "/content") +
                                        "/Skeletons/LetterTile/letter_tile.skeleton.json");
  }
  ~SinewMgrTest() override { SinewMgr::ClearTmp(); }

  SkeletonGraphic* Tile() {
    SkeletonGraphic* g = SkeletonGraphic::Create(asset, canvas->transform());
    EXPECT_TRUE(g->valid());
    return g;
  }
  // A sprite of one colour, w x h, named.
  static std::shared_ptr<Sprite> Colour(const std::string& name, int w, int h, engine::Color32 c) {
    auto s = Sprite::FromTexture(SolidTexture(w, h, c));
    s->set_name(name);
    return s;
  }
  // The six fragments dressed with sprites "block_<k>_3".
  engine::Skin& Dress(SkeletonGraphic* g, std::shared_ptr<engine::Skin>& custom) {
    custom = std::make_shared<engine::Skin>("custom skin");
    for (int k = 1; k <= 6; ++k) {
      std::string slot = std::to_string(k);
      SinewMgr::ChangeSlot(custom, g, sprites[k - 1], slot, "1/block1_" + slot, false);
    }
    SinewMgr::SetSkin(g, g->skeleton(), custom);
    return *custom;
  }
  // What a slot shows under its fragment attachment.
  static engine::RegionAttachment* Shown(SkeletonGraphic* g, int k) {
    engine::Skeleton* s = g->skeleton();
    return s->GetAttachment(s->FindSlotIndex(std::to_string(k)), "1/block1_" + std::to_string(k));
  }

  std::shared_ptr<engine::SkeletonDataAsset> asset;
  std::vector<std::shared_ptr<Sprite>> sprites = [] {
    std::vector<std::shared_ptr<Sprite>> out;
    for (int k = 1; k <= 6; ++k)
      out.push_back(Colour("block_" + std::to_string(k) + "_3", 40 + k, 30, {200, 80, 40, 255}));
    return out;
  }();
};

TEST_F(SinewMgrTest, SixFragmentsShowTheirSpritesAndShareOneConversionEach) {
  SkeletonGraphic* first = Tile();
  const engine::RegionAttachment* master = Shown(first, 2);
  ASSERT_NE(master, nullptr);
  std::shared_ptr<engine::Skin> custom;
  Dress(first, custom);
  EXPECT_EQ(first->skeleton()->skin()->name(), "repacked skin");
  for (int k = 1; k <= 6; ++k) {
    engine::RegionAttachment* a = Shown(first, k);
    ASSERT_NE(a, nullptr);
    EXPECT_EQ(a->region.name, "block_" + std::to_string(k) + "_3");
    EXPECT_EQ(a->width, 40 + k) << "the sprite's own size";
    EXPECT_EQ(a->height, 30);
  }
  EXPECT_FLOAT_EQ(Shown(first, 2)->x, master->x) << "placed as the template";
  EXPECT_FLOAT_EQ(Shown(first, 2)->scaleX, master->scaleX);
  EXPECT_EQ(SinewCacheMgr::S().conversions(), 6);

  // Another tile with the same sprite names converts nothing again and shares the pictures.
  SkeletonGraphic* second = Tile();
  std::shared_ptr<engine::Skin> other;
  Dress(second, other);
  EXPECT_EQ(SinewCacheMgr::S().conversions(), 6);
  EXPECT_EQ(Shown(second, 4)->region.texture, Shown(first, 4)->region.texture);

  // A theme change clears the cache: the next dressing converts again.
  SinewMgr::ClearTmp();
  Dress(Tile(), other);
  EXPECT_EQ(SinewCacheMgr::S().conversions(), 12);
}

TEST_F(SinewMgrTest, AMissingSlotOrAttachmentLeavesThatSlotAsInTheBaseSkin) {
  SkeletonGraphic* g = Tile();
  const engine::TextureRegion before = Shown(g, 1)->region;
  auto custom = std::make_shared<engine::Skin>("custom skin");
  EXPECT_EQ(SinewMgr::ChangeSlot(custom, g, sprites[0], "7", "1/block1_1", false), nullptr);
  EXPECT_EQ(SinewMgr::ChangeSlot(custom, g, sprites[0], "1", "1/block9_9", false), nullptr);
  EXPECT_TRUE(custom->empty());
  EXPECT_EQ(SinewMgr::ChangeSlot(custom, g, sprites[1], "2", "1/block1_2", true), custom);
  EXPECT_EQ(Shown(g, 1)->region.name, before.name) << "untouched";
  EXPECT_EQ(Shown(g, 2)->region.name, "block_2_3");
  // No graphic, no sprite: nothing.
  EXPECT_EQ(SinewMgr::ChangeSlot(nullptr, nullptr, sprites[0], "1", "1/block1_1", true), nullptr);
  EXPECT_EQ(SinewMgr::ChangeSlots(nullptr, {"a"}, {"1"}, {"1/block1_1"}), nullptr);
  EXPECT_EQ(SinewMgr::ChangeSlot(nullptr, g, "no_such_sprite", "1", "1/block1_1", true), nullptr);
}

TEST_F(SinewMgrTest, ATemporarySkinLeavesTheGraphicAsItIs) {
  SkeletonGraphic* g = Tile();
  auto skinBefore = g->skeleton()->skin();
  // By name: sprites the loader cannot find are skipped, so the skin comes back empty.
  auto tmp =
      SinewMgr::GetTmpSkin(g, {"no_such_1", "no_such_2"}, {"1", "2"}, {"1/block1_1", "1/block1_2"});
  ASSERT_NE(tmp, nullptr);
  EXPECT_EQ(tmp->name(), "custom skin");
  EXPECT_TRUE(tmp->empty());
  EXPECT_EQ(g->skeleton()->skin(), skinBefore);
  EXPECT_EQ(SinewMgr::ChangeSlots(g, {}, {}, {})->name(), "tmpSkin");
}

TEST_F(SinewMgrTest, ChangeSkinTakesTheGivenAttachmentOrElseTheSlotsOwn) {
  SkeletonGraphic* g = Tile();
  g->skeleton()->SetAttachment("3", "1/block1_3");
  g->skeleton()->SetAttachment("5", "1/block1_5");
  auto given = std::make_shared<engine::Skin>("given");
  SinewMgr::ChangeSlot(given, g, sprites[2], "3", "1/block1_3", false);
  auto made = SinewMgr::ChangeSkin(g, given);
  ASSERT_NE(made, nullptr);
  EXPECT_EQ(made->name(), "new_skin");
  // Slot 3 from the given skin, slot 5 its own; the slots showing nothing are left out.
  EXPECT_EQ(made->attachments().size(), 2u);
  const int s3 = g->skeleton()->FindSlotIndex("3"), s5 = g->skeleton()->FindSlotIndex("5");
  EXPECT_EQ(made->GetAttachment(s3, "1/block1_3")->region.name, "block_3_3");
  EXPECT_NE(made->GetAttachment(s5, "1/block1_5"), nullptr);
}

}  // namespace
}  // namespace presentationtest
