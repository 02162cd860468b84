/*
 * Measures PCM clips: peak, loudness, brightness, pitch, how well a loop's end meets its start,
 * and the level at the edges. The functions keep no state and can be called in any order, except
 * that JoinIsSeamless judges what MeasureJoin returns. Levels are in dB against a sample value of
 * 1.0, and silence gives minus infinity.
 */
#include "tools/sounds/Measure.h"

#include <algorithm>
#include <cmath>
#include <limits>
#include <vector>

namespace sounds {
namespace {

// 1.0 gives 0 dB and 0.5 about -6 dB. Zero is handled apart, as it has no logarithm.
double ToDb(double value) {
  return value > 0 ? 20.0 * std::log10(value) : -std::numeric_limits<double>::infinity();
}

std::vector<double> MonoMix(const Pcm& pcm) {
  std::vector<double> mono(static_cast<size_t>(pcm.frames()), 0.0);
  for (int64_t i = 0; i < pcm.frames(); ++i) {
    double sum = 0;
    for (int c = 0; c < pcm.channels; ++c)
      sum += pcm.at(i, c);
    mono[static_cast<size_t>(i)] = sum / pcm.channels;
  }
  return mono;
}

}  // namespace

double PeakDb(const Pcm& pcm) {
  float peak = 0;
  for (float s : pcm.samples)
    peak = std::max(peak, std::fabs(s));
  return ToDb(peak);
}

double LoudnessDb(const Pcm& pcm) {
  int64_t frames = pcm.frames();
  if (frames == 0) return ToDb(0);
  // Windows last 50 ms and overlap by half; at 44100 Hz that is 2205 frames with a hop of 1102. A
  // shorter clip is one window. The hop is at least 1, or the loop would never advance.
  int64_t window = std::min<int64_t>(frames, pcm.rate / 20);
  int64_t hop = std::max<int64_t>(1, window / 2);
  double loudest = 0;
  for (int64_t start = 0; start + window <= frames; start += hop) {
    double energy = 0;
    for (int64_t i = start; i < start + window; ++i) {
      for (int c = 0; c < pcm.channels; ++c)
        energy += static_cast<double>(pcm.at(i, c)) * pcm.at(i, c);
    }
    // Dividing by the channels too makes a stereo clip with equal sides measure the same as its
    // mono version. Keeping the loudest window means silence around a short sound does not lower
    // the result.
    loudest = std::max(loudest, energy / static_cast<double>(window * pcm.channels));
  }
  return ToDb(std::sqrt(loudest));
}

double BrightnessHz(const Pcm& pcm) {
  // For a sine of frequency f, the mean square of its differences is 4 sin²(πf/rate) times its
  // own mean square; the same ratio over any clip gives an RMS frequency of its spectrum.
  double signal = 0, change = 0;
  for (int c = 0; c < pcm.channels; ++c) {
    for (int64_t i = 1; i < pcm.frames(); ++i) {
      double x = pcm.at(i, c), d = x - pcm.at(i - 1, c);
      signal += x * x;
      change += d * d;
    }
  }
  if (signal <= 0) return 0;
  // Samples that flip sign each time give a ratio of 2, so half is 1 and the result is rate / 2,
  // the highest possible. The limit keeps asin within its domain.
  double half = std::min(1.0, std::sqrt(change / signal) / 2.0);
  return pcm.rate / M_PI * std::asin(half);
}

std::optional<double> PitchHz(const Pcm& pcm) {
  std::vector<double> mono = MonoMix(pcm);
  const int64_t window = 2048;
  // Lags are periods in samples, for pitches from 2500 down to 80 Hz: 17 to 551 at 44100 Hz.
  const int minLag = pcm.rate / 2500, maxLag = pcm.rate / 80;
  // The comparison below reads up to maxLag + 1 samples past the window, so a shorter clip has no
  // answer.
  if (static_cast<int64_t>(mono.size()) < window + maxLag + 2) return std::nullopt;
  // The loudest stretch of the clip, where the note is clearest.
  int64_t best = 0;
  double bestEnergy = -1;
  for (int64_t start = 0; start + window + maxLag + 2 <= static_cast<int64_t>(mono.size());
       start += 256) {
    double energy = 0;
    for (int64_t i = start; i < start + window; ++i)
      energy += mono[static_cast<size_t>(i)] * mono[static_cast<size_t>(i)];
    if (energy > bestEnergy) {
      bestEnergy = energy;
      best = start;
    }
  }
  const double* x = mono.data() + best;
  std::vector<double> r(static_cast<size_t>(maxLag + 2), 0.0);
  double zero = 0;
  for (int64_t i = 0; i < window; ++i)
    zero += x[i] * x[i];
  if (zero <= 0) return std::nullopt;
  double top = 0;
  // One lag beyond maxLag is computed only as the right-hand neighbour for the peak test; it does
  // not count towards top.
  for (int lag = minLag; lag <= maxLag + 1; ++lag) {
    double sum = 0;
    for (int64_t i = 0; i < window; ++i)
      sum += x[i] * x[i + lag];
    r[static_cast<size_t>(lag)] = sum / zero;
    if (lag <= maxLag) top = std::max(top, r[static_cast<size_t>(lag)]);
  }
  // Without a lag that matches at least half as well as no shift at all, the sound has no clear
  // pitch.
  if (top < 0.5) return std::nullopt;
  // The first peak nearly as high as the highest: the period, not a multiple of it.
  for (int lag = minLag + 1; lag <= maxLag; ++lag) {
    double a = r[static_cast<size_t>(lag - 1)], b = r[static_cast<size_t>(lag)],
           c = r[static_cast<size_t>(lag + 1)];
    // A 441 Hz tone at 44100 Hz matches at lags 100, 200, 300; taking the first good peak gives
    // 100 and not an octave lower.
    if (b >= a && b >= c && b >= 0.9 * top) {
      double denom = a - 2 * b + c;
      // A parabola through the three points finds the peak between samples: 0.90, 0.98, 0.94
      // around lag 100 shift it by 0.17, giving about 440.3 Hz.
      double shift = denom != 0 ? 0.5 * (a - c) / denom : 0;
      return pcm.rate / (lag + shift);
    }
  }
  return std::nullopt;
}

Join MeasureJoin(const Pcm& pcm) {
  Join join;
  int64_t frames = pcm.frames();
  if (frames < 2) return join;
  // Looks at up to 100 ms at each end. step is the jump from the last sample to the first; largest
  // is the biggest jump between neighbours there, the clip's own measure of normal movement.
  int64_t edge = std::min<int64_t>(frames - 1, pcm.rate / 10);
  for (int c = 0; c < pcm.channels; ++c) {
    join.step =
        std::max(join.step, std::fabs(static_cast<double>(pcm.at(0, c)) - pcm.at(frames - 1, c)));
    for (int64_t i = 0; i < edge; ++i) {
      join.largest =
          std::max(join.largest, std::fabs(static_cast<double>(pcm.at(i + 1, c)) - pcm.at(i, c)));
      int64_t j = frames - 1 - i;
      join.largest =
          std::max(join.largest, std::fabs(static_cast<double>(pcm.at(j, c)) - pcm.at(j - 1, c)));
    }
  }
  return join;
}

// A jump of 0.03 fails where neighbours differ by at most 0.01, but passes where they differ by
// 0.03. Above 0.05 it fails in any case.
bool JoinIsSeamless(const Join& join) {
  // The small allowance covers the codec's own noise on a join that is quiet on both sides.
  return join.step <= join.largest + 0.002 && join.step <= 0.05;
}

// Only the very first and last frames count, over all channels; an empty clip gives 0.
double EdgeLevel(const Pcm& pcm) {
  double level = 0;
  if (pcm.frames() == 0) return level;
  for (int c = 0; c < pcm.channels; ++c) {
    level = std::max(level, std::fabs(static_cast<double>(pcm.at(0, c))));
    level = std::max(level, std::fabs(static_cast<double>(pcm.at(pcm.frames() - 1, c))));
  }
  return level;
}

}  // namespace sounds
