#pragma once
// Building blocks of the game's sounds: signals, envelopes, oscillators, filters, a reverb.
//
// Everything is deterministic (the noise is seeded), so a clip renders to the same samples every
// time. Signals are mono, 44.1 kHz, full scale 1.0; times are in seconds.
//
//   sounds::Signal s = sounds::Silence(0.3);
//   sounds::Mix(s, sounds::Glass(sounds::Hz("C6"), 0.3, 0.12), 0.02);  // a chime at 20 ms
//   sounds::FadeEdges(s, 0.001, 0.03);
#include <cstdint>
#include <string>
#include <vector>

namespace sounds {

constexpr int kRate = 44100;
constexpr double kPi = 3.14159265358979323846;

using Signal = std::vector<double>;

struct Stereo {
  Signal left, right;
};

size_t Frames(double seconds);
Signal Silence(double seconds);

// Adds src into dst from the time at (samples past dst's end are dropped).
void Mix(Signal& dst, const Signal& src, double at, double gain = 1.0);
// Adds src into dst at a pan from -1 (left) to 1 (right), keeping the loudness (equal power).
void MixPanned(Stereo& dst, const Signal& src, double at, double gain, double pan);
// Raised-cosine fades at both ends, so a clip starts and stops without a click.
void FadeEdges(Signal& s, double inSeconds, double outSeconds);
void Scale(Signal& s, double gain);
double Peak(const Signal& s);

// Equal-tempered pitch: "A4" = 440 Hz, "C#5", "Bb3"; Midi(69) = 440 Hz.
double Hz(const std::string& note);
double Midi(double note);

// Envelopes, as functions of the time since the note began.
double DecayEnvelope(double t, double tau);    // e^(-t/tau)
double RiseEnvelope(double t, double attack);  // 0 to 1 along a raised cosine, then 1
double ReleaseEnvelope(double t, double length, double release);  // 1, then down to 0 at length

// White noise in [-1, 1), the same sequence for the same seed.
class Noise {
 public:
  explicit Noise(uint64_t seed);
  double Next();
  double Uniform(double lo, double hi);  // in [lo, hi)

 private:
  uint64_t state_;
};

// A second-order filter; the cut-off may move per sample (Set*), keeping its state.
class Biquad {
 public:
  void SetLowPass(double hz, double q);
  void SetHighPass(double hz, double q);
  void SetBandPass(double hz, double q);  // peak gain 1
  double Process(double x);

 private:
  void SetCoefficients(double b0, double b1, double b2, double a0, double a1, double a2);
  double b0_ = 1, b1_ = 0, b2_ = 0, a1_ = 0, a2_ = 0;
  double x1_ = 0, x2_ = 0, y1_ = 0, y2_ = 0;
};

Signal LowPass(const Signal& s, double hz, double q = 0.707);
Signal HighPass(const Signal& s, double hz, double q = 0.707);
Signal BandPass(const Signal& s, double hz, double q);

// A room: parallel damped comb filters into series all-passes, with slightly different delays
// for the two sides. size in [0, 1) sets the decay, damping in [0, 1) how fast highs fade.
class Reverb {
 public:
  Reverb(double size, double damping);
  // One input sample in, the wet left and right out.
  void Process(double in, double& left, double& right);

 private:
  struct Comb {
    std::vector<double> line;
    size_t at = 0;
    double store = 0;
  };
  struct AllPass {
    std::vector<double> line;
    size_t at = 0;
  };
  double feedback_, damping_;
  std::vector<Comb> combs_[2];
  std::vector<AllPass> allPasses_[2];
};

// A short room around a mono effect: the clip with wet of the room's sound added, to length.
Signal WithRoom(const Signal& dry, double wet, double size = 0.55);

}  // namespace sounds
