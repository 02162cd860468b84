#pragma once
// The rules the sound set is held to, over the inventory and the decoded clips.
//
// Rules for one clip (CheckClip):
//   - 44.1 kHz; mono, or stereo for music; the engine's clip reader sees the same rate, channels
//     and length as the decoder (the game times clips by that reader).
//   - its length is the inventory's (within 5 ms) and inside its kind's range;
//   - its peak is at most -3 dBFS, and within 1.5 dB of the inventory's level;
//   - an effect starts and ends quiet (no click at either end); a loop's last sample leads into
//     its first without a jump;
//   - an error tone stays low: its brightness is at most kSoftBrightnessHz.
// Rules for the set (CheckSet):
//   - every inventory name has its file in the folder, and the folder holds nothing else;
//   - a numbered series of notes climbs: each a 1 to 4 semitone step above the one before;
//   - a numbered series of combo sounds gets brighter with its number;
//   - music is at least 6 dB quieter than the typical effect.
//
// A problem is one line, "name: what is wrong"; no problems means the set passes.
#include <map>
#include <string>
#include <vector>

#include "tools/sounds/Inventory.h"
#include "tools/sounds/Vorbis.h"

namespace sounds {

constexpr double kMaxPeakDb = -3.0;
constexpr double kSoftBrightnessHz = 1200.0;
constexpr double kMusicBelowEffectsDb = 6.0;

// What was measured of one clip, for the rules across clips and for the printed table.
struct Measures {
  double seconds = 0;
  double peakDb = 0;
  double loudnessDb = 0;
  double brightnessHz = 0;
  double pitchHz = 0;  // 0 when not pitched
};

// The pitch is only sought for kinds whose series climb a scale (it is the slowest measure).
Measures Measure(const Kind& kind, const Pcm& pcm);

// bytes: the file as stored, for the engine's reading of its header; measures: Measure of pcm.
std::vector<std::string> CheckClip(const Entry& entry, const std::vector<uint8_t>& bytes,
                                   const Pcm& pcm, const Measures& measures);

// clips: the decoded clips by name (those that failed to decode left out).
std::vector<std::string> CheckSeries(const std::vector<Entry>& inventory,
                                     const std::map<std::string, Measures>& clips);
std::vector<std::string> CheckBalance(const std::vector<Entry>& inventory,
                                      const std::map<std::string, Measures>& clips);

// Reads every file of the folder and applies all rules. table, when given, receives one line of
// measures per clip.
std::vector<std::string> CheckFolder(const std::vector<Entry>& inventory, const std::string& folder,
                                     std::vector<std::string>* table = nullptr);

}  // namespace sounds
