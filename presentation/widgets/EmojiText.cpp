/*
 * Draws text in which known emoji tags are replaced by cells of the emoji sheet. The generator
 * first lays out the whole text with the tags as ordinary characters. OnPopulateMesh then matches
 * tags to their quads and walks the quads once, emitting glyphs and one square per tag, and
 * pulling the rest of the line left over the space freed.
 */
#include "presentation/widgets/EmojiText.h"

#include <algorithm>
#include <optional>
#include <string>
#include <unordered_map>
#include <vector>

#include "engine/ui/VertexHelper.h"
#include "framework/storage/IOHelper.h"
#include "framework/storage/PathHelper.h"
#include "presentation/widgets/EmojiTextCommon.h"

namespace TesselFramework {

using engine::UIVertex;
using engine::Vector2;
using engine::Vector3;

namespace {

struct Tag {
  const EmojiCell* cell = nullptr;
  std::vector<int> later;  // quads of the tag's other characters, in order (-1: none)
  int last = 0;            // the tag's last quad
};

}  // namespace

const EmojiCells& EmojiText::EmojiIndex() {
  // Read once for the run. An unreadable file gives an empty map, so tags then show as typed.
  static const EmojiCells* cells = new EmojiCells([] {
    const std::string path = PathHelper::streamingAssetsPath() + kTableFile;
    std::optional<std::string> table = IOHelper::ReadFile(path);
    return table ? EmojiTable::Parse(*table, kTableFile) : EmojiCells();
  }());
  return *cells;
}

void EmojiText::Awake() {
  // A material chosen by the owner is kept; only the default one is replaced.
  if (material() != defaultGraphicMaterial()) return;
  if (const auto& emojiMaterial = EmojiTable::SharedMaterial()) set_material(emojiMaterial);
}

void EmojiText::OnPopulateMesh(engine::VertexHelper& vh) {
  vh.Clear();
  if (!font()) return;
  const engine::Rect rect = GetPixelAdjustedRect();
  engine::TextGenerator& generator = cachedTextGenerator();
  generator.Populate(text(), GetGenerationSettings(rect.size()));
  AcceptAtlasGeneration();
  const std::vector<UIVertex>& verts = generator.verts();
  const float u = 1 / pixelsPerUnit();
  Vector2 pivot = GetTextAnchorPivot(alignment());
  pivot = {std::clamp(pivot.x, 0.0f, 1.0f), std::clamp(pivot.y, 0.0f, 1.0f)};
  const Vector2 p{rect.x + rect.width * pivot.x, rect.y + rect.height * pivot.y};
  const Vector2 offset = PixelAdjustPoint(p) - p;
  const bool shifted = offset.x * offset.x + offset.y * offset.y >= 1e-10f;
  const size_t quadCount = verts.size() / 4;
  // Has to come before the read of verts[3] below.
  if (quadCount == 0) return;

  std::unordered_map<int, Tag> tags;  // by the quad of the tag's first character
  // Tags are replaced only while the pixel offset is under about 0.00001; otherwise the map stays
  // empty and each quad is drawn plainly with that offset.
  if (!shifted && supportRichText()) {
    const EmojiCells& table = EmojiIndex();
    const std::vector<int>& quadOf = generator.characterQuads();
    for (const emoji::TagMatch& m : emoji::FindTags(text(), emoji::IsLetterOrDigit)) {
      // The string is indexed by byte and the quads by code point, while m.length serves for both,
      // so a tag must have one byte per character.
      auto found = table.find(text().substr(m.byte, m.length));
      const auto at = static_cast<size_t>(m.codePoint);
      if (found == table.end() || at + m.length > quadOf.size() || quadOf[at] < 0) continue;
      Tag tag{&found->second, {}, quadOf[at]};
      for (size_t k = 1; k < m.length; ++k) {
        tag.later.push_back(quadOf[at + k]);
        tag.last = std::max(tag.last, quadOf[at + k]);
      }
      tags[quadOf[at]] = std::move(tag);
    }
  }

  float r = 0;   // this line's shift to the left
  float r2 = 0;  // the shift prepared for the next line
  float lastY = verts[3].position.y;
  auto newLineAt = [&](const UIVertex* v) {
    // With y pointing up, a line has ended when a glyph's top lies below the bottom of the current
    // line's first glyph: at lastY = -20, a top of -24 starts a new line.
    if (lastY > v[0].position.y) {
      lastY = v[3].position.y;
      r = r2;
      r2 = 0;
    }
  };
  UIVertex quad[4];
  size_t q = 0;
  while (q < quadCount) {
    const UIVertex* v = &verts[q * 4];  // top-left, top-right, bottom-right, bottom-left
    auto found = tags.find(static_cast<int>(q));
    if (found == tags.end()) {
      if (!shifted) newLineAt(v);
      for (int k = 0; k < 4; ++k) {
        quad[k] = v[k];
        if (shifted) {
          quad[k].position = quad[k].position * u + Vector3(offset.x, offset.y, 0);
        } else {
          quad[k].position.x -= r;
          quad[k].position = quad[k].position * u;
        }
      }
      vh.AddUIVertexQuad(quad);
      ++q;
      continue;
    }
    const Tag& tag = found->second;
    quad[0] = v[3];  // bottom-left
    quad[1] = v[2];  // bottom-right
    quad[2] = v[1];  // top-right
    quad[3] = v[0];  // top-left
    // Width is set to the height of the tag's first character: left 10, top 0 and bottom -30 give
    // a right edge of 40.
    const float right = v[0].position.x + (v[0].position.y - v[3].position.y);
    quad[1].position.x = quad[2].position.x = right;
    newLineAt(v);
    // Saved before r grows, because the emoji itself moves only by what earlier tags on its line
    // freed.
    const float shift = r;
    int wrapped = -1;  // the first of the tag's characters found on a following line
    // Searching backwards finds the tag's last character still on the emoji's line. If its right
    // edge is 64 and the emoji's is 40, what follows on that line moves 24 further left.
    for (size_t j = tag.later.size(); j-- > 0;) {
      if (tag.later[j] < 0) continue;
      const UIVertex* c = &verts[static_cast<size_t>(tag.later[j]) * 4];
      if (c[0].position.y >= v[3].position.y) {
        r += c[1].position.x - right;
        break;
      }
      wrapped = tag.later[j];
    }
    const auto next = static_cast<size_t>(tag.last) + 1;
    // When the tag wraps, its remainder takes up the start of the following line. That width waits
    // in r2 until newLineAt sees the line change.
    if (wrapped >= 0 && next < quadCount)
      r2 = verts[next * 4].position.x - verts[static_cast<size_t>(wrapped) * 4].position.x;
    for (UIVertex& corner : quad) {
      corner.position.x -= shift;
      corner.position = corner.position * u;
    }
    emoji::ApplyCell(quad, *tag.cell);
    vh.AddUIVertexQuad(quad);
    // Skips the tag's other characters, which would otherwise be drawn beside the emoji.
    q = next;
  }
}

}  // namespace TesselFramework
