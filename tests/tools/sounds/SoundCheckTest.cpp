// The rules the sound set is held to, each shown failing on a clip made to break it and passing on
// one that keeps it; and the measures they stand on, on signals whose answer is known.
#include "tools/sounds/SoundCheck.h"

#include <gtest/gtest.h>

#include <cmath>
#include <filesystem>
#include <fstream>

#include "tests/support/TempDir.h"
#include "tools/sounds/Measure.h"

namespace sounds {
namespace {

// 1 inside, falling to 0 over the first and last 5 ms: a clip that starts and ends quiet.
double Fade(int64_t i, int64_t frames) {
  // At 44100 Hz, 220 samples last 4.99 ms. Sample 0 gives 0, sample 110 gives 0.5 and sample 220
  // gives 1; the last frame gives 0 again. A clip needs at least 441 frames for its two ramps to
  // reach 1 in the middle.
  const double edge = 220;
  return std::min({1.0, static_cast<double>(i) / edge, static_cast<double>(frames - 1 - i) / edge});
}

int64_t FramesOf(double seconds) {
  // Rounding matters because callers pass lengths such as 0.5 + 0.3 / 441, which should give 22050
  // + 30 = 22080 frames; truncation could lose one when the product lands just under a whole
  // number.
  return static_cast<int64_t>(std::llround(seconds * 44100));
}

// Builds a sine that starts at phase 0. Pass fade = false for measures that need a constant level
// or for loops, whose ends must meet at full strength.
Pcm Tone(double hz, double seconds, double amplitude, int channels = 1, bool fade = true) {
  Pcm pcm;
  pcm.channels = channels;
  int64_t frames = FramesOf(seconds);
  for (int64_t i = 0; i < frames; ++i) {
    double v = amplitude * (fade ? Fade(i, frames) : 1.0) *
               std::sin(2 * M_PI * hz * static_cast<double>(i) / 44100);
    // Samples are interleaved, one per channel for each frame, and the channels carry the same
    // value.
    for (int c = 0; c < channels; ++c)
      pcm.samples.push_back(static_cast<float>(v));
  }
  return pcm;
}

Pcm Noisy(double seconds, double amplitude) {
  Pcm pcm;
  int64_t frames = FramesOf(seconds);
  // A fixed seed gives the same noise on every run, so thresholds tested against it cannot pass by
  // luck.
  uint32_t state = 12345;
  for (int64_t i = 0; i < frames; ++i) {
    // Unsigned arithmetic wraps modulo 2^32, which the generator relies on.
    state = state * 1664525u + 1013904223u;
    // The top 24 bits divided by 2^24 lie in [0, 1), so white lies in [-1, 1); a state whose top
    // bit alone is set gives 0.
    double white = static_cast<double>(state >> 8) / (1 << 24) * 2 - 1;
    pcm.samples.push_back(static_cast<float>(amplitude * Fade(i, frames) * white));
  }
  return pcm;
}

// Full scale is 1.0, so 0.5 gives -6.02 dB. The argument must be above 0 for a finite result.
double Db(double amplitude) {
  return 20 * std::log10(amplitude);
}

struct Checked {
  std::vector<std::string> problems;
  // Matches any part of a message, so a test can name the wording that identifies a rule and leave
  // out the measured numbers.
  bool Has(const std::string& part) const {
    for (const std::string& p : problems) {
      if (p.find(part) != std::string::npos) return true;
    }
    return false;
  }
};

// Encodes the clip, decodes it as the checker would and applies the rules of one clip.
Checked Check(const Entry& entry, const Pcm& pcm) {
  std::vector<uint8_t> ogg = EncodeVorbis(pcm, 0.4f, 1);
  std::string error;
  std::optional<Pcm> back = DecodeVorbis(ogg, &error);
  EXPECT_TRUE(back) << error;
  // The measures come from the decoded clip, not from pcm, so what the codec changes counts
  // against the rules too. The entry must have a kind, as it is dereferenced here.
  return {CheckClip(entry, ogg, *back, Measure(*entry.kind, *back))};
}

// The kind is looked up by its name; a test that wants a kind of its own, such as kLoop, replaces
// the pointer afterwards.
Entry Listed(const std::string& name, const char* kind, double seconds, double peakDb) {
  Entry e;
  e.name = name;
  e.kind = FindKind(kind);
  e.seconds = seconds;
  e.peakDb = peakDb;
  e.where = "a test";
  return e;
}

// A short looping kind, so that loop rules can be tried without half a minute of music.
const Kind kLoop{
    .name = "loop", .minSeconds = 0.1, .maxSeconds = 2.0, .channels = 2, .loops = true};

TEST(MeasureTest, MeasuresKnownSignals) {
  // No fade here: the ramps would pull the RMS below that of a steady sine.
  Pcm tone = Tone(1000, 0.5, 0.5, 1, false);
  EXPECT_NEAR(PeakDb(tone), Db(0.5), 0.01);
  // 0.5 / sqrt(2) is 0.354, or -9.03 dB, about 3 dB under the peak.
  EXPECT_NEAR(LoudnessDb(tone), Db(0.5 / std::sqrt(2.0)), 0.05);  // the RMS of a sine
  EXPECT_NEAR(BrightnessHz(tone), 1000, 5);
  EXPECT_NEAR(BrightnessHz(Tone(200, 0.5, 0.5)), 200, 2);
  EXPECT_GT(BrightnessHz(Noisy(0.5, 0.5)), 8000);  // white noise reads bright
  // The tolerance is relative because pitch is heard as a ratio: 0.3 % is 0.33 Hz at 110 Hz and 6
  // Hz at 2000 Hz, about a twentieth of a semitone.
  for (double hz : {110.0, 392.0, 1174.7, 2000.0}) {
    std::optional<double> pitch = PitchHz(Tone(hz, 0.2, 0.5));
    ASSERT_TRUE(pitch) << hz;
    EXPECT_NEAR(*pitch, hz, hz * 0.003) << hz;
  }
  EXPECT_FALSE(PitchHz(Noisy(0.2, 0.5)));
  // 0.01 s is 441 frames, little more than four cycles of 440 Hz.
  EXPECT_FALSE(PitchHz(Tone(440, 0.01, 0.5)));  // too short to tell
}

TEST(MeasureTest, LoopJoins) {
  // Whole cycles: the wrap is one more step of the same sine.
  Pcm whole = Tone(441, 0.5, 0.5, 2, false);
  // A cycle takes 100 samples. The last sample is 0.5 sin(3.6 degrees), about 0.031, and the first
  // is 0, so the wrap moves no further than neighbouring samples do near a zero crossing.
  EXPECT_TRUE(JoinIsSeamless(MeasureJoin(whole)));
  // A cycle cut short: the wrap jumps.
  Pcm cut = Tone(441, 0.5 + 0.3 / 441, 0.5, 2, false);
  Join join = MeasureJoin(cut);
  EXPECT_FALSE(JoinIsSeamless(join));
  // The 30 extra frames put the last sample at about -0.484, and the wrap goes from there straight
  // to 0.
  EXPECT_GT(join.step, 0.4);
  // A jump in one channel is enough.
  Pcm one = whole;
  // The last sample belongs to the second channel of the last frame. That channel now falls from
  // 0.3 to 0 at the wrap while the first keeps its small step, so averaging the channels could
  // hide the jump.
  one.samples.back() = 0.3f;
  EXPECT_FALSE(JoinIsSeamless(MeasureJoin(one)));
}

TEST(SoundCheckTest, AClipThatKeepsTheRulesPasses) {
  Checked c = Check(Listed("ding", "chime", 0.2, -6), Tone(880, 0.2, std::pow(10, -6 / 20.0)));
  // The streamed text is evaluated only when the expectation fails, and then the list holds at
  // least one problem.
  EXPECT_TRUE(c.problems.empty()) << c.problems[0];
}

TEST(SoundCheckTest, EachRuleOfOneClipCatchesItsFault) {
  struct Case {
    std::string what;
    Entry entry;
    Pcm pcm;
    std::string expected;
  };
  const double half = 0.5;  // -6 dBFS
  // A 400 ms chime is reported as outside a range that ends at 0.400 s, so the upper end is
  // exclusive.
  const Case cases[] = {
      {"too loud", Listed("a", "chime", 0.2, -4), Tone(880, 0.2, 0.9), "above -3 dBFS"},
      {"not the level listed", Listed("a", "chime", 0.2, -12), Tone(880, 0.2, half),
       "the inventory says -12.0"},
      {"not the length listed", Listed("a", "chime", 0.3, -6), Tone(880, 0.2, half),
       "lasts 0.200 s; the inventory says 0.300"},
      {"a chime of 400 ms", Listed("a", "chime", 0.4, -6), Tone(880, 0.4, half),
       "outside the chime range 0.080 to 0.400 s"},
      {"a click of 60 ms", Listed("a", "click", 0.06, -6), Tone(880, 0.06, half),
       "outside the click range"},
      {"a fanfare of 2 s", Listed("a", "fanfare", 2.0, -6), Tone(440, 2.0, half),
       "outside the fanfare range"},
      {"a stereo effect", Listed("a", "chime", 0.2, -6), Tone(880, 0.2, half, 2),
       "2 channels; a chime clip has 1"},
      {"an abrupt start", Listed("a", "chime", 0.2, -6), Tone(880, 0.2, half, 1, false),
       "which clicks"},
      {"a bright error tone", Listed("a", "error", 0.2, -6), Tone(3000, 0.2, half),
       "too bright for an error tone"},
      {"a hissing error tone", Listed("a", "error", 0.2, -6), Noisy(0.2, half),
       "too bright for an error tone"},
  };
  for (const Case& c : cases) {
    Checked checked = Check(c.entry, c.pcm);
    // Only the named problem is looked for, since one clip can miss more than one target: the
    // first peaks at -0.9 dB, which is also far from its listed -4.
    EXPECT_TRUE(checked.Has(c.expected))
        << c.what << ": " << (checked.problems.empty() ? "no problem" : checked.problems[0]);
  }
  // A low error tone is fine.
  EXPECT_TRUE(Check(Listed("a", "error", 0.2, -6), Tone(220, 0.2, half)).problems.empty());
}

TEST(SoundCheckTest, LoopsMustJoinAndEffectsNeedNot) {
  Entry loop = Listed("bgm", "music", 0.5, -6);
  // The half-second clip needs the range of kLoop, 0.1 to 2.0 s, as well as its two channels and
  // its loop flag.
  loop.kind = &kLoop;
  EXPECT_TRUE(Check(loop, Tone(441, 0.5, 0.5, 2, false)).problems.empty());
  // Cut three tenths of a cycle past the whole ones: the wrap lands mid-wave.
  Pcm cut = Tone(441, 0.5 + 0.3 / 441, 0.5, 2, false);
  EXPECT_TRUE(Check(loop, cut).Has("its loop jumps"));
}

TEST(SoundCheckTest, SeriesClimbAScaleAndGetBrighter) {
  std::vector<Entry> inventory = {
      Listed("select_m1", "note", 0.2, -6), Listed("select_m2", "note", 0.2, -6),
      Listed("select_m3", "note", 0.2, -6), Listed("combo1", "combo", 0.2, -6),
      Listed("combo2", "combo", 0.2, -6),   Listed("chime1", "chime", 0.2, -6),
      Listed("chime2", "chime", 0.2, -6),
  };
  auto measures = [](double pitch, double bright) {
    Measures m;
    m.pitchHz = pitch;
    m.brightnessHz = bright;
    return m;
  };
  // The notes rise by 2 and then 3 semitones (392 to 440 to 523.3 Hz). Combos and chimes carry
  // pitch 0 and must still pass, so pitch is asked of the notes alone.
  std::map<std::string, Measures> good = {
      {"select_m1", measures(392.0, 400)}, {"select_m2", measures(440.0, 450)},
      {"select_m3", measures(523.3, 520)}, {"combo1", measures(0, 600)},
      {"combo2", measures(0, 900)},        {"chime1", measures(0, 900)},
      {"chime2", measures(0, 500)},  // chimes need not climb
  };
  EXPECT_TRUE(CheckSeries(inventory, good).empty());

  std::map<std::string, Measures> bad = good;
  // Brightness still rises over the notes, so they can fail only by pitch. 380 against 392 Hz is
  // -0.54 semitones, and 1000 against 380 Hz is 16.75: each step is measured from its predecessor,
  // even a faulty one.
  bad["select_m2"].pitchHz = 380;   // a step down
  bad["select_m3"].pitchHz = 1000;  // and a leap far beyond a scale step
  bad["combo2"].brightnessHz = 590;
  std::vector<std::string> problems = CheckSeries(inventory, bad);
  // The combo comes first although the inventory lists the notes first, so the order of the
  // problems is fixed by this test as well.
  ASSERT_EQ(problems.size(), 3u);
  EXPECT_EQ(problems[0], "combo2: not brighter than combo1 (590 Hz against 600 Hz)");
  // rfind with position 0 is a prefix test; the rest of the message is left open.
  EXPECT_EQ(problems[1].rfind("select_m2: -0.54 semitones above select_m1", 0), 0u) << problems[1];
  EXPECT_EQ(problems[2].rfind("select_m3: 16.75 semitones above select_m2", 0), 0u) << problems[2];

  bad = good;
  bad["select_m2"].pitchHz = 0;  // no pitch found
  problems = CheckSeries(inventory, bad);
  // One problem, not two: select_m3 is not blamed for a step that cannot be measured from a
  // predecessor without a pitch.
  ASSERT_EQ(problems.size(), 1u);
  EXPECT_EQ(problems[0], "select_m2: no clear pitch, so it cannot be a step of a scale");
}

TEST(SoundCheckTest, MusicStaysBelowTheEffects) {
  std::vector<Entry> inventory = {Listed("a", "chime", 0.2, -6), Listed("b", "chime", 0.2, -6),
                                  Listed("c", "chime", 0.2, -6), Listed("bgm", "music", 40, -12)};
  auto loud = [](double db) {
    Measures m;
    m.loudnessDb = db;
    return m;
  };
  // The typical effect is the median, -14 dB. The mean would be -18 dB, dragged down by the one
  // quiet clip, and would leave the music only 2.5 dB below.
  std::map<std::string, Measures> clips = {
      {"a", loud(-10)}, {"b", loud(-14)}, {"c", loud(-30)}, {"bgm", loud(-20.5)}};
  EXPECT_TRUE(CheckBalance(inventory, clips).empty());  // 6.5 dB under the typical -14
  // The limit is -14 - 6 = -20 dB, so -18 is 2 dB too loud.
  clips["bgm"] = loud(-18);
  std::vector<std::string> problems = CheckBalance(inventory, clips);
  ASSERT_EQ(problems.size(), 1u);
  EXPECT_EQ(problems[0],
            "bgm: music at -18.0 dB is less than 6 dB below the typical effect at -14.0 dB");
}

TEST(SoundCheckTest, TheFolderHoldsTheInventoryAndNothingElse) {
  testsupport::TempDir dir;
  const std::string root = dir.path().string();
  auto write = [&](const std::string& file, const std::vector<uint8_t>& bytes) {
    std::ofstream out(root + "/" + file, std::ios::binary);
    out.write(reinterpret_cast<const char*>(bytes.data()),
              static_cast<std::streamsize>(bytes.size()));
  };
  std::vector<Entry> inventory = {Listed("here", "chime", 0.2, -6),
                                  Listed("missing", "chime", 0.2, -6),
                                  Listed("broken", "chime", 0.2, -6)};
  write("here.ogg", EncodeVorbis(Tone(880, 0.2, 0.5), 0.4f, 1));
  // Begins with the four bytes that open an Ogg page, so a check of those alone would let it
  // through.
  write("broken.ogg", {'O', 'g', 'g', 'S', 0, 0});
  write("extra.ogg", EncodeVorbis(Tone(880, 0.2, 0.5), 0.4f, 1));
  write("notes.txt", {'x'});
  std::vector<std::string> table;
  std::vector<std::string> problems = CheckFolder(inventory, root, &table);
  // Stray files come first, in name order, then the entries in inventory order. The comparison is
  // exact, so here.ogg must add no problem.
  std::vector<std::string> expected = {
      "extra.ogg: in the folder but not in the inventory",
      "notes.txt: in the folder but not in the inventory",
      "missing: has no file missing.ogg",
      "broken: cannot be decoded: not an Ogg Vorbis stream",
  };
  EXPECT_EQ(problems, expected);
  // Only the clip that decoded gets a row; the missing and the broken one get none.
  ASSERT_EQ(table.size(), 1u);
  EXPECT_EQ(table[0].rfind("here", 0), 0u);
  // A folder that does not exist gives one problem, not one for each entry.
  EXPECT_EQ(CheckFolder(inventory, root + "/nowhere"),
            std::vector<std::string>{root + "/nowhere: not a folder"});
}

}  // namespace
}  // namespace sounds
