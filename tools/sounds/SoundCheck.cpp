/*
 * Judges a set of sound clips against an inventory and returns what is wrong as lines of text.
 * CheckFolder drives the rest: it compares the folder's file names with the inventory, then
 * decodes each listed file, passes it through Measure and CheckClip, and stores its Measures under
 * the clip's name. CheckSeries and CheckBalance run once that map is complete, since they compare
 * clips with one another. They work from the stored numbers, not the samples, and skip names the
 * map lacks.
 */
#include "tools/sounds/SoundCheck.h"

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <set>

#include "engine/audio/AudioClip.h"
#include "tools/sounds/Measure.h"

namespace sounds {
namespace {

std::string Fixed(double value, int decimals) {
  char text[64];
  std::snprintf(text, sizeof text, "%.*f", decimals, value);
  return text;
}

}  // namespace

Measures Measure(const Kind& kind, const Pcm& pcm) {
  Measures m;
  m.seconds = pcm.seconds();
  m.peakDb = PeakDb(pcm);
  m.loudnessDb = LoudnessDb(pcm);
  m.brightnessHz = BrightnessHz(pcm);
  if (kind.risingPitch) m.pitchHz = PitchHz(pcm).value_or(0.0);
  return m;
}

// The rules run with no early return, so one clip can yield several problems. entry.kind must
// point to a Kind, and bytes, pcm and measures must all come from the same file.
std::vector<std::string> CheckClip(const Entry& entry, const std::vector<uint8_t>& bytes,
                                   const Pcm& pcm, const Measures& measures) {
  std::vector<std::string> problems;
  auto problem = [&](const std::string& what) { problems.push_back(entry.name + ": " + what); };
  const Kind& kind = *entry.kind;

  if (pcm.rate != 44100) problem("sampled at " + std::to_string(pcm.rate) + " Hz, not 44100 Hz");
  if (pcm.channels != kind.channels)
    problem(std::to_string(pcm.channels) + " channels; a " + kind.name + " clip has " +
            std::to_string(kind.channels));
  std::string why;
  std::optional<engine::AudioClip::Info> info = engine::AudioClip::ReadInfo(bytes, &why);
  if (!info) {
    problem("the engine cannot read it: " + why);
  } else if (info->frequency != pcm.rate || info->channels != pcm.channels ||
             info->samples != pcm.frames()) {
    problem("the engine reads " + std::to_string(info->samples) + " frames of " +
            std::to_string(info->channels) + " channels at " + std::to_string(info->frequency) +
            " Hz, the decoder " + std::to_string(pcm.frames()) + " of " +
            std::to_string(pcm.channels) + " at " + std::to_string(pcm.rate));
  }

  double seconds = measures.seconds;
  if (std::fabs(seconds - entry.seconds) > 0.005)
    problem("lasts " + Fixed(seconds, 3) + " s; the inventory says " + Fixed(entry.seconds, 3));
  // The range is half open: a clip of exactly minSeconds passes, one of exactly maxSeconds does
  // not.
  if (seconds < kind.minSeconds || seconds >= kind.maxSeconds)
    problem("lasts " + Fixed(seconds, 3) + " s, outside the " + kind.name + " range " +
            Fixed(kind.minSeconds, 3) + " to " + Fixed(kind.maxSeconds, 3) + " s");

  double peak = measures.peakDb;
  if (peak > kMaxPeakDb) problem("peaks at " + Fixed(peak, 2) + " dBFS, above -3 dBFS");
  // The tolerance works both ways, so a clip that is too quiet is reported too. Silence peaks at
  // -inf, which slips under the upper limit above but is infinitely far from a finite inventory
  // level and is caught here.
  if (std::fabs(peak - entry.peakDb) > 1.5)
    problem("peaks at " + Fixed(peak, 2) + " dBFS; the inventory says " + Fixed(entry.peakDb, 1));

  // A loop may start and end in mid-sound as long as its ends meet, so it is held to the join.
  // Other clips must be near zero at both ends; 0.02 of full scale is about -34 dBFS.
  if (kind.loops) {
    Join join = MeasureJoin(pcm);
    if (!JoinIsSeamless(join))
      problem("its loop jumps by " + Fixed(join.step, 4) + " from the last sample to the first " +
              "(the largest step near its ends is " + Fixed(join.largest, 4) + ")");
  } else if (EdgeLevel(pcm) > 0.02) {
    problem("starts or ends at level " + Fixed(EdgeLevel(pcm), 3) + ", which clicks");
  }

  if (kind.soft) {
    double bright = measures.brightnessHz;
    if (bright > kSoftBrightnessHz)
      problem("too bright for an error tone: " + Fixed(bright, 0) + " Hz, at most " +
              Fixed(kSoftBrightnessHz, 0));
  }
  return problems;
}

std::vector<std::string> CheckSeries(const std::vector<Entry>& inventory,
                                     const std::map<std::string, Measures>& clips) {
  // Members of each rising series, by number.
  std::map<std::string, std::map<int, const Entry*>> series;
  for (const Entry& e : inventory) {
    if (!e.kind->risingPitch && !e.kind->risingBrightness) continue;
    int number = SeriesNumber(e.name);
    // Names with a negative number are left out. The kind's name is part of the key, so equal
    // series names in two kinds stay apart, and the int key puts 10 after 9 rather than after 1.
    if (number >= 0) series[e.kind->name + "/" + SeriesName(e.name)][number] = &e;
  }
  std::vector<std::string> problems;
  for (const auto& [key, members] : series) {
    const Entry* previous = nullptr;
    for (const auto& [number, entry] : members) {
      auto now = clips.find(entry->name);
      // A clip without measures breaks the chain: if clip 3 could not be measured, 4 is not
      // compared with 2, as a step across the gap could look too large.
      if (now == clips.end()) {
        previous = nullptr;
        continue;
      }
      if (entry->kind->risingPitch && now->second.pitchHz <= 0)
        problems.push_back(entry->name + ": no clear pitch, so it cannot be a step of a scale");
      if (previous) {
        const Measures& before = clips.at(previous->name);
        if (entry->kind->risingPitch && now->second.pitchHz > 0 && before.pitchHz > 0) {
          // Twelve semitones double the frequency: 440 Hz to 493.88 Hz gives 2.00 and passes,
          // while a repeated note gives 0 and a falling one a negative value, and both are
          // reported.
          double semitones = 12.0 * std::log2(now->second.pitchHz / before.pitchHz);
          if (semitones < 1.0 || semitones > 4.0)
            problems.push_back(entry->name + ": " + Fixed(semitones, 2) + " semitones above " +
                               previous->name + "; a scale climbs by 1 to 4");
        }
        if (entry->kind->risingBrightness && now->second.brightnessHz <= before.brightnessHz)
          problems.push_back(entry->name + ": not brighter than " + previous->name + " (" +
                             Fixed(now->second.brightnessHz, 0) + " Hz against " +
                             Fixed(before.brightnessHz, 0) + " Hz)");
      }
      previous = entry;
    }
  }
  return problems;
}

std::vector<std::string> CheckBalance(const std::vector<Entry>& inventory,
                                      const std::map<std::string, Measures>& clips) {
  std::vector<double> effects;
  for (const Entry& e : inventory) {
    auto m = clips.find(e.name);
    if (m != clips.end() && !e.kind->loops) effects.push_back(m->second.loudnessDb);
  }
  if (effects.empty()) return {};
  std::sort(effects.begin(), effects.end());
  // The median, or the upper of the two middle values when the count is even, so a few very loud
  // or quiet effects hardly move it. For -20, -18, -14 and -12 dB it is -14, and music may then
  // reach -20 dB.
  double typical = effects[effects.size() / 2];
  std::vector<std::string> problems;
  for (const Entry& e : inventory) {
    auto m = clips.find(e.name);
    if (m == clips.end() || !e.kind->loops) continue;
    if (m->second.loudnessDb > typical - kMusicBelowEffectsDb)
      problems.push_back(e.name + ": music at " + Fixed(m->second.loudnessDb, 1) +
                         " dB is less than 6 dB below the typical effect at " + Fixed(typical, 1) +
                         " dB");
  }
  return problems;
}

std::vector<std::string> CheckFolder(const std::vector<Entry>& inventory, const std::string& folder,
                                     std::vector<std::string>* table) {
  namespace fs = std::filesystem;
  std::vector<std::string> problems;
  std::set<std::string> listed;
  for (const Entry& e : inventory)
    listed.insert(e.name + ".ogg");
  std::error_code ec;
  if (!fs::is_directory(folder, ec)) return {folder + ": not a folder"};
  std::vector<std::string> present;
  for (const auto& file : fs::directory_iterator(folder, ec))
    present.push_back(file.path().filename().string());
  // Directory order is unspecified; sorting keeps the report in a stable order.
  std::sort(present.begin(), present.end());
  for (const std::string& file : present) {
    if (!listed.count(file)) problems.push_back(file + ": in the folder but not in the inventory");
  }

  std::map<std::string, Measures> measured;
  for (const Entry& e : inventory) {
    std::string path = folder + "/" + e.name + ".ogg";
    std::ifstream in(path, std::ios::binary);
    if (!in) {
      problems.push_back(e.name + ": has no file " + e.name + ".ogg");
      // A skipped clip gets no entry in measured, so the rules across clips pass over it instead
      // of judging zeros.
      continue;
    }
    std::vector<uint8_t> bytes((std::istreambuf_iterator<char>(in)),
                               std::istreambuf_iterator<char>());
    std::string why;
    std::optional<Pcm> pcm = DecodeVorbis(bytes, &why);
    if (!pcm) {
      problems.push_back(e.name + ": cannot be decoded: " + why);
      continue;
    }
    Measures m = Measure(*e.kind, *pcm);
    std::vector<std::string> own = CheckClip(e, bytes, *pcm, m);
    problems.insert(problems.end(), own.begin(), own.end());
    // Stored even when CheckClip found problems, so the clip still takes part in the rules across
    // clips.
    measured[e.name] = m;
    if (table) {
      char line[256];
      // The temporary pitch string lives until the end of this full expression, so its c_str stays
      // valid during the call. snprintf cuts a line that is too long for the buffer.
      std::snprintf(line, sizeof line, "%-22s %-8s %7.3f s %7.2f dB peak %7.2f dB loud %6.0f Hz %s",
                    e.name.c_str(), e.kind->name.c_str(), m.seconds, m.peakDb, m.loudnessDb,
                    m.brightnessHz,
                    m.pitchHz > 0 ? ("pitch " + Fixed(m.pitchHz, 1) + " Hz").c_str() : "");
      table->push_back(line);
    }
  }
  std::vector<std::string> series = CheckSeries(inventory, measured);
  problems.insert(problems.end(), series.begin(), series.end());
  std::vector<std::string> balance = CheckBalance(inventory, measured);
  problems.insert(problems.end(), balance.begin(), balance.end());
  return problems;
}

}  // namespace sounds
