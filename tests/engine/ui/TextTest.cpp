#include <SDL_ttf.h>
#include <gtest/gtest.h>
#include <cmath>
#include <vector>

#include "engine/ui/RichText.h"
#include "engine/ui/Shadow.h"
#include "tests/engine/ui/UIFixture.h"

namespace uitest {
namespace {

class Texts : public UIFixture {
 protected:
  // The quads of a text's drawn mesh (four vertices each).
  static int Quads(Text* t) { return t->mesh().currentVertCount() / 4; }
};

TEST_F(Texts, GlyphQuadsRunTopLeftTopRightBottomRightBottomLeft) {
  Text* t = MakeText("T", {600, 100}, "Ab g");
  TextGenerator& gen = t->cachedTextGenerator();
  t->Rebuild();
  ASSERT_EQ(gen.vertexCount(), 12);  // the space has no quad
  const auto& v = gen.verts();
  for (int q = 0; q < 3; ++q) {
    const UIVertex* quad = &v[static_cast<size_t>(q) * 4];
    EXPECT_EQ(quad[0].position.y, quad[1].position.y);  // top edge
    EXPECT_EQ(quad[2].position.y, quad[3].position.y);  // bottom edge
    EXPECT_GT(quad[0].position.y, quad[3].position.y);
    EXPECT_EQ(quad[0].position.x, quad[3].position.x);  // left edge
    EXPECT_LT(quad[0].position.x, quad[1].position.x);
    EXPECT_GT(quad[0].uv0.y, quad[3].uv0.y);  // texture v runs up with y
  }
  // One record per character plus the end; the pen moves by each advance.
  ASSERT_EQ(gen.characterCount(), 5);
  for (int i = 0; i < 4; ++i) {
    EXPECT_FLOAT_EQ(gen.characters()[i + 1].cursorPos.x,
                    gen.characters()[i].cursorPos.x + gen.characters()[i].charWidth);
  }
  // 'g' hangs below the baseline that 'A' sits on.
  EXPECT_LT(v[11].position.y, v[3].position.y);
}

TEST_F(Texts, KerningPullsAPairTogetherWithoutMovingTheCharacterAfter) {
  std::shared_ptr<Font> face = Font::Load(FontPath("DejaVuSans.ttf"), 48);
  ASSERT_NE(face, nullptr);
  // The pair this test is about is kerned tighter in this face.
  const int kern = TTF_GetFontKerningSizeGlyphs32(face->native(), 'T', 'a');
  ASSERT_LT(kern, 0);
  int advanceT = 0;
  ASSERT_EQ(TTF_GlyphMetrics32(face->native(), 'T', nullptr, nullptr, nullptr, nullptr, &advanceT),
            0);
  // Left edge of the glyph quad of character i.
  auto quadLeft = [](TextGenerator& gen, int i) {
    const int quad = gen.characterQuads()[static_cast<size_t>(i)];
    return gen.verts()[static_cast<size_t>(quad) * 4].position.x;
  };
  Text* ta = MakeText("Ta", {1000, 100}, "Ta", 48);
  Text* ap = MakeText("Ap", {1000, 100}, "ap", 48);
  Text* tap = MakeText("Tap", {1000, 100}, "T<b></b>ap", 48);
  for (Text* t : {ta, ap, tap})
    t->Rebuild();
  TextGenerator &gTa = ta->cachedTextGenerator(), &gAp = ap->cachedTextGenerator(),
                &gTap = tap->cachedTextGenerator();
  // 'a' tucks under the 'T' as it does in "Ta", markup between them notwithstanding ...
  EXPECT_FLOAT_EQ(quadLeft(gTap, 8) - quadLeft(gTap, 0), quadLeft(gTa, 1) - quadLeft(gTa, 0));
  EXPECT_FLOAT_EQ(gTap.characters()[8].cursorPos.x - gTap.characters()[0].cursorPos.x,
                  static_cast<float>(advanceT + kern));
  EXPECT_FLOAT_EQ(gTap.characters()[8].cursorPos.x, gTap.characters()[1].cursorPos.x);
  // ... and the 'p' keeps its distance from the 'a', so it cannot run into it.
  EXPECT_FLOAT_EQ(quadLeft(gTap, 9) - quadLeft(gTap, 8), quadLeft(gAp, 1) - quadLeft(gAp, 0));
  // The records still chain: each character starts where the one before it ends.
  for (int i = 0; i < 10; ++i) {
    EXPECT_FLOAT_EQ(gTap.characters()[i + 1].cursorPos.x,
                    gTap.characters()[i].cursorPos.x + gTap.characters()[i].charWidth)
        << i;
  }
}

TEST_F(Texts, PreferredSizesOfFixedStrings) {
  std::shared_ptr<Font> face = Font::Load(FontPath("DejaVuSans.ttf"), 40);
  ASSERT_NE(face, nullptr);
  TTF_Font* font = face->native();
  struct Case {
    const char* text;
    float spacing;
    float height;  // lines of 47 px (the face's height at 40 px)
  };
  const Case cases[] = {
      {"Hello world", 1, 47},
      {"Hello\nworld", 1, 94},
      {"Hello\nworld", 1.5f, 47 * 1.5f + 47},
      {"", 1, 47},
  };
  for (const Case& c : cases) {
    Text* t = MakeText("T", {2000, 100}, c.text);
    t->set_lineSpacing(c.spacing);
    EXPECT_FLOAT_EQ(t->preferredHeight(), c.height) << c.text;
  }
  // The width agrees with the library's own measure of the line (within its rounding).
  int w = 0, h = 0;
  TTF_SizeUTF8(font, "Hello world", &w, &h);
  Text* hello = MakeText("Hello", {10, 10}, "Hello world");
  EXPECT_NEAR(hello->preferredWidth(), w, 2);
  // Wrapped at a narrow width, the height counts the lines.
  Text* wrapped =
      MakeText("Wrapped", {hello->preferredWidth() * 1.2f, 10}, "Hello world Hello world");
  EXPECT_FLOAT_EQ(wrapped->preferredHeight(), 2 * 47);
  wrapped->rectTransform()->set_sizeDelta({hello->preferredWidth() * 0.75f, 10});
  EXPECT_FLOAT_EQ(wrapped->preferredHeight(), 4 * 47);
  // A canvas scale factor renders bigger glyphs; the size in UI units stays about the same.
  canvas->set_scaleFactor(2);
  Canvas::ForceUpdateCanvases();
  EXPECT_NEAR(hello->preferredWidth(), w, 3);
}

TEST_F(Texts, WrapTruncateAndAlignment) {
  Text* probe = MakeText("Probe", {10, 10}, "aaa");
  float word = probe->preferredWidth();
  Text* t = MakeText("T", {word * 1.5f, 47}, "aaa bbb");
  t->Rebuild();
  TextGenerator& gen = t->cachedTextGenerator();
  ASSERT_EQ(gen.lineCount(), 2);
  EXPECT_EQ(gen.lines()[1].startCharIdx, 4);
  EXPECT_FLOAT_EQ(gen.characters()[4].cursorPos.x, gen.characters()[0].cursorPos.x);
  // Only the first line fits in 47 px: three quads.
  EXPECT_EQ(Quads(t), 3);
  EXPECT_EQ(gen.characterCountVisible(), 4);
  t->set_verticalOverflow(VerticalWrapMode::Overflow);
  EXPECT_EQ(Quads(t), 6);
  t->set_horizontalOverflow(HorizontalWrapMode::Overflow);
  t->Rebuild();
  EXPECT_EQ(gen.lineCount(), 1);

  // Centred in a 400 x 200 box: the ink sits about the middle.
  Text* c = MakeText("Centre", {400, 200}, "HH", 40);
  c->set_alignment(TextAnchor::MiddleCenter);
  c->Rebuild();
  Rect ink = c->cachedTextGenerator().rectExtents();
  EXPECT_NEAR(ink.center().x, 0, 3);
  EXPECT_NEAR(ink.center().y, 0, 8);
  c->set_alignment(TextAnchor::LowerRight);
  c->Rebuild();
  ink = c->cachedTextGenerator().rectExtents();
  EXPECT_NEAR(ink.xMax(), 200, 4);
  EXPECT_LT(ink.yMin(), -80);
}

TEST_F(Texts, EachWrappedLineIsCentredOnItsOwnWidth) {
  Text* probe = MakeText("Probe", {10, 10}, "aaa");
  float word = probe->preferredWidth();
  // Two letters of the second word fit before the line overflows and the word moves down.
  for (const char* text : {"aaa aaa", "aaa  aaa"}) {
    Text* t = MakeText("T", {word * 1.9f, 200}, text);
    t->set_alignment(TextAnchor::UpperCenter);
    t->Rebuild();
    TextGenerator& gen = t->cachedTextGenerator();
    ASSERT_EQ(gen.lineCount(), 2) << text;
    const int second = gen.lines()[1].startCharIdx;
    EXPECT_NEAR(gen.characters()[0].cursorPos.x, gen.characters()[second].cursorPos.x, 0.5f)
        << text << ": the first line is placed as if the moved letters were still on it";
  }
}

TEST_F(Texts, RichTextColoursSizesStylesAndLiteralMarkup) {
  Text* t = MakeText("T", {1000, 200}, "<color=#FF0000>R</color><color=blue>B</color>G");
  t->set_color({0, 1, 0, 1});
  t->Rebuild();
  const auto& v = t->cachedTextGenerator().verts();
  ASSERT_EQ(v.size(), 12u);
  EXPECT_EQ(v[0].color, (Color32{255, 0, 0, 255}));
  EXPECT_EQ(v[4].color, (Color32{0, 0, 255, 255}));
  EXPECT_EQ(v[8].color, (Color32{0, 255, 0, 255}));
  EXPECT_EQ(t->cachedTextGenerator().characterCount(), 47);  // 46 code points + the end

  struct Literal {
    const char* text;
    int quads;
  };
  const Literal literal[] = {
      {"<foo>x", 6},
      {"<b>x", 4},
      {"x</b>", 5},
      {"<b>x</b>", 1},
      {"<size=abc>x</size>", 18},
      {"<color=nocolour>x</color>", 25},
  };
  for (const Literal& c : literal) {
    t->set_text(c.text);
    EXPECT_EQ(Quads(t), c.quads) << c.text;
  }
  t->set_supportRichText(false);
  t->set_text("<b>x</b>");
  EXPECT_EQ(Quads(t), 8);

  // Bold is wider, a size tag taller.
  t->set_supportRichText(true);
  Text* plain = MakeText("Plain", {10, 10}, "mmmm");
  Text* bold = MakeText("Bold", {10, 10}, "<b>mmmm</b>");
  Text* big = MakeText("Big", {1000, 10}, "m<size=80>m</size>");
  EXPECT_GT(bold->preferredWidth(), plain->preferredWidth() + 4);
  EXPECT_GT(big->preferredHeight(), 90);

  Color32 c;
  EXPECT_TRUE(RichText::ParseColor("#11223344", c));
  EXPECT_EQ(c, (Color32{0x11, 0x22, 0x33, 0x44}));
  EXPECT_FALSE(RichText::ParseColor("#12345", c));
}

TEST_F(Texts, BestFitPicksTheLargestSizeThatFits) {
  Text* t = MakeText("T", {300, 60}, "A rather long label that needs room");
  t->set_resizeTextForBestFit(true);
  t->set_resizeTextMinSize(8);
  t->set_resizeTextMaxSize(60);
  t->Rebuild();
  TextGenerator& gen = t->cachedTextGenerator();
  int used = gen.fontSizeUsedForBestFit();
  EXPECT_GT(used, 8);
  EXPECT_LT(used, 40);
  // Everything is shown, and one size up would not fit.
  EXPECT_EQ(gen.characterCountVisible(), 35);
  TextGenerationSettings s = t->GetGenerationSettings({300, 60});
  s.fontSize = used + 1;
  EXPECT_GT(gen.GetPreferredHeight(t->text(), s), 60);
}

// What loading code prepares is in the atlas before the text shows it, in the face the text then
// draws with: its style, its best-fit size, its canvas's scale, hidden or not.
TEST_F(Texts, PreparedGlyphsAreDrawnBeforeTheTextShowsThem) {
  struct Case {
    const char* name;
    FontStyle style;
    bool bestFit;
    float scale;
    bool hidden;
  };
  // Sizes no other test uses, so that the glyphs are new to the process-wide atlas.
  const Case cases[] = {
      {"plain", FontStyle::Normal, false, 1, false},
      {"bold", FontStyle::Bold, false, 1, false},
      {"best fit", FontStyle::Normal, true, 1, false},
      {"scaled canvas", FontStyle::Normal, false, 1.5f, false},
      {"hidden", FontStyle::Normal, false, 1, true},
  };
  int size = 37;
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    canvas->set_scaleFactor(c.scale);
    Text* t = MakeText(c.name, {2000, 400}, "", size);
    t->set_fontStyle(c.style);
    t->set_resizeTextForBestFit(c.bestFit);
    t->set_resizeTextMaxSize(size);
    t->set_resizeTextMinSize(size - 10);
    if (c.hidden) t->gameObject()->SetActive(false);
    GlyphAtlas& atlas = GlyphAtlas::Instance();
    const size_t before = atlas.glyphCount();
    t->PrepareGlyphs("QUIZ quiz QUIZ");
    const size_t prepared = atlas.glyphCount();
    EXPECT_EQ(prepared, before + 9) << "each character once, the space too";
    if (c.hidden) t->gameObject()->SetActive(true);
    t->set_text("ZIQU ziuq");
    t->Rebuild();
    EXPECT_EQ(Quads(t), 8);
    EXPECT_EQ(atlas.glyphCount(), prepared) << "showing them drew nothing new";
    t->gameObject()->SetActive(false);
    size += 2;
  }
  canvas->set_scaleFactor(1);
}

// Faces of many sizes share the atlas: each glyph keeps a box of its own, and the glyphs of
// both cases' letters at a dozen sizes, asked for in turns, fit the texture the atlas starts with.
TEST_F(Texts, GlyphsOfManySizesPackWithoutOverlapInTheFirstTexture) {
  GlyphAtlas& atlas = GlyphAtlas::Instance();
  atlas.Reset();
  std::shared_ptr<Font> font = Font::Load(FontPath("DejaVuSans.ttf"), 32);
  const int startSize = atlas.size();
  std::vector<const GlyphBitmap*> glyphs;
  std::vector<const FontFace*> faces;
  for (int pixels : {18, 24, 96, 28, 32, 72, 36, 40, 64, 44, 48, 52}) {
    faces.push_back(atlas.Face(font, pixels, FontStyle::Normal));
    ASSERT_NE(faces.back(), nullptr);
  }
  // As a screen asks for them: a letter in every face, then the next letter.
  for (const char32_t c : std::u32string(U"ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz")) {
    for (const FontFace* face : faces)
      glyphs.push_back(&atlas.Glyph(*face, c));
  }
  EXPECT_EQ(atlas.size(), startSize) << "the shelves wasted room";
  const float size = static_cast<float>(atlas.size());
  struct Box {
    int x0, y0, x1, y1;
  };
  std::vector<Box> boxes;
  for (const GlyphBitmap* g : glyphs) {
    if (g->empty) continue;
    boxes.push_back({static_cast<int>(std::lround(g->uvMin.x * size)),
                     static_cast<int>(std::lround(g->uvMin.y * size)),
                     static_cast<int>(std::lround(g->uvMax.x * size)),
                     static_cast<int>(std::lround(g->uvMax.y * size))});
  }
  for (size_t i = 0; i < boxes.size(); ++i) {
    for (size_t j = i + 1; j < boxes.size(); ++j) {
      const Box &a = boxes[i], &b = boxes[j];
      const bool apart = a.x1 <= b.x0 || b.x1 <= a.x0 || a.y1 <= b.y0 || b.y1 <= a.y0;
      ASSERT_TRUE(apart) << "glyphs " << i << " and " << j << " overlap";
    }
  }
  atlas.Reset();
}

// Glyphs that come ever taller each open a shelf of their own until no row is left; the next
// one packs them all again in the same texture, and every glyph keeps its pixels.
TEST_F(Texts, AFullAtlasPacksItsGlyphsAgainBeforeItGrows) {
  GlyphAtlas& atlas = GlyphAtlas::Instance();
  atlas.Reset();
  std::shared_ptr<Font> font = Font::Load(FontPath("DejaVuSans.ttf"), 32);
  const int startSize = atlas.size();
  struct Kept {
    const GlyphBitmap* glyph;
    std::vector<uint8_t> alpha;  // the glyph's box as it was drawn
  };
  auto boxAlpha = [&](const GlyphBitmap& g) {
    const SDL_Surface* s = atlas.texture()->surface();
    const float size = static_cast<float>(atlas.size());
    const int x = static_cast<int>(std::lround(g.uvMin.x * size));
    const int y = static_cast<int>(std::lround((1 - g.uvMax.y) * size));
    std::vector<uint8_t> alpha;
    for (int row = 0; row < g.height; ++row) {
      for (int col = 0; col < g.width; ++col)
        alpha.push_back(
            static_cast<const uint8_t*>(s->pixels)[static_cast<size_t>(y + row) * s->pitch +
                                                   static_cast<size_t>(x + col) * 4 + 3]);
    }
    return alpha;
  };
  std::vector<Kept> kept;
  const uint64_t generation = atlas.generation();
  for (int pixels = 10; pixels <= 120; pixels += 2) {
    const FontFace* face = atlas.Face(font, pixels, FontStyle::Normal);
    ASSERT_NE(face, nullptr);
    for (char32_t c : std::u32string(U"gM")) {
      const GlyphBitmap& g = atlas.Glyph(*face, c);
      kept.push_back({&g, boxAlpha(g)});
    }
  }
  EXPECT_GT(atlas.generation(), generation) << "the glyphs were never packed again";
  EXPECT_EQ(atlas.size(), startSize);
  for (const Kept& k : kept)
    ASSERT_EQ(boxAlpha(*k.glyph), k.alpha);
  atlas.Reset();
}

TEST_F(Texts, ShadowAndOutlineDrawCopiesBehind) {
  Text* t = MakeText("T", {400, 100}, "ab");
  t->gameObject()->AddComponent<Outline>()->set_effectDistance({2, -2});
  const VertexHelper& mesh = t->mesh();
  // Two quads, six stream vertices each, five times (four copies and the original).
  ASSERT_EQ(mesh.currentVertCount(), 2 * 6 * 5);
  const auto& v = mesh.vertices();
  EXPECT_EQ(v.back().color, (Color32{255, 255, 255, 255}));
  EXPECT_EQ(v.front().color.a, 128);
  Text* s = MakeText("S", {400, 100}, "ab");
  s->gameObject()->AddComponent<Shadow>();
  EXPECT_EQ(s->mesh().currentVertCount(), 2 * 6 * 2);
  EXPECT_FLOAT_EQ(s->mesh().vertices()[0].position.x, s->mesh().vertices()[12].position.x + 1);
}

TEST_F(Texts, CharacterUnderAPointFindsTheLinkSpan) {
  // What a clickable-word component does: walk the records to the character under a point.
  const std::string s = "Tap <color=blue>here</color> to continue";
  Text* t = MakeText("T", {1000, 100}, s, 40);
  t->Rebuild();
  TextGenerator& gen = t->cachedTextGenerator();
  float u = 1 / t->pixelsPerUnit();
  auto indexAt = [&](Vector2 p) {
    for (int i = 0; i < gen.characterCount(); ++i) {
      const UICharInfo& c = gen.characters()[i];
      if (c.cursorPos.x * u <= p.x && p.x < (c.cursorPos.x + c.charWidth) * u &&
          c.cursorPos.y * u - t->fontSize() * u <= p.y && p.y < c.cursorPos.y * u) {
        return i;
      }
    }
    return -1;
  };
  const UICharInfo& h = gen.characters()[16];  // 'h' of "here"
  EXPECT_EQ(indexAt({h.cursorPos.x + 2, h.cursorPos.y - 10}), 16);
  const UICharInfo& tap = gen.characters()[1];
  EXPECT_EQ(indexAt({tap.cursorPos.x + 1, tap.cursorPos.y - 10}), 1);
  EXPECT_EQ(indexAt({0, 1000}), -1);
}

}  // namespace
}  // namespace uitest
