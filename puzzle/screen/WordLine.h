#pragma once
// One word of the level screen's word list (namespace UI): `Word` is one letter box, `WordLine`
// the whole word. An unfound line is a row of letter boxes (letters shown by lightning or bees),
// a found line the written word; a line never goes back.
//
//   line->InitLine("CAT", -1, false, false);   // three empty boxes
//   line->ShowFind();                          // the written word, its ticket collected
//   line->ShowBee(1.3f);                       // a bee lands: first letter, coins on the rest
//
// A line is 58 x letters + 14 wide and 75 high. The boxes colour themselves when made and on
// every theme change, for as long as they exist.
#include <map>
#include <string>
#include <string_view>
#include <vector>

#include "engine/Behaviour.h"
#include "engine/Color.h"
#include "engine/Ref.h"
#include "engine/Routine.h"
#include "engine/ui/ViewBinding.h"
#include "framework/eventing/OnEvent.h"
#include "puzzle/model/WordLineObjData.h"

namespace engine {
class CanvasGroup;
class Image;
class RectTransform;
class Text;
}  // namespace engine

namespace UI {

// The payload of OnStampTicketCollected: the ticket picture of the line, where its flight starts.
struct StampTicketCollected {
  engine::Ref<engine::Image> ticket{};
};

class Word : public engine::Cloneable<Word> {
 public:
  static constexpr std::string_view kComponentName = "Word";

  static void DescribeView(engine::ViewFields<Word>& v);

  engine::Color whiteAlpha08 = engine::Color(1, 1, 1, 0.8f);
  engine::Color blackAlpha08 = engine::Color(0, 0, 0, 0.8f);
  engine::Ref<engine::Image> bg;
  engine::Ref<engine::Text> text;
  std::string word;  // the letter this box stands for
  bool isHint = false;

  void Init(const std::string& letter, bool hint);
  void ShowWord();
  void ChangeColor();

 protected:
  void Awake() override;
  void OnDestroy() override;
  void OnCloned(const engine::CloneMap& map) override;

 private:
  void OnThemeChange(int32_t key, TesselFramework::EventArgs& args);
};

class WordLine : public engine::Cloneable<WordLine> {
 public:
  static constexpr std::string_view kComponentName = "WordLine";
  static constexpr float kLetterWidth = 58;
  static constexpr float kPadding = 7;
  static constexpr float kHeight = 75;

  static void DescribeView(engine::ViewFields<WordLine>& v);

  engine::Ref<engine::RectTransform> rect;
  engine::Ref<engine::RectTransform> unFind;
  engine::Ref<engine::RectTransform> find;
  engine::Ref<engine::Text> findText;
  engine::Ref<engine::Image> unFindImage;
  engine::Ref<engine::Image> findImg;
  engine::Ref<Word> word;  // the letter-box template
  engine::Ref<engine::CanvasGroup> findGroup;
  engine::Ref<engine::CanvasGroup> unFindGroup;
  engine::Ref<engine::GameObject> beeCoins;  // template of a bee coin
  // The stamp-ticket image of this line; also the template of the collectible icons.
  engine::Ref<engine::Image> wordLineFormlet;

  void InitLine(const std::string& word, int32_t hints, bool isFind, bool isBeeWord);
  void ShowFind();
  // Letters 0 to the level progress's lightning index of this word (inclusive).
  void ShowLightning();
  // Lights the letters from startIndex to endIndex (the board has stored the new index): a
  // "LightningTrail" flies from the lightning button to each box in 0.3 s, a "LightningBoom"
  // bursts there, and 0.4 s later the trail goes and the letters lit so far show.
  void DoLightningAnim(int32_t startIndex, int32_t endIndex);
  static constexpr const char* kLightningTrail = "LightningTrail";
  static constexpr const char* kLightningBoom = "LightningBoom";
  static constexpr float kTrailFlySeconds = 0.3f;
  static constexpr float kTrailLifeSeconds = 1;
  static constexpr float kBoomLifeSeconds = 2;
  static constexpr float kRevealDelaySeconds = 0.4f;
  // A tap on a found word (dictionary group): its dictionary entry.
  void OnClick();

  // --- bees, tickets and collectibles (WordLine_Carried.cpp) ---
  // After waitTime seconds the first letter shows and a coin sits on every other letter.
  void ShowBee(float waitTime);
  // At the word's find: the coins fly to the open currency bar, one coin each, and the word
  // stops being a bee word; without an open bar they stay on the line.
  void CollectBeeCoins();
  bool HasBeeCoins() const { return !_beeCoins.empty(); }
  // The level's stamp ticket sits on this unfound word.
  bool hasStampTicket() const { return m_HasStampTicket; }
  int32_t ticketIndex() const { return m_TicketIndex; }
  // At the find (or when lightning reaches its letter): the ticket leaves the line, is credited
  // outside the stamp-period group, and flies to the ticket bar (OnStampTicketCollected).
  void CollectStampTicket();
  // Collectibles of the level sit on this word.
  bool HasLineObj() const { return !_wordLineDatas.empty(); }
  const std::vector<MainGame::WordLineObjData>& wordLineDatas() const { return _wordLineDatas; }
  const std::vector<engine::Ref<engine::GameObject>>& beeCoinObjects() const { return _beeCoins; }

  float Width() const { return _width; }
  float Height() const { return _height; }
  const std::string& wordStr() const { return _word; }
  bool IsFind() const { return _isFind; }
  const std::vector<engine::Ref<Word>>& words() const { return _words; }
  // The letters shown so far, with '_' for a hidden one (the state dump).
  std::string ShownLetters() const;
  engine::Vector3 GetPosition() const;

 protected:
  void OnCloned(const engine::CloneMap& map) override;

 private:
  void InitFind();
  void InitUnFind();
  void OnLightningLanded(int32_t index, engine::Ref<engine::GameObject> trail);
  engine::Routine ShowBeeIEnumerator(float waitTime);
  void CreateStampTicket();
  void CreateWordLineObj();
  void CollectTourBadge();

  std::vector<engine::Ref<Word>> _words;
  std::vector<engine::Ref<engine::GameObject>> _beeCoins;
  bool m_HasStampTicket = false;
  int32_t m_TicketIndex = -1;
  std::vector<engine::Ref<engine::GameObject>> m_WordLineObjs;
  std::vector<MainGame::WordLineObjData> _wordLineDatas;
  std::map<int32_t, engine::Ref<engine::GameObject>> _objsPos;
  float _width = 0;
  float _height = kHeight;
  std::string _word;
  int32_t _hints = -1;
  bool _isFind = false;
  bool m_HasButton = false;
  int32_t m_EffectSortingOrder = 1;  // one above the level screen's
};

}  // namespace UI
