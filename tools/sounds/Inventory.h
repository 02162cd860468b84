#pragma once
// The sound inventory (sounds.tsv): every clip the game plays, with its kind, length and level.
//
// The file is the one list both sides work from: soundgen renders each line into
// content/Sounds/<name>.ogg, and soundcheck holds the folder against it. A kind fixes what every
// clip of that family must satisfy (length range, mono or stereo, loop or one-shot).
//
//   std::string error;
//   auto inventory = sounds::ReadInventory("tools/sounds/sounds.tsv", &error);
//   if (!inventory) { /* error names the file, the line and the problem */ }
#include <optional>
#include <string>
#include <vector>

namespace sounds {

// What a family of clips must satisfy.
struct Kind {
  std::string name;
  double minSeconds = 0;          // inclusive
  double maxSeconds = 0;          // exclusive: "under 2 s" means < 2
  int channels = 1;               // 1 for effects, 2 for music
  bool loops = false;             // music: the end joins the start
  bool soft = false;              // error tones: low and never harsh (a brightness ceiling)
  bool risingPitch = false;       // a numbered series (select_m1, _m2 ...) climbs a scale
  bool risingBrightness = false;  // a numbered series gets brighter with its number
};

// The kinds, in the order the inventory documents them.
const std::vector<Kind>& Kinds();
const Kind* FindKind(const std::string& name);

struct Entry {
  std::string name;
  const Kind* kind = nullptr;
  double seconds = 0;
  double peakDb = 0;
  std::string where;
  int line = 0;  // in the file, for messages
};

// Parses the text of an inventory; source names it in messages ("sounds.tsv:12: ...").
std::optional<std::vector<Entry>> ParseInventory(const std::string& text, const std::string& source,
                                                 std::string* error);
std::optional<std::vector<Entry>> ReadInventory(const std::string& path, std::string* error);

// A numbered series: the name without its trailing digits ("select_m" for "select_m3") and the
// number, or -1 when the name does not end in digits.
std::string SeriesName(const std::string& name);
int SeriesNumber(const std::string& name);

}  // namespace sounds
