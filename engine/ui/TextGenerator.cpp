// Sections: layout (faces, line breaking, line metrics), building quads and records, best fit,
// preferred sizes.
#include "engine/ui/TextGenerator.h"

#include <algorithm>
#include <cmath>

#include "base/Utf16.h"
#include "engine/Font.h"
#include "engine/ui/RichText.h"

namespace engine {

// The line-breaking pass fills start, end and width, the metrics pass the rest. A '\n' belongs to
// the line it ends.
struct TextGenerator::Line {
  int start = 0, end = 0;  // characters [start, end)
  float width = 0;         // to the end of the last non-space character
  int ascent = 0, descent = 0, height = 0;
  float top = 0;  // relative to the block's top, pixels (0 or negative)
};

// Working data of one layout, in pixels. rich, faces and advance have an entry for each code
// point, and penX one more for the caret. faces stays null for markup.
struct TextGenerator::Layout {
  std::vector<RichTextChar> rich;
  std::vector<const FontFace*> faces;
  std::vector<float> penX;
  std::vector<float> advance;
  std::vector<Line> lines;
  float maxWidth = 0;
  float height = 0;
};

namespace {

bool IsSpace(char32_t c) {
  return c == ' ' || c == '\t' || c == 0x3000 || c == 0xA0;
}

FontStyle Combine(FontStyle base, bool bold, bool italic) {
  // Value 1 is bold and 2 italic, so markup can add to the base style but not take from it: a base
  // of 1 with italic gives 3.
  int v = static_cast<int>(base) | (bold ? 1 : 0) | (italic ? 2 : 0);
  return static_cast<FontStyle>(v);
}

}  // namespace

// --- layout ----------------------------------------------------------------------------------

bool TextGenerator::DoLayout(const std::u32string& codes, const TextGenerationSettings& s,
                             int fontSize, bool wrap, Layout& out) {
  GlyphAtlas& atlas = GlyphAtlas::Instance();
  float scale = s.scaleFactor > 0 ? s.scaleFactor : 1;
  auto pixelSize = [&](int size) {
    return std::max(1, static_cast<int>(std::lround(size * scale)));
  };
  const FontFace* baseFace = atlas.Face(s.font, pixelSize(fontSize), s.fontStyle);
  if (!baseFace) return false;

  // Parsing does not depend on the size, so a reused Layout keeps its result. It must therefore be
  // reused only with the same codes and richText.
  if (out.rich.empty() && !codes.empty()) out.rich = RichText::Parse(codes, s.richText);
  size_t n = codes.size();
  out.faces.assign(n, nullptr);
  out.penX.assign(n + 1, 0);
  out.advance.assign(n, 0);
  out.lines.clear();

  // Faces change only at markup; remember the last one.
  int lastSize = -1;
  FontStyle lastStyle = FontStyle::Normal;
  const FontFace* lastFace = nullptr;
  for (size_t i = 0; i < n; ++i) {
    const RichTextChar& c = out.rich[i];
    if (c.markup) continue;
    // A size from markup replaces fontSize, so it stays the same while best fit tries other sizes.
    int size = pixelSize(c.size > 0 ? c.size : fontSize);
    FontStyle style = Combine(s.fontStyle, c.bold, c.italic);
    if (size != lastSize || style != lastStyle || !lastFace) {
      lastFace = atlas.Face(s.font, size, style);
      if (!lastFace) lastFace = baseFace;
      lastSize = size;
      lastStyle = style;
    }
    out.faces[i] = lastFace;
  }

  float limit = s.generationExtents.x * scale;
  Line line;
  float pen = 0;
  char32_t previous = 0;
  const FontFace* previousFace = nullptr;
  size_t previousIndex = 0;  // where previous sits in the text
  int lastBreak = -1;        // a space after which the line may end
  float breakWidth = 0;      // the line's width up to that space
  // Closes the line and opens the next one at character next. Clearing previous stops kerning
  // across the break, and lastBreak at -1 keeps the leftover breakWidth from being used.
  auto finish = [&](int end, int next) {
    line.end = end;
    out.lines.push_back(line);
    line = Line();
    line.start = next;
    pen = 0;
    previous = 0;
    lastBreak = -1;
  };
  for (size_t ui = 0; ui < n; ++ui) {
    int i = static_cast<int>(ui);
    const RichTextChar& c = out.rich[ui];
    out.penX[ui] = pen;
    if (c.markup) continue;
    if (c.code == '\n') {
      // "ab\n" gives two lines, [0, 3) and the empty [3, 3).
      finish(i + 1, i + 1);
      continue;
    }
    const FontFace* face = out.faces[ui];
    float adv = static_cast<float>(atlas.Advance(*face, c.code));
    // Kerning moves this character towards the one before it, so it belongs to the gap between
    // them: the earlier character's advance, not this one's (which would move the next one).
    float kern = 0;
    if (previousFace == face && previous != 0) {
      kern = static_cast<float>(atlas.Kerning(*face, previous, c.code));
    }
    // Spaces do not wrap, so they may hang past the edge. pen > 0 lets a line's first character
    // stay however narrow the line is; without it the retry below would never end. The 0.01
    // absorbs float rounding.
    if (wrap && !IsSpace(c.code) && pen > 0 && pen + kern + adv > limit + 0.01f) {
      if (lastBreak >= line.start) {
        // Back to the space: the word moves down whole, and the part of it already laid out
        // leaves the line's width (an aligned line is placed by it).
        int from = lastBreak + 1;
        line.width = breakWidth;
        finish(from, from);
        // With advances of 10 and a limit of 45, "aa bbb" overflows at index 4 (40 + 10): the line
        // closes as [0, 3) with width 20, and ++ui resumes at index 3.
        ui = static_cast<size_t>(from) - 1;
        continue;
      }
      // A word wider than the line breaks here.
      finish(i, i);
      ui = ui - 1;
      continue;
    }
    if (kern != 0) {
      // With an advance of 10 and kerning of -1, the earlier advance becomes 9. Characters laid
      // out again after a wrap get their advance assigned afresh, so kerning does not add up.
      out.advance[previousIndex] += kern;
      pen += kern;
      // Matters when this character is a space, which does not set the width itself.
      if (!IsSpace(previous)) line.width = pen;
      // Markup between the pair has no width and sits where this character now starts.
      for (size_t m = previousIndex + 1; m <= ui; ++m)
        out.penX[m] = pen;
    }
    out.advance[ui] = adv;
    pen += adv;
    if (IsSpace(c.code)) {
      lastBreak = i;
      breakWidth = line.width;  // spaces add no width
    } else {
      line.width = pen;
    }
    previous = c.code;
    previousFace = face;
    previousIndex = ui;
  }
  // Runs for empty text too, so there is at least one line and back() is valid here and in Build.
  line.end = static_cast<int>(n);
  out.lines.push_back(line);
  out.penX[n] = pen;

  // Line metrics: the largest face on the line, or the text's own face for an empty line.
  float top = 0;
  out.maxWidth = 0;
  for (size_t k = 0; k < out.lines.size(); ++k) {
    Line& l = out.lines[k];
    l.ascent = 0;
    l.descent = 0;
    l.height = 0;
    for (int i = l.start; i < l.end; ++i) {
      const FontFace* f = out.faces[static_cast<size_t>(i)];
      if (!f) continue;
      l.ascent = std::max(l.ascent, f->ascent);
      l.descent = std::min(l.descent, f->descent);
      l.height = std::max(l.height, f->lineHeight);
    }
    // A '\n' has a face, so a blank line takes its height from that; baseFace serves lines that
    // are empty or hold just markup.
    if (l.height == 0) {
      l.ascent = baseFace->ascent;
      l.descent = baseFace->descent;
      l.height = baseFace->lineHeight;
    }
    l.top = top;
    top -= static_cast<float>(l.height) * s.lineSpacing;
    out.maxWidth = std::max(out.maxWidth, l.width);
  }
  const Line& last = out.lines.back();
  // Spacing applies between lines, not below the last: three lines of height 20 at spacing 1.5
  // have tops 0, -30 and -60, and the block is 80 high.
  out.height = -last.top + static_cast<float>(last.height);
  return true;
}

// --- building --------------------------------------------------------------------------------

bool TextGenerator::Build(const std::u32string& codes, const TextGenerationSettings& s,
                          int fontSize) {
  GlyphAtlas& atlas = GlyphAtlas::Instance();
  verts_.clear();
  characters_.clear();
  characterQuads_.clear();
  lines_.clear();
  visibleCharacters_ = 0;
  extents_ = Rect();
  Layout layout;
  bool wrap = s.horizontalOverflow == HorizontalWrapMode::Wrap;
  if (!DoLayout(codes, s, fontSize, wrap, layout)) return false;

  float scale = s.scaleFactor > 0 ? s.scaleFactor : 1;
  float w = s.generationExtents.x * scale, h = s.generationExtents.y * scale;
  // The pivot is the origin: 200 by 100 pixels with pivot (0.5, 0.5) gives xMin -100, yMax 50 and
  // yMin -50.
  float xMin = -s.pivot.x * w, yMax = (1 - s.pivot.y) * h, yMin = yMax - h;

  // Lines that fit.
  size_t shown = layout.lines.size();
  if (s.verticalOverflow == VerticalWrapMode::Truncate) {
    shown = 0;
    while (shown < layout.lines.size()) {
      const Line& l = layout.lines[shown];
      if (-l.top + static_cast<float>(l.height) > h + 0.01f) break;
      ++shown;
    }
  }
  // Covers the shown lines alone, so truncated text is aligned by what is seen.
  float blockHeight = 0;
  if (shown > 0) {
    const Line& l = layout.lines[shown - 1];
    blockHeight = -l.top + static_cast<float>(l.height);
  }
  int anchor = static_cast<int>(s.textAnchor);
  int column = anchor % 3, row = anchor / 3;
  // With h 50 and a block of 40, the middle row starts 5 below yMax.
  float blockTop = row == 0 ? yMax : row == 1 ? yMax - (h - blockHeight) / 2 : yMin + blockHeight;
  blockTop = std::round(blockTop);

  std::vector<float> lineX(layout.lines.size());
  for (size_t k = 0; k < layout.lines.size(); ++k) {
    float lw = layout.lines[k].width;
    // A line wider than the rectangle overhangs it: with w 100 and lw 120, a centred line starts
    // 10 left of xMin. Trailing spaces are not in the width, so right-aligned text ends at its
    // last non-space character.
    float x = column == 0 ? xMin : column == 1 ? xMin + (w - lw) / 2 : xMin + w - lw;
    lineX[k] = std::round(x);
    const Line& l = layout.lines[k];
    lines_.push_back(
        {l.start, l.height, blockTop + l.top, static_cast<float>(l.height) * (s.lineSpacing - 1)});
  }

  size_t n = codes.size();
  characters_.resize(n + 1);
  characterQuads_.assign(n, -1);
  Color32 base = s.color.ToColor32();
  float x0 = 1e30f, y0 = 1e30f, x1 = -1e30f, y1 = -1e30f;
  for (size_t k = 0; k < layout.lines.size(); ++k) {
    const Line& l = layout.lines[k];
    float top = blockTop + l.top;
    float baseline = top - static_cast<float>(l.ascent);
    for (int i = l.start; i < l.end && i < static_cast<int>(n); ++i) {
      auto ui = static_cast<size_t>(i);
      characters_[ui] = {{lineX[k] + layout.penX[ui], top}, layout.advance[ui]};
      if (k >= shown) continue;
      ++visibleCharacters_;
      const RichTextChar& c = layout.rich[ui];
      if (c.markup || c.code == '\n' || IsSpace(c.code) || !layout.faces[ui]) continue;
      // Drawing a glyph may change the atlas generation and leave quads already written with old
      // coordinates, which is why Populate compares generations around Build.
      GlyphBitmap g = atlas.Glyph(*layout.faces[ui], c.code);
      if (g.empty) continue;
      float gx = lineX[k] + layout.penX[ui] + static_cast<float>(g.left);
      float gt = baseline + static_cast<float>(g.top);
      float gw = static_cast<float>(g.width), gh = static_cast<float>(g.height);
      Color32 color = c.hasColor ? c.color : base;
      characterQuads_[ui] = static_cast<int>(verts_.size() / 4);
      UIVertex v;
      v.color = color;
      v.position = {gx, gt, 0};
      v.uv0 = {g.uvMin.x, g.uvMax.y};
      verts_.push_back(v);
      v.position = {gx + gw, gt, 0};
      v.uv0 = {g.uvMax.x, g.uvMax.y};
      verts_.push_back(v);
      v.position = {gx + gw, gt - gh, 0};
      v.uv0 = {g.uvMax.x, g.uvMin.y};
      verts_.push_back(v);
      v.position = {gx, gt - gh, 0};
      v.uv0 = {g.uvMin.x, g.uvMin.y};
      verts_.push_back(v);
      x0 = std::min(x0, gx);
      x1 = std::max(x1, gx + gw);
      y0 = std::min(y0, gt - gh);
      y1 = std::max(y1, gt);
    }
  }
  const Line& last = layout.lines.back();
  characters_[n] = {{lineX.back() + layout.penX[n], blockTop + last.top}, 0};
  // Without any quad x1 is still below x0, and the extents stay empty.
  if (x1 >= x0) extents_ = Rect::MinMax(x0, y0, x1, y1);
  return true;
}

bool TextGenerator::Populate(const std::string& text, const TextGenerationSettings& settings) {
  GlyphAtlas& atlas = GlyphAtlas::Instance();
  // The atlas generation is part of the key because verts_ hold atlas coordinates. Settings are
  // compared whole, so a new colour also lays out again.
  if (valid_ && text == text_ && settings == settings_ && atlasGeneration_ == atlas.generation()) {
    return true;
  }
  // Becomes true again at the very end, so a failed call is not mistaken for a cached result.
  valid_ = false;
  text_ = text;
  settings_ = settings;
  verts_.clear();
  characters_.clear();
  characterQuads_.clear();
  lines_.clear();
  visibleCharacters_ = 0;
  if (!settings.font) return false;
  std::u32string codes = base::ToUtf32(text);

  int size = settings.fontSize;
  if (settings.resizeTextForBestFit) {
    // The largest size whose layout fits the rectangle.
    float scale = settings.scaleFactor > 0 ? settings.scaleFactor : 1;
    float w = settings.generationExtents.x * scale, h = settings.generationExtents.y * scale;
    bool wrap = settings.horizontalOverflow == HorizontalWrapMode::Wrap;
    int lo = std::max(1, settings.resizeTextMinSize);
    int hi = std::max(lo, settings.resizeTextMaxSize);
    Layout layout;
    int best = lo;
    // A bisection, which counts on smaller sizes fitting whenever a larger one does. From 10 to 40
    // with 20 the largest that fits, it tries 25, 17, 21, 19 and 20. If nothing fits, best stays
    // at the minimum.
    while (lo <= hi) {
      int mid = (lo + hi) / 2;
      if (!DoLayout(codes, settings, mid, wrap, layout)) return false;
      bool fits = layout.height <= h + 0.01f && layout.maxWidth <= w + 0.01f;
      if (fits) {
        best = mid;
        lo = mid + 1;
      } else {
        hi = mid - 1;
      }
    }
    size = best;
  }
  fontSizeUsed_ = size;
  // Drawing glyphs may grow the atlas, which moves earlier glyphs: build again until stable.
  for (int attempt = 0; attempt < 3; ++attempt) {
    uint64_t before = atlas.generation();
    if (!Build(codes, settings, size)) return false;
    if (atlas.generation() == before) break;
  }
  atlasGeneration_ = atlas.generation();
  valid_ = true;
  return true;
}

// --- preferred sizes -------------------------------------------------------------------------

float TextGenerator::GetPreferredWidth(const std::string& text,
                                       const TextGenerationSettings& settings) {
  if (!settings.font) return 0;
  Preferred& p = preferredWidth_;
  if (p.valid && p.text == text && p.settings == settings) return p.value;
  Layout layout;
  // Measured without wrapping whatever the settings say, and at fontSize even with best fit on. A
  // failure returns 0 and is not cached, so the next call tries again.
  if (!DoLayout(base::ToUtf32(text), settings, settings.fontSize, false, layout)) return 0;
  p = {true, text, settings, layout.maxWidth};
  return p.value;
}

float TextGenerator::GetPreferredHeight(const std::string& text,
                                        const TextGenerationSettings& settings) {
  if (!settings.font) return 0;
  // Kept apart from the width's entry: Text asks for the two with different extents, and a shared
  // entry would be replaced by each question in turn.
  Preferred& p = preferredHeight_;
  if (p.valid && p.text == text && p.settings == settings) return p.value;
  Layout layout;
  bool wrap = settings.horizontalOverflow == HorizontalWrapMode::Wrap;
  if (!DoLayout(base::ToUtf32(text), settings, settings.fontSize, wrap, layout)) return 0;
  p = {true, text, settings, layout.height};
  return p.value;
}

}  // namespace engine
