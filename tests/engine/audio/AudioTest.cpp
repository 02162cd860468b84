// Clips and sources on the silent back end: lengths from the files, and the frames clips end on.
#include <gtest/gtest.h>

#include <cstdlib>
#include <cstring>
#include <fstream>

#include "base/DebugLog.h"
#include "engine/GameObject.h"
#include "engine/Time.h"
#include "engine/audio/AudioClip.h"
#include "engine/audio/AudioSource.h"
#include "engine/audio/AudioSystem.h"
#include "tests/engine/EngineFixture.h"
#include "tests/support/TempDir.h"

namespace enginetest {
namespace {

using engine::AudioClip;
using engine::AudioSource;

// An OGG stream as far as its headers go: a first page with the Vorbis identification packet and
// a last page with the sample position.
std::vector<uint8_t> FakeOgg(int rate, int channels, int64_t samples) {
  // Only the fields a length reader needs are filled in; resize leaves the others, such as the
  // serial number and checksum, at zero. The length is the last sample position over the rate:
  // 33075 samples at 22050 Hz give 1.5 s.
  std::vector<uint8_t> b;
  auto page = [&](int64_t granule, std::vector<uint8_t> packet) {
    // An offset rather than a pointer, because resize and the later insertions may move the
    // buffer.
    size_t at = b.size();
    b.resize(at + 27);
    std::memcpy(&b[at], "OggS", 4);
    // The position is stored low byte first. The cast to unsigned lets -1 be shifted plainly and
    // come out as eight 0xFF bytes.
    for (int i = 0; i < 8; ++i)
      b[at + 6 + i] = static_cast<uint8_t>(static_cast<uint64_t>(granule) >> (8 * i));
    // One segment, whose length is the single byte pushed next. That works only for packets
    // shorter than 255 bytes; the ones here have 30 and 40.
    b[at + 26] = 1;
    b.push_back(static_cast<uint8_t>(packet.size()));
    b.insert(b.end(), packet.begin(), packet.end());
  };
  // The packet type 1, the word "vorbis" and four version bytes take up 11 bytes, so the channel
  // count lands at offset 11 and the rate at 12 to 15.
  std::vector<uint8_t> id = {1, 'v', 'o', 'r', 'b', 'i', 's', 0, 0, 0, 0};
  id.push_back(static_cast<uint8_t>(channels));
  for (int i = 0; i < 4; ++i)
    id.push_back(static_cast<uint8_t>(rate >> (8 * i)));
  id.resize(30, 0);
  page(0, id);
  // A position of -1 means that no packet ends on this page, so it must not be taken for the
  // stream's length.
  page(-1, std::vector<uint8_t>(40, 7));
  page(samples, std::vector<uint8_t>(40, 9));
  return b;
}

class AudioTest : public EngineFixture {
 protected:
  // The source starts without a clip, so nothing sounds until a test sets one and calls Play or
  // PlayOneShot.
  AudioSource* Source() {
    auto* s = engine::GameObject::Create("Audio")->AddComponent<AudioSource>();
    return s;
  }
  // Built anew for each test. At frames of 0.25 s it lasts eight frames at pitch 1, and the
  // expected times below build on that.
  std::shared_ptr<AudioClip> two = AudioClip::Silence("two", 2.0);
};

TEST_F(AudioTest, LengthsComeFromTheFiles) {
  EXPECT_DOUBLE_EQ(two->lengthSeconds(), 2.0);
  EXPECT_EQ(two->frequency(), 44100);
  EXPECT_EQ(two->name(), "two");

  auto ogg = AudioClip::FromBytes("music", FakeOgg(22050, 2, 33075));
  ASSERT_TRUE(ogg);
  EXPECT_DOUBLE_EQ(ogg->lengthSeconds(), 1.5);
  EXPECT_EQ(ogg->channels(), 2);

  testsupport::TempDir dir;
  std::string path = (dir / "btn_click.wav").string();
  {
    // The inner scope closes the stream, so the bytes are written out before Load opens the path.
    std::ofstream out(path, std::ios::binary);
    // Stereo at 8000 Hz, away from the defaults: 0.25 s is 2000 frames of two samples. A length
    // that forgot the channels would come out as 0.5 s.
    auto quarter = AudioClip::Silence("x", 0.25, 8000, 2);
    const auto& bytes = quarter->bytes();
    out.write(reinterpret_cast<const char*>(bytes.data()),
              static_cast<std::streamsize>(bytes.size()));
  }
  auto loaded = AudioClip::Load(path);
  ASSERT_TRUE(loaded);
  // The name comes from the file name without folder and extension, not from the "x" the clip was
  // made with.
  EXPECT_EQ(loaded->name(), "btn_click");
  EXPECT_DOUBLE_EQ(loaded->lengthSeconds(), 0.25);
}

TEST_F(AudioTest, BadFilesAreRefusedWithTheirNames) {
  base::ScopedLogCapture log;
  EXPECT_FALSE(AudioClip::Load("/nonexistent/box_drop.ogg"));
  EXPECT_TRUE(log.Contains("cannot open '/nonexistent/box_drop.ogg'"));
  EXPECT_FALSE(AudioClip::FromBytes("junk", {'n', 'o', 'p', 'e', 1, 2, 3}));
  EXPECT_TRUE(log.Contains("'junk' cannot be read: it is neither a WAV nor an OGG file"));
  std::vector<uint8_t> cut = AudioClip::Silence("x", 0.1)->bytes();
  // 30 bytes end inside the usual 44-byte WAV header, so the file starts like a WAV but has no
  // sound data to measure.
  cut.resize(30);
  EXPECT_FALSE(AudioClip::FromBytes("cut", cut));
  EXPECT_TRUE(log.Contains("'cut' cannot be read"));
  // A chunk claiming nearly 4 GiB ends the walk instead of looping on the spot.
  std::vector<uint8_t> wrap = {'R', 'I', 'F', 'F', 100, 0,   0,    0,    'W',  'A',
                               'V', 'E', 'j', 'u', 'n', 'k', 0xF8, 0xFF, 0xFF, 0xFF};
  // The size reads as 0xFFFFFFF8; adding the 8 bytes of the chunk header gives 2^32, which is 0 in
  // 32 bits. The padding leaves bytes after the header, so the walk meets the size and not simply
  // the end of the file.
  wrap.resize(40, 0);
  EXPECT_FALSE(AudioClip::FromBytes("wrap", wrap));
  EXPECT_TRUE(log.Contains("'wrap' cannot be read: it has no data chunk"));
  std::vector<uint8_t> opus = FakeOgg(48000, 1, 100);
  // Offset 29 is the 'v': 27 bytes of page header, one segment length and the packet type come
  // before it.
  opus[29] = 'x';  // not "vorbis"
  EXPECT_FALSE(AudioClip::FromBytes("opus", opus));
}

TEST_F(AudioTest, AClipEndsAfterItsLengthAndPausesHoldIt) {
  AudioSource* s = Source();
  s->set_clip(two);
  s->Play();
  Frames(2, 0.25);
  EXPECT_FLOAT_EQ(s->time(), 0.5f);
  s->Pause();
  // A paused source reports that it is not playing, so isPaused is what tells it from a stopped
  // one.
  EXPECT_FALSE(s->isPlaying());
  EXPECT_TRUE(s->isPaused());
  Frames(4, 0.25);
  EXPECT_FLOAT_EQ(s->time(), 0.5f);
  s->UnPause();
  Frames(5, 0.25);  // 1.25 s after resuming
  EXPECT_TRUE(s->isPlaying());
  EXPECT_FLOAT_EQ(s->time(), 1.75f);
  Frame(0.25);  // 1.5 s after resuming: the end
  EXPECT_FALSE(s->isPlaying());
  // The end puts the time back to 0 instead of leaving it at 2.
  EXPECT_EQ(s->time(), 0);
}

TEST_F(AudioTest, LoopsWrapAndPitchChangesTheLength) {
  AudioSource* s = Source();
  s->set_clip(two);
  s->set_loop(true);
  s->Play();
  // 2.25 s of a 2 s loop leave the time at 0.25.
  Frames(9, 0.25);
  EXPECT_TRUE(s->isPlaying());
  EXPECT_FLOAT_EQ(s->time(), 0.25f);
  s->Stop();
  EXPECT_FALSE(s->isPlaying());

  s->set_loop(false);
  // At pitch 2 the 2 s clip takes 1 s: three frames reach 1.5 s of it and the fourth reaches the
  // end.
  s->set_pitch(2);
  s->Play();
  Frames(3, 0.25);
  EXPECT_TRUE(s->isPlaying());
  Frame(0.25);
  EXPECT_FALSE(s->isPlaying());
}

TEST_F(AudioTest, OneShotsPlayOnTopAndKeepTheSourcePlaying) {
  AudioSource* s = Source();
  // The source has no clip of its own, so isPlaying rests on the two one-shots alone and time
  // stays 0. Both last 0.5 s and run side by side, not in turn, so two frames finish them.
  s->PlayOneShot(AudioClip::Silence("click", 0.5), 0.5f);
  s->PlayOneShot(AudioClip::Silence("click", 0.5));
  EXPECT_TRUE(s->isPlaying());
  EXPECT_EQ(s->time(), 0);
  Frame(0.25);
  EXPECT_TRUE(s->isPlaying());
  Frame(0.25);
  EXPECT_FALSE(s->isPlaying());
}

TEST_F(AudioTest, RealTimeEvenWhenGameTimeStands) {
  engine::Time::set_timeScale(0);
  AudioSource* s = Source();
  s->set_clip(two);
  s->Play();
  Frames(2, 0.25);
  EXPECT_FLOAT_EQ(s->time(), 0.5f);
  // The scale is set by a static call and not on the fixture, so it is put back here. The check
  // above is an EXPECT, which lets the test get this far even when it fails.
  engine::Time::set_timeScale(1);
}

TEST_F(AudioTest, EnablingPlaysTheClipAndDisablingStopsIt) {
  auto* go = engine::GameObject::Create("Music");
  // Inactive first, so that the clip is in place when the source is enabled for the first time.
  go->SetActive(false);
  auto* s = go->AddComponent<AudioSource>();
  s->set_clip(two);
  EXPECT_FALSE(s->isPlaying());
  go->SetActive(true);  // play on enable
  EXPECT_TRUE(s->isPlaying());
  Frames(2, 0.25);
  s->set_enabled(false);
  EXPECT_FALSE(s->isPlaying());

  base::ScopedLogCapture log;
  s->Play();
  EXPECT_FALSE(s->isPlaying());
  EXPECT_TRUE(log.Contains("cannot play on a disabled source ('Music')"));

  s->set_playOnEnable(false);
  s->set_enabled(true);
  EXPECT_FALSE(s->isPlaying());
  s->set_playOnEnable(true);
  // Setting the flag on a source that is already enabled is not an enable, hence the switch off
  // and on.
  s->set_enabled(false);
  s->set_enabled(true);
  EXPECT_EQ(s->time(), 0);  // from the start again
  EXPECT_TRUE(s->isPlaying());
}

TEST_F(AudioTest, APlayDuringAFrameCountsFromTheNextFrame) {
  AudioSource* s = Source();
  s->set_clip(two);
  auto hook = engine_->AddHook(engine::FramePhase::Update, [&] {
    // The condition lets Play run once: by the second frame the source is playing. The first
    // frame's 0.25 s must not count, since Play came in the middle of it.
    if (!s->isPlaying() && s->time() == 0) s->Play();
  });
  Frame(0.25);
  EXPECT_EQ(s->time(), 0);
  Frame(0.25);
  EXPECT_FLOAT_EQ(s->time(), 0.25f);
}

TEST_F(AudioTest, ADestroyedSourceFallsSilent) {
  AudioSource* s = Source();
  s->set_clip(two);
  s->Play();
  engine::Destroy(s->gameObject());
  Frames(3, 0.25);  // freed; the system no longer knows it
  // The pointer must not be used after the frames, so getting through them is the whole test.
  SUCCEED();
}

// The mixer back end on SDL's dummy driver: the same timing, real decoding, pitch and offsets.
TEST_F(AudioTest, TheDeviceBackEndKeepsTheSameTime) {
  // SDL reads the variable when the audio is opened, so it has to be set before OpenDevice.
  setenv("SDL_AUDIODRIVER", "dummy", 1);
  if (!engine::AudioSystem::OpenDevice()) GTEST_SKIP() << "no audio driver";
  EXPECT_TRUE(engine::AudioSystem::audible());
  AudioSource* s = Source();
  s->set_clip(two);
  s->Play();
  s->PlayOneShot(AudioClip::Silence("click", 0.25, 22050, 2));
  Frames(2, 0.25);
  s->set_pitch(1.5f);  // restarts the sound at its time
  // No frame passes between the two calls, so they must not shift the time the next frames build
  // on.
  s->Pause();
  s->UnPause();
  Frames(4, 0.25);  // 0.5 + 1.5 * 1.0 = 2.0
  EXPECT_FALSE(s->isPlaying());
  s->set_loop(true);
  s->Play();
  s->set_volume(0.5f);
  s->set_mute(true);
  // The looping sound moves to the other back end in mid-play and keeps its pitch of 1.5, so one
  // frame advances it by 0.25 * 1.5 = 0.375.
  engine::AudioSystem::UseSilent();  // carries on silently
  EXPECT_TRUE(s->isPlaying());
  Frame(0.25);
  EXPECT_FLOAT_EQ(s->time(), 0.375f);
}

}  // namespace
}  // namespace enginetest
