#pragma once
// WordList: the level's words above the board, one WordLine each, flowed into centred rows
// under the list's top edge (LevelScreenLayout::FlowWordList); while the rows stand taller than
// 440 every line shrinks by 0.1 and the rows are filled again. Built once per opening of the
// level screen from the level in play (BoardHost::LevelProgress), so a resumed level shows its
// found words and lit letters again.
//
//   wordList->Init();
//   wordList->ShowFind("CAT");           // the line switches to its found state
//   WordLine* line = wordList->GetFindWordLine("CAT");
//
// In a daily challenge the hidden title word gets its own line under titleWordRoot
// (CreateTitleWordLine); look-ups reach it like any other line, but the layout leaves it alone.
#include <string>
#include <string_view>
#include <vector>

#include "engine/Behaviour.h"
#include "engine/Ref.h"
#include "engine/ui/ViewBinding.h"
#include "puzzle/level/LevelViews.h"

namespace engine {
class RectTransform;
class Transform;
}  // namespace engine

namespace UI {

class WordLine;

class WordList : public engine::Cloneable<WordList>, public IWordListView {
 public:
  static constexpr std::string_view kComponentName = "WordList";

  static void DescribeView(engine::ViewFields<WordList>& v);

  float m_MaxHeight = 440;
  engine::Ref<WordLine> lineFormlet;
  engine::Ref<engine::RectTransform> rectT;
  // Template field: the daily challenge's title row, beside the list.
  engine::Ref<engine::Transform> titleWordRoot;
  float m_XSpace = 10;
  float m_YSpace = 16;

  void Init();
  WordLine* GetFindWordLine(const std::string& word) const;
  WordLine* CreateTitleWordLine(const std::vector<std::string>& finds, const std::string& word);
  void InitWordLocation();

  // --- the controller's view of the list ---
  void ShowFind(const std::string& word) override;
  // The letter boxes of the word's line: where the flying letters land, at the boxes' size.
  std::optional<std::vector<LetterSlot>> GetFindWords(const std::string& word) override;
  // Called by the board after every change of the selectable words; nothing to do.
  void UpdateCanFind() override {}
  std::optional<engine::Vector3> WordLineCenter(const std::string& word) override;
  std::vector<std::string> WordLineWords() override;
  void ShuffleWordLines() override;
  void DoLightningAnim(int32_t lineIndex, int32_t first, int32_t last) override;

  // --- bees (WordList_Bees.cpp) ---
  // Puts beeNum bees on lines that carry nothing yet (no ticket, collectible, coins or bee, not
  // found), chosen at random when there are more such lines; each shows its bee waitTime seconds
  // later. The words become the level's bee words (saved); their lines' world positions are
  // returned, none when no line could take a bee.
  std::vector<engine::Vector3> ShowNewBeeWord(int32_t beeNum, float waitTime);
  // A resumed level: the bees of these words show again at once.
  void ShowExistBeeWord(const std::vector<std::string>& beeWords);

  const std::vector<engine::Ref<WordLine>>& wordLines() const { return m_WordLines; }
  float height() const { return m_WordListHeight; }
  float lineScale() const { return m_LineScale; }

 protected:
  void OnCloned(const engine::CloneMap& map) override;

 private:
  // Destroys the lines; with keepTitleLine a daily challenge's title line stays.
  void Clear(bool keepTitleLine);
  bool IsTitleLine(const WordLine* line) const;
  WordLine* MakeLine(engine::Transform* parent, const std::string& word, bool isFind,
                     bool isBeeWord);

  std::vector<engine::Ref<WordLine>> m_WordLines;
  float m_WordListHeight = 100;
  float m_LineScale = 1;
  std::string m_TitleWord;
  float m_LineHeight = 75;
};

}  // namespace UI
