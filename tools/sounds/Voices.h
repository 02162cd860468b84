#pragma once
// The instruments every sound of the game is played on, so that all of them sound like one set:
// soft mallets on glass and wood for notes and chimes, small bells for sparkle and coins, warm
// brass for fanfares, filtered air for motion, and the keys, pads and bass of the music.
//
// Each voice returns a mono signal of the given length that starts at its first sample, peaking
// near 1.0 for a velocity of 1; the caller mixes, scales and places it.
#include <vector>

#include "tools/sounds/Synth.h"

namespace sounds {

// One partial of a struck tone: its frequency as a multiple of the note's, its level and its
// decay time constant (seconds).
struct Partial {
  double ratio, level, tau;
};

// A struck tone: partials that each fade at their own rate, a mallet attack of attack seconds.
Signal Struck(double hz, double seconds, const std::vector<Partial>& partials, double attack);

// Notes of the letter scale: a soft wooden bar, round and short.
Signal Marimba(double hz, double seconds);
// Chimes: a glass bar, clear with a faint inharmonic shimmer; tau sets how long it rings.
Signal Glass(double hz, double seconds, double tau);
// Sparkle: a small bell (two-operator FM at an inharmonic ratio), bright and quick.
Signal Bell(double hz, double seconds, double tau);
// A coin: thin metal, a cluster of close inharmonic partials high up, ringing briefly.
Signal Coin(double hz, double seconds);
// A soft tap: a sine with a falling pitch and a touch of filtered noise; wood or a bubble.
Signal Tap(double fromHz, double toHz, double seconds, double tau, Noise& noise);
// Air moving past: noise through a band-pass whose centre glides from fromHz to toHz, swelling
// in and out.
Signal Whoosh(double seconds, double fromHz, double toHz, double q, Noise& noise);
// Warm brass: three slightly detuned saw waves through a low-pass that opens on the attack.
Signal Brass(double hz, double seconds, double velocity);
// Music: an electric piano (FM), a soft plucked harp, a pad, a round bass and a shaker.
Signal Keys(double hz, double seconds, double velocity);
Signal Harp(double hz, double seconds, double velocity);
Signal Pad(double hz, double seconds, double cutoffHz, double attack, double release);
Signal Bass(double hz, double seconds, double velocity);
Signal Shaker(double seconds, double velocity, Noise& noise);

}  // namespace sounds
