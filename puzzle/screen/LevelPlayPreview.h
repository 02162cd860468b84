#pragma once
// LevelPlayPreview: a level played on its own, through the in-level controller, until the game
// opens its level screen with one (template "UI/Board/LevelPlayPreview", seen with
// `wordgame --template UI/Board/LevelPlayPreview`). It makes a level of its word list with the
// board generator (the same seed, the same board), sets the controller up on it and opens input
// once the board has entered. Found words fly to the word list above the board; the template's
// bonus words count as bonus words; when the last word has landed the level finishes and the
// word list reads "Level complete". It is also the word list the controller talks to: a line of
// text per word, the found ones green. The template viewer's preview answers ask the preview in
// play (Current) for its bonus words and tell it when the level finishes.
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/Behaviour.h"
#include "engine/Ref.h"
#include "puzzle/level/LevelViews.h"

namespace engine {
class Text;
}

namespace UI {

class EnterAnim;
class GameBoard;

class LevelPlayPreview : public engine::Cloneable<LevelPlayPreview>, public IWordListView {
 public:
  static constexpr std::string_view kComponentName = "LevelPlayPreview";

  // --- template fields ---
  engine::Ref<GameBoard> board;
  engine::Ref<EnterAnim> enterAnim;
  engine::Ref<engine::Text> wordText;  // the word list
  std::vector<std::string> words;
  std::vector<std::string> bonusWords;
  int32_t seed = 1;
  int32_t level = 1;

  // --- IWordListView ---
  std::optional<std::vector<LetterSlot>> GetFindWords(const std::string& word) override;
  void ShowFind(const std::string& word) override;
  void UpdateCanFind() override {}
  std::optional<engine::Vector3> WordLineCenter(const std::string& word) override;
  std::vector<std::string> WordLineWords() override { return m_Lines; }
  void ShuffleWordLines() override;
  void DoLightningAnim(int32_t, int32_t, int32_t) override {}

  bool finished() const { return m_Finished; }

  // The preview in play; null when none is.
  static LevelPlayPreview* Current();
  bool IsBonusWord(const std::string& word) const;
  // The level's finish chain ran: the word list reads "Level complete".
  void OnLevelFinished();

 protected:
  void Start() override;
  void OnCloned(const engine::CloneMap& map) override;

 private:
  void ShowWords();
  std::vector<std::string> m_Lines;
  std::vector<std::string> m_Shown;
  bool m_Finished = false;
};

}  // namespace UI
