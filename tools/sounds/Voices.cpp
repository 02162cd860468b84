/*
 * Renders each instrument note into a fresh buffer of Frames(seconds) samples, working from the
 * sample index i and the time t = i / kRate. Struck sums decaying sines and carries Marimba,
 * Glass, Coin, Harp and Bass, which differ in their partials and in what they do to its result.
 * Bell and Keys modulate the phase of a sine, Brass and Pad filter a SawStack, and Tap, Whoosh and
 * Shaker use noise from the caller. Filters and running phases carry over from sample to sample,
 * so those loops must run in order.
 */
#include "tools/sounds/Voices.h"

#include <cmath>

namespace sounds {
namespace {

// A band-limited saw (polyBLEP), phase in [0, 1), dt the phase step per sample.
double Saw(double phase, double dt) {
  // The plain ramp from -1 to 1 drops by 2 at the wrap, which would alias. The two branches bend
  // the last step before the wrap and the first after it so that both sides meet at 0. With dt =
  // 0.01 and phase = 0.005, t is 0.5 and v goes from -0.99 to -0.74.
  double v = 2.0 * phase - 1.0;
  if (phase < dt) {
    double t = phase / dt;
    v -= t + t - t * t - 1.0;
  } else if (phase > 1.0 - dt) {
    double t = (phase - 1.0) / dt;
    v -= t * t + t + t + 1.0;
  }
  return v;
}

// Three band-limited saws a few cents apart, the body of brass and pads.
class SawStack {
 public:
  // The detunes are fractions of the pitch, so 0.007 is 0.7 percent sharp, about 12 cents. Start
  // phases must lie in [0, 1).
  SawStack(double hz, const double (&detune)[3], const double (&phase)[3]) : hz_(hz) {
    for (int v = 0; v < 3; ++v) {
      detune_[v] = detune[v];
      phase_[v] = phase[v];
    }
  }
  // The next sample, the pitch scaled by bend (vibrato).
  double Next(double bend = 1.0) {
    double sum = 0;
    for (int v = 0; v < 3; ++v) {
      double dt = hz_ * (1.0 + detune_[v]) * bend / kRate;
      phase_[v] += dt;
      // One subtraction is enough to return to the range Saw expects as long as dt stays below 1.
      if (phase_[v] >= 1.0) phase_[v] -= 1.0;
      sum += Saw(phase_[v], dt);
    }
    return sum / 3.0;
  }

 private:
  double hz_;
  double detune_[3], phase_[3];
};

// The last few milliseconds go to silence, so a voice cut to its length never clicks.
void EndSoftly(Signal& s, double release) {
  FadeEdges(s, 0.0, release);
}

}  // namespace

Signal Struck(double hz, double seconds, const std::vector<Partial>& partials, double attack) {
  Signal s(Frames(seconds), 0.0);
  double total = 0;
  for (const Partial& p : partials) {
    // A partial near half the sample rate would alias, so it is dropped and its level stays out of
    // total.
    if (hz * p.ratio >= 0.45 * kRate) continue;
    total += p.level;
    double w = 2 * kPi * hz * p.ratio / kRate;
    for (size_t i = 0; i < s.size(); ++i) {
      double t = static_cast<double>(i) / kRate;
      s[i] += p.level * std::sin(w * static_cast<double>(i)) * DecayEnvelope(t, p.tau);
    }
  }
  // Dividing by the sum of the levels keeps the sines from adding up past 1: Marimba's four levels
  // sum to 1.32, so its fundamental lands at 0.76. With no partial left the divisor is 1 and the
  // buffer stays silent.
  for (size_t i = 0; i < s.size(); ++i)
    s[i] *= RiseEnvelope(static_cast<double>(i) / kRate, attack) / (total > 0 ? total : 1);
  EndSoftly(s, std::min(0.02, seconds / 4));
  return s;
}

Signal Marimba(double hz, double seconds) {
  // A wooden bar's second mode sits near four times the first and dies fast: the knock.
  return Struck(hz, seconds,
                {{1.0, 1.0, 0.16}, {3.93, 0.22, 0.025}, {9.2, 0.05, 0.008}, {2.0, 0.05, 0.05}},
                0.002);
}

Signal Glass(double hz, double seconds, double tau) {
  return Struck(
      hz, seconds,
      {{1.0, 1.0, tau}, {2.0, 0.22, tau * 0.5}, {2.76, 0.10, tau * 0.35}, {5.40, 0.04, tau * 0.15}},
      0.0015);
}

Signal Bell(double hz, double seconds, double tau) {
  Signal s(Frames(seconds), 0.0);
  // A modulator at 3.5 times the carrier puts sidebands off the harmonic series: for 1000 Hz, at
  // 2500 and 4500 Hz among others.
  double wc = 2 * kPi * hz / kRate, wm = 2 * kPi * hz * 3.5 / kRate;
  for (size_t i = 0; i < s.size(); ++i) {
    double t = static_cast<double>(i) / kRate;
    // The index falls faster than the loudness, so the strike is bright and the ring tends towards
    // a plain sine.
    double index = 2.2 * DecayEnvelope(t, tau * 0.4);
    double n = static_cast<double>(i);
    s[i] = std::sin(wc * n + index * std::sin(wm * n)) * DecayEnvelope(t, tau) *
           RiseEnvelope(t, 0.001);
  }
  EndSoftly(s, std::min(0.02, seconds / 4));
  return s;
}

Signal Coin(double hz, double seconds) {
  return Struck(hz, seconds,
                {{1.0, 1.0, 0.11},
                 {1.47, 0.55, 0.08},
                 {2.09, 0.35, 0.06},
                 {2.56, 0.25, 0.05},
                 {3.22, 0.12, 0.03}},
                0.0008);
}

Signal Tap(double fromHz, double toHz, double seconds, double tau, Noise& noise) {
  Signal s(Frames(seconds), 0.0);
  Biquad click;
  click.SetLowPass(std::max(fromHz, toHz) * 2.5, 0.7);
  double phase = 0;
  for (size_t i = 0; i < s.size(); ++i) {
    double t = static_cast<double>(i) / kRate;
    // The pitch settles from fromHz to toHz over the first part of the decay.
    double hz = toHz + (fromHz - toHz) * DecayEnvelope(t, tau * 0.5);
    // The phase is summed step by step because hz moves; the sine of hz times t would sound a
    // different pitch during the glide.
    phase += 2 * kPi * hz / kRate;
    double body = std::sin(phase) * DecayEnvelope(t, tau);
    double grit = click.Process(noise.Next()) * DecayEnvelope(t, 0.004) * 0.35;
    s[i] = (body + grit) * RiseEnvelope(t, 0.0008);
  }
  EndSoftly(s, std::min(0.01, seconds / 4));
  return s;
}

Signal Whoosh(double seconds, double fromHz, double toHz, double q, Noise& noise) {
  Signal s(Frames(seconds), 0.0);
  Biquad band;
  for (size_t i = 0; i < s.size(); ++i) {
    double k = static_cast<double>(i) / static_cast<double>(s.size());
    // The centre moves by equal ratios: from 200 to 3200 Hz it passes 800 Hz halfway, not 1700.
    // Index 0 is a multiple of 16, so the filter is set before its first sample.
    if (i % 16 == 0) band.SetBandPass(fromHz * std::pow(toHz / fromHz, k), q);
    // Swells in and fades out, loudest a little before the middle.
    double shape = std::sin(kPi * std::pow(k, 0.8));
    s[i] = band.Process(noise.Next()) * shape * shape;
  }
  // The level of filtered noise depends on q and the band, so the result is scaled to peak at 1; a
  // silent or empty buffer is left alone.
  double peak = Peak(s);
  if (peak > 0) Scale(s, 1.0 / peak);
  EndSoftly(s, std::min(0.02, seconds / 4));
  return s;
}

Signal Brass(double hz, double seconds, double velocity) {
  Signal s(Frames(seconds), 0.0);
  SawStack saws(hz, {-0.006, 0.0, 0.007}, {0.0, 0.33, 0.66});
  Biquad tone;
  for (size_t i = 0; i < s.size(); ++i) {
    double t = static_cast<double>(i) / kRate;
    // A little vibrato once the note has settled.
    double vibrato = 1.0 + 0.003 * std::sin(2 * kPi * 5.2 * t) * RiseEnvelope(t - 0.2, 0.3);
    double sum = saws.Next(vibrato);
    if (i % 16 == 0) {
      // The lip opens the tone on the attack, then it settles warmer.
      double bright = 1.0 + 3.0 * velocity * DecayEnvelope(t, 0.12) * RiseEnvelope(t, 0.03);
      tone.SetLowPass(std::min(hz * 3.0 * bright, 9000.0), 0.8);
    }
    // Velocity has no part in the loudness here, only in the brightness above.
    double amp = RiseEnvelope(t, 0.025) * (0.75 + 0.25 * DecayEnvelope(t, 0.25));
    s[i] = tone.Process(sum) * amp * ReleaseEnvelope(t, seconds, std::min(0.15, seconds / 3));
  }
  return s;
}

Signal Keys(double hz, double seconds, double velocity) {
  Signal s(Frames(seconds), 0.0);
  double w = 2 * kPi * hz / kRate, tine = 2 * kPi * hz * 14.0 / kRate;
  for (size_t i = 0; i < s.size(); ++i) {
    double t = static_cast<double>(i) / kRate, n = static_cast<double>(i);
    double index = (0.25 + 1.1 * velocity) * DecayEnvelope(t, 0.35) + 0.15;
    // The modulator runs at the note's own frequency, so the overtones it adds stay harmonic.
    double body = std::sin(w * n + index * std::sin(w * n));
    double bell = hz * 14 < 0.45 * kRate
                      ? 0.06 * velocity * std::sin(tine * n) * DecayEnvelope(t, 0.02)
                      : 0.0;
    s[i] = (body * DecayEnvelope(t, 1.6) + bell) * RiseEnvelope(t, 0.003) *
           ReleaseEnvelope(t, seconds, std::min(0.12, seconds / 3)) * (0.5 + 0.5 * velocity);
  }
  return s;
}

Signal Harp(double hz, double seconds, double velocity) {
  std::vector<Partial> partials;
  for (int k = 1; k <= 6; ++k)
    partials.push_back({static_cast<double>(k), 1.0 / std::pow(k, 1.6), 0.9 / std::pow(k, 0.7)});
  Signal s = Struck(hz, seconds, partials, 0.003);
  // Velocity is applied after Struck, which would divide it out again if it scaled the partials.
  // At 0 the note still sounds, at 0.6.
  Scale(s, 0.6 + 0.4 * velocity);
  return s;
}

Signal Pad(double hz, double seconds, double cutoffHz, double attack, double release) {
  Signal s(Frames(seconds), 0.0);
  SawStack saws(hz, {-0.004, 0.0005, 0.0045}, {0.1, 0.45, 0.8});
  Biquad tone;
  for (size_t i = 0; i < s.size(); ++i) {
    double t = static_cast<double>(i) / kRate;
    double sum = saws.Next();
    // The cut-off breathes slowly, so a held chord is never static.
    if (i % 32 == 0) tone.SetLowPass(cutoffHz * (1.0 + 0.15 * std::sin(2 * kPi * 0.23 * t)), 0.6);
    s[i] = tone.Process(sum) * RiseEnvelope(t, attack) * ReleaseEnvelope(t, seconds, release);
  }
  return s;
}

Signal Bass(double hz, double seconds, double velocity) {
  Signal s = Struck(hz, seconds, {{1.0, 1.0, 1.8}, {2.0, 0.22, 0.5}, {3.0, 0.06, 0.2}}, 0.008);
  // This release of up to 0.1 s comes on top of the short fade Struck has already applied.
  for (size_t i = 0; i < s.size(); ++i)
    s[i] *= ReleaseEnvelope(static_cast<double>(i) / kRate, seconds, std::min(0.1, seconds / 3));
  Scale(s, velocity);
  return s;
}

Signal Shaker(double seconds, double velocity, Noise& noise) {
  Signal s(Frames(seconds), 0.0);
  Biquad band;
  band.SetBandPass(6500, 0.9);
  for (size_t i = 0; i < s.size(); ++i) {
    double t = static_cast<double>(i) / kRate;
    s[i] = band.Process(noise.Next()) * RiseEnvelope(t, 0.006) * DecayEnvelope(t, 0.035) * velocity;
  }
  EndSoftly(s, std::min(0.01, seconds / 4));
  return s;
}

}  // namespace sounds
