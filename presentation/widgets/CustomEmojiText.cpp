/*
 * Builds the mesh of a text in which numbered tags are drawn as pictures. ReplaceTags swaps tags
 * for placeholders and records where each landed; OnPopulateMesh lays out the result, maps those
 * places to glyph quads and emits either plain glyphs or picture squares. The preferred sizes are
 * measured on the same replaced text, so layout reserves the room that drawing uses. Positions in
 * the text are code points, while cutting it up uses bytes.
 */
#include "presentation/widgets/CustomEmojiText.h"

#include <optional>
#include <unordered_map>
#include <vector>

#include "engine/ui/VertexHelper.h"
#include "presentation/localisation/BuiltInText.h"
#include "presentation/widgets/EmojiTextCommon.h"

namespace TesselFramework {

using engine::UIVertex;
using engine::Vector2;
using engine::Vector3;

namespace {

// A tag's placeholder in the text that is laid out.
struct Placeholder {
  std::string tag;
  int codePoint = 0;  // where the placeholder starts in the laid-out text
};

// The text with every tag replaced by the placeholder, and where each placeholder went.
std::string ReplaceTags(const std::string& text, const std::string& placeholder,
                        std::vector<Placeholder>* placed) {
  std::vector<emoji::TagMatch> tags = emoji::FindTags(text, emoji::IsDigit);
  if (tags.empty()) return text;
  const int placeholderLength = emoji::CodePointsBefore(placeholder, placeholder.size());
  std::string out;
  size_t from = 0;
  int shift = 0;  // code points the earlier replacements removed (negative: added)
  for (const emoji::TagMatch& t : tags) {
    out.append(text, from, t.byte - from);
    if (placed) placed->push_back({text.substr(t.byte, t.length), t.codePoint - shift});
    out += placeholder;
    // A tag of brackets and digits has as many bytes as code points, so its byte length can be
    // used here. For "a[12]b[3]" with "XX" the first tag stays at 1 and raises shift to 2; the
    // second moves from 6 to 4, matching "aXXbXX".
    shift += static_cast<int>(t.length) - placeholderLength;
    from = t.byte + t.length;
  }
  out.append(text, from, std::string::npos);
  return out;
}

}  // namespace

const EmojiCells& CustomEmojiText::emojiIndex() {
  // Built once and never deleted, so references to it stay valid until the process ends. If the
  // resource does not load, the table stays empty for the whole run and tags show as placeholders.
  static const EmojiCells* cells = new EmojiCells([] {
    std::optional<std::string> table = LoadBuiltInText(kTableResource);
    return table ? EmojiTable::Parse(*table, kTableResource) : EmojiCells();
  }());
  return *cells;
}

std::string CustomEmojiText::emojiText() const {
  return ReplaceTags(text(), emojiTag, nullptr);
}

void CustomEmojiText::Awake() {
  // A material assigned to this text is kept; only the default one is replaced.
  if (material() != defaultGraphicMaterial()) return;
  if (const auto& emojiMaterial = EmojiTable::SharedMaterial()) set_material(emojiMaterial);
}

float CustomEmojiText::preferredWidth() const {
  engine::TextGenerationSettings s = GetGenerationSettings({0, 0});
  // Measuring has its own generator, apart from the cached one whose vertices are drawn.
  return m_LayoutGenerator.GetPreferredWidth(emojiText(), s) / pixelsPerUnit();
}

float CustomEmojiText::preferredHeight() const {
  // The height depends on where lines wrap, so the current width is passed in.
  engine::TextGenerationSettings s = GetGenerationSettings({GetPixelAdjustedRect().width, 0});
  return m_LayoutGenerator.GetPreferredHeight(emojiText(), s) / pixelsPerUnit();
}

void CustomEmojiText::OnPopulateMesh(engine::VertexHelper& vh) {
  vh.Clear();
  if (!font()) return;
  std::vector<Placeholder> placeholders;
  const std::string shown = ReplaceTags(text(), emojiTag, &placeholders);
  engine::TextGenerator& generator = cachedTextGenerator();
  generator.Populate(shown, GetGenerationSettings(GetPixelAdjustedRect().size()));
  AcceptAtlasGeneration();
  const std::vector<UIVertex>& verts = generator.verts();
  if (verts.empty()) return;
  const float u = 1 / pixelsPerUnit();
  const Vector2 first = verts[0].position.xy() * u;
  const Vector2 offset = PixelAdjustPoint(first) - first;
  // Compares the squared length, so a shift under 0.00001 units counts as none.
  const bool shifted = offset.x * offset.x + offset.y * offset.y >= 1e-10f;
  const size_t quadCount = verts.size() / 4;

  // Quads that become pictures, and the other placeholder quads that are dropped.
  std::unordered_map<size_t, const EmojiCell*> cells;
  std::vector<bool> dropped(quadCount, false);
  // When this is skipped, cells and dropped stay empty and the loop below draws each quad as a
  // plain glyph.
  if (!shifted && supportRichText()) {
    const EmojiCells& table = emojiIndex();
    const std::vector<int>& quadOf = generator.characterQuads();
    const int placeholderLength = emoji::CodePointsBefore(emojiTag, emojiTag.size());
    for (const Placeholder& p : placeholders) {
      auto found = table.find(p.tag);
      if (found == table.end()) continue;
      const auto at = static_cast<size_t>(p.codePoint);
      if (at >= quadOf.size() || quadOf[at] < 0) continue;  // not drawn (truncated)
      // In "Win XX coins" the placeholder starts at 4: the quad of character 4 takes the picture
      // and that of character 5 is dropped. Going through quadOf matters because a character may
      // have no quad, which shifts the quads after it.
      cells[static_cast<size_t>(quadOf[at])] = &found->second;
      for (int k = 1; k < placeholderLength && at + k < quadOf.size(); ++k)
        if (int q = quadOf[at + k]; q >= 0) dropped[static_cast<size_t>(q)] = true;
    }
  }

  UIVertex quad[4];
  for (size_t q = 0; q < quadCount; ++q) {
    if (dropped[q]) continue;
    const UIVertex* v = &verts[q * 4];  // top-left, top-right, bottom-right, bottom-left
    auto cell = cells.find(q);
    if (cell == cells.end()) {
      for (int k = 0; k < 4; ++k) {
        quad[k] = v[k];
        quad[k].position = quad[k].position * u;
        if (shifted) quad[k].position = quad[k].position + Vector3(offset.x, offset.y, 0);
      }
      vh.AddUIVertexQuad(quad);
      continue;
    }
    // Sizes here are in layout pixels. A glyph 20 wide and 24 high gives e = 28 and d = 2: the
    // left edge moves right by 8.4 and the right edge by 16.4, making the width 28, while bottom
    // and top move out by 2 each, making the height 28.
    const float w = v[1].position.x - v[0].position.x;
    const float h = v[1].position.y - v[2].position.y;
    const float e = 2 * w * ICON_SCALE_OF_DOUBLE_SYMBOLE;
    const float d = (e - h) / 2;
    // The corners are reordered to start at the bottom left; the moves below and ApplyCell work on
    // this order.
    quad[0] = v[3];  // bottom-left
    quad[1] = v[2];  // bottom-right
    quad[2] = v[1];  // top-right
    quad[3] = v[0];  // top-left
    quad[0].position = quad[0].position + Vector3(0.3f * e, offsetY - d, 0);
    quad[1].position = quad[1].position + Vector3(1.3f * e - w, offsetY - d, 0);
    quad[2].position = quad[2].position + Vector3(1.3f * e - w, d + offsetY, 0);
    quad[3].position = quad[3].position + Vector3(0.3f * e, d + offsetY, 0);
    // Scaling comes last, so offsetY is in layout pixels too. The rounding offset is not needed,
    // since pictures exist only when there is none.
    for (UIVertex& corner : quad)
      corner.position = corner.position * u;
    emoji::ApplyCell(quad, *cell->second);
    vh.AddUIVertexQuad(quad);
  }
}

}  // namespace TesselFramework
