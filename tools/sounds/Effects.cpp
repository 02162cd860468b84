// Sections: small helpers; taps and pops; chimes; the letter scale and the combo chimes; soft
// errors; thuds, coins and motion; rewards, jingles and fanfares; the table.
#include "tools/sounds/Effects.h"

#include <cmath>
#include <vector>

#include "tools/sounds/Voices.h"

namespace sounds {
namespace {

using Notes = std::vector<const char*>;

// Glass notes one after another, spacing seconds apart, each ringing for tau.
void Arpeggio(Signal& s, const Notes& notes, double at, double spacing, double tau, double gain) {
  // Each note is rendered only for the time left between its start and the end of s, so its ring
  // ends with the clip. With at = 0.03 and spacing = 0.02 the second note starts at 0.05. The
  // first start at or past the end stops the loop, since the later notes would start later still;
  // they are dropped without an error.
  for (size_t i = 0; i < notes.size(); ++i) {
    double start = at + spacing * static_cast<double>(i);
    if (start >= static_cast<double>(s.size()) / kRate) break;
    Mix(s, Glass(Hz(notes[i]), static_cast<double>(s.size()) / kRate - start, tau), start, gain);
  }
}

// A few small high bells scattered over [from, to): the glitter on top of a reward.
void Sparkle(Signal& s, double from, double to, int count, double gain, uint64_t seed) {
  // C, D, E, G and A only, so whichever bells the draws pick, they stay in the pentatonic scale.
  static const Notes kHigh = {"C7", "D7", "E7", "G7", "A7", "C8"};
  Noise pick(seed);
  double length = static_cast<double>(s.size()) / kRate;
  for (int i = 0; i < count; ++i) {
    // The range is cut into count equal slots and bell i lands at a drawn place inside slot i.
    // From 0.06 to 0.2 with two bells, the slots are 0.06-0.13 and 0.13-0.2. The bells are
    // therefore spread out and come in time order, which is what lets the next line break instead
    // of continue. Time, note and level come from one generator in turn, so an extra draw here
    // changes every later bell of that seed.
    double at = from + (to - from) * (i + 0.5 * (pick.Next() + 1.0)) / count;
    if (at >= length) break;
    // A draw from -1 to 1 becomes an index from 0 to 5. The remainder catches a draw of exactly 1,
    // which would give 6, one past the last note.
    const char* note =
        kHigh[static_cast<size_t>((pick.Next() + 1.0) * 0.5 * kHigh.size()) % kHigh.size()];
    // Each bell is cut to what is left of the clip, and its level varies between 0.6 and 1 times
    // gain.
    Mix(s, Bell(Hz(note), length - at, 0.05), at, gain * (0.6 + 0.4 * pick.Uniform(0, 1)));
  }
}

// A quiet hiss of glitter rising behind a reward.
void Shimmer(Signal& s, double at, double seconds, double gain, uint64_t seed) {
  Noise noise(seed);
  // The centre of the hiss moves from 3000 up to 9000, well above the notes it sits behind.
  Signal air = Whoosh(seconds, 3000, 9000, 2.0, noise);
  Mix(s, air, at, gain);
}

// Taps and pops -------------------------------------------------------------------------------

Signal ButtonClick(double seconds) {
  // A soft, short tock: a high wooden tap with almost no pitch glide.
  Noise noise(1);
  // The low-pass comes last, so it takes the edge off both the tap and the faint 3000 Hz tick
  // mixed into it.
  Signal s = Tap(1900, 1500, seconds, 0.006, noise);
  Mix(s, Struck(3000, seconds, {{1.0, 1.0, 0.003}}, 0.0005), 0.0, 0.15);
  return LowPass(s, 6000);
}

// chime may be null for a bare pop, as in ButtonFlight; chimeAt is then not read. Otherwise
// chimeAt must lie inside the clip, because the chime gets the remaining seconds - chimeAt.
Signal Pop(double seconds, double fromHz, double toHz, const char* chime, double chimeAt) {
  Signal s(Frames(seconds), 0.0);
  double phase = 0;
  for (size_t i = 0; i < s.size(); ++i) {
    double t = static_cast<double>(i) / kRate;
    // A bubble: the pitch rises quickly as it opens.
    double hz = toHz - (toHz - fromHz) * DecayEnvelope(t, 0.018);
    // The phase is summed sample by sample because hz changes all the time; computing sin(2 * kPi
    // * hz * t) directly would bend the pitch wrongly. An envelope value of 1 gives fromHz and 0
    // gives toHz: for 380 to 1100, a value of 0.5 gives 740 Hz.
    phase += 2 * kPi * hz / kRate;
    s[i] = std::sin(phase) * RiseEnvelope(t, 0.003) * DecayEnvelope(t, 0.035);
  }
  if (chime) Mix(s, Glass(Hz(chime), seconds - chimeAt, 0.06), chimeAt, 0.35);
  return s;
}

Signal UnlockTopic(double seconds) {
  // A latch opening, then a bright chord.
  Noise noise(3);
  Signal s = Tap(900, 700, seconds, 0.01, noise);
  // Scaling has to come before the notes are mixed in, so that only the latch gets quieter. The
  // two notes follow at 0.03 and 0.05 s.
  Scale(s, 0.6);
  Arpeggio(s, {"C6", "G6"}, 0.03, 0.02, 0.12, 0.5);
  return s;
}

// Chimes ----------------------------------------------------------------------------------------

Signal ChimeRun(double seconds, const Notes& notes, double spacing, double tau, int sparkles,
                uint64_t seed) {
  // The glitter starts with the second note, one spacing in, and stops at 70% of the clip so its
  // last bells can ring out. With sparkles = 0 the seed is not read, so callers pass 0 for both.
  // The room goes on last and covers notes and glitter alike.
  Signal s(Frames(seconds), 0.0);
  Arpeggio(s, notes, 0.0, spacing, tau, 0.6);
  if (sparkles > 0) Sparkle(s, spacing, seconds * 0.7, sparkles, 0.18, seed);
  return WithRoom(s, 0.5);
}

Signal MagicRise(double seconds, double fromHz, double toHz, const char* landing) {
  // A short glide up with a shimmer of vibrato, landing on a chime.
  Signal s(Frames(seconds), 0.0);
  // glide is the length of the upward slide in seconds and also the moment the landing chime
  // enters, so the two stay joined if it changes.
  double phase = 0, glide = 0.11;
  for (size_t i = 0; i < s.size(); ++i) {
    double t = static_cast<double>(i) / kRate;
    // k runs from 0 to 1 during the glide and then holds at 1, which keeps the tone at toHz
    // afterwards.
    double k = std::min(1.0, t / glide);
    // Raising the ratio to k climbs by equal musical intervals in equal times. From 800 to 1600 Hz
    // the halfway point is about 1131 Hz, half an octave up, not 1200. The last factor is the
    // vibrato, 1% either way, 28 times a second.
    double hz = fromHz * std::pow(toHz / fromHz, k) * (1.0 + 0.01 * std::sin(2 * kPi * 28 * t));
    phase += 2 * kPi * hz / kRate;
    // The decay counts from the end of the glide, not from the start of the clip, so the tone
    // fades just as the chime takes over.
    double envelope = t < glide ? RiseEnvelope(t, 0.02) : DecayEnvelope(t - glide, 0.05);
    s[i] = 0.35 * std::sin(phase) * envelope;
  }
  Mix(s, Glass(Hz(landing), seconds - glide, 0.1), glide, 0.6);
  // The start pitch doubles as the seed, so the clips starting at 800 and 700 Hz get different
  // glitter.
  Sparkle(s, glide, seconds * 0.6, 2, 0.12, static_cast<uint64_t>(fromHz));
  return WithRoom(s, 0.5);
}

Signal SearchPing(double seconds) {
  // Two soft sonar pings, the second an echo.
  Signal s(Frames(seconds), 0.0);
  // The echo repeats the same note 0.12 s later at less than half the level, with a shorter ring,
  // and its length is cut by 0.12 s so both end with the clip. A faint rush of air sits under the
  // first ping.
  Mix(s, Glass(Hz("E6"), seconds, 0.09), 0.0, 0.6);
  Mix(s, Glass(Hz("E6"), seconds - 0.12, 0.07), 0.12, 0.25);
  Noise noise(8);
  Mix(s, Whoosh(0.25, 1200, 3500, 3.0, noise), 0.0, 0.08);
  return WithRoom(s, 0.6);
}

// The letter scale and the combo chimes --------------------------------------------------------

// One pentatonic step per letter, from G4 up.
const Notes kLetterScale = {"G4", "A4", "C5", "D5", "E5", "G5", "A5", "C6", "D6"};

// letters counts from 1 and must stay within 1 to 9: 1 gives G4 and 9 gives D6. The scale must
// keep climbing, since the select_m clips form a numbered series whose pitch rises with the
// number.
Signal LetterNote(double seconds, int letters) {
  Signal s = Marimba(Hz(kLetterScale[static_cast<size_t>(letters - 1)]), seconds);
  return WithRoom(s, 0.35);
}

// Each combo step climbs higher and adds more glitter.
Signal ComboChime(double seconds, int step) {
  // Row step - 1 holds the notes of a step, so step must be 1 to 5. Each row lies higher than the
  // one before or adds a note on top.
  static const Notes kSteps[5] = {{"C5", "E5"},
                                  {"C5", "E5", "G5"},
                                  {"E5", "G5", "C6"},
                                  {"G5", "C6", "E6"},
                                  {"C6", "E6", "G6", "C7"}};
  Signal s(Frames(seconds), 0.0);
  // The ring grows with the step, from 0.13 at step 1 to 0.17 at step 5.
  Arpeggio(s, kSteps[step - 1], 0.0, 0.045, 0.12 + 0.01 * step, 0.55);
  // Steps 3, 4 and 5 get one, two and three bells, at gains of 0.21, 0.24 and 0.27, each step with
  // its own seed. Only step 5 adds the hiss.
  if (step >= 3) Sparkle(s, 0.08, seconds * 0.7, step - 2, 0.12 + 0.03 * step, 100 + step);
  if (step == 5) Shimmer(s, 0.02, 0.3, 0.05, 105);
  return WithRoom(s, 0.45);
}

// variant counts from 1 to 3 and picks both the chord and its bell. Each bell is one octave above
// the lower note of its chord: C5 with C6, E5 with E6, G5 with G6.
Signal WordFound(double seconds, int variant) {
  static const Notes kChords[3] = {{"C5", "G5"}, {"E5", "C6"}, {"G5", "E6"}};
  static const char* kBells[3] = {"C6", "E6", "G6"};
  Signal s(Frames(seconds), 0.0);
  // At 12 ms apart the two notes are heard as one slightly spread chord, not as a run.
  Arpeggio(s, kChords[variant - 1], 0.0, 0.012, 0.13, 0.55);
  // The bell enters just after the chord and gets louder with the variant: 0.25, 0.3, then 0.35.
  Mix(s, Bell(Hz(kBells[variant - 1]), seconds - 0.03, 0.08), 0.03, 0.2 + 0.05 * variant);
  if (variant == 3) Sparkle(s, 0.06, 0.2, 2, 0.15, 203);
  return WithRoom(s, 0.45);
}

// Soft errors ----------------------------------------------------------------------------------

// Two low, round tones going down: "uh-oh", never a buzz.
Signal LowDrop(double seconds, const char* first, const char* second, double split) {
  // split is where the second tone starts. The first one lasts 40 ms longer than that, so the two
  // overlap and leave no hole: with split = 0.1 the first runs from 0 to 0.14 and the second from
  // 0.1 to the end.
  Signal s(Frames(seconds), 0.0);
  std::vector<Partial> round = {{1.0, 1.0, 0.09}, {2.0, 0.25, 0.05}, {3.0, 0.05, 0.03}};
  Mix(s, Struck(Hz(first), split + 0.04, round, 0.008), 0.0, 0.8);
  Mix(s, Struck(Hz(second), seconds - split, round, 0.008), split, 0.9);
  // The low-pass follows the room so that the reverberation is dulled too; error clips have to
  // stay low and soft.
  return LowPass(WithRoom(s, 0.3), 1200);
}

Signal FoundAgain(double seconds) {
  // Two muted wooden knocks: "already have it".
  Signal s(Frames(seconds), 0.0);
  // Both knocks use the same D4 and the same short partials, so nothing falls in pitch as it does
  // in LowDrop. The second is a little weaker.
  std::vector<Partial> muted = {{1.0, 1.0, 0.035}, {3.93, 0.1, 0.01}};
  Mix(s, Struck(Hz("D4"), seconds, muted, 0.002), 0.0, 0.8);
  Mix(s, Struck(Hz("D4"), seconds - 0.085, muted, 0.002), 0.085, 0.7);
  return LowPass(s, 1500);
}

Signal ChalkStroke(double seconds) {
  // A stroke of chalk, kept low and dull: filtered noise in two strokes.
  Noise noise(42);
  Signal s(Frames(seconds), 0.0);
  // The filter carries its state from one sample to the next, so it is set up once before the loop
  // and fed in order.
  Biquad band;
  band.SetBandPass(650, 1.2);
  for (size_t i = 0; i < s.size(); ++i) {
    double t = static_cast<double>(i) / kRate;
    // Half a sine over the clip: silent at the start, full in the middle, silent at the end. The
    // limit of 1 keeps the sine from turning negative if the frame count runs slightly past
    // seconds.
    double stroke = std::sin(kPi * std::min(1.0, t / seconds));
    // Roughness: the level swings between 0.4 and 1, 35 times a second.
    double grain = 0.7 + 0.3 * std::sin(2 * kPi * 35 * t);
    s[i] = band.Process(noise.Next()) * stroke * grain;
  }
  return LowPass(s, 1100);
}

Signal GentleFail(double seconds) {
  // Three soft brass notes stepping down, the last one sighing: a loss that does not sting.
  Signal s(Frames(seconds), 0.0);
  const Notes notes = {"G4", "E4", "C4"};
  for (size_t i = 0; i < notes.size(); ++i) {
    double at = 0.2 * static_cast<double>(i);
    // The first two notes last 0.22 s but start 0.2 s apart, so they run into each other by 20 ms.
    // The last starts at 0.4 s and takes the rest, so the clip must be longer than that.
    double length = i + 1 == notes.size() ? seconds - at : 0.22;
    // Halving the frequency drops each note an octave: G3, E3, C3.
    Mix(s, Brass(Hz(notes[i]) * 0.5, length, 0.2), at, 0.7);
  }
  return LowPass(WithRoom(s, 0.4), 900);
}

// Thuds, coins and motion ----------------------------------------------------------------------

Signal BoxDrop(double seconds) {
  Noise noise(5);
  Signal s = Tap(200, 85, seconds, 0.07, noise);
  // The upper knock gets a low-pass of its own before it is mixed in, then the whole passes a
  // second one. Both taps draw from one generator, so their noise differs.
  Mix(s, LowPass(Tap(520, 420, seconds, 0.015, noise), 2000), 0.0, 0.3);
  return LowPass(s, 2500);
}

Signal PickaxeOnRock(double seconds) {
  Noise noise(6);
  Signal s = Tap(260, 150, seconds, 0.03, noise);
  // The ring of the pick is a 50 ms tap narrowed around 1300 Hz, laid over the deeper blow at the
  // same moment.
  Mix(s, BandPass(Tap(1300, 1100, 0.05, 0.01, noise), 1300, 1.5), 0.0, 0.4);
  // Crumbs falling after the blow.
  for (int i = 0; i < 6; ++i) {
    // Crumbs fall about 40 ms apart, each up to 10 ms early or late, so they never swap places.
    // The last comes near 0.27 s.
    double at = 0.07 + 0.04 * i + 0.01 * noise.Next();
    Signal crumb = LowPass(Tap(900 + 150 * noise.Next(), 700, 0.03, 0.006, noise), 2200);
    // The level falls in equal steps, from 0.18 for the first crumb to about 0.05 for the sixth.
    Mix(s, crumb, at, 0.18 * (1.0 - i / 7.0));
  }
  return s;
}

Signal CoinHits(double seconds, const std::vector<double>& times, const std::vector<double>& hz,
                double decay) {
  // times must be in rising order, because the first hit at or past the end stops the loop. hz
  // must not be empty; it is reused from its start when there are more hits than pitches.
  Signal s(Frames(seconds), 0.0);
  for (size_t i = 0; i < times.size(); ++i) {
    if (times[i] >= seconds) break;
    // Hit i is scaled by decay to the power i: with 0.86 the first coin plays at 1 and the eighth
    // at about 0.35.
    Mix(s, Coin(hz[i % hz.size()], seconds - times[i]), times[i],
        std::pow(decay, static_cast<double>(i)));
  }
  return WithRoom(s, 0.35);
}

Signal CoinBurst(double seconds) {
  Noise pick(11);
  std::vector<double> times, hz;
  double at = 0.0;
  // Gaps are drawn between 50 and 80 ms, so the eighth coin falls between 0.35 and 0.56 s.
  // CoinHits drops those that start after the clip has ended.
  for (int i = 0; i < 8; ++i) {
    times.push_back(at);
    hz.push_back(pick.Uniform(1900, 3100));
    at += 0.05 + 0.03 * pick.Uniform(0, 1);
  }
  return CoinHits(seconds, times, hz, 0.86);
}

Signal CoinSpend(double seconds) {
  // A drawer click, then the coins.
  Noise noise(12);
  Signal s = Tap(1400, 1200, seconds, 0.005, noise);
  Scale(s, 0.4);
  // The coins are rendered 50 ms shorter because they start 50 ms late. CoinHits adds the room
  // itself, so the drawer click stays dry.
  Mix(s, CoinHits(seconds - 0.05, {0.0, 0.06}, {2400, 3100}, 0.8), 0.05);
  return s;
}

Signal Flight(double seconds, double fromHz, double toHz, int sparkles, uint64_t seed) {
  Noise noise(seed);
  Signal s = Whoosh(seconds, fromHz, toHz, 1.4, noise);
  Scale(s, 0.7);
  // The glitter uses seed + 1, so its draws do not repeat those of the air. It covers the middle
  // of the flight, from 25% to 80%.
  if (sparkles > 0) Sparkle(s, seconds * 0.25, seconds * 0.8, sparkles, 0.25, seed + 1);
  return s;
}

Signal ButtonFlight(double seconds) {
  Signal s = Flight(seconds, 400, 2000, 0, 21);
  // The pop marks the arrival at 0.34 s and gets what is left, so the clip must be longer than
  // that. It has no chime.
  Mix(s, Pop(seconds - 0.34, 500, 1100, nullptr, 0.0), 0.34, 0.6);
  return s;
}

Signal Flutter(double seconds) {
  // Wings: soft air beating 16 times a second, drifting up.
  Noise noise(22);
  Signal s = Whoosh(seconds, 900, 1800, 1.2, noise);
  for (size_t i = 0; i < s.size(); ++i) {
    double t = static_cast<double>(i) / kRate;
    // The absolute value makes two beats out of each sine cycle, so 8 cycles a second give the 16
    // beats. The air never drops below 0.3 of its level between them.
    s[i] *= 0.3 + 0.7 * std::fabs(std::sin(kPi * 16 * t));
  }
  // Mixed in after the beating loop, so the note rings evenly while the air flutters.
  Mix(s, Glass(Hz("G5"), seconds * 0.6, 0.15), seconds * 0.35, 0.2);
  return LowPass(s, 3000);
}

Signal Riffle(double seconds) {
  // Tiles shuffled: a quickening riffle of soft ticks, then a short sweep.
  Noise noise(23);
  Signal s(Frames(seconds), 0.0);
  // Each gap is 10% shorter than the last: 35, 31.5, 28.4 ms and so on. The eleventh tick would
  // start near 0.23 s; in a short clip the 60% limit ends the riffle sooner.
  double at = 0.0, gap = 0.035;
  for (int i = 0; i < 11 && at < seconds * 0.6; ++i) {
    Mix(s, BandPass(Tap(1800, 1500, 0.02, 0.004, noise), 2500, 1.0), at, 0.5);
    at += gap;
    gap *= 0.9;
  }
  // The sweep begins at 40% of the clip, so it can overlap the last ticks, and ends at 90%.
  Mix(s, Whoosh(seconds * 0.5, 700, 2600, 1.3, noise), seconds * 0.4, 0.45);
  return s;
}

// Rewards, jingles and fanfares ----------------------------------------------------------------

Signal Reward(double seconds, const Notes& run, double spacing, const Notes& chord, double chordAt,
              int sparkles, uint64_t seed) {
  // The run starts at once and the held chord enters at chordAt, which must lie inside the clip.
  // chordAt is not derived from the run: a longer run or wider spacing needs a new value, or the
  // chord lands on top of the run.
  Signal s(Frames(seconds), 0.0);
  Arpeggio(s, run, 0.0, spacing, 0.16, 0.5);
  for (const char* note : chord)
    Mix(s, Glass(Hz(note), seconds - chordAt, 0.3), chordAt, 0.3);
  // The glitter starts halfway to the chord, so it already leads into it. The hiss takes the next
  // seed.
  Sparkle(s, chordAt * 0.5, seconds * 0.7, sparkles, 0.2, seed);
  Shimmer(s, 0.0, seconds * 0.6, 0.04, seed + 1);
  return WithRoom(s, 0.6, 0.65);
}

Signal BoxOpen(double seconds) {
  Noise noise(31);
  Signal s = Tap(600, 480, seconds, 0.012, noise);
  // Only the latch is scaled, as the air and the G5 come in afterwards at their own gains.
  Scale(s, 0.5);
  Mix(s, Whoosh(seconds * 0.6, 600, 3000, 1.5, noise), 0.03, 0.35);
  Mix(s, Glass(Hz("G5"), seconds - 0.12, 0.12), 0.12, 0.45);
  return WithRoom(s, 0.4);
}

Signal Bloom(double seconds) {
  // A warm chord swelling in under a glass arpeggio: the reward dialog opening.
  Signal s(Frames(seconds), 0.0);
  for (const char* note : Notes{"C4", "E4", "G4", "C5"})
    Mix(s, Pad(Hz(note), seconds, 1800, 0.12, seconds * 0.6), 0.0, 0.16);
  // The glass notes fall at 0.08, 0.14, 0.2 and 0.26 s, and the glitter begins as the last one
  // arrives.
  Arpeggio(s, {"G5", "C6", "E6", "G6"}, 0.08, 0.06, 0.2, 0.45);
  Sparkle(s, 0.25, seconds * 0.75, 4, 0.18, 41);
  return WithRoom(s, 0.6, 0.65);
}

Signal Crystal(double seconds) {
  Signal s(Frames(seconds), 0.0);
  const Notes notes = {"E6", "B6", "G6", "E7"};
  for (size_t i = 0; i < notes.size(); ++i) {
    double at = 0.07 * static_cast<double>(i);
    // Bell and glass strike the same pitch at the same moment, so each pair is heard as one note
    // with a bright edge and a softer body.
    Mix(s, Bell(Hz(notes[i]), seconds - at, 0.18), at, 0.45);
    Mix(s, Glass(Hz(notes[i]), seconds - at, 0.15), at, 0.3);
  }
  Shimmer(s, 0.05, seconds * 0.6, 0.05, 51);
  return WithRoom(s, 0.6, 0.65);
}

Signal Dissolve(double seconds) {
  // Glitter falling away: bells stepping down over a fading hiss.
  Signal s(Frames(seconds), 0.0);
  Noise noise(61);
  Mix(s, Whoosh(seconds, 8000, 2500, 1.5, noise), 0.0, 0.15);
  const Notes notes = {"G6", "E6", "D6", "C6"};
  for (size_t i = 0; i < notes.size(); ++i) {
    double at = 0.05 + 0.1 * static_cast<double>(i);
    // Each bell loses 15% of the first one's level: the factors are 1, 0.85, 0.7 and 0.55.
    Mix(s, Bell(Hz(notes[i]), seconds - at, 0.12), at, 0.35 * (1.0 - 0.15 * i));
  }
  return WithRoom(s, 0.6, 0.65);
}

Signal WheelTicks(double seconds) {
  // The pointer clicking over pegs, slowing as the wheel runs down.
  Noise noise(71);
  Signal s(Frames(seconds), 0.0);
  double at = 0.0, gap = 0.045;
  // Stopping 50 ms before the end leaves room for a whole 30 ms tick. Each gap is 9% longer than
  // the last, 45, 49, 53 ms and on, so the length of the clip decides how many ticks there are.
  while (at < seconds - 0.05) {
    Mix(s, Tap(2200, 1900, 0.03, 0.004, noise), at, 0.6);
    at += gap;
    gap *= 1.09;
  }
  return LowPass(s, 6000);
}

Signal Jingle(double seconds, const Notes& melody, double spacing, const char* padRoot) {
  Signal s(Frames(seconds), 0.0);
  for (size_t i = 0; i < melody.size(); ++i) {
    double at = spacing * static_cast<double>(i);
    bool last = i + 1 == melody.size();
    Mix(s, Marimba(Hz(melody[i]), seconds - at), at, 0.5);
    // The last note rings longer and louder in the glass voice, which closes the phrase.
    Mix(s, Glass(Hz(melody[i]), seconds - at, last ? 0.25 : 0.1), at, last ? 0.4 : 0.25);
  }
  // padRoot may be null for a melody without a pad. The ratios 1, 1.25 and 1.5 build a major chord
  // on the root, so C4 brings in E and G.
  if (padRoot) {
    for (double ratio : {1.0, 1.25, 1.5})
      Mix(s, Pad(Hz(padRoot) * ratio, seconds, 1500, 0.1, seconds * 0.5), 0.0, 0.12);
  }
  return WithRoom(s, 0.6, 0.65);
}

Signal Entrance(double seconds) {
  Noise noise(81);
  Signal s = Whoosh(seconds * 0.5, 500, 4000, 1.4, noise);
  Scale(s, 0.3);
  Arpeggio(s, {"C5", "G5", "C6", "E6"}, 0.2, 0.04, 0.2, 0.4);
  Sparkle(s, 0.3, seconds * 0.7, 3, 0.15, 82);
  return WithRoom(s, 0.6, 0.65);
}

// A fanfare: brass pick-up notes into a held chord, a soft drum under the chord, glitter on top.
Signal Fanfare(double seconds, const Notes& pickup, double spacing, const Notes& chord,
               uint64_t seed) {
  Signal s(Frames(seconds), 0.0);
  // Each pick-up sounds for 90% of its step. The short rest is what separates repeated notes, such
  // as the three G4 of competition_win.
  for (size_t i = 0; i < pickup.size(); ++i)
    Mix(s, Brass(Hz(pickup[i]), spacing * 0.9, 0.8), spacing * static_cast<double>(i), 0.75);
  // The chord enters one step after the last pick-up: three notes at 0.14 put it at 0.42 s. Drum,
  // run and glitter are all placed from here, so they follow if the pick-up changes.
  double chordAt = spacing * static_cast<double>(pickup.size());
  for (const char* note : chord)
    Mix(s, Brass(Hz(note), seconds - chordAt, 1.0), chordAt, 0.24);
  Noise noise(seed);
  Mix(s, Tap(150, 95, seconds - chordAt, 0.2, noise), chordAt, 0.25);
  Arpeggio(s, {"C6", "E6", "G6", "C7"}, chordAt + 0.02, 0.05, 0.3, 0.22);
  Sparkle(s, chordAt + 0.2, seconds * 0.8, 5, 0.12, seed + 1);
  Signal wet = WithRoom(s, 0.7, 0.7);
  // The chord fades over its last part, so the tail ends inside the clip.
  for (size_t i = 0; i < wet.size(); ++i) {
    double t = static_cast<double>(i) / kRate;
    // The release takes 70% of the chord's time: with the chord at 0.42 in a clip of 1.42 s, that
    // is 0.7 s. It works on the signal with its room, so the reverberation fades as well.
    wet[i] *= ReleaseEnvelope(t, seconds, (seconds - chordAt) * 0.7);
  }
  return wet;
}

}  // namespace

// The map is built on the first call and lives until the program ends, so the reference stays
// valid. Keys are clip names and must match the inventory letter for letter, odd spellings
// included. A key listed twice would leave one recipe and give no error.
const std::map<std::string, EffectRecipe>& EffectRecipes() {
  static const std::map<std::string, EffectRecipe> recipes = {
      {"btn_click", ButtonClick},
      {"pop_show1", [](double s) { return Pop(s, 380, 1100, "G6", 0.04); }},
      {"add_one_tip", [](double s) { return Pop(s, 520, 1300, "E6", 0.05); }},
      {"unlock_topic", UnlockTopic},
      {"word_right",
       [](double s) {
         return ChimeRun(s, {"G5", "C6"}, 0.07, 0.14, 0, 0);
       }},
      {"star_task_progress",
       [](double s) {
         return ChimeRun(s, {"C6", "E6", "G6"}, 0.04, 0.08, 0, 0);
       }},
      {"level_btn_effect",
       [](double s) {
         return ChimeRun(s, {"C6", "D6", "E6", "G6", "A6"}, 0.03, 0.1, 2, 91);
       }},
      {"collect_snow",
       [](double s) {
         // The one ChimeRun here that steps down, from G6 to C6.
         return ChimeRun(s, {"G6", "C6"}, 0.05, 0.12, 3, 92);
       }},
      {"find_rewardCi",
       [](double s) {
         return ChimeRun(s, {"E6", "G6"}, 0.05, 0.14, 3, 93);
       }},
      {"use_hint", [](double s) { return MagicRise(s, 800, 1600, "E6"); }},
      {"prop_tips", [](double s) { return MagicRise(s, 700, 1400, "D6"); }},
      {"use_search", SearchPing},
      {"select_m1", [](double s) { return LetterNote(s, 1); }},
      {"select_m2", [](double s) { return LetterNote(s, 2); }},
      {"select_m3", [](double s) { return LetterNote(s, 3); }},
      {"select_m4", [](double s) { return LetterNote(s, 4); }},
      {"select_m5", [](double s) { return LetterNote(s, 5); }},
      {"select_m6", [](double s) { return LetterNote(s, 6); }},
      {"select_m7", [](double s) { return LetterNote(s, 7); }},
      {"select_m8", [](double s) { return LetterNote(s, 8); }},
      {"select_m9", [](double s) { return LetterNote(s, 9); }},
      {"continuous1", [](double s) { return ComboChime(s, 1); }},
      {"continuous2", [](double s) { return ComboChime(s, 2); }},
      {"continuous3", [](double s) { return ComboChime(s, 3); }},
      {"continuous4", [](double s) { return ComboChime(s, 4); }},
      {"continuous5", [](double s) { return ComboChime(s, 5); }},
      {"word_find1", [](double s) { return WordFound(s, 1); }},
      {"word_find2", [](double s) { return WordFound(s, 2); }},
      {"word_find3", [](double s) { return WordFound(s, 3); }},
      {"find_error", [](double s) { return LowDrop(s, "A3", "F3", 0.1); }},
      {"findRepeat", FoundAgain},
      {"word_wrong", [](double s) { return LowDrop(s, "G3", "E3", 0.09); }},
      {"chalk", ChalkStroke},
      {"competition_fail", GentleFail},
      {"box_drop", BoxDrop},
      {"rocky", PickaxeOnRock},
      {"add_coins",
       [](double s) {
         return CoinHits(s, {0.0, 0.07}, {2100, 2800}, 0.85);
       }},
      {"reward_coins", CoinBurst},
      {"coin_buy", CoinSpend},
      {"fly_trail", [](double s) { return Flight(s, 500, 2500, 0, 13); }},
      {"light_fly", [](double s) { return Flight(s, 700, 3200, 3, 14); }},
      {"task_btn_fly", ButtonFlight},
      {"butterfly_fly", Flutter},
      {"use_shuffle", Riffle},
      {"get_bonus",
       [](double s) {
         return Reward(s, {"C5", "E5", "G5", "C6"}, 0.045, {"E6", "G6"}, 0.18, 3, 1);
       }},
      {"awardCi_full",
       [](double s) {
         return Reward(s, {"G5", "C6", "E6"}, 0.04, {"C6", "E6", "G6", "C7"}, 0.12, 7, 2);
       }},
      {"box_open", BoxOpen},
      {"box_reward_open",
       [](double s) {
         // Ten notes at 0.03 put the last at 0.27 s, just ahead of the chord at 0.32.
         return Reward(s, {"C5", "D5", "E5", "G5", "A5", "C6", "D6", "E6", "G6", "A6"}, 0.03,
                       {"C6", "E6", "G6"}, 0.32, 5, 3);
       }},
      {"get_theme_bonus_sound", Bloom},
      {"add_theme",
       [](double s) {
         return Reward(s, {"A5", "C6", "F6"}, 0.02, {"G5", "C6", "E6"}, 0.28, 3, 4);
       }},
      {"diamond_reward_sound", Crystal},
      {"disolve", Dissolve},
      {"wheel_double_sound",
       [](double s) {
         return Reward(s, {"C5", "E5", "G5", "E5", "G5", "C6"}, 0.06, {"C6", "E6", "G6"}, 0.38, 4,
                       5);
       }},
      {"wheel_rotate_sound", WheelTicks},
      {"game_start",
       [](double s) {
         return Jingle(s, {"G4", "C5", "E5", "G5"}, 0.11, "C4");
       }},
      {"game_start1",
       [](double s) {
         return Jingle(s, {"C5", "D5", "E5", "G5"}, 0.09, "C4");
       }},
      {"game_enter", Entrance},
      {"game_win",
       [](double s) {
         return Fanfare(s, {"G4", "C5", "E5"}, 0.14, {"C4", "G4", "C5", "E5"}, 201);
       }},
      {"game_success1",
       [](double s) {
         return Fanfare(s, {"C5", "E5"}, 0.13, {"C4", "E4", "G4", "C5"}, 202);
       }},
      {"competition_win",
       [](double s) {
         // Three equal notes at 0.11 put the chord at 0.33 s.
         return Fanfare(s, {"G4", "G4", "G4"}, 0.11, {"C4", "G4", "C5", "E5"}, 203);
       }},
  };
  return recipes;
}

}  // namespace sounds
