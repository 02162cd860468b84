/*
 * Draws one word of the list in two looks, a row of letter boxes or the written word, and switches
 * between them by fading two groups. InitLine stores the word and its size first, then picks a
 * look; the boxes come before the ticket, lit letters and collectibles, which are placed by letter
 * index. ShowFind changes the look and then hands over whatever the line carries. Lightning is
 * read from the level progress, so the animation only times when ShowLightning runs. Letter boxes
 * follow the theme through an event registration held from Awake to OnDestroy.
 */
#include "puzzle/screen/WordLine.h"

#include <algorithm>

#include "base/Utf16.h"
#include "engine/Instantiate.h"
#include "engine/RectTransform.h"
#include "engine/ui/Button.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "framework/eventing/EnumEventSystem.h"
#include "framework/eventing/EventID.h"
#include "framework/logging/Log.h"
#include "presentation/audio/AudioMgr.h"
#include "presentation/tweens/GlideHelper.h"
#include "puzzle/board/BoardHost.h"
#include "puzzle/screen/LevelScreenHost.h"
#include "puzzle/screen/MainGamePanel.h"
#include "puzzle/screen/PropButton.h"

namespace UI {

using MainGame::EventID;
using TesselFramework::EnumEventSystem;

// --- Word ---

void Word::DescribeView(engine::ViewFields<Word>& v) {
  v.Bind<&Word::bg>("");
  v.Bind<&Word::text>("Text");
}

// UnFind and Find each serve three fields: the RectTransform, Image and CanvasGroup of one object.
// Renaming either object in the view therefore breaks the sizing and fading of that look together.
void WordLine::DescribeView(engine::ViewFields<WordLine>& v) {
  v.Bind<&WordLine::rect>("");
  v.Bind<&WordLine::unFind>("UnFind");
  v.Bind<&WordLine::find>("Find");
  v.Bind<&WordLine::findText>("Find/Text");
  v.Bind<&WordLine::unFindImage>("UnFind");
  v.Bind<&WordLine::findImg>("Find");
  v.Bind<&WordLine::word>("UnFind/Letter");
  v.Bind<&WordLine::findGroup>("Find");
  v.Bind<&WordLine::unFindGroup>("UnFind");
  v.Bind<&WordLine::beeCoins>("BeeCoin");
  v.Bind<&WordLine::wordLineFormlet>("Ticket");
}

void Word::Awake() {
  EnumEventSystem::S().Register(EventID::OnThemeChange,
                                TesselFramework::OnEvent(this, &Word::OnThemeChange));
  // The event only reports later changes, so a new box has to take the current theme's colours
  // here.
  ChangeColor();
}

// Names the same object and method as the registration in Awake; the two must stay paired, or
// theme changes would still be sent to a destroyed box.
void Word::OnDestroy() {
  EnumEventSystem::S().UnRegister(EventID::OnThemeChange,
                                  TesselFramework::OnEvent(this, &Word::OnThemeChange));
}

void Word::OnThemeChange(int32_t, TesselFramework::EventArgs&) {
  ChangeColor();
}

// Blanks the text before deciding, so a box that is set up again doesn't keep its former letter;
// the letter itself stays in `word` for ShowWord to reveal later.
void Word::Init(const std::string& letter, bool hint) {
  word = letter;
  isHint = false;
  if (text) text->set_text("");
  if (hint) ShowWord();
}

void Word::ShowWord() {
  isHint = true;
  if (text) text->set_text(word);
}

// Text contrasts with its box: white on translucent black for a dark word list, dark blue-grey on
// translucent white otherwise.
void Word::ChangeColor() {
  const bool dark = MainGame::LevelScreenHost::Current().WordListColorDark();
  if (bg) bg->set_color(dark ? blackAlpha08 : whiteAlpha08);
  if (text) text->set_color(dark ? engine::Color::white() : engine::Color(0.137f, 0.188f, 0.267f));
}

void Word::OnCloned(const engine::CloneMap& map) {
  engine::RemapView(*this, map);
}

// --- WordLine ---

void WordLine::InitLine(const std::string& w, int32_t hints, bool isFind, bool) {
  TesselFramework::Log::Log_Game("InitLine:" + w + "  " + (isFind ? "True" : "False"));
  _word = w;
  _hints = hints;
  const auto letters = static_cast<float>(base::ToUtf16(w).size());
  // For "CAT" this is 58 x 3 + 2 x 7 = 188. Letters are counted in UTF-16 units, the same way
  // InitUnFind makes its boxes, so the width and the row agree. It must be set before InitFind or
  // InitUnFind, which both read it.
  _width = kLetterWidth * letters + 2 * kPadding;
  _height = kHeight;
  if (engine::RectTransform* r = rect.get() ? rect.get() : gameObject()->rectTransform())
    r->set_sizeDelta({_width, _height});
  if (isFind)
    InitFind();
  else
    InitUnFind();
  auto& host = MainGame::LevelScreenHost::Current();
  // The flag keeps a second InitLine from adding another button and listener. The button is also
  // put on unfound lines; OnClick ignores taps until the word is found.
  if (host.IsTestDictionary() && !m_HasButton) {
    m_HasButton = true;
    auto* button = gameObject()->AddComponent<engine::Button>();
    if (findImg) {
      findImg->set_raycastTarget(true);
      button->set_targetGraphic(findImg.get());
    }
    button->onClick().AddListener({this, &WordLine::OnClick});
  }
}

// Only fades the box row out and leaves its boxes alive, so a pending lightning landing or a
// collectible's flight can still use their positions.
void WordLine::InitFind() {
  _isFind = true;
  if (unFindGroup) unFindGroup->set_alpha(0);
  if (findGroup) findGroup->set_alpha(1);
  if (findText) findText->set_text(_word);
  if (find) find->set_sizeDelta({_width, find->sizeDelta().y});
}

// Rebuilds the row from scratch, so it can be called again for another word; the old boxes are
// destroyed before the list is cleared.
void WordLine::InitUnFind() {
  _isFind = false;
  if (findGroup) findGroup->set_alpha(0);
  if (unFindGroup) unFindGroup->set_alpha(1);
  if (unFind) {
    unFind->set_sizeDelta({_width, unFind->sizeDelta().y});
    unFind->set_anchoredPosition({0, 0});
  }
  if (unFindImage) unFindImage->set_enabled(false);
  for (auto& box : _words)
    if (box) engine::Destroy(box->gameObject());
  _words.clear();
  // Without the template or the row there are no boxes, so the ticket, lightning and collectible
  // steps below are skipped as well.
  if (!word || !unFind) return;
  const std::u16string letters = base::ToUtf16(_word);
  for (size_t i = 0; i < letters.size(); ++i) {
    Word* box = engine::Instantiate(word.get(), unFind.get(), false);
    box->gameObject()->SetActive(true);
    // Centre of box i from the row's left edge: for three letters x is 36, 94 and 152, leaving 7
    // units of padding at both ends.
    if (auto* r = box->gameObject()->rectTransform())
      r->set_anchoredPosition({kPadding + kLetterWidth * (static_cast<float>(i) + 0.5f), 0});
    // `_hints` is the last shown index, inclusive: -1 shows nothing, 0 the first letter, 1 the
    // first two.
    box->Init(base::ToUtf8(std::u16string(1, letters[i])), static_cast<int32_t>(i) <= _hints);
    _words.emplace_back(box);
  }
  // These need the filled `_words`, since each one looks its box up by letter index.
  CreateStampTicket();
  ShowLightning();
  CreateWordLineObj();
}

// The look changes first, which also sets `_isFind`; from then on a bee still waiting to land
// leaves the line alone. The collectibles go last, with the boxes they sit on as starting points.
void WordLine::ShowFind() {
  InitFind();
  CollectStampTicket();
  CollectBeeCoins();
  CollectTourBadge();
  if (!_wordLineDatas.empty())
    MainGame::LevelScreenHost::Current().CollectLineObj(_wordLineDatas, _objsPos);
}

// Safe to repeat, as showing a shown letter changes nothing. A stored index of 1 lights C and A of
// "CAT"; an index past the end stops at the last box, and a word without an entry stays as it is.
void WordLine::ShowLightning() {
  Model::LevelProgress* progress = UI::Board::BoardHost::Current().LevelProgress();
  if (!progress) return;
  auto it = progress->lightningTiles.find(_word);
  if (it == progress->lightningTiles.end()) return;
  for (int32_t i = 0; i <= it->second && i < static_cast<int32_t>(_words.size()); ++i)
    if (Word* box = _words[static_cast<size_t>(i)].get()) box->ShowWord();
}

void WordLine::DoLightningAnim(int32_t startIndex, int32_t endIndex) {
  // Every lit letter gets its own trail from the lightning button at once; the letters show as
  // their trails land. Without the screen (a line on its own) the trails start at the line.
  engine::Vector3 from = transform()->position();
  if (MainGame::MainGamePanel* screen = MainGame::MainGamePanel::Current()) {
    if (screen->lightningBtn) from = screen->lightningBtn->transform()->position();
    // Keeps effects above the screen, and at 1 or more: screen order 5 gives 6, while a negative
    // order gives 1.
    m_EffectSortingOrder = std::max(0, screen->sortOrder()) + 1;
  }
  // The range is clipped to the boxes that exist, so an end index beyond the word is harmless.
  for (int32_t i = std::max(0, startIndex);
       i <= endIndex && i < static_cast<int32_t>(_words.size()); ++i) {
    Word* box = _words[static_cast<size_t>(i)].get();
    if (!box) continue;
    engine::GameObject* trail = UI::Board::BoardHost::Current().ShowUIEffect(
        kLightningTrail, from, kTrailLifeSeconds, transform(), m_EffectSortingOrder);
    if (trail)
      TesselFramework::GlideHelper::DoMoveFromTo(trail->transform(), from,
                                                 box->transform()->position(), kTrailFlySeconds);
    // Runs even if no trail could be made, so the letter is still revealed. It passes the index
    // rather than the box, which is looked up again on landing.
    TesselFramework::GlideHelper::Delay(
        kTrailFlySeconds,
        [this, i, kept = engine::Ref<engine::GameObject>(trail)] { OnLightningLanded(i, kept); },
        gameObject());
  }
}

void WordLine::OnLightningLanded(int32_t index, engine::Ref<engine::GameObject> trail) {
  // The row may have been rebuilt since the trail set off, so the index is checked again.
  if (index < static_cast<int32_t>(_words.size())) {
    if (Word* box = _words[static_cast<size_t>(index)].get())
      UI::Board::BoardHost::Current().ShowUIEffect(kLightningBoom, box->transform()->position(),
                                                   kBoomLifeSeconds, transform(),
                                                   m_EffectSortingOrder);
  }
  TesselFramework::GlideHelper::Delay(
      kRevealDelaySeconds,
      [this, index, trail] {
        if (engine::GameObject* go = trail.get()) engine::Destroy(go);
        // Shows everything up to the stored index, not just this letter, so when several trails
        // land together the first reveal already shows them all.
        ShowLightning();
        // A lit letter under the line's ticket hands the ticket over without the word found.
        if (hasStampTicket() && index == ticketIndex()) CollectStampTicket();
      },
      gameObject());
}

void WordLine::OnClick() {
  if (!_isFind) return;
  EnumEventSystem::S().Send(EventID::HideMainGameDicGuide);
  MainGame::LevelScreenHost::Current().TryShowDictionaryInfo(1, _word);
  TesselFramework::AudioMgr::S()->PlaySoundShoot("btn_click");
}

// "CAT" with only its first letter lit gives "C__"; a found line gives the whole word whatever its
// boxes show.
std::string WordLine::ShownLetters() const {
  if (_isFind) return _word;
  std::string out;
  for (const auto& box : _words) {
    if (box && box->isHint)
      out += box->word;
    else
      out += '_';
  }
  return out;
}

engine::Vector3 WordLine::GetPosition() const {
  return unFind ? unFind->position() : transform()->position();
}

// The copied lists would refer to the source's boxes, coins and icons, so the copy starts empty
// and gets its own from InitLine. Clearing `m_HasButton` lets InitLine add a button whose listener
// is bound to the copy.
void WordLine::OnCloned(const engine::CloneMap& map) {
  engine::RemapView(*this, map);
  _words.clear();
  _beeCoins.clear();
  m_WordLineObjs.clear();
  _wordLineDatas.clear();
  _objsPos.clear();
  m_HasStampTicket = false;
  m_HasButton = false;
}

}  // namespace UI
