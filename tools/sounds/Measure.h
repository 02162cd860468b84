#pragma once
// Listening by numbers: the measures soundcheck holds every clip to.
//
// All take decoded clips (Pcm) and look at every channel; levels are in dBFS (0 = full scale).
#include <optional>

#include "tools/sounds/Vorbis.h"

namespace sounds {

// The largest sample magnitude, in dBFS (-inf for silence).
double PeakDb(const Pcm& pcm);

// How loud the clip gets: the loudest 50 ms window's RMS over all channels, in dBFS. Short clips
// count as one window.
double LoudnessDb(const Pcm& pcm);

// How bright the clip is: the RMS frequency of its spectrum, in Hz, from the energy of the
// sample-to-sample differences against the energy of the samples. A low hum reads low, hiss high.
double BrightnessHz(const Pcm& pcm);

// The fundamental of a pitched clip, in Hz, from the autocorrelation of its loudest part (80 Hz to
// 2.5 kHz); none when nothing periodic is found.
std::optional<double> PitchHz(const Pcm& pcm);

// The loop join of a looping clip, per the worst channel.
struct Join {
  double step = 0;     // |first sample - last sample|
  double largest = 0;  // the largest sample-to-sample step within 100 ms of either end
};
Join MeasureJoin(const Pcm& pcm);

// The join is seamless when the wrap from the last sample to the first is no bigger a step than
// the clip makes anyway next to its ends, and small in absolute terms.
bool JoinIsSeamless(const Join& join);

// The first and the last sample of every channel, the larger magnitude.
double EdgeLevel(const Pcm& pcm);

}  // namespace sounds
