// Reading skeleton data, posing skeletons, skins and timelines.
#include <gtest/gtest.h>

#include <SDL.h>

#include <cmath>
#include <filesystem>
#include <fstream>

#include "base/DebugLog.h"
#include "engine/skeleton/RegionAtlas.h"
#include "engine/skeleton/Skeleton.h"
#include "engine/skeleton/SkeletonJson.h"
#include "tests/engine/skeleton/SkeletonFixture.h"
#include "tests/support/TempDir.h"

namespace enginetest {
namespace {

using namespace engine;

// Checks the content file as a whole: counts, names, animation lengths and mixes, then how its
// pictures are stored and how the asset is shared.
TEST(SkeletonDataTest, TheExampleBoxLoads) {
  auto asset = LoadBox();
  ASSERT_TRUE(asset);
  const SkeletonData& d = *asset->data();
  EXPECT_EQ(d.name, "box");
  EXPECT_EQ(d.bones.size(), 3u);
  EXPECT_EQ(d.slots.size(), 3u);
  ASSERT_TRUE(d.FindSkin("red"));
  ASSERT_TRUE(d.FindSkin("blue"));
  ASSERT_TRUE(d.defaultSkin);
  ASSERT_TRUE(d.FindAnimation("open"));
  EXPECT_FLOAT_EQ(d.FindAnimation("open")->duration, 0.6f);
  EXPECT_FLOAT_EQ(d.FindAnimation("shake")->duration, 0.56f);  // the last key
  // The pair is ordered: this is the mix from "shake" to "open".
  EXPECT_FLOAT_EQ(asset->stateData()->GetMix("shake", "open"), 0.1f);
  // Every picture ended up in one texture.
  const Texture* t = nullptr;
  // Goes through the default skin as well as the coloured ones. The first texture found becomes
  // the reference, and the others must be the same object, not just an equal picture.
  for (const auto& skin : d.skins) {
    for (const auto& [key, a] : skin->attachments()) {
      ASSERT_TRUE(a->region.texture);
      if (!t) t = a->region.texture.get();
      EXPECT_EQ(a->region.texture.get(), t);
    }
  }
  // Pointers are compared: while the first asset is held, loading the same path gives the same
  // object. Tests that load the box therefore work on shared data and should not alter it.
  EXPECT_EQ(SkeletonDataAsset::Load(ContentPath("Skeletons/Box/box.skeleton.json")),
            asset);  // shared
}

TEST(SkeletonDataTest, SetupPoseAndSkins) {
  auto asset = LoadBox();
  ASSERT_TRUE(asset);
  Skeleton s(asset->data());
  Bone* lid = s.FindBone("lid");
  ASSERT_TRUE(lid);
  // World positions can be read straight after construction; no UpdateWorldTransform call is
  // needed for the setup pose.
  EXPECT_FLOAT_EQ(lid->worldX, -80);
  EXPECT_FLOAT_EQ(lid->worldY, 120);
  // Without a skin the body has no picture: only the default skin is searched.
  EXPECT_EQ(s.FindSlot("body")->attachment(), nullptr);
  EXPECT_EQ(s.FindSlot("glow")->attachment(), nullptr);  // none in the setup pose
  // Setting a skin fills slots that had found no picture before, and the switch to blue below
  // replaces the one in place. Neither needs a return to the setup pose.
  ASSERT_TRUE(s.SetSkin("red"));
  RegionAttachment* red = s.FindSlot("body")->attachment();
  ASSERT_TRUE(red);
  EXPECT_EQ(red->region.name, "body_red");
  EXPECT_FLOAT_EQ(red->width, 160);
  ASSERT_TRUE(s.SetSkin("blue"));
  EXPECT_EQ(s.FindSlot("body")->attachment()->region.name, "body_blue");
  EXPECT_TRUE(s.SetAttachment("glow", "glow"));  // from the default skin
  EXPECT_TRUE(s.FindSlot("glow")->attachment());

  base::ScopedLogCapture log;
  EXPECT_FALSE(s.SetSkin("green"));
  EXPECT_FALSE(s.SetAttachment("nope", "glow"));
  // Both names exist, yet the call fails: attachments are looked up by slot and name together, and
  // "lid" belongs to another slot.
  EXPECT_FALSE(s.SetAttachment("body", "lid"));
  EXPECT_TRUE(log.Contains("no skin named 'green'"));
  EXPECT_TRUE(log.Contains("no slot named 'nope'"));
  EXPECT_TRUE(log.Contains("no attachment 'lid' for slot 'body'"));

  // A custom skin on top of a base: combine, add, copy.
  const SkeletonData& d = *asset->data();
  int bodySlot = d.FindSlotIndex("body");
  auto custom = std::make_shared<Skin>("custom skin");
  // GetShared hands out the owning pointer that SetAttachment takes, while GetAttachment returns a
  // bare one. The custom skin thus uses red's attachment without copying it.
  custom->SetAttachment(bodySlot, "body", d.FindSkin("red")->GetShared(bodySlot, "body"));
  // Where two skins fill the same slot and name, the later one wins. The body therefore comes from
  // red, and the lid, which only blue supplies here, stays blue.
  auto repacked = Skin::Combine("repacked skin", {d.FindSkin("blue").get(), custom.get()});
  s.SetSkin(repacked);
  EXPECT_EQ(s.FindSlot("body")->attachment()->region.name, "body_red");
  EXPECT_EQ(s.FindSlot("lid")->attachment()->region.name, "lid_blue");
  Skin copy("tmpSkin");
  copy.CopySkin(*repacked);
  // CopySkin duplicates the attachments: the copy's body is a different object with the same
  // picture.
  EXPECT_NE(copy.GetAttachment(bodySlot, "body"), repacked->GetAttachment(bodySlot, "body"));
  EXPECT_EQ(copy.GetAttachment(bodySlot, "body")->region.name, "body_red");
}

TEST(SkeletonDataTest, LinearAndSteppedKeys) {
  auto asset = LoadBox();
  ASSERT_TRUE(asset);
  Skeleton s(asset->data());
  s.SetSkin("red");
  const BoneAnimation& shake = *asset->data()->FindAnimation("shake");
  // The arguments are the skeleton, the time in seconds, the share of the animation in the result,
  // and whether attachment keys are applied too.
  shake.Apply(s, 0.04f, 1, true);
  EXPECT_NEAR(s.FindBone("root")->rotation, 3, 1e-4);  // halfway from 0 to 6
  // Also halfway, from 0 to the 4 of the key at 0.08. Only the stretch after that key is stepped,
  // so this one still blends.
  EXPECT_NEAR(s.FindBone("lid")->rotation, 2, 1e-4);
  shake.Apply(s, 0.15f, 1, true);
  EXPECT_NEAR(s.FindBone("root")->rotation, -4.5f, 1e-4);
  EXPECT_NEAR(s.FindBone("lid")->rotation, 4, 1e-4);  // the key at 0.08 holds until 0.16
  // The animation itself does not wrap: a time beyond 0.56 s stays on the last key, and looping is
  // left to the caller.
  shake.Apply(s, 10, 1, true);                        // past the end: the last key
  EXPECT_NEAR(s.FindBone("root")->rotation, 0, 1e-4);

  // Mixed by alpha over the current pose.
  s.SetToSetupPose();
  const BoneAnimation& open = *asset->data()->FindAnimation("open");
  // Starts from the setup pose because the blend works on whatever the skeleton shows now. The lid
  // goes from 0 halfway to 115, which is 57.5.
  open.Apply(s, 0.4f, 0.5f, false);
  EXPECT_NEAR(s.FindBone("lid")->rotation, 57.5f, 1e-3);
  EXPECT_EQ(s.FindSlot("glow")->attachment(), nullptr);  // attachments left alone
  // With a share of 1 the earlier half-blended lid no longer matters; it lands on 115.
  open.Apply(s, 0.4f, 1, true);
  EXPECT_TRUE(s.FindSlot("glow")->attachment());
  EXPECT_NEAR(s.FindSlot("glow")->color.a, 2.0f / 3, 1e-4);
  // Apply changes the bones' own rotations; the world values are worked out from them here, so
  // this call has to come before worldRotation() is read.
  s.UpdateWorldTransform();
  // The lid turned 115 degrees about its hinge: its x axis points up and to the left.
  EXPECT_NEAR(s.FindBone("lid")->worldRotation(), 115, 1e-3);
}

// One malformed text and a part of the error it must give. The message is only searched for, so
// the file name in front is checked separately.
struct BadCase {
  const char* json;
  const char* message;
};

// Each message gives the path to the offending value, counted from 0: keys[1] is the second key of
// its timeline.
TEST(SkeletonDataTest, MalformedDataNamesThePlace) {
  // The two large numbers fail at different stages. 1e444 does not fit a double, so the text is
  // refused as JSON; 1e300 does fit, but exceeds the float limit of about 3.4e38, so the reader
  // can name the place. Sections may be left out: the last two texts have no bones and are still
  // read as far as their events and mixes.
  const BadCase cases[] = {
      {"{", "not valid JSON"},
      {R"({"bones": [{"name": "a", "x": 1e444}]})", "not valid JSON"},
      {R"({"bones": [{"name": "a", "x": 1e300}]})", "bones[0].x: a number out of range"},
      {R"({"events": [{"name": "e", "int": 1.5}]})", "events[0].int: expected a whole number"},
      {"[]", "(top): expected an object"},
      {R"({"bones": [{"name": "a"}, {"name": "b", "parent": "c"}]})",
       "bones[1].parent: no bone 'c' before this one"},
      {R"({"bones": [{"x": 1}]})", "bones[0]: 'name' is missing"},
      {R"({"bones": [{"name": "a", "x": "far"}]})", "bones[0].x: expected a number"},
      {R"({"bones": [{"name": "a"}], "slots": [{"name": "s", "bone": "b"}]})",
       "slots[0].bone: no bone 'b'"},
      {R"({"bones": [{"name": "a"}], "slots": [{"name": "s", "bone": "a", "attachment": "x"}]})",
       "slots[0].attachment: no skin has an attachment 'x' for this slot"},
      {R"({"bones": [{"name": "a"}], "slots": [{"name": "s", "bone": "a"}],
           "skins": [{"name": "default", "attachments": [{"slot": "s", "name": "p",
                                                         "image": "missing"}]}]})",
       "skins[0].attachments[0].image: no image 'missing'"},
      {R"({"bones": [{"name": "a"}], "animations": [{"name": "x", "timelines": [
           {"bone": "a", "property": "rotate", "keys": [[0.5, 1], [0.2, 2]]}]}]})",
       "animations[0].timelines[0].keys[1]: keys out of time order"},
      {R"({"bones": [{"name": "a"}], "animations": [{"name": "x", "timelines": [
           {"bone": "a", "property": "spin", "keys": [[0, 1]]}]}]})",
       "animations[0].timelines[0].property: unknown bone property 'spin'"},
      {R"({"bones": [{"name": "a"}], "animations": [{"name": "x", "timelines": [
           {"bone": "a", "property": "translate", "keys": [[0, 1, 2, "smooth"]]}]}]})",
       "animations[0].timelines[0].keys[0][3]: unknown curve 'smooth'"},
      {R"({"animations": [{"name": "x", "events": [[0.1, "boom"]]}]})",
       "animations[0].events[0][1]: no event 'boom'"},
      {R"({"animations": [{"name": "x"}], "mixes": [["x", "y", 0.2]]})",
       "mixes[0][1]: no animation 'y'"},
  };
  // Uses EXPECT rather than ASSERT, so one failing row does not hide the rows after it.
  for (const BadCase& c : cases) {
    std::string error;
    EXPECT_FALSE(SkeletonJson::Read(c.json, "test.json", TestImages(), &error)) << c.json;
    EXPECT_NE(error.find(c.message), std::string::npos) << error;
    // Searching backwards from position 0 can only match at the very start, so this tests for a
    // prefix.
    EXPECT_EQ(error.rfind("test.json: ", 0), 0u) << error;
  }
  base::ScopedLogCapture log;
  // Load and FromText return null and write the message to the log, whereas Read hands it back
  // through its error argument.
  EXPECT_FALSE(SkeletonDataAsset::Load("/nonexistent/box.json"));
  EXPECT_TRUE(log.Contains("/nonexistent/box.json: cannot be opened"));
  EXPECT_FALSE(SkeletonDataAsset::FromText("{\"bones\": 3}", "b.json", TestImages()));
  EXPECT_TRUE(log.Contains("b.json: bones: expected an array"));
}

// Skeleton files may come from downloaded bundles: their pictures stay inside the file's folder.
TEST(SkeletonDataTest, ThePictureFolderStaysInsideTheSkeletonsFolder) {
  testsupport::TempDir dir;
  std::filesystem::create_directories(dir.path() / "Pics");
  // The temporary stream closes at the end of the statement, so the text is on disk before Load
  // opens it.
  std::ofstream(dir.path() / "away.skeleton.json") << R"({"images": "../../etc"})";
  std::ofstream(dir.path() / "inside.skeleton.json") << R"({"images": "Pics"})";
  base::ScopedLogCapture log;
  // The path climbs two levels out of the temporary folder. The whole load fails; it does not go
  // on without pictures.
  EXPECT_FALSE(SkeletonDataAsset::Load((dir.path() / "away.skeleton.json").string()));
  EXPECT_TRUE(log.Contains("away.skeleton.json: images: \"../../etc\" is not a folder inside"))
      << log.Text();
  // Neither bones nor pictures are required: a file that names only an existing folder loads.
  EXPECT_TRUE(SkeletonDataAsset::Load((dir.path() / "inside.skeleton.json").string()));
}

TEST(SkeletonDataTest, RegionAtlasPacksPicturesOfSeveralTextures) {
  // Four bytes per pixel, zeroed by the vector. The loops then set only the colour's byte and the
  // alpha, at offsets 0 and 3 for red, 2 and 3 for blue.
  std::vector<uint8_t> red(4 * 2 * 4), blue(3 * 3 * 4);
  for (size_t i = 0; i < red.size(); i += 4)
    red[i] = red[i + 3] = 255;
  for (size_t i = 0; i < blue.size(); i += 4)
    blue[i + 2] = blue[i + 3] = 255;
  TextureRegion a{Texture::FromPixels(4, 2, red.data()), Rect(0, 0, 1, 1), 4, 2, "a"};
  TextureRegion b{Texture::FromPixels(3, 3, blue.data()), Rect(0, 0, 1, 1), 3, 3, "b"};
  // The first picture is passed twice. The result keeps one entry per input, in input order, and
  // both entries for it point at the same place.
  std::vector<TextureRegion> packed = RegionAtlas::Pack({a, b, a});
  ASSERT_EQ(packed.size(), 3u);
  ASSERT_TRUE(packed[0].texture);
  EXPECT_EQ(packed[0].texture, packed[1].texture);
  EXPECT_EQ(packed[0].uv, packed[2].uv);
  // The middle of each picture keeps its colour.
  SDL_Surface* s = packed[0].texture->surface();
  // Finds the middle pixel of a region. Texture coordinates count from the bottom and surface rows
  // from the top, hence the flip: a region covering the lower half of an 8-row surface has its
  // middle at (1 - 0 - 0.25) * 8 = row 6. Rows are stepped by pitch, which may be more than width
  // times 4.
  auto pixel = [&](const TextureRegion& r) {
    int x = static_cast<int>((r.uv.x + r.uv.width / 2) * s->w);
    int y = static_cast<int>((1 - r.uv.y - r.uv.height / 2) * s->h);
    return static_cast<const uint8_t*>(s->pixels) + y * s->pitch + x * 4;
  };
  EXPECT_EQ(pixel(packed[0])[0], 255);
  EXPECT_EQ(pixel(packed[1])[2], 255);
  // No red in the blue picture's middle: the two were not laid over each other.
  EXPECT_EQ(pixel(packed[1])[0], 0);
  // Packed again: the same texture.
  EXPECT_EQ(RegionAtlas::Pack({a, b})[0].texture, packed[0].texture);
  // One texture already: unchanged.
  EXPECT_EQ(RegionAtlas::Pack({a, a})[0].texture, a.texture);
}

}  // namespace
}  // namespace enginetest
