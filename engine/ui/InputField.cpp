// Sections: text and its rules, focus, editing, the caret.
#include "engine/ui/InputField.h"

#include <algorithm>
#include <cmath>

#include "base/Utf16.h"
#include "engine/GameObject.h"
#include "engine/Time.h"
#include "engine/UIInput.h"
#include "engine/ui/EventSystem.h"
#include "engine/ui/InputFieldCaret.h"
#include "engine/ui/RichText.h"
#include "engine/ui/Text.h"

namespace engine {
namespace {

bool IsDigit(char32_t c) {
  return c >= '0' && c <= '9';
}
// Accepts ASCII letters and every code point from 0xC0 up, which lets accented and non-Latin
// letters into names. Callers that want ASCII only add their own c < 128 test.
bool IsLetter(char32_t c) {
  return (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || c >= 0xC0;
}
// Changes only a to z; any other letter, accented ones included, comes back as it was.
char32_t Upper(char32_t c) {
  return (c >= 'a' && c <= 'z') ? c - 32 : c;
}

}  // namespace

// Focus, caret, selection and event listeners are left out of this list, so a copy doesn't start
// out owning the text input. The component references still point at the original's objects until
// OnCloned remaps them.
InputField::InputField(const InputField& other)
    : Cloneable<InputField, Selectable>(other),
      IUpdateSelectedHandler(other),
      IPointerClickHandler(other),
      ISubmitHandler(other),
      text_(other.text_),
      codes_(other.codes_),
      textComponent_(other.textComponent_),
      placeholder_(other.placeholder_),
      characterLimit_(other.characterLimit_),
      contentType_(other.contentType_),
      lineType_(other.lineType_),
      characterValidation_(other.characterValidation_),
      readOnly_(other.readOnly_),
      asteriskChar_(other.asteriskChar_),
      caretBlinkRate_(other.caretBlinkRate_),
      caretColor_(other.caretColor_),
      selectionColor_(other.selectionColor_),
      onValidateInput_(other.onValidateInput_),
      caretGraphic_(other.caretGraphic_) {}

InputField::~InputField() {
  // Text input is switched on by focusing, so a field destroyed while focused has to switch it off
  // itself. onEndEdit_ isn't raised on this path.
  if (focused_) UIInput::StopTextInput();
}

void InputField::OnCloned(const CloneMap& map) {
  Selectable::OnCloned(map);
  textComponent_ = map.Remap(textComponent_);
  placeholder_ = map.Remap(placeholder_);
  // A caret copied along belongs to the copy; one outside the copied tree does not.
  InputFieldCaret* copied = caretGraphic_ ? map.Find(caretGraphic_.get()) : nullptr;
  // Null here drops the reference to the original's caret, and EnsureCaret then builds a new one
  // at the first focus.
  caretGraphic_ = copied;
  if (copied) {
    copied->set_field(this);
    // The original may have been focused when it was copied; the copy is not, so its caret stays
    // hidden until ActivateInputField.
    copied->gameObject()->SetActive(false);
  }
}

// --- text and its rules ----------------------------------------------------------------------

void InputField::set_textComponent(Text* value) {
  textComponent_ = value;
  UpdateLabel();
}

void InputField::set_placeholder(Graphic* value) {
  placeholder_ = value;
  UpdateLabel();
}

void InputField::set_characterLimit(int value) {
  // Zero means no limit, and negative values become zero. The current text then goes through
  // SetText again, so a lower limit cuts it and raises onValueChanged_.
  characterLimit_ = std::max(0, value);
  SetText(text_, true);
}

// Picks the validation rule for the content type, then filters the existing text by it: "a1b2"
// becomes "12" on switching to IntegerNumber, and onValueChanged_ is raised. The rule and the line
// type must be set before SetText, because Validate reads both.
void InputField::set_contentType(ContentType value) {
  contentType_ = value;
  switch (value) {
    case ContentType::IntegerNumber:
    case ContentType::Pin:
      characterValidation_ = CharacterValidation::Integer;
      break;
    case ContentType::DecimalNumber:
      characterValidation_ = CharacterValidation::Decimal;
      break;
    case ContentType::Alphanumeric:
      characterValidation_ = CharacterValidation::Alphanumeric;
      break;
    case ContentType::Name:
      characterValidation_ = CharacterValidation::Name;
      break;
    case ContentType::EmailAddress:
      characterValidation_ = CharacterValidation::EmailAddress;
      break;
    case ContentType::Standard:
    case ContentType::Autocorrected:
    case ContentType::Password:
      characterValidation_ = CharacterValidation::None;
      break;
    // Custom keeps whatever validation rule was in force before.
    case ContentType::Custom:
      break;
  }
  if (value != ContentType::Custom && value != ContentType::Standard &&
      value != ContentType::Autocorrected && value != ContentType::Password &&
      value != ContentType::Pin) {
    lineType_ = LineType::SingleLine;
  }
  SetText(text_, true);
}

// Returns the character to insert at pos, possibly altered, or 0 to refuse it. SetText calls it
// with pos at the end of the text built so far, Insert with pos anywhere, so the rules look at the
// neighbours on both sides.
char32_t InputField::Validate(const std::u32string& text, int pos, char32_t c) const {
  if (c == 0) return 0;
  if (!multiLine() && (c == '\n' || c == '\r')) return 0;
  if (c == '\r') c = '\n';
  if (c < 32 && c != '\n' && c != '\t') return 0;
  // Gives 0 outside the text, so the rules can ask for pos - 1 at the start or pos at the end
  // without a range check.
  auto at = [&](int i) {
    return i >= 0 && i < static_cast<int>(text.size()) ? text[static_cast<size_t>(i)] : U'\0';
  };
  switch (characterValidation_) {
    case CharacterValidation::None:
      return c;
    case CharacterValidation::Integer:
    case CharacterValidation::Decimal: {
      // Nothing may go in front of a leading minus: with "-5", typing 7 at position 0 is refused,
      // at position 1 it gives "-75".
      if (IsDigit(c)) return (pos == 0 && at(0) == '-') ? 0 : c;
      if (c == '-') return (pos == 0 && at(0) != '-') ? c : 0;
      // Point and comma both count as the one decimal separator allowed, so "1,5.2" is reduced to
      // "1,52".
      if ((c == '.' || c == ',') && characterValidation_ == CharacterValidation::Decimal) {
        bool has =
            text.find(U'.') != std::u32string::npos || text.find(U',') != std::u32string::npos;
        return has ? 0 : c;
      }
      return 0;
    }
    case CharacterValidation::Alphanumeric:
      return (IsDigit(c) || (c < 128 && IsLetter(c))) ? c : 0;
    case CharacterValidation::Name: {
      char32_t before = at(pos - 1);
      // Capitalises the first letter of each word and leaves the rest as typed: "john o'neil"
      // becomes "John O'neil", since the n follows an apostrophe and not a space.
      if (IsLetter(c)) return (pos == 0 || before == ' ') ? Upper(c) : c;
      if (c == '\'') return (before != ' ' && before != '\'' && pos > 0) ? c : 0;
      if (c == ' ') return (pos > 0 && before != ' ' && before != '\'') ? c : 0;
      return 0;
    }
    case CharacterValidation::EmailAddress: {
      if (IsDigit(c) || (c < 128 && IsLetter(c))) return c;
      if (c == '@') return text.find(U'@') == std::u32string::npos ? c : 0;
      static const std::u32string kAllowed = U"!#$%&'*+-/=?^_`{|}~";
      if (kAllowed.find(c) != std::u32string::npos) return c;
      // Checks both neighbours, as a point can be typed before an existing one as well as after
      // it.
      if (c == '.') return (at(pos - 1) != '.' && at(pos) != '.') ? c : 0;
      return 0;
    }
  }
  return c;
}

// Rebuilds the text one character at a time through Validate, so each rule sees only what has been
// accepted so far. It doesn't consult onValidateInput_, which applies to typed characters only.
// The value may be text_ itself, as in the setters above; that works because it is decoded before
// text_ is overwritten.
void InputField::SetText(const std::string& value, bool sendCallback) {
  std::u32string in = base::ToUtf32(value);
  std::u32string out;
  for (char32_t c : in) {
    // The limit counts accepted characters, not incoming ones: with limit 3 and the Integer rule,
    // "a1b2c3d4" gives "123".
    if (characterLimit_ > 0 && static_cast<int>(out.size()) >= characterLimit_) break;
    char32_t v = Validate(out, static_cast<int>(out.size()), c);
    if (v) out.push_back(v);
  }
  std::string encoded = base::ToUtf8(out);
  // Compares the filtered result, so setting a text that filters down to the current one raises no
  // event.
  bool changed = encoded != text_;
  codes_ = std::move(out);
  text_ = std::move(encoded);
  int n = static_cast<int>(codes_.size());
  // Caret and anchor are indexes into codes_ and must stay within 0 to its size, or the erase
  // calls in the editing code would run past the end.
  caret_ = std::min(caret_, n);
  anchor_ = std::min(anchor_, n);
  UpdateLabel();
  if (changed && sendCallback) onValueChanged_.Invoke(text_);
}

// Brings the label, placeholder and caret in line with codes_ and text_. Both must already agree
// when it is called.
void InputField::UpdateLabel() {
  if (Text* t = textComponent_.get()) {
    bool password = contentType_ == ContentType::Password || contentType_ == ContentType::Pin;
    if (password) {
      // One mask character per code point rather than per UTF-8 byte, so caret indexes fit the
      // masked label too.
      t->set_text(base::ToUtf8(std::u32string(codes_.size(), asteriskChar_)));
    } else {
      t->set_text(text_);
    }
    // What the player types is shown as typed, never as markup.
    t->set_supportRichText(false);
  }
  if (Graphic* p = placeholder_.get()) p->set_enabled(codes_.empty());
  if (InputFieldCaret* c = caretGraphic_.get()) c->SetVerticesDirty();
}

// Editing alters only codes_; this brings text_ back in step before listeners read it.
void InputField::Changed() {
  text_ = base::ToUtf8(codes_);
  UpdateLabel();
  onValueChanged_.Invoke(text_);
}

// --- focus -----------------------------------------------------------------------------------

void InputField::ActivateInputField() {
  // A field that already has the focus returns here, so selecting and clicking it in turn doesn't
  // select the whole text again.
  if (focused_ || !IsActive() || !IsInteractable() || !textComponent_) return;
  focused_ = true;
  UIInput::StartTextInput();
  // The whole text is selected, the caret at its end.
  anchor_ = 0;
  caret_ = static_cast<int>(codes_.size());
  blinkStart_ = Time::unscaledTime();
  EnsureCaret();
  if (InputFieldCaret* c = caretGraphic_.get()) {
    c->gameObject()->SetActive(true);
    c->SetVerticesDirty();
  }
}

// Ends editing and raises onEndEdit_ once per focus, since a second call returns at the first
// test. The event comes last, so listeners find the field already unfocused and its selection
// collapsed.
void InputField::DeactivateInputField() {
  if (!focused_) return;
  focused_ = false;
  UIInput::StopTextInput();
  anchor_ = caret_;
  if (InputFieldCaret* c = caretGraphic_.get()) c->gameObject()->SetActive(false);
  onEndEdit_.Invoke(text_);
}

// Creates the caret object on first focus as a child of the text. It fills the text's rectangle
// and shares its pivot, so positions from the text generator can be used in the caret's mesh
// without an offset.
void InputField::EnsureCaret() {
  if (caretGraphic_ || !textComponent_) return;
  GameObject* go = GameObject::CreateUI("Caret", textComponent_->transform());
  RectTransform* rt = go->rectTransform();
  rt->set_anchorMin({0, 0});
  rt->set_anchorMax({1, 1});
  rt->set_sizeDelta({0, 0});
  rt->set_pivot(textComponent_->rectTransform()->pivot());
  rt->set_anchoredPosition({0, 0});
  go->set_layer(textComponent_->gameObject()->layer());
  auto* caret = go->AddComponent<InputFieldCaret>();
  caret->set_field(this);
  // The caret covers the whole text and would otherwise take the pointer hits meant for what lies
  // beneath.
  caret->set_raycastTarget(false);
  caretGraphic_ = caret;
}

void InputField::OnPointerDown(PointerEventData& eventData) {
  Selectable::OnPointerDown(eventData);
}

void InputField::OnPointerClick(PointerEventData& eventData) {
  if (eventData.button != PointerEventData::InputButton::Left) return;
  ActivateInputField();
}

void InputField::OnSelect(BaseEventData& eventData) {
  Selectable::OnSelect(eventData);
  ActivateInputField();
}

void InputField::OnDeselect(BaseEventData& eventData) {
  // Ends editing before the base class handles the deselection, so onEndEdit_ listeners run first.
  DeactivateInputField();
  Selectable::OnDeselect(eventData);
}

void InputField::OnSubmit(BaseEventData&) {
  if (!focused_) ActivateInputField();
}

// --- editing ---------------------------------------------------------------------------------

void InputField::set_caretPosition(int value) {
  caret_ = anchor_ = std::clamp(value, 0, static_cast<int>(codes_.size()));
  blinkStart_ = Time::unscaledTime();
  if (InputFieldCaret* c = caretGraphic_.get()) c->SetVerticesDirty();
}

// Erases from the lower to the higher of anchor and caret, which may be in either order. text_ is
// stale afterwards until Changed runs.
void InputField::DeleteSelection() {
  int a = std::min(anchor_, caret_), b = std::max(anchor_, caret_);
  codes_.erase(static_cast<size_t>(a), static_cast<size_t>(b - a));
  caret_ = anchor_ = a;
}

// Puts one character in place of the selection. The work is done on a copy, so a refused character
// leaves both text and selection untouched.
void InputField::Insert(char32_t c) {
  std::u32string without = codes_;
  int a = std::min(anchor_, caret_), b = std::max(anchor_, caret_);
  without.erase(static_cast<size_t>(a), static_cast<size_t>(b - a));
  if (onValidateInput_) {
    // The callback replaces the built-in rules entirely, line break and control character checks
    // included. It gets UTF-8 text, but the position counts code points.
    c = onValidateInput_(base::ToUtf8(without), a, c);
  } else {
    c = Validate(without, a, c);
  }
  if (c == 0) return;
  // Measured without the selection, so a full field can still be typed over: limit 5, "hello" with
  // "ell" selected leaves 2 characters, and x gives "hxo".
  if (characterLimit_ > 0 && static_cast<int>(without.size()) >= characterLimit_) return;
  codes_ = std::move(without);
  codes_.insert(codes_.begin() + a, c);
  caret_ = anchor_ = a + 1;
}

// Applies a frame's typed text first, then its edit keys in order. However many edits there are,
// onValueChanged_ is raised once, with the final text.
void InputField::OnUpdateSelected(BaseEventData& eventData) {
  if (!focused_) return;
  bool changed = false;
  bool end = false;
  if (!readOnly_) {
    for (char32_t c : base::ToUtf32(UIInput::text())) {
      std::u32string before = codes_;
      Insert(c);
      changed = changed || codes_ != before;
    }
  }
  int n = static_cast<int>(codes_.size());
  for (EditKey key : UIInput::editKeys()) {
    switch (key) {
      case EditKey::Backspace:
        if (readOnly_) break;
        if (HasSelection()) {
          DeleteSelection();
          changed = true;
        } else if (caret_ > 0) {
          codes_.erase(static_cast<size_t>(caret_ - 1), 1);
          caret_ = anchor_ = caret_ - 1;
          changed = true;
        }
        break;
      case EditKey::Delete:
        if (readOnly_) break;
        if (HasSelection()) {
          DeleteSelection();
          changed = true;
        } else if (caret_ < static_cast<int>(codes_.size())) {
          codes_.erase(static_cast<size_t>(caret_), 1);
          changed = true;
        }
        break;
      case EditKey::Left:
        // With a selection, the arrow only collapses it to that side: anchor 2 and caret 5 give 2
        // for Left and 5 for Right. Without one the caret moves a single step.
        caret_ = anchor_ = HasSelection() ? std::min(anchor_, caret_) : std::max(0, caret_ - 1);
        break;
      case EditKey::Right:
        // Earlier keys of the same frame may have changed the length.
        n = static_cast<int>(codes_.size());
        caret_ = anchor_ = HasSelection() ? std::max(anchor_, caret_) : std::min(n, caret_ + 1);
        break;
      case EditKey::Home:
        caret_ = anchor_ = 0;
        break;
      case EditKey::End:
        caret_ = anchor_ = static_cast<int>(codes_.size());
        break;
      case EditKey::Return:
        if (lineType_ == LineType::MultiLineNewline && !readOnly_) {
          std::u32string before = codes_;
          Insert('\n');
          changed = changed || codes_ != before;
        } else {
          // Only noted here, so that remaining keys are still applied and Changed runs before the
          // field closes.
          end = true;
        }
        break;
    }
  }
  // Must come before DeactivateInputField, which passes text_ to onEndEdit_.
  if (changed) Changed();
  if (!UIInput::text().empty() || !UIInput::editKeys().empty()) {
    // Restarting the blink keeps the caret visible while the player types or moves it.
    blinkStart_ = Time::unscaledTime();
    if (InputFieldCaret* c = caretGraphic_.get()) c->SetVerticesDirty();
  }
  if (end) {
    DeactivateInputField();
    if (EventSystem* es = eventData.eventSystem();
        es && es->currentSelectedGameObject() == gameObject()) {
      // Clearing the selection can lead back to OnDeselect, which is harmless as focused_ is
      // already false. The check above leaves the selection alone if an onEndEdit_ listener has
      // moved it elsewhere.
      es->SetSelectedGameObject(nullptr);
    }
  }
}

// --- the caret -------------------------------------------------------------------------------

void InputFieldCaret::CheckDirty() {
  // The caret blinks: rebuild every frame while the field has the focus.
  if (InputField* f = field_.get(); f && f->isFocused()) SetVerticesDirty();
}

void InputFieldCaret::OnPopulateMesh(VertexHelper& vh) {
  vh.Clear();
  InputField* f = field_.get();
  Text* text = f ? f->textComponent() : nullptr;
  if (!f || !text || !f->isFocused()) return;
  // The positions below come from the text's generator, so the text must be laid out for its
  // current content first.
  text->Rebuild();
  TextGenerator& gen = text->cachedTextGenerator();
  const auto& chars = gen.characters();
  const auto& lines = gen.lines();
  if (chars.empty() || lines.empty()) return;
  // Converts generator units to the local units of the mesh.
  float u = 1 / text->pixelsPerUnit();
  // Finds the last line starting at or before the index: with lines starting at 0, 6 and 11, index
  // 7 is on the second.
  auto lineOf = [&](int index) {
    size_t k = 0;
    while (k + 1 < lines.size() && lines[k + 1].startCharIdx <= index)
      ++k;
    return lines[k];
  };
  // The caret may stand after the last character, so the index is clamped to the entries the
  // generator has.
  auto charAt = [&](int index) {
    return chars[static_cast<size_t>(std::clamp(index, 0, static_cast<int>(chars.size()) - 1))];
  };
  if (f->HasSelection()) {
    Color32 c = f->selectionColor().ToColor32();
    int a = std::min(f->anchor_, f->caret_), b = std::max(f->anchor_, f->caret_);
    // One quad per character, each with its own line's height, so a selection over several lines
    // needs no special case.
    for (int i = a; i < b; ++i) {
      UICharInfo ch = charAt(i);
      UILineInfo line = lineOf(i);
      float x0 = ch.cursorPos.x * u, x1 = (ch.cursorPos.x + ch.charWidth) * u;
      float y1 = line.topY * u, y0 = (line.topY - static_cast<float>(line.height)) * u;
      int start = vh.currentVertCount();
      vh.AddVert({x0, y0, 0}, c, {});
      vh.AddVert({x0, y1, 0}, c, {});
      vh.AddVert({x1, y1, 0}, c, {});
      vh.AddVert({x1, y0, 0}, c, {});
      vh.AddTriangle(start, start + 1, start + 2);
      vh.AddTriangle(start + 2, start + 3, start);
    }
    // The caret itself isn't drawn while something is selected.
    return;
  }
  float period = f->caretBlinkRate() > 0 ? 1 / f->caretBlinkRate() : 0;
  // Shown for the first half of each period: at rate 2 the period is 0.5 s, 0.25 s on and 0.25 s
  // off. A rate of zero or less gives a steady caret.
  if (period > 0 && std::fmod(Time::unscaledTime() - f->blinkStart_, period) > period / 2) return;
  UICharInfo ch = charAt(f->caret_);
  UILineInfo line = lineOf(f->caret_);
  float x = ch.cursorPos.x * u;
  float y1 = line.topY * u, y0 = (line.topY - static_cast<float>(line.height)) * u;
  Color32 c = f->caretColor().ToColor32();
  vh.AddVert({x, y0, 0}, c, {});
  vh.AddVert({x, y1, 0}, c, {});
  vh.AddVert({x + 2 * u, y1, 0}, c, {});
  vh.AddVert({x + 2 * u, y0, 0}, c, {});
  // Fixed indexes work because the mesh was cleared and the selection branch has returned, so
  // these four vertices are the only ones.
  vh.AddTriangle(0, 1, 2);
  vh.AddTriangle(2, 3, 0);
}

}  // namespace engine
