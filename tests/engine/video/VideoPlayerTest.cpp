// Films on a frame sheet: which frame a time shows, how a frame is stretched into the target,
// what the player draws and when it stops, and the manifests it refuses.
#include <SDL.h>
#include <gtest/gtest.h>

#include <cstdint>
#include <filesystem>
#include <fstream>
#include <memory>
#include <string>
#include <vector>

#include "engine/GameObject.h"
#include "engine/Texture.h"
#include "engine/video/VideoClip.h"
#include "engine/video/VideoPlayer.h"
#include "platform/Paths.h"
#include "tests/engine/EngineFixture.h"
#include "tests/support/TempDir.h"

namespace enginetest {
namespace {

using engine::Texture;
using engine::VideoClip;
using engine::VideoPlayer;

// Frames of 2 x 1 texels on a sheet of three columns and two rows: frame i's left texel has red
// 10 * i + 1, its right one red 10 * i + 2.
std::shared_ptr<Texture> FilmSheet() {
  const int width = 6, height = 2;
  // Filling with 255 makes the texels opaque; only red is overwritten below.
  std::vector<uint8_t> rgba(width * height * 4, 255);
  for (int y = 0; y < height; ++y)
    for (int x = 0; x < width; ++x) {
      // Two texels make a column and three columns a row: x = 3, y = 1 is frame 3 + 1 = 4, and its
      // right texel gets red 42.
      const int frame = y * 3 + x / 2;
      rgba[(y * width + x) * 4] = static_cast<uint8_t>(10 * frame + 1 + x % 2);
    }
  return Texture::FromPixels(width, height, rgba.data());
}

// Five frames at 10 a second make a film of 0.5 s. The sheet has room for six, so the last cell
// stays unused.
std::shared_ptr<VideoClip> Film(bool loop) {
  std::string error;
  auto clip = VideoClip::FromSheet(FilmSheet(), 2, 1, 5, 10, loop, &error);
  EXPECT_TRUE(clip) << error;
  return clip;
}

// Rows are stepped by the surface's pitch, which may be larger than width * 4. Expects four bytes
// per pixel with red first, and x and y inside the texture.
uint8_t RedAt(const Texture& texture, int x, int y) {
  const auto* row =
      static_cast<const uint8_t*>(texture.surface()->pixels) + y * texture.surface()->pitch;
  return row[x * 4];
}

// Starts with zeros in all channels, so a red value found later was drawn. The default size is
// twice a film frame in both directions.
std::shared_ptr<Texture> Target(int width = 4, int height = 2) {
  std::vector<uint8_t> black(static_cast<size_t>(width) * height * 4);
  return Texture::FromPixels(width, height, black.data());
}

TEST(VideoClipTest, ATimeShowsItsFrameWrappingOnlyWhenTheFilmLoops) {
  struct Case {
    double seconds;
    int looping, once;
  };
  const auto looping = Film(true);
  const auto once = Film(false);
  // The frame is the time * 10 rounded down, and negative times show frame 0. At exactly 0.5 the
  // looping film is back at 0 while the other holds frame 4; 0.73 wraps to 0.23, which is frame 2.
  for (const Case& c : std::vector<Case>{{-1, 0, 0},
                                         {0, 0, 0},
                                         {0.099, 0, 0},
                                         {0.1, 1, 1},
                                         {0.45, 4, 4},
                                         {0.5, 0, 4},
                                         {0.73, 2, 4},
                                         {60, 0, 4}}) {
    EXPECT_EQ(looping->FrameAt(c.seconds), c.looping) << c.seconds;
    EXPECT_EQ(once->FrameAt(c.seconds), c.once) << c.seconds;
  }
  EXPECT_DOUBLE_EQ(once->length(), 0.5);
}

TEST(VideoClipTest, AFrameFillsTheTargetEachPixelTakingTheTexelUnderItsCentre) {
  const auto clip = Film(true);
  const auto target = Target();
  const uint64_t before = target->version();
  clip->DrawFrame(4, *target);  // second row, second column
  // Drawing has to raise the version; the player tests rely on it to tell whether a frame was
  // drawn.
  EXPECT_GT(target->version(), before);
  // Pixel centres map to (x + 0.5) * 2 / 4 on the frame: x = 1 gives 0.75, the left texel, and x =
  // 2 gives 1.25, the right one. Both rows take the frame's only row.
  for (int y = 0; y < 2; ++y) {
    EXPECT_EQ(RedAt(*target, 0, y), 41);
    EXPECT_EQ(RedAt(*target, 1, y), 41);
    EXPECT_EQ(RedAt(*target, 2, y), 42);
    EXPECT_EQ(RedAt(*target, 3, y), 42);
  }
}

TEST(VideoClipTest, ASheetTooSmallOrASizeNotAboveZeroIsRefused) {
  std::string error;
  // Three columns by two rows hold six frames, one short of the seven asked for.
  EXPECT_FALSE(VideoClip::FromSheet(FilmSheet(), 2, 1, 7, 10, true, &error));
  EXPECT_NE(error.find("fewer than 7 frames"), std::string::npos) << error;
  // The remaining refusals each spoil one argument: a frame width of 0, a frame rate of 0 and a
  // null sheet.
  EXPECT_FALSE(VideoClip::FromSheet(FilmSheet(), 0, 1, 1, 10, true, &error));
  EXPECT_FALSE(VideoClip::FromSheet(FilmSheet(), 2, 1, 1, 0, true, &error));
  EXPECT_FALSE(VideoClip::FromSheet(nullptr, 2, 1, 1, 10, true, &error));
}

TEST(VideoClipTest, AManifestReadsItsSheetFromItsOwnFolderOnly) {
  testsupport::TempDir dir;
  const std::filesystem::path sheet = platform::Paths::ContentDir() / "Video" / "promo_film.png";
  std::filesystem::copy_file(sheet, dir.path() / "film.png");
  const auto write = [&](const std::string& name, const std::string& text) {
    // The temporary stream closes at the end of this statement, so the text is on disk before the
    // path is handed to the loader.
    std::ofstream(dir.path() / name) << text;
    return (dir.path() / name).string();
  };
  std::string error;
  auto clip = VideoClip::Load(
      write("ok.video.json", R"({"sheet": "film.png", "frameWidth": 240, "frameHeight": 426,
                                 "frameCount": 20, "frameRate": 10, "loop": true})"),
      &error);
  ASSERT_TRUE(clip) << error;
  EXPECT_EQ(clip->frameCount(), 20);
  EXPECT_TRUE(clip->loop());

  // In order: a sheet path that leaves the manifest's folder, one frame more than the 20 accepted
  // above, a sheet that does not exist, and JSON that is not an object.
  for (const std::string& text :
       {std::string(R"({"sheet": "../film.png", "frameWidth": 240, "frameHeight": 426,
                        "frameCount": 1, "frameRate": 10})"),
        std::string(R"({"sheet": "film.png", "frameWidth": 240, "frameHeight": 426,
                        "frameCount": 21, "frameRate": 10})"),
        std::string(R"({"sheet": "missing.png", "frameWidth": 1, "frameHeight": 1,
                        "frameCount": 1, "frameRate": 10})"),
        std::string("[1, 2]")}) {
    // Cleared so that the message checked below comes from this load and not from the previous
    // one.
    error.clear();
    EXPECT_FALSE(VideoClip::Load(write("bad.video.json", text), &error)) << text;
    EXPECT_NE(error.find("bad.video.json"), std::string::npos) << error;
  }
}

class VideoPlayerTest : public EngineFixture {
 protected:
  // The base fixture is constructed before these members, so the engine is set up when the object
  // is created.
  VideoPlayer* player = engine::GameObject::Create("film")->AddComponent<VideoPlayer>();
  std::shared_ptr<Texture> target = Target();
};

TEST_F(VideoPlayerTest, PlayDrawsTheFirstFrameAndOnlyAChangedFrameIsDrawnAgain) {
  player->set_clip(Film(true));
  player->set_targetTexture(target);
  player->Play();
  EXPECT_TRUE(player->isPlaying());
  EXPECT_EQ(player->frame(), 0);
  // Play draws at once: no time has been advanced yet, and frame 0's left texel is already in the
  // target.
  EXPECT_EQ(RedAt(*target, 0, 0), 1);

  const uint64_t drawn = target->version();
  // 0.05 s is still inside frame 0, which lasts 0.1 s, so the target must not be drawn again.
  player->Advance(0.05);
  EXPECT_EQ(target->version(), drawn);
  // The time is now 0.11 s, inside frame 1, whose right texel has red 12.
  player->Advance(0.06);
  EXPECT_EQ(player->frame(), 1);
  EXPECT_EQ(RedAt(*target, 3, 1), 12);

  player->Pause();
  // A whole second would pass many frames, but a paused player ignores it.
  player->Advance(1);
  EXPECT_EQ(player->frame(), 1);
  player->Stop();
  EXPECT_DOUBLE_EQ(player->time(), 0);
}

TEST_F(VideoPlayerTest, AFilmThatDoesNotLoopStopsOnItsLastFrame) {
  player->set_clip(Film(false));
  player->set_targetTexture(target);
  player->Play();
  Frames(40);  // 0.67 s of frames against a 0.5 s film
  EXPECT_FALSE(player->isPlaying());
  EXPECT_EQ(player->frame(), 4);
  // The last picture stays in the target after the film has ended: 41 is frame 4's left texel.
  EXPECT_EQ(RedAt(*target, 0, 0), 41);
}

TEST_F(VideoPlayerTest, WithoutAClipOrATargetPlayDoesNothing) {
  player->Play();
  EXPECT_FALSE(player->isPlaying());
  player->set_clip(Film(true));
  // The clip alone is not enough; the target is still absent.
  player->Play();
  EXPECT_FALSE(player->isPlaying());
  // -1 means that no frame has been shown, as opposed to 0 for the first one.
  EXPECT_EQ(player->frame(), -1);
}

}  // namespace
}  // namespace enginetest
