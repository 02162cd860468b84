/*
 * Turns marked-up text into one styled entry per code point, keeping tag characters in place but
 * flagged as markup, so that indexes still match the source. Parse works in three passes: it
 * collects well-formed tags with ReadTag, pairs opening and closing halves, then walks the text
 * again applying the paired ones. ReadTag hands colour values to ParseColor, which can also be
 * called directly.
 */
#include "engine/ui/RichText.h"

#include <algorithm>
#include <cctype>
#include <cstdlib>

#include "base/Hex.h"

namespace engine {
namespace {

// The values index the open array in Parse, which has one stack per type; a new type needs a
// larger array there.
enum class TagType : int { Bold = 0, Italic = 1, Color = 2, Size = 3, Material = 4 };

struct Tag {
  size_t begin, end;  // [begin, end] covers '<' to '>'
  TagType type;
  bool closing;
  Color32 color;
  int size = 0;
  bool valid = false;
};

// Each code point yields one byte; anything beyond ASCII becomes '?', so it cannot match a tag or
// colour name.
std::string Lower(std::u32string_view s) {
  std::string out;
  for (char32_t c : s)
    out.push_back(c < 128 ? static_cast<char>(std::tolower(static_cast<int>(c))) : '?');
  return out;
}

std::string_view Unquote(std::string_view v) {
  if (v.size() >= 2 && (v.front() == '"' || v.front() == '\'') && v.back() == v.front()) {
    return v.substr(1, v.size() - 2);
  }
  return v;
}

bool ReadTag(std::u32string_view body, Tag& tag) {
  std::string s = Lower(body);
  tag.closing = !s.empty() && s[0] == '/';
  std::string name = tag.closing ? s.substr(1) : s;
  std::string value;
  if (size_t eq = name.find('='); eq != std::string::npos) {
    // A closing half takes no value, so /color=red is refused and stays plain text.
    if (tag.closing) return false;
    value = std::string(Unquote(std::string_view(name).substr(eq + 1)));
    // Colour names and hex digits are case-insensitive but keep the original for nothing else.
    name = name.substr(0, eq);
  }
  if (name == "b") {
    tag.type = TagType::Bold;
    return value.empty();
  }
  if (name == "i") {
    tag.type = TagType::Italic;
    return value.empty();
  }
  if (name == "color") {
    tag.type = TagType::Color;
    return tag.closing ? true : RichText::ParseColor(value, tag.color);
  }
  if (name == "size") {
    tag.type = TagType::Size;
    if (tag.closing) return true;
    char* end = nullptr;
    double v = std::strtod(value.c_str(), &end);
    // *end finds trailing characters, so 30px is refused; 12.5 passes and rounds to 13.
    if (value.empty() || *end != '\0' || v <= 0 || v > 1000) return false;
    tag.size = static_cast<int>(v + 0.5);
    return true;
  }
  if (name == "material") {
    tag.type = TagType::Material;
    return tag.closing || !value.empty();
  }
  return false;
}

}  // namespace

bool RichText::ParseColor(std::string_view value, Color32& out) {
  value = Unquote(value);
  if (!value.empty() && value[0] == '#') {
    std::string_view h = value.substr(1);
    std::vector<int> d;
    for (char c : h) {
      int v = base::HexDigitValue(c);
      if (v < 0) return false;
      d.push_back(v);
    }
    if (d.size() == 3 || d.size() == 4) {
      // Multiplying by 17 repeats the hex digit: a is 10, and 170 is 0xaa. Without a fourth digit
      // the colour is opaque.
      out = {static_cast<uint8_t>(d[0] * 17), static_cast<uint8_t>(d[1] * 17),
             static_cast<uint8_t>(d[2] * 17),
             static_cast<uint8_t>(d.size() == 4 ? d[3] * 17 : 255)};
      return true;
    }
    if (d.size() == 6 || d.size() == 8) {
      // Joins two digits: 8 and 0 give 8 * 16 + 0 = 128.
      auto byte = [&](size_t i) { return static_cast<uint8_t>(d[i] * 16 + d[i + 1]); };
      out = {byte(0), byte(2), byte(4), d.size() == 8 ? byte(6) : static_cast<uint8_t>(255)};
      return true;
    }
    return false;
  }
  struct Named {
    const char* name;
    uint32_t rgb;
  };
  static const Named kNames[] = {
      {"aqua", 0x00ffff},   {"black", 0x000000},     {"blue", 0x0000ff},    {"brown", 0xa52a2a},
      {"cyan", 0x00ffff},   {"darkblue", 0x0000a0},  {"fuchsia", 0xff00ff}, {"green", 0x008000},
      {"grey", 0x808080},   {"lightblue", 0xadd8e6}, {"lime", 0x00ff00},    {"magenta", 0xff00ff},
      {"maroon", 0x800000}, {"navy", 0x000080},      {"olive", 0x808000},   {"orange", 0xffa500},
      {"purple", 0x800080}, {"red", 0xff0000},       {"silver", 0xc0c0c0},  {"teal", 0x008080},
      {"white", 0xffffff},  {"yellow", 0xffff00},
  };
  std::string lower;
  // Values from tags arrive in lower case already; this serves direct callers.
  for (char c : value)
    lower.push_back(static_cast<char>(std::tolower(static_cast<unsigned char>(c))));
  for (const Named& n : kNames) {
    if (lower == n.name) {
      out = {static_cast<uint8_t>(n.rgb >> 16), static_cast<uint8_t>((n.rgb >> 8) & 0xff),
             static_cast<uint8_t>(n.rgb & 0xff), 255};
      return true;
    }
  }
  return false;
}

std::vector<RichTextChar> RichText::Parse(std::u32string_view text, bool richText) {
  std::vector<RichTextChar> out(text.size());
  for (size_t i = 0; i < text.size(); ++i)
    out[i].code = text[i];
  if (!richText) return out;

  std::vector<Tag> tags;
  for (size_t i = 0; i < text.size(); ++i) {
    if (text[i] != '<') continue;
    size_t close = text.find(U'>', i + 1);
    // No '>' from here on means that no later tag can be complete either.
    if (close == std::u32string_view::npos) break;
    // A '<' inside the candidate starts a new candidate.
    size_t inner = text.find(U'<', i + 1);
    if (inner != std::u32string_view::npos && inner < close) continue;
    Tag tag{i, close, TagType::Bold, false, {}, 0, false};
    if (ReadTag(text.substr(i + 1, close - i - 1), tag)) {
      tags.push_back(tag);
      i = close;
    }
  }
  // Pair halves per type, innermost first.
  std::vector<size_t> open[5];
  // Types pair independently, so overlapping bold and italic spans are both accepted. With two
  // bold openings and one closing, the closing takes the second opening and the first stays
  // visible text.
  for (size_t t = 0; t < tags.size(); ++t) {
    auto& stack = open[static_cast<int>(tags[t].type)];
    if (!tags[t].closing) {
      stack.push_back(t);
    } else if (!stack.empty()) {
      tags[stack.back()].valid = true;
      tags[t].valid = true;
      stack.pop_back();
    }
  }
  // Walk with a style stack per type.
  std::vector<Color32> colors;
  std::vector<int> sizes;
  // Counts rather than flags, so closing an inner bold leaves the outer one in force.
  int bold = 0, italic = 0;
  size_t next = 0;
  for (size_t i = 0; i < text.size(); ++i) {
    // Skips unpaired tags, so they change no style and the style stacks stay balanced; their
    // characters reach the code below and are styled like other text.
    while (next < tags.size() && (tags[next].end < i || !tags[next].valid))
      ++next;
    if (next < tags.size() && tags[next].begin == i) {
      const Tag& tag = tags[next];
      for (size_t k = tag.begin; k <= tag.end; ++k)
        out[k].markup = true;
      switch (tag.type) {
        case TagType::Bold:
          bold += tag.closing ? -1 : 1;
          break;
        case TagType::Italic:
          italic += tag.closing ? -1 : 1;
          break;
        case TagType::Color:
          if (tag.closing) {
            if (!colors.empty()) colors.pop_back();
          } else {
            colors.push_back(tag.color);
          }
          break;
        case TagType::Size:
          if (tag.closing) {
            if (!sizes.empty()) sizes.pop_back();
          } else {
            sizes.push_back(tag.size);
          }
          break;
        case TagType::Material:
          break;
      }
      // The loop's increment then steps past the '>'.
      i = tag.end;
      ++next;
      continue;
    }
    RichTextChar& c = out[i];
    c.bold = bold > 0;
    c.italic = italic > 0;
    // The innermost open colour wins; closing it uncovers the enclosing one.
    if (!colors.empty()) {
      c.hasColor = true;
      c.color = colors.back();
    }
    if (!sizes.empty()) c.size = sizes.back();
  }
  return out;
}

}  // namespace engine
