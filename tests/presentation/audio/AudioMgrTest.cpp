// The audio manager: music and sound units, their ids and timers, the switches and the pool.
#include "presentation/audio/AudioMgr.h"

#include "presentation/audio/AudioDump.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/GameObject.h"
#include "engine/audio/AudioClip.h"
#include "engine/audio/AudioSource.h"
#include "framework/storage/CPlayerPrefs.h"
#include "tests/presentation/resources/ResourceFixture.h"

namespace TesselFramework::testing {
namespace {

// A mono 16-bit WAV of silence, 1000 frames a second: exactly `seconds` long.
std::vector<uint8_t> SilentWav(double seconds) {
  const uint32_t rate = 1000;
  // Each frame is one 16-bit sample, hence the 2: half a second is 500 frames or 1000 bytes.
  const uint32_t dataBytes = static_cast<uint32_t>(seconds * rate) * 2;
  std::vector<uint8_t> out;
  // Chunk names are exactly four characters, which is why "fmt " below carries a space.
  auto text = [&](const char* s) {
    for (int i = 0; i < 4; ++i)
      out.push_back(static_cast<uint8_t>(s[i]));
  };
  // WAV numbers are stored lowest byte first, whatever the byte order of the machine.
  auto u32 = [&](uint32_t v) {
    for (int i = 0; i < 4; ++i)
      out.push_back(static_cast<uint8_t>(v >> (8 * i)));
  };
  auto u16 = [&](uint16_t v) {
    out.push_back(static_cast<uint8_t>(v));
    out.push_back(static_cast<uint8_t>(v >> 8));
  };
  text("RIFF");
  // The RIFF size leaves out its own first 8 bytes, so the 44-byte header counts as 36.
  u32(36 + dataBytes);
  text("WAVE");
  text("fmt ");
  u32(16);
  u16(1);  // PCM
  u16(1);  // mono
  u32(rate);
  // Bytes a second: the rate times one channel times two bytes. The next value is the size of one
  // frame, and it must agree with this one.
  u32(rate * 2);
  u16(2);
  u16(16);
  text("data");
  u32(dataBytes);
  // Zero is silence for signed 16-bit samples.
  out.resize(out.size() + dataBytes, 0);
  return out;
}

class AudioMgrTest : public ResourceFixture {
 protected:
  // Timers are checked once a frame, so a measured life is a multiple of this step and can run up
  // to one step past the due time.
  static constexpr double kStep = 0.1;

  AudioMgrTest() {
    Bundle("audio/sounds")
        .Asset("click.wav", SilentWav(0.5))
        .Asset("two_s.wav", SilentWav(2.0))
        .Asset("four_s.wav", SilentWav(4.0))
        .Asset("day.wav", SilentWav(3.0))
        .Asset("night.wav", SilentWav(3.0))
        .Asset("not_a_clip.txt", "text");
    // The tables must be saved before the resource manager starts, since it is started to find the
    // clips by name.
    SaveTables();
    ResMgr::S()->Init();
    Frame();
  }

  AudioMgr& mgr() { return *AudioMgr::S(); }
  // An id is found while its unit is in use; after an end or a stop it is gone for good, even if
  // the same unit object plays again under a new id.
  bool Active(int32_t id) { return AudioUnit::GetAudioUnitByID(id) != nullptr; }
  int SourceCount() {
    return static_cast<int>(mgr().gameObject()->GetComponents<engine::AudioSource>().size());
  }
  // Steps until the unit is gone; the seconds that took (a bound of 20 s).
  double SecondsUntilEnded(int32_t id) {
    double seconds = 0;
    // The bound keeps a unit that never ends from hanging the run; the caller's check on the time
    // then fails instead.
    while (Active(id) && seconds < 20) {
      Frame(kStep);
      seconds += kStep;
    }
    return seconds;
  }
};

// The default of -5 tells a key that was never written from a stored 0. Turning the sound off
// writes its own key and leaves the music key absent, which still reads as on after the restart.
TEST_F(AudioMgrTest, SwitchesReadOnWhenAbsentAndAreKeptAcrossARestart) {
  EXPECT_TRUE(mgr().isSoundEnable());
  EXPECT_TRUE(mgr().isMusicEnable());
  mgr().set_isSoundEnable(false);
  EXPECT_EQ(Utility::CPlayerPrefs::GetInt(AudioMgr::SOUND_STATE_RECORD_KEY, -5), 0);
  EXPECT_EQ(Utility::CPlayerPrefs::GetInt(AudioMgr::MUSIC_STATE_RECORD_KEY, -5), -5);
  Restart();
  EXPECT_FALSE(mgr().isSoundEnable());
  EXPECT_TRUE(mgr().isMusicEnable());
}

// Asking for the music already playing is a no-op that returns the old id. Another name takes a
// new, higher id and ends the old one, while the unit and its source are reused. After a stop even
// the same name counts as new.
TEST_F(AudioMgrTest, TheSameBackgroundNameKeepsPlayingUnderTheSameId) {
  const int32_t day = mgr().PlayBg("day", true);
  ASSERT_GT(day, 0);
  Frames(5, kStep);
  engine::AudioSource* source = mgr().GetBGUnit().audioSource();
  const float before = source->time();
  EXPECT_GT(before, 0.3f);
  EXPECT_EQ(mgr().PlayBg("day", true), day);
  EXPECT_FLOAT_EQ(source->time(), before) << "the music must not restart";

  const int32_t night = mgr().PlayBg("night", true);
  EXPECT_GT(night, day);
  EXPECT_FALSE(Active(day));
  EXPECT_EQ(source->clip()->name(), "night");

  // A looping clip goes on past its length; a stop ends it and the next play starts again.
  Frames(40, kStep);
  EXPECT_TRUE(Active(night));
  EXPECT_GE(mgr().GetBGUnit().playCount(), 1);
  EXPECT_TRUE(mgr().Stop(night));
  EXPECT_FALSE(source->isPlaying());
  EXPECT_EQ(mgr().GetBGUnit().audioSource(), source) << "the music unit keeps its source";
  EXPECT_GT(mgr().PlayBg("night", true), night);
  Frame(kStep);
  EXPECT_TRUE(source->isPlaying());
}

// A unit lives for the clip plus 0.2 s, here 0.7 s, and is seen to end on the next frame, at 0.8.
// Had the second shoot not restarted the timer, the unit would end about 0.3 s sooner.
TEST_F(AudioMgrTest, TwoShootsWithinTheClipShareOneUnitAndExtendIt) {
  const int32_t first = mgr().PlaySoundShoot("click");
  ASSERT_GT(first, 0);
  Frames(3, kStep);  // 0.3 s of a 0.5 s clip
  EXPECT_EQ(mgr().PlaySoundShoot("click"), first);
  EXPECT_EQ(mgr().singletonSounds().size(), 1u);
  // The second shoot restarted the 0.7 s timer: the unit ends 0.7 s after it, not after the first.
  EXPECT_NEAR(SecondsUntilEnded(first), 0.8, 1e-6);
  // The ended unit must also leave the shoot list, or the next shoot would try to extend a unit
  // that is gone.
  EXPECT_TRUE(mgr().singletonSounds().empty());
  const int32_t next = mgr().PlaySoundShoot("click");
  EXPECT_GT(next, first);
}

// The pause of 3 s is longer than the unit's whole life of 2.2 s, so a timer left running would
// have ended it during the wait.
TEST_F(AudioMgrTest, APauseHalfASecondIntoATwoSecondClipEndsItAfterTheRestOnResume) {
  const int32_t id = mgr().PlaySound("two_s");
  Frames(5, kStep);
  EXPECT_TRUE(mgr().Pause(id));
  Frames(30, kStep);  // a long pause: the unit waits
  EXPECT_TRUE(Active(id));
  EXPECT_TRUE(mgr().Resume(id));
  // 2.0 + 0.2 - 0.5; the timer fires on the first frame after its due time.
  EXPECT_NEAR(SecondsUntilEnded(id), 1.8, 1e-6);
}

// A stopped unit goes back to the pool and comes out again as the same object, so a timer that
// knew the unit but not its id could hit the wrong clip. That is why the test compares addresses
// as well as ids.
TEST_F(AudioMgrTest, ARecycledUnitIsNeverEndedByATimerOfItsPreviousClip) {
  const int32_t old = mgr().PlaySound("two_s");
  AudioUnit* unit = AudioUnit::GetAudioUnitByID(old).get();
  Frames(5, kStep);
  mgr().Pause(old);
  mgr().Resume(old);  // a resume timer, due 1.7 s from now
  EXPECT_TRUE(mgr().Stop(old));

  // Four seconds outlast both old timers, so a stale one would cut this clip short or raise its
  // play count.
  const int32_t fresh = mgr().PlaySound("four_s");
  ASSERT_EQ(AudioUnit::GetAudioUnitByID(fresh).get(), unit) << "the pool hands the unit out again";
  Frames(25, kStep);  // past every timer of the old clip
  EXPECT_TRUE(Active(fresh));
  EXPECT_EQ(unit->playCount(), 0);
  // Its own timer (4.0 + 0.2 s) ends it, on the frame at or just after its due time.
  const double lived = SecondsUntilEnded(fresh) + 2.5;
  EXPECT_GE(lived, 4.2 - 1e-6);
  EXPECT_LE(lived, 4.3 + 1e-6);
}

// Resuming a loop takes two timers: one for the rest of the current round, then a repeating one
// for each later round. Stopping must end the second as well. The new clip is watched for 3 s,
// several rounds of the 0.5 s click, and its play count must stay at 0.
TEST_F(AudioMgrTest, ALoopResumedAndStoppedLeavesNoRepeatingTimerBehind) {
  const int32_t loop = mgr().PlaySound("click", true);
  AudioUnit* unit = AudioUnit::GetAudioUnitByID(loop).get();
  Frames(2, kStep);
  mgr().Pause(loop);
  mgr().Resume(loop);
  Frames(10, kStep);  // the resume timer fired and started a real-time repeat
  EXPECT_GE(unit->playCount(), 1);
  mgr().Stop(loop);
  const int32_t fresh = mgr().PlaySound("four_s");
  ASSERT_EQ(AudioUnit::GetAudioUnitByID(fresh).get(), unit);
  Frames(30, kStep);
  EXPECT_TRUE(Active(fresh));
  EXPECT_EQ(unit->playCount(), 0);
}

// The switch silences the source and leaves the timer alone, so code waiting for the finish
// callback still goes on. One frame has already run, so 0.7 s are left of the measured 0.8. The
// callback gets the unit's id, and gets it once.
TEST_F(AudioMgrTest, WithSoundOffNothingSoundsButUnitsStillEndOnSchedule) {
  mgr().set_isSoundEnable(false);
  std::vector<int32_t> finished;
  const int32_t id =
      mgr().PlaySound("click", false, [&finished](int32_t unit) { finished.push_back(unit); });
  Frame(kStep);
  EXPECT_FALSE(AudioUnit::GetAudioUnitByID(id)->audioSource()->isPlaying());
  EXPECT_NEAR(SecondsUntilEnded(id), 0.7, 1e-6);
  EXPECT_EQ(finished, std::vector<int32_t>{id});
}

// With the music off, PlayBg still takes note of the clip asked for. Without that, switching on
// would bring back "day", or nothing.
TEST_F(AudioMgrTest, MusicSwitchedOnAgainPlaysTheMusicTheGameIsAt) {
  mgr().set_isMusicEnable(false);
  mgr().PlayBg("day", true);
  engine::AudioSource* source = mgr().GetBGUnit().audioSource();
  Frame(kStep);
  EXPECT_FALSE(source->isPlaying());
  mgr().PlayBg("night", true);  // the game moved on while the music was off
  mgr().set_isMusicEnable(true);
  Frame(kStep);
  EXPECT_TRUE(source->isPlaying());
  EXPECT_EQ(source->clip()->name(), "night");
  // The sound switch leaves the music alone.
  mgr().set_isSoundEnable(false);
  Frame(kStep);
  EXPECT_TRUE(source->isPlaying());
}

// Every sound played at once needs its own source, so seven exist for a moment. On their return
// five are kept for reuse and two are removed with their sources. No music is played here, since
// its source would be counted too.
TEST_F(AudioMgrTest, ThePoolKeepsFiveIdleUnitsWithTheirSources) {
  for (int i = 0; i < 7; ++i)
    EXPECT_GT(mgr().PlaySound("click"), 0);
  EXPECT_EQ(SourceCount(), 7);
  Frames(8, kStep);  // all seven end together
  EXPECT_TRUE(AudioUnit::activeUnits().empty());
  EXPECT_EQ(SourceCount(), 5);
}

// An empty name, a missing asset and an asset that is no clip all give -1 and leave no unit
// behind. As the calls by id refuse -1, a failed play's result can be passed on unchecked.
TEST_F(AudioMgrTest, BadNamesAndUnknownIdsChangeNothing) {
  EXPECT_EQ(mgr().PlaySound(""), -1);
  EXPECT_EQ(mgr().PlaySound("no_such_clip"), -1);
  EXPECT_EQ(mgr().PlaySoundShoot("not_a_clip"), -1);
  EXPECT_TRUE(mgr().singletonSounds().empty());
  EXPECT_TRUE(AudioUnit::activeUnits().empty());
  for (int32_t id : {-1, 0, 999}) {
    EXPECT_FALSE(mgr().Stop(id));
    EXPECT_FALSE(mgr().Pause(id));
    EXPECT_FALSE(mgr().Resume(id));
    EXPECT_FALSE(mgr().SetVolume(id, 0.5f));
    EXPECT_FALSE(mgr().SetPitch(id, 2));
    EXPECT_FALSE(mgr().SetOnFinishListener(id, nullptr));
  }
}

// The pause reaches both the unit and its source, and the unit keeps its id. A frame has to run
// after each change before the result is checked.
TEST_F(AudioMgrTest, TheMusicPausesWithTheApplicationAndComesBackWithIt) {
  const int32_t day = mgr().PlayBg("day", true);
  engine::AudioSource* source = mgr().GetBGUnit().audioSource();
  Frame(kStep);
  engine_->SetPaused(true);
  Frame(kStep);
  EXPECT_TRUE(mgr().GetBGUnit().isPause());
  EXPECT_TRUE(source->isPaused());
  engine_->SetPaused(false);
  Frame(kStep);
  EXPECT_FALSE(mgr().GetBGUnit().isPause());
  EXPECT_TRUE(source->isPlaying());
  EXPECT_TRUE(Active(day));
}

TEST_F(AudioMgrTest, TheStateDumpShowsTheMusicTheUnitsAndTheSwitches) {
  // This has to come before the first mgr() call, which would create the manager and change the
  // answer.
  EXPECT_EQ(AudioStateJson(), nlohmann::json({{"running", false}})) << "the dump makes nothing";
  mgr().PlayBg("day", true);
  mgr().PlaySoundShoot("click");
  mgr().set_isSoundEnable(false);
  Frame(kStep);
  const nlohmann::json audio = AudioStateJson();
  EXPECT_EQ(audio["music"]["name"], "day");
  EXPECT_EQ(audio["music"]["playing"], true);
  // The music unit and the click.
  EXPECT_EQ(audio["unitsInUse"], 2);
  EXPECT_EQ(audio["shootSounds"], nlohmann::json::array({"click"}));
  EXPECT_EQ(audio["soundEnable"], false);
  EXPECT_EQ(audio["musicEnable"], true);
}

}  // namespace
}  // namespace TesselFramework::testing
