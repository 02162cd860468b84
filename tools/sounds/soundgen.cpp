// soundgen: renders the game's sound set from the inventory into a folder of OGG files.
//
//   soundgen tools/sounds/sounds.tsv content/Sounds           every clip; stray .ogg files go
//   soundgen tools/sounds/sounds.tsv content/Sounds game_win  only the clips named
//
// Each clip is rendered by its recipe (Effects.cpp, Music.cpp), brought to the inventory's peak
// level as measured after encoding (the codec moves peaks a little), and written only when its
// bytes change, so running it again on an unchanged recipe leaves the folder as it is.
// Exit 0 on success, 1 when a clip cannot be made, 2 on bad arguments or an inconsistent list.
#include <algorithm>
#include <cmath>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <set>
#include <string>
#include <vector>

#include "tools/sounds/Effects.h"
#include "tools/sounds/Inventory.h"
#include "tools/sounds/Measure.h"
#include "tools/sounds/Music.h"
#include "tools/sounds/Synth.h"
#include "tools/sounds/Vorbis.h"

namespace {

using namespace sounds;

// Vorbis quality: effects are short and carry the detail; music is long and only a backdrop.
constexpr float kEffectQuality = 0.4f;
constexpr float kMusicQuality = 0.1f;

int Serial(const std::string& name) {
  uint32_t h = 2166136261u;  // FNV-1a
  for (char c : name)
    h = (h ^ static_cast<uint8_t>(c)) * 16777619u;
  return static_cast<int>(h & 0x7FFFFFFF);
}

// The clip before its level is set: mono for effects, stereo for music.
bool Render(const Entry& e, std::vector<Signal>& channels, std::string* error) {
  if (e.kind->loops) {
    Stereo music = MusicRecipes().at(e.name)();
    double seconds = static_cast<double>(music.left.size()) / kRate;
    if (std::fabs(seconds - e.seconds) > 0.0005) {
      *error = "the loop lasts " + std::to_string(seconds) + " s; set seconds to that";
      return false;
    }
    channels = {std::move(music.left), std::move(music.right)};
    return true;
  }
  Signal s = EffectRecipes().at(e.name)(e.seconds);
  s.resize(Frames(e.seconds), 0.0);
  FadeEdges(s, 0.003, std::min(0.03, e.seconds / 5));
  channels = {std::move(s)};
  return true;
}

Pcm ToPcm(const std::vector<Signal>& channels, double gain) {
  Pcm pcm;
  pcm.channels = static_cast<int>(channels.size());
  size_t frames = channels[0].size();
  pcm.samples.resize(frames * channels.size());
  for (size_t i = 0; i < frames; ++i) {
    for (size_t c = 0; c < channels.size(); ++c)
      pcm.samples[i * channels.size() + c] = static_cast<float>(channels[c][i] * gain);
  }
  return pcm;
}

// Encodes at the gain that makes the decoded peak the inventory's level.
bool Encode(const Entry& e, const std::vector<Signal>& channels, std::vector<uint8_t>& ogg,
            std::string* error) {
  double peak = 0;
  for (const Signal& s : channels)
    peak = std::max(peak, Peak(s));
  if (peak <= 0) {
    *error = "renders silence";
    return false;
  }
  double target = e.peakDb;
  double gain = std::pow(10.0, target / 20.0) / peak;
  float quality = e.kind->loops ? kMusicQuality : kEffectQuality;
  // The codec's error moves the peak by a fraction of a dB and not quite in step with the gain,
  // so a peak up to 0.5 dB under the target is close enough; over it never is.
  for (int attempt = 0; attempt < 8; ++attempt) {
    ogg = EncodeVorbis(ToPcm(channels, gain), quality, Serial(e.name));
    std::optional<Pcm> back = DecodeVorbis(ogg, error);
    if (!back) return false;
    double measured = PeakDb(*back);
    if (measured <= target + 0.1 && measured >= target - 0.5 && measured <= -3.05) return true;
    gain *= std::pow(10.0, (target - 0.15 - measured) / 20.0);
  }
  *error = "its level does not settle at " + std::to_string(target) + " dBFS";
  return false;
}

bool WriteIfChanged(const std::string& path, const std::vector<uint8_t>& bytes) {
  std::ifstream in(path, std::ios::binary);
  if (in) {
    std::vector<uint8_t> old((std::istreambuf_iterator<char>(in)),
                             std::istreambuf_iterator<char>());
    if (old == bytes) return false;
  }
  std::ofstream out(path, std::ios::binary | std::ios::trunc);
  out.write(reinterpret_cast<const char*>(bytes.data()),
            static_cast<std::streamsize>(bytes.size()));
  if (!out) throw std::runtime_error("cannot write " + path);
  return true;
}

}  // namespace

int main(int argc, char** argv) {
  if (argc < 3) {
    std::fprintf(stderr, "usage: soundgen INVENTORY.tsv FOLDER [NAME ...]\n");
    return 2;
  }
  std::string error;
  auto inventory = ReadInventory(argv[1], &error);
  if (!inventory) {
    std::fprintf(stderr, "%s\n", error.c_str());
    return 2;
  }
  std::set<std::string> listed, only(argv + 3, argv + argc);
  bool consistent = true;
  for (const Entry& e : *inventory) {
    listed.insert(e.name);
    bool has = e.kind->loops ? MusicRecipes().count(e.name) > 0 : EffectRecipes().count(e.name) > 0;
    if (!has) {
      std::fprintf(stderr, "%s:%d: %s has no %s recipe\n", argv[1], e.line, e.name.c_str(),
                   e.kind->loops ? "music" : "effect");
      consistent = false;
    }
  }
  for (const auto& [name, recipe] : EffectRecipes()) {
    if (!listed.count(name)) {
      std::fprintf(stderr, "the effect recipe %s is not in %s\n", name.c_str(), argv[1]);
      consistent = false;
    }
  }
  for (const auto& [name, recipe] : MusicRecipes()) {
    if (!listed.count(name)) {
      std::fprintf(stderr, "the music recipe %s is not in %s\n", name.c_str(), argv[1]);
      consistent = false;
    }
  }
  for (const std::string& name : only) {
    if (!listed.count(name)) {
      std::fprintf(stderr, "%s is not in %s\n", name.c_str(), argv[1]);
      consistent = false;
    }
  }
  if (!consistent) return 2;

  std::string folder = argv[2];
  std::filesystem::create_directories(folder);
  int failures = 0;
  size_t total = 0;
  for (const Entry& e : *inventory) {
    std::string path = folder + "/" + e.name + ".ogg";
    if (!only.empty() && !only.count(e.name)) {
      std::error_code ec;
      total += static_cast<size_t>(std::filesystem::file_size(path, ec));
      continue;
    }
    std::vector<Signal> channels;
    std::vector<uint8_t> ogg;
    if (!Render(e, channels, &error) || !Encode(e, channels, ogg, &error)) {
      std::fprintf(stderr, "%s:%d: %s %s\n", argv[1], e.line, e.name.c_str(), error.c_str());
      ++failures;
      continue;
    }
    bool changed = WriteIfChanged(path, ogg);
    total += ogg.size();
    std::printf("%-22s %-8s %7.3f s %8zu bytes%s\n", e.name.c_str(), e.kind->name.c_str(),
                e.seconds, ogg.size(), changed ? "  (written)" : "");
  }
  if (only.empty()) {
    for (const auto& file : std::filesystem::directory_iterator(folder)) {
      std::string name = file.path().filename().string();
      if (file.path().extension() == ".ogg" && !listed.count(file.path().stem().string())) {
        std::filesystem::remove(file.path());
        std::printf("%-22s removed: not in the inventory\n", name.c_str());
      }
    }
  }
  std::printf("%zu clips, %.1f KiB in all\n", inventory->size(), static_cast<double>(total) / 1024);
  return failures == 0 ? 0 : 1;
}
