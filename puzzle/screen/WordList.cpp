/*
 * Builds the level's word lines from the saved progress, lays them out and passes finds, lightning
 * and position queries on to the right line. In a daily challenge CreateTitleWordLine runs before
 * Init, which keeps that line and leaves its word out of the list proper. All lines, the title's
 * included, share `m_WordLines`: most calls search it by word, lightning uses its index, and the
 * layout follows its order.
 */
#include "puzzle/screen/WordList.h"

#include <algorithm>
#include <cstdio>

#include "base/Random.h"
#include "engine/Instantiate.h"
#include "engine/RectTransform.h"
#include "engine/ui/Text.h"
#include "framework/logging/Log.h"
#include "puzzle/board/BoardHost.h"
#include "puzzle/screen/LevelScreenHost.h"
#include "puzzle/screen/LevelScreenLayout.h"
#include "puzzle/screen/WordLine.h"

namespace UI {
namespace {

bool Contains(const std::vector<std::string>& list, const std::string& word) {
  return std::find(list.begin(), list.end(), word) != list.end();
}

}  // namespace

void WordList::DescribeView(engine::ViewFields<WordList>& v) {
  v.Bind<&WordList::lineFormlet>("LineFormlet");
  v.Bind<&WordList::rectT>("");
}

// Told by its parent, not its word, so it works before `m_TitleWord` is set. Without a
// `titleWordRoot` no line counts as the title.
bool WordList::IsTitleLine(const WordLine* line) const {
  return line && titleWordRoot && line->transform()->parent() == titleWordRoot.get();
}

// Null entries are dropped in either case. The title word is emptied even when its line is kept,
// so Init has to set it again afterwards.
void WordList::Clear(bool keepTitleLine) {
  std::vector<engine::Ref<WordLine>> kept;
  for (auto& line : m_WordLines) {
    if (!line) continue;
    if (keepTitleLine && IsTitleLine(line.get()))
      kept.push_back(line);
    else
      engine::Destroy(line->gameObject());
  }
  m_WordLines = std::move(kept);
  m_TitleWord.clear();
}

// Returns null without a template, which callers must check. The -1 means no letters are shown by
// hint; those lit by lightning come back from the progress inside InitLine. The new line joins
// `m_WordLines` whatever its parent, so searches by word find title lines too.
WordLine* WordList::MakeLine(engine::Transform* parent, const std::string& word, bool isFind,
                             bool isBeeWord) {
  if (!lineFormlet) return nullptr;
  WordLine* line = engine::Instantiate(lineFormlet.get(), parent, false);
  line->gameObject()->SetActive(true);
  line->InitLine(word, -1, isFind, isBeeWord);
  m_LineHeight = line->Height();
  m_WordLines.emplace_back(line);
  return line;
}

void WordList::Init() {
  // The screen builds a daily challenge's title, with the hidden word's line, before the list.
  const bool dc = MainGame::LevelScreenHost::Current().IsInChallenge();
  Clear(dc);
  Model::LevelProgress* progress = UI::Board::BoardHost::Current().LevelProgress();
  if (!progress) return;
  // Must come after Clear, which empties it; InitWordLocation also relies on it to pass over the
  // title line.
  if (dc) m_TitleWord = progress->titleWord;
  for (const std::string& w : progress->words) {
    // The hidden word already has its line under the title, so a second one here would show it
    // twice.
    if (dc && w == m_TitleWord) continue;
    WordLine* line =
        MakeLine(transform(), w, Contains(progress->findWords, w), Contains(progress->beeWords, w));
    if (auto* r = line ? line->gameObject()->rectTransform() : nullptr) {
      // Anchored to the list's top centre with the pivot at the line's top left, so a layout
      // position is where the line's top-left corner goes, measured from that centre.
      r->set_anchorMin({0.5f, 1});
      r->set_anchorMax({0.5f, 1});
      r->set_pivot({0, 1});
    }
  }
  InitWordLocation();
}

// Can be run again whenever the lines or their order change. `lines` and `widths` are filled in
// step, so position i of the flow belongs to line i; a skipped line must be left out of both.
void WordList::InitWordLocation() {
  engine::RectTransform* self = rectT ? rectT.get() : gameObject()->rectTransform();
  const float W = self ? self->rect().width : 0;
  std::vector<WordLine*> lines;
  std::vector<float> widths;
  for (auto& ref : m_WordLines) {
    WordLine* line = ref.get();
    if (!line || (!m_TitleWord.empty() && line->wordStr() == m_TitleWord)) continue;
    lines.push_back(line);
    widths.push_back(line->Width());
  }
  MainGame::WordListFlow flow =
      MainGame::LevelScreenLayout::FlowWordList(widths, W, m_XSpace, m_YSpace, m_MaxHeight);
  // Only logs the scales that were tried, one for each shrink step; the scale applied below is
  // `flow.scale`.
  for (int32_t step = 1; step <= flow.shrinkSteps; ++step) {
    const float s = 1 - MainGame::LevelScreenLayout::kShrinkStep * static_cast<float>(step);
    char buf[96];
    std::snprintf(buf, sizeof buf, "line scale:x=%g,y=%g", s, s);
    TesselFramework::Log::Log_Game(buf);
  }
  for (size_t i = 0; i < lines.size(); ++i) {
    // Every line gets the same scale, so the letters stay equal in size across the list.
    lines[i]->transform()->set_localScale({flow.scale, flow.scale, 1});
    if (auto* r = lines[i]->gameObject()->rectTransform())
      r->set_anchoredPosition(flow.positions[i]);
    char buf[96];
    std::snprintf(buf, sizeof buf, "set line word pos x=%g,y=%g", flow.positions[i].x,
                  flow.positions[i].y);
    TesselFramework::Log::Log_Game(buf);
  }
  m_LineScale = flow.scale;
  m_WordListHeight = flow.height;
  // With no lines to lay out, the list keeps the height it had.
  if (self && !lines.empty())
    self->SetSizeWithCurrentAnchors(engine::RectTransform::Axis::Vertical, flow.height);
}

void WordList::ShowFind(const std::string& word) {
  if (WordLine* line = GetFindWordLine(word)) line->ShowFind();
}

// Nullopt means the word has no line; an empty list means its line has no boxes, as when it was
// built already found. A line found during play still has its boxes, only faded, so it still gives
// their positions. A box without a text reports font size 0.
std::optional<std::vector<IWordListView::LetterSlot>> WordList::GetFindWords(
    const std::string& word) {
  WordLine* line = GetFindWordLine(word);
  if (!line) return std::nullopt;
  std::vector<LetterSlot> slots;
  for (const auto& box : line->words()) {
    if (!box) continue;
    LetterSlot slot;
    slot.worldPos = box->transform()->position();
    slot.fontSize = box->text ? box->text->fontSize() : 0;
    slots.push_back(slot);
  }
  return slots;
}

// Takes the middle of the line's rectangle in world space, so scale and pivot are already
// accounted for: x 100 and width 188 give 194.
std::optional<engine::Vector3> WordList::WordLineCenter(const std::string& word) {
  WordLine* line = GetFindWordLine(word);
  if (!line) return std::nullopt;
  engine::Rect r = line->gameObject()->rectTransform()->worldRect();
  return engine::Vector3{r.x + r.width / 2, r.y + r.height / 2, 0};
}

std::vector<std::string> WordList::WordLineWords() {
  std::vector<std::string> words;
  for (const auto& line : m_WordLines)
    if (line) words.push_back(line->wordStr());
  return words;
}

// Only reorders the vector; the lines move on screen at the next InitWordLocation. With three
// lines, slot 2 swaps with one of slots 0 to 2, then slot 1 with slot 0 or itself. An empty or
// single-line list draws no random number.
void WordList::ShuffleWordLines() {
  // CustomExtensions.SortRandom: Fisher-Yates from the end on the global source.
  for (size_t n = m_WordLines.size(); n >= 2; --n) {
    const auto j = static_cast<size_t>(base::Random::Global().Range(0, static_cast<int>(n)));
    std::swap(m_WordLines[j], m_WordLines[n - 1]);
  }
}

// `lineIndex` is a position in `m_WordLines` as it stands now, the title line included, so an
// index taken before a shuffle may mean another line.
void WordList::DoLightningAnim(int32_t lineIndex, int32_t first, int32_t last) {
  if (lineIndex < 0 || lineIndex >= static_cast<int32_t>(m_WordLines.size())) return;
  if (WordLine* line = m_WordLines[static_cast<size_t>(lineIndex)].get())
    line->DoLightningAnim(first, last);
}

// The first match wins if a word is listed twice.
WordLine* WordList::GetFindWordLine(const std::string& word) const {
  for (const auto& line : m_WordLines)
    if (line && line->wordStr() == word) return line.get();
  return nullptr;
}

// The erase destroys each old title object as it drops its entry, so no reference to it stays in
// the list. `m_TitleWord` isn't set here; Init takes it from the progress.
WordLine* WordList::CreateTitleWordLine(const std::vector<std::string>& finds,
                                        const std::string& word) {
  // One title line at a time: an earlier title's line goes.
  std::erase_if(m_WordLines, [this](const engine::Ref<WordLine>& old) {
    if (!IsTitleLine(old.get())) return false;
    engine::Destroy(old->gameObject());
    return true;
  });
  engine::Transform* parent = titleWordRoot ? titleWordRoot.get() : transform();
  WordLine* line = MakeLine(parent, word, Contains(finds, word), false);
  if (!line) return nullptr;
  if (auto* r = line->gameObject()->rectTransform()) {
    r->set_anchorMin({0.5f, 1});
    r->set_anchorMax({0.5f, 1});
    // Centred on its anchor, unlike the list's lines, because the flow layout never places it.
    r->set_pivot({0.5f, 0.5f});
  }
  line->transform()->set_localScale({1, 1, 1});
  return line;
}

// `titleWordRoot` isn't among the fields in DescribeView, so it is remapped by hand. The lines are
// forgotten, not destroyed, as the entries belong to the source list.
void WordList::OnCloned(const engine::CloneMap& map) {
  engine::RemapView(*this, map);
  titleWordRoot = map.Remap(titleWordRoot);
  m_WordLines.clear();
}

}  // namespace UI
