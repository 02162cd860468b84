/*
 * Computes the samples that clips are built from: pitches, envelopes, noise, filtering,
 * reverberation and mixing. The Signal functions work on whole buffers, with Frames turning
 * seconds into sample counts at the fixed rate. Noise, Biquad and Reverb go one sample at a time
 * and carry state from call to call, so samples must be fed in order and each independent stream
 * needs its own filter or reverb. LowPass, HighPass, BandPass and WithRoom wrap such objects for
 * one buffer, starting from rest.
 */
#include "tools/sounds/Synth.h"

#include <algorithm>
#include <cmath>
#include <stdexcept>

namespace sounds {

size_t Frames(double seconds) {
  return static_cast<size_t>(std::llround(seconds * kRate));
}

Signal Silence(double seconds) {
  return Signal(Frames(seconds), 0.0);
}

// dst never grows here, so it must be made long enough first. at must not be negative: it would
// become a huge index and nothing would be mixed.
void Mix(Signal& dst, const Signal& src, double at, double gain) {
  size_t start = Frames(at);
  for (size_t i = 0; i < src.size() && start + i < dst.size(); ++i)
    dst[start + i] += gain * src[i];
}

void MixPanned(Stereo& dst, const Signal& src, double at, double gain, double pan) {
  // Maps pan to an angle between 0 and a quarter turn. The squares of its cosine and sine add up
  // to 1, which keeps the power constant; in the centre each side gets 0.707 of the gain.
  double angle = (std::clamp(pan, -1.0, 1.0) + 1.0) * kPi / 4.0;
  Mix(dst.left, src, at, gain * std::cos(angle));
  Mix(dst.right, src, at, gain * std::sin(angle));
}

void FadeEdges(Signal& s, double inSeconds, double outSeconds) {
  // A fade longer than the clip is cut to the clip's length; where the two fades overlap, their
  // gains multiply.
  size_t in = std::min(s.size(), Frames(inSeconds));
  size_t out = std::min(s.size(), Frames(outSeconds));
  for (size_t i = 0; i < in; ++i)
    s[i] *= 0.5 - 0.5 * std::cos(kPi * static_cast<double>(i) / static_cast<double>(in));
  for (size_t i = 0; i < out; ++i) {
    // The last sample reaches exactly 0.
    double k = static_cast<double>(i) / static_cast<double>(out > 1 ? out - 1 : 1);
    s[s.size() - 1 - i] *= 0.5 - 0.5 * std::cos(kPi * k);
  }
}

void Scale(Signal& s, double gain) {
  for (double& x : s)
    x *= gain;
}

double Peak(const Signal& s) {
  double peak = 0;
  for (double x : s)
    peak = std::max(peak, std::fabs(x));
  return peak;
}

double Midi(double note) {
  return 440.0 * std::pow(2.0, (note - 69.0) / 12.0);
}

double Hz(const std::string& note) {
  static const int kSteps[7] = {9, 11, 0, 2, 4, 5, 7};  // A B C D E F G from C
  if (note.size() < 2 || note[0] < 'A' || note[0] > 'G')
    throw std::invalid_argument("not a note: " + note);
  int step = kSteps[note[0] - 'A'];
  size_t at = 1;
  if (note[at] == '#') {
    ++step;
    ++at;
  } else if (note[at] == 'b') {
    --step;
    ++at;
  }
  int octave = std::stoi(note.substr(at));
  // Octaves change at C: A4 gives 12 * 5 + 9 = 69 and so 440 Hz, Bb3 gives 48 + 11 - 1 = 58.
  return Midi(12.0 * (octave + 1) + step);
}

double DecayEnvelope(double t, double tau) {
  return t < 0 ? 0 : std::exp(-t / tau);
}

double RiseEnvelope(double t, double attack) {
  if (t <= 0) return 0;
  // An attack of 0 returns here, before the division.
  if (t >= attack) return 1;
  return 0.5 - 0.5 * std::cos(kPi * t / attack);
}

double ReleaseEnvelope(double t, double length, double release) {
  if (t <= length - release) return 1;
  if (t >= length) return 0;
  return 0.5 + 0.5 * std::cos(kPi * (t - (length - release)) / release);
}

Noise::Noise(uint64_t seed) : state_(seed * 0x9E3779B97F4A7C15ull + 0x2545F4914F6CDD1Dull) {}

double Noise::Next() {
  // xorshift64*: small, fast and the same everywhere.
  state_ ^= state_ >> 12;
  state_ ^= state_ << 25;
  state_ ^= state_ >> 27;
  uint64_t v = state_ * 0x2545F4914F6CDD1Dull;
  // The top 53 bits fit a double exactly; dividing by 2^52 gives [0, 2), and taking away 1 gives
  // [-1, 1).
  return static_cast<double>(v >> 11) / static_cast<double>(1ull << 52) - 1.0;
}

double Noise::Uniform(double lo, double hi) {
  return lo + (hi - lo) * (Next() + 1.0) / 2.0;
}

// The filters are the usual second-order sections of the bilinear transform.
void Biquad::SetCoefficients(double b0, double b1, double b2, double a0, double a1, double a2) {
  b0_ = b0 / a0;
  b1_ = b1 / a0;
  b2_ = b2 / a0;
  a1_ = a1 / a0;
  a2_ = a2 / a0;
}

void Biquad::SetLowPass(double hz, double q) {
  // The cut-off is held to 0.45 of the sample rate, 19845 Hz, to stay below half the rate, where
  // the design breaks down.
  double w = 2 * kPi * std::min(hz, 0.45 * kRate) / kRate, c = std::cos(w);
  double alpha = std::sin(w) / (2 * q);
  SetCoefficients((1 - c) / 2, 1 - c, (1 - c) / 2, 1 + alpha, -2 * c, 1 - alpha);
}

void Biquad::SetHighPass(double hz, double q) {
  double w = 2 * kPi * std::min(hz, 0.45 * kRate) / kRate, c = std::cos(w);
  double alpha = std::sin(w) / (2 * q);
  SetCoefficients((1 + c) / 2, -(1 + c), (1 + c) / 2, 1 + alpha, -2 * c, 1 - alpha);
}

void Biquad::SetBandPass(double hz, double q) {
  double w = 2 * kPi * std::min(hz, 0.45 * kRate) / kRate, c = std::cos(w);
  double alpha = std::sin(w) / (2 * q);
  SetCoefficients(alpha, 0, -alpha, 1 + alpha, -2 * c, 1 - alpha);
}

double Biquad::Process(double x) {
  double y = b0_ * x + b1_ * x1_ + b2_ * x2_ - a1_ * y1_ - a2_ * y2_;
  // The older values move first; the other way round, x1_ would be overwritten before x2_ took it.
  x2_ = x1_;
  x1_ = x;
  y2_ = y1_;
  y1_ = y;
  return y;
}

namespace {
template <typename SetUp>
Signal Filtered(const Signal& s, SetUp setUp) {
  Biquad f;
  setUp(f);
  Signal out(s.size());
  for (size_t i = 0; i < s.size(); ++i)
    out[i] = f.Process(s[i]);
  return out;
}
}  // namespace

Signal LowPass(const Signal& s, double hz, double q) {
  return Filtered(s, [&](Biquad& f) { f.SetLowPass(hz, q); });
}
Signal HighPass(const Signal& s, double hz, double q) {
  return Filtered(s, [&](Biquad& f) { f.SetHighPass(hz, q); });
}
Signal BandPass(const Signal& s, double hz, double q) {
  return Filtered(s, [&](Biquad& f) { f.SetBandPass(hz, q); });
}

// A size of 0.55 gives a feedback of 0.854, and sizes below 1 keep it under 0.98. It must stay
// below 1, or the echoes would not die away.
Reverb::Reverb(double size, double damping) : feedback_(0.7 + 0.28 * size), damping_(damping) {
  // Mutually prime delays (samples), the right side a little longer, so the echoes never line up.
  static const int kCombs[] = {1123, 1193, 1277, 1361, 1427, 1493, 1559, 1621};
  static const int kAllPasses[] = {557, 443, 347, 227};
  const int kSpread = 23;
  for (int side = 0; side < 2; ++side) {
    for (int d : kCombs)
      combs_[side].push_back({Signal(static_cast<size_t>(d + side * kSpread), 0.0)});
    for (int d : kAllPasses)
      allPasses_[side].push_back({Signal(static_cast<size_t>(d + side * kSpread), 0.0)});
  }
}

void Reverb::Process(double in, double& left, double& right) {
  double out[2];
  for (int side = 0; side < 2; ++side) {
    double sum = 0;
    for (Comb& c : combs_[side]) {
      // The line is read before it is overwritten, so y is what was written line.size() samples
      // ago. store is a one-pole low-pass inside the feedback loop, so highs lose more on each
      // pass than lows.
      double y = c.line[c.at];
      c.store = y * (1 - damping_) + c.store * damping_;
      c.line[c.at] = in + c.store * feedback_;
      c.at = (c.at + 1) % c.line.size();
      sum += y;
    }
    for (AllPass& a : allPasses_[side]) {
      double delayed = a.line[a.at];
      double y = delayed - sum;
      a.line[a.at] = sum + delayed * 0.5;
      a.at = (a.at + 1) % a.line.size();
      sum = y;
    }
    out[side] = sum * 0.03;
  }
  left = out[0];
  right = out[1];
}

Signal WithRoom(const Signal& dry, double wet, double size) {
  // out keeps dry's length, so the room's tail is cut where dry ends; silence at the end of dry
  // gives it time to ring.
  Reverb room(size, 0.45);
  Signal out = dry;
  for (size_t i = 0; i < dry.size(); ++i) {
    double l, r;
    room.Process(dry[i], l, r);
    out[i] += wet * 0.5 * (l + r);
  }
  return out;
}

}  // namespace sounds
