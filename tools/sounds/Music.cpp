// Sections: the score notation; rendering a loop as a circle; the day loop; the night loop.
#include "tools/sounds/Music.h"

#include <cmath>
#include <memory>
#include <sstream>
#include <stdexcept>
#include <vector>

#include "tools/sounds/Voices.h"

namespace sounds {
namespace {

// The score -----------------------------------------------------------------------------------

struct Note {
  double beat;   // from the start of the loop
  double beats;  // held for
  double hz;
  double velocity;
};

// A line of music: "E5:1 D5:.5 E5:.5 G5:2 r:1 | ..." (note or r for a rest, a colon, beats).
// Bars are marked with | and must each hold beatsPerBar beats, so a typo cannot shift the rest.
std::vector<Note> Line(const std::string& text, double beatsPerBar, double velocity) {
  std::vector<Note> notes;
  std::istringstream in(text);
  std::string token;
  double beat = 0, barStart = 0;
  while (in >> token) {
    if (token == "|") {
      if (std::fabs(beat - barStart - beatsPerBar) > 1e-9)
        throw std::logic_error("a bar of " + std::to_string(beat - barStart) +
                               " beats in: " + text);
      barStart = beat;
      continue;
    }
    size_t colon = token.find(':');
    if (colon == std::string::npos) throw std::logic_error("no length in '" + token + "'");
    double beats = std::stod(token.substr(colon + 1));
    std::string pitch = token.substr(0, colon);
    if (pitch != "r") notes.push_back({beat, beats, Hz(pitch), velocity});
    beat += beats;
  }
  return notes;
}

struct Chord {
  std::vector<const char*> tones;  // low to high
  const char* bass;
};

// One instrument of the arrangement: how to play a note, how loud and where.
struct Track {
  std::function<Signal(const Note&, double seconds)> play;
  double gain;
  double pan;
  double tail;  // seconds a note rings past its written length
  std::vector<Note> notes;
};

// Rendering a loop as a circle ---------------------------------------------------------------

// Runs a stateful effect over two turns of a periodic signal and keeps the second, so the effect
// has warmed up at the loop's start exactly as it will be when the loop comes round again.
template <typename Effect>
Stereo AroundTwice(const Stereo& loop, Effect effect) {
  size_t n = loop.left.size();
  Stereo out{Signal(n), Signal(n)};
  for (size_t turn = 0; turn < 2; ++turn) {
    for (size_t i = 0; i < n; ++i) {
      double l, r;
      effect(loop.left[i], loop.right[i], l, r);
      if (turn == 1) {
        out.left[i] = l;
        out.right[i] = r;
      }
    }
  }
  return out;
}

Stereo RenderLoop(double bpm, int bars, const std::vector<Track>& tracks, double roomSize,
                  double roomWet, double brightnessHz) {
  const double beat = 60.0 / bpm;
  size_t n = Frames(bars * 4 * beat);
  double longest = 0;
  for (const Track& p : tracks)
    longest = std::max(longest, p.tail);
  Stereo open{Signal(n + Frames(longest + 8 * beat), 0.0), Signal(n + Frames(longest + 8 * beat))};
  for (const Track& p : tracks) {
    for (const Note& note : p.notes) {
      double seconds = note.beats * beat + p.tail;
      MixPanned(open, p.play(note, seconds), note.beat * beat, p.gain, p.pan);
    }
  }
  // Close the circle: everything past the end sounds again over the start.
  Stereo loop{Signal(n, 0.0), Signal(n, 0.0)};
  for (size_t i = 0; i < open.left.size(); ++i) {
    loop.left[i % n] += open.left[i];
    loop.right[i % n] += open.right[i];
  }
  Reverb room(roomSize, 0.5);
  Biquad soften[2];
  soften[0].SetLowPass(brightnessHz, 0.707);
  soften[1].SetLowPass(brightnessHz, 0.707);
  return AroundTwice(loop, [&](double l, double r, double& outL, double& outR) {
    double wetL, wetR;
    room.Process(0.5 * (l + r), wetL, wetR);
    outL = soften[0].Process(l + roomWet * wetL);
    outR = soften[1].Process(r + roomWet * wetR);
  });
}

// Notes of the chords, each chord held for a whole bar.
std::vector<Note> Held(const std::vector<Chord>& chords, double beatsPerBar, double velocity) {
  std::vector<Note> notes;
  for (size_t bar = 0; bar < chords.size(); ++bar) {
    for (const char* tone : chords[bar].tones)
      notes.push_back({bar * beatsPerBar, beatsPerBar, Hz(tone), velocity});
  }
  return notes;
}

// The bass note of each bar at the given beats of the bar, with its lengths.
std::vector<Note> BassLine(const std::vector<Chord>& chords, double beatsPerBar,
                           const std::vector<std::pair<double, double>>& hits, double velocity) {
  std::vector<Note> notes;
  for (size_t bar = 0; bar < chords.size(); ++bar) {
    for (auto [at, beats] : hits)
      notes.push_back({bar * beatsPerBar + at, beats, Hz(chords[bar].bass), velocity});
  }
  return notes;
}

// The day loop ------------------------------------------------------------------------------------

Stereo DayLoop() {
  const double bpm = 90;
  const std::vector<Chord> chords = {
      {{"C4", "E4", "G4"}, "C3"}, {{"B3", "D4", "G4"}, "G2"}, {{"C4", "E4", "A4"}, "A2"},
      {{"C4", "F4", "A4"}, "F2"}, {{"C4", "E4", "G4"}, "C3"}, {{"B3", "D4", "G4"}, "G2"},
      {{"C4", "F4", "A4"}, "F2"}, {{"B3", "D4", "G4"}, "G2"}, {{"C4", "E4", "A4"}, "A2"},
      {{"C4", "F4", "A4"}, "F2"}, {{"C4", "E4", "G4"}, "C3"}, {{"B3", "D4", "G4"}, "G2"},
      {{"C4", "F4", "A4"}, "F2"}, {{"C4", "E4", "G4"}, "C3"}, {{"C4", "D4", "F4", "A4"}, "D3"},
      {{"B3", "D4", "G4"}, "G2"},
  };
  const std::string melody =
      "E5:1 D5:.5 E5:.5 G5:1 E5:1 | D5:1.5 B4:.5 D5:1 G5:1 | C5:1 E5:1 A5:1.5 G5:.5 | "
      "A5:1 G5:.5 F5:.5 E5:1 C5:1 | E5:1 G5:1 C6:1.5 A5:.5 | G5:2 D5:1 E5:1 | "
      "F5:1 A5:1 C6:1 A5:1 | G5:3 r:1 | A5:1 C6:1 E6:1 D6:.5 C6:.5 | C6:1 A5:1 F5:2 | "
      "G5:1 E5:1 G5:1 C6:1 | B5:1 G5:1 D5:2 | A5:1.5 G5:.5 F5:1 A5:1 | G5:1.5 E5:.5 C5:2 | "
      "D5:1 F5:1 A5:1 C6:1 | B5:1 A5:.5 G5:.5 D5:2 |";

  std::vector<Track> tracks;
  tracks.push_back({[](const Note& n, double s) { return Pad(n.hz, s, 1400, 0.5, 1.2); }, 0.06, 0.0,
                    1.2, Held(chords, 4, 1.0)});
  tracks.push_back({[](const Note& n, double s) { return Bass(n.hz, s, n.velocity); }, 0.17, 0.0,
                    0.25, BassLine(chords, 4, {{0, 2}, {2, 2}}, 0.9)});
  // Broken chords in eighths, up through the chord into the next octave and back down.
  std::vector<Note> arpeggio;
  for (size_t bar = 0; bar < chords.size(); ++bar) {
    const auto& t = chords[bar].tones;
    const double up[8] = {Hz(t[0]),     Hz(t[1]),     Hz(t[2]), 2 * Hz(t[0]),
                          2 * Hz(t[1]), 2 * Hz(t[0]), Hz(t[2]), Hz(t[1])};
    for (int k = 0; k < 8; ++k) {
      double velocity = k % 2 == 0 ? 0.85 : 0.65;
      arpeggio.push_back({bar * 4.0 + 0.5 * k, 1.0, up[k], velocity});
    }
  }
  tracks.push_back({[](const Note& n, double s) { return Harp(n.hz, s, n.velocity); }, 0.14, 0.3,
                    0.6, arpeggio});
  tracks.push_back({[](const Note& n, double s) {
                      Signal v = Marimba(n.hz, s);
                      Mix(v, Glass(n.hz, s, 0.45), 0.0, 0.7);
                      return v;
                    },
                    0.26, -0.2, 0.5, Line(melody, 4, 1.0)});
  auto shaker = std::make_shared<Noise>(90);
  std::vector<Note> ticks;
  for (int eighth = 0; eighth < 16 * 8; ++eighth)
    ticks.push_back({0.5 * eighth, 0.25, 0.0, eighth % 2 == 1 ? 1.0 : 0.45});
  tracks.push_back({[shaker](const Note& n, double s) { return Shaker(s, n.velocity, *shaker); },
                    0.035, 0.45, 0.1, ticks});
  return RenderLoop(bpm, 16, tracks, 0.6, 0.3, 9000);
}

// The night loop ------------------------------------------------------------------------------

Stereo NightLoop() {
  const double bpm = 70;
  const std::vector<Chord> chords = {
      {{"F3", "A3", "C4", "E4"}, "F2"},   {{"F3", "A3", "C4", "D4"}, "D3"},
      {{"F3", "A3", "Bb3", "D4"}, "Bb2"}, {{"E3", "G3", "C4", "F4"}, "C3"},
      {{"E3", "G3", "A3", "C4"}, "A2"},   {{"F3", "A3", "C4", "D4"}, "D3"},
      {{"F3", "G3", "Bb3", "D4"}, "G2"},  {{"E3", "G3", "Bb3", "C4"}, "C3"},
      {{"F3", "A3", "C4", "E4"}, "F2"},   {{"F3", "A3", "Bb3", "D4"}, "Bb2"},
      {{"F3", "G3", "Bb3", "D4"}, "G2"},  {{"E3", "G3", "C4", "F4"}, "C3"},
  };
  const std::string melody =
      "A4:1.5 G4:.5 A4:1 C5:1 | D5:2 C5:1 A4:1 | D5:1.5 C5:.5 A4:2 | G4:3 r:1 | "
      "C5:1 E5:1 G5:2 | F5:1.5 E5:.5 D5:2 | Bb4:1 D5:1 F5:1 D5:1 | E5:2 r:2 | "
      "A5:1.5 G5:.5 F5:1 C5:1 | D5:2 F5:2 | G5:1 F5:1 D5:1 C5:1 | C5:2 r:2 |";

  std::vector<Track> tracks;
  tracks.push_back({[](const Note& n, double s) { return Pad(n.hz, s, 850, 0.9, 1.6); }, 0.07, 0.0,
                    1.6, Held(chords, 4, 1.0)});
  tracks.push_back({[](const Note& n, double s) { return Bass(n.hz, s, n.velocity); }, 0.2, 0.0,
                    0.3, BassLine(chords, 4, {{0, 2.5}, {3, 1}}, 0.85)});
  // The electric piano comps on the first beat and just before the third.
  std::vector<Note> comping;
  for (size_t bar = 0; bar < chords.size(); ++bar) {
    for (const char* tone : chords[bar].tones) {
      comping.push_back({bar * 4.0, 1.5, Hz(tone) * 2, 0.5});
      comping.push_back({bar * 4.0 + 2.5, 1.5, Hz(tone) * 2, 0.38});
    }
  }
  tracks.push_back({[](const Note& n, double s) { return Keys(n.hz, s, n.velocity); }, 0.075, 0.15,
                    0.5, comping});
  tracks.push_back({[](const Note& n, double s) {
                      Signal v = Keys(n.hz, s, 0.7);
                      Mix(v, Glass(n.hz, s, 0.6), 0.0, 0.25);
                      return v;
                    },
                    0.2, -0.2, 0.8, Line(melody, 4, 0.7)});
  return RenderLoop(bpm, 12, tracks, 0.8, 0.4, 6000);
}

}  // namespace

const std::map<std::string, MusicRecipe>& MusicRecipes() {
  static const std::map<std::string, MusicRecipe> recipes = {
      {"day_bgm1", DayLoop},
      {"night_bgm", NightLoop},
  };
  return recipes;
}

}  // namespace sounds
