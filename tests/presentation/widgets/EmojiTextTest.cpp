// Emoji texts: the tables, the placeholder layout of game texts, the square cells of framework
// texts, and one drawn text compared with its reference picture.
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "base/DebugLog.h"
#include "engine/SdlRenderDevice.h"
#include "engine/ui/VertexHelper.h"
#include "presentation/widgets/CustomEmojiText.h"
#include "presentation/widgets/EmojiTable.h"
#include "presentation/widgets/EmojiText.h"
#include "tests/engine/ui/GoldenPicture.h"
#include "tests/engine/ui/UIFixture.h"

namespace presentationtest {
namespace {

using engine::UIVertex;
using engine::Vector2;
using namespace TesselFramework;

// The quads of a mesh as four vertices each, and which of them show emoji cells.
struct Quads {
  std::vector<std::vector<UIVertex>> all;
  std::vector<size_t> cells;
};

Quads QuadsOf(const engine::VertexHelper& vh) {
  Quads q;
  const auto& v = vh.vertices();
  for (size_t i = 0; i + 3 < v.size(); i += 4) {
    q.all.emplace_back(v.begin() + static_cast<long>(i), v.begin() + static_cast<long>(i) + 4);
    if (v[i].uv1.x != 0 || v[i].uv1.y != 0) q.cells.push_back(q.all.size() - 1);
  }
  return q;
}

float QuadWidth(const std::vector<UIVertex>& quad) {
  return quad[1].position.x - quad[0].position.x;
}
float QuadHeight(const std::vector<UIVertex>& quad) {
  return quad[3].position.y - quad[0].position.y;
}

TEST(EmojiTableTest, RowsAreReadByColumnAndFaultsAreNamed) {
  const std::string table =
      "id\ttag\tcode\tx\ty\tsize\n"
      "1\t[1]\t1f604\t0\t0.875\t0.125\r\n"
      "\n"
      "2\t[smile]\tx\t0.125\t0.75\t0.125\n"
      "3\t[bad]\tx\t0.25\tnope\t0.125\n"
      "4\t[short]\t1\n"
      "5\t[1]\tx\t0.5\t0.5\t0.125\n";
  base::ScopedLogCapture log;
  EmojiCells cells = EmojiTable::Parse(table, "test.txt");
  ASSERT_EQ(cells.size(), 2u);
  EXPECT_FLOAT_EQ(cells.at("[1]").y, 0.875f);  // the first of a tag listed twice
  EXPECT_FLOAT_EQ(cells.at("[smile]").x, 0.125f);
  EXPECT_FLOAT_EQ(cells.at("[smile]").size, 0.125f);
  EXPECT_TRUE(log.Contains("test.txt: line 5: x, y and size must be numbers")) << log.Text();
  EXPECT_TRUE(log.Contains("test.txt: line 6: expected 6 columns, found 3"));
  EXPECT_TRUE(log.Contains("test.txt: line 7: tag [1] is listed twice"));
}

TEST(EmojiTableTest, TheShippedTablesNameEveryCellOfTheSheet) {
  ASSERT_TRUE(CustomEmojiText::emojiIndex().count("[3]"));
  ASSERT_TRUE(EmojiText::EmojiIndex().count("[smile]"));
  EXPECT_EQ(CustomEmojiText::emojiIndex().size(), EmojiText::EmojiIndex().size());
  for (const auto& [tag, cell] : CustomEmojiText::emojiIndex()) {
    EXPECT_GE(cell.x, 0) << tag;
    EXPECT_LE(cell.x + cell.size, 1) << tag;
    EXPECT_GE(cell.y, 0) << tag;
    EXPECT_LE(cell.y + cell.size, 1) << tag;
  }
  EXPECT_TRUE(EmojiTable::SharedMaterial());
}

class EmojiTextTest : public uitest::UIFixture {
 protected:
  template <class T>
  T* Make(const std::string& value, bool richText = true) {
    auto* t = uitest::UIFixture::Make("Text", {800, 100})->AddComponent<T>();
    t->set_fontSize(40);
    t->set_supportRichText(richText);
    t->set_text(value);
    return t;
  }
  engine::Text* Plain(const std::string& value) { return MakeText("Plain", {800, 100}, value); }
};

TEST_F(EmojiTextTest, AGameTagLaysOutAsTwoPlaceholdersAndDrawsOneSquareOverThem) {
  CustomEmojiText* text = Make<CustomEmojiText>("Win [3] coins");
  EXPECT_EQ(text->emojiText(), "Win XX coins");
  engine::Text* plain = Plain("Win XX coins");
  EXPECT_FLOAT_EQ(text->preferredWidth(), plain->preferredWidth());
  EXPECT_FLOAT_EQ(text->preferredHeight(), plain->preferredHeight());

  const Quads q = QuadsOf(text->mesh());
  const Quads p = QuadsOf(plain->mesh());
  ASSERT_EQ(q.all.size(), p.all.size() - 1);  // the second X is dropped
  ASSERT_EQ(q.cells, std::vector<size_t>{3});
  const std::vector<UIVertex>& x = p.all[3];  // the first X
  const std::vector<UIVertex>& cell = q.all[3];
  const float e = 2 * QuadWidth(x) * 0.7f;
  // Bottom-left, bottom-right, top-right, top-left; e wide and high, 0.3 e right of the glyph,
  // centred on its height.
  EXPECT_NEAR(cell[0].position.x, x[0].position.x + 0.3f * e, 1e-3);
  EXPECT_NEAR(cell[1].position.x - cell[0].position.x, e, 1e-3);
  EXPECT_NEAR(cell[2].position.y - cell[1].position.y, e, 1e-3);
  EXPECT_NEAR((cell[0].position.y + cell[3].position.y) / 2,
              (x[0].position.y + x[3].position.y) / 2, 1e-3);
  const EmojiCell& coin = CustomEmojiText::emojiIndex().at("[3]");
  const float m = coin.size / 64;
  EXPECT_NEAR(cell[0].uv1.x, coin.x + m, 1e-6);
  EXPECT_NEAR(cell[0].uv1.y, coin.y + m, 1e-6);
  EXPECT_NEAR(cell[2].uv1.x, coin.x + coin.size - m, 1e-6);
  EXPECT_NEAR(cell[2].uv1.y, coin.y + coin.size - m, 1e-6);
  // The words around keep the places of the plain layout.
  for (size_t k : {0, 1, 2})
    EXPECT_EQ(q.all[k][0].position, p.all[k][0].position);
  for (size_t k = 4; k < q.all.size(); ++k)
    EXPECT_EQ(q.all[k][0].position, p.all[k + 1][0].position);
}

TEST_F(EmojiTextTest, UnknownTagsStayPlaceholdersAndPicturesAfterThemKeepTheirPlaces) {
  struct Case {
    std::string text;
    bool richText;
    std::vector<size_t> cells;  // quads that show pictures
  };
  const std::vector<Case> cases = {
      {"A [99] B [3]", true, {4}},    // A X X B X(picture)
      {"[3][3]", true, {0, 1}},       // placeholders run together
      {"<b>Go</b> [1]!", true, {2}},  // markup has no quads
      {"Win [3] coins", false, {}},   // rich text off: placeholders only
  };
  for (const Case& c : cases) {
    CustomEmojiText* text = Make<CustomEmojiText>(c.text, c.richText);
    EXPECT_EQ(QuadsOf(text->mesh()).cells, c.cells) << c.text;
  }
}

TEST_F(EmojiTextTest, AFrameworkTagBecomesASquareAndTheRestOfTheLineClosesUp) {
  EmojiText* text = Make<EmojiText>("Hi [smile] there");
  engine::Text* plain = Plain("Hi [smile] there");
  const Quads q = QuadsOf(text->mesh());
  const Quads p = QuadsOf(plain->mesh());
  // "Hi" 2, the square 1, "there" 5, in place of the tag's 7 glyphs.
  ASSERT_EQ(q.all.size(), 8u);
  ASSERT_EQ(q.cells, std::vector<size_t>{2});
  const std::vector<UIVertex>& bracket = p.all[2];
  const std::vector<UIVertex>& cell = q.all[2];
  EXPECT_EQ(cell[0].position, bracket[3].position);  // bottom-left kept
  EXPECT_EQ(cell[3].position, bracket[0].position);  // top-left kept
  EXPECT_NEAR(cell[1].position.x - cell[0].position.x, QuadHeight(bracket) * -1, 1e-3);
  // "there" moves left by the gap between the square's right edge and the tag's end.
  const float gap = p.all[8][1].position.x - cell[1].position.x;
  for (size_t k = 3; k < 8; ++k)
    EXPECT_NEAR(q.all[k][0].position.x, p.all[k + 6][0].position.x - gap, 1e-3) << k;

  EmojiText* off = Make<EmojiText>("Hi [smile] there", false);
  EXPECT_TRUE(QuadsOf(off->mesh()).cells.empty());
  EmojiText* unknown = Make<EmojiText>("Hi [nothing] there");
  EXPECT_TRUE(QuadsOf(unknown->mesh()).cells.empty());
}

TEST_F(EmojiTextTest, ATextOffTheWholePixelDrawsPlainGlyphs) {
  canvas->set_pixelPerfect(true);  // texts then round their glyphs onto whole pixels
  CustomEmojiText* game = Make<CustomEmojiText>("Win [3] coins");
  EmojiText* framework = Make<EmojiText>("Hi [smile]");
  for (engine::Graphic* g :
       {static_cast<engine::Graphic*>(game), static_cast<engine::Graphic*>(framework)}) {
    g->rectTransform()->set_anchoredPosition({0.25f, 0.4f});
    g->SetVerticesDirty();
  }
  EXPECT_TRUE(QuadsOf(game->mesh()).cells.empty());
  EXPECT_EQ(QuadsOf(game->mesh()).all.size(), 10u);  // "WinXXcoins", nothing dropped
  // The framework text rounds at its anchor: the centre of an odd-sized rectangle is half a pixel
  // off.
  EXPECT_FALSE(QuadsOf(framework->mesh()).cells.empty());
  framework->set_alignment(engine::TextAnchor::MiddleCenter);
  framework->rectTransform()->set_sizeDelta({801, 101});
  EXPECT_TRUE(QuadsOf(framework->mesh()).cells.empty());
  EXPECT_EQ(QuadsOf(framework->mesh()).all.size(), 9u);  // "Hi[smile]"
}

TEST_F(EmojiTextTest, EmojiTextsDrawTheirPicturesFromTheSheet) {
  engine::Screen::SetSize(540, 200);
  auto device = engine::SdlRenderDevice::CreateOffscreen(540, 200);
  engine_->SetRenderDevice(device.get());
  engine_->set_clearColor({0.13f, 0.16f, 0.22f, 1});
  CustomEmojiText* game = Make<CustomEmojiText>("Win [3] coins [5]");
  game->rectTransform()->set_sizeDelta({520, 80});
  game->rectTransform()->set_anchoredPosition({0, 40});
  game->set_color(engine::Color(1, 0.9f, 0.6f, 1));
  EmojiText* framework = Make<EmojiText>("Hi [smile] [party] all");
  framework->rectTransform()->set_sizeDelta({520, 80});
  framework->rectTransform()->set_anchoredPosition({0, -40});
  Frames(2);
  uitest::ExpectMatchesGolden(*device, WORDGAME_SOURCE_DIR "/tests/presentation/widgets/golden",
                              "emoji_text.png");
  engine_->SetRenderDevice(nullptr);
}

}  // namespace
}  // namespace presentationtest
