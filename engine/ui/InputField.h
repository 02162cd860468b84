#pragma once
// InputField: an editable line (or block) of text shown through a Text, with a placeholder.
//
// Pressing it (or selecting it) gives it the focus: text input starts (UIInput), all of the
// text is selected and a blinking caret shows. While focused, typed characters replace the
// selection or go in at the caret (checked by the content type's rules and characterLimit),
// Backspace, Delete, the arrows, Home and End edit and move; Return ends a single-line edit.
// Losing the selection ends the edit: onEndEdit(text) runs and text input stops.
//
// onValueChanged(text) runs on every change, also when code sets text (SetTextWithoutNotify
// does not run it). Text set from code is made to follow the content type and limit too.
#include <functional>
#include <string>
#include <string_view>

#include "base/EnumNames.h"
#include "engine/Color.h"
#include "engine/ui/Selectable.h"
#include "engine/ui/UIEvent.h"

namespace engine {

class Text;
class InputFieldCaret;

class InputField : public Cloneable<InputField, Selectable>,
                   public IUpdateSelectedHandler,
                   public IPointerClickHandler,
                   public ISubmitHandler {
 public:
  static constexpr std::string_view kComponentName = "InputField";

  enum class ContentType : int {
    Standard = 0,
    Autocorrected = 1,
    IntegerNumber = 2,
    DecimalNumber = 3,
    Alphanumeric = 4,
    Name = 5,
    EmailAddress = 6,
    Password = 7,
    Pin = 8,
    Custom = 9,
  };
  enum class LineType : int { SingleLine = 0, MultiLineSubmit = 1, MultiLineNewline = 2 };
  enum class CharacterValidation : int {
    None = 0,
    Integer = 1,
    Decimal = 2,
    Alphanumeric = 3,
    Name = 4,
    EmailAddress = 5,
  };
  // Called for each typed character with the text, the caret and the character; returns the
  // character to insert, or 0 to drop it.
  using ValidateInput = std::function<char32_t(const std::string& text, int position, char32_t c)>;

  InputField() = default;
  InputField(const InputField& other);
  ~InputField() override;

  const std::string& text() const { return text_; }
  void set_text(const std::string& value) { SetText(value, true); }
  void SetTextWithoutNotify(const std::string& value) { SetText(value, false); }
  Text* textComponent() const { return textComponent_.get(); }
  void set_textComponent(Text* value);
  Graphic* placeholder() const { return placeholder_.get(); }
  void set_placeholder(Graphic* value);
  // Code points; 0 for no limit.
  int characterLimit() const { return characterLimit_; }
  void set_characterLimit(int value);
  ContentType contentType() const { return contentType_; }
  void set_contentType(ContentType value);
  LineType lineType() const { return lineType_; }
  void set_lineType(LineType value) { lineType_ = value; }
  CharacterValidation characterValidation() const { return characterValidation_; }
  void set_characterValidation(CharacterValidation value) { characterValidation_ = value; }
  bool readOnly() const { return readOnly_; }
  void set_readOnly(bool value) { readOnly_ = value; }
  bool multiLine() const { return lineType_ != LineType::SingleLine; }
  char32_t asteriskChar() const { return asteriskChar_; }
  void set_asteriskChar(char32_t value) { asteriskChar_ = value; }
  float caretBlinkRate() const { return caretBlinkRate_; }
  void set_caretBlinkRate(float value) { caretBlinkRate_ = value; }
  Color caretColor() const { return caretColor_; }
  void set_caretColor(Color value) { caretColor_ = value; }
  Color selectionColor() const { return selectionColor_; }
  void set_selectionColor(Color value) { selectionColor_ = value; }
  void set_onValidateInput(ValidateInput value) { onValidateInput_ = std::move(value); }

  UIEvent<std::string>& onValueChanged() { return onValueChanged_; }
  UIEvent<std::string>& onEndEdit() { return onEndEdit_; }

  bool isFocused() const { return focused_; }
  // Caret and selection, in code points.
  int caretPosition() const { return caret_; }
  void set_caretPosition(int value);
  int selectionAnchorPosition() const { return anchor_; }
  int selectionFocusPosition() const { return caret_; }
  void ActivateInputField();
  void DeactivateInputField();

  void OnPointerClick(PointerEventData& eventData) override;
  void OnPointerDown(PointerEventData& eventData) override;
  void OnSelect(BaseEventData& eventData) override;
  void OnDeselect(BaseEventData& eventData) override;
  void OnUpdateSelected(BaseEventData& eventData) override;
  void OnSubmit(BaseEventData& eventData) override;
  void OnCloned(const CloneMap& map) override;

 protected:
  // The character to insert for c at position, or 0 to refuse it (content-type rules).
  virtual char32_t Validate(const std::u32string& text, int position, char32_t c) const;

 private:
  friend class InputFieldCaret;
  void SetText(const std::string& value, bool sendCallback);
  void Insert(char32_t c);
  void DeleteSelection();
  bool HasSelection() const { return anchor_ != caret_; }
  void Changed();
  void UpdateLabel();
  void EnsureCaret();

  std::string text_;
  std::u32string codes_;
  Ref<Text> textComponent_;
  Ref<Graphic> placeholder_;
  int characterLimit_ = 0;
  ContentType contentType_ = ContentType::Standard;
  LineType lineType_ = LineType::SingleLine;
  CharacterValidation characterValidation_ = CharacterValidation::None;
  bool readOnly_ = false;
  char32_t asteriskChar_ = '*';
  float caretBlinkRate_ = 0.85f;
  Color caretColor_{50 / 255.0f, 50 / 255.0f, 50 / 255.0f, 1};
  Color selectionColor_{168 / 255.0f, 206 / 255.0f, 1, 192 / 255.0f};
  ValidateInput onValidateInput_;
  UIEvent<std::string> onValueChanged_;
  UIEvent<std::string> onEndEdit_;

  bool focused_ = false;
  int caret_ = 0;
  int anchor_ = 0;
  float blinkStart_ = 0;
  Ref<InputFieldCaret> caretGraphic_;
};

// Names in templates, data files and log lines.
constexpr auto EnumNames(InputField::ContentType) {
  using enum InputField::ContentType;
  return base::EnumTable<InputField::ContentType>({{Standard, "Standard"},
                                                   {Autocorrected, "Autocorrected"},
                                                   {IntegerNumber, "IntegerNumber"},
                                                   {DecimalNumber, "DecimalNumber"},
                                                   {Alphanumeric, "Alphanumeric"},
                                                   {Name, "Name"},
                                                   {EmailAddress, "EmailAddress"},
                                                   {Password, "Password"},
                                                   {Pin, "Pin"},
                                                   {Custom, "Custom"}});
}

constexpr auto EnumNames(InputField::LineType) {
  using enum InputField::LineType;
  return base::EnumTable<InputField::LineType>({{SingleLine, "SingleLine"},
                                                {MultiLineSubmit, "MultiLineSubmit"},
                                                {MultiLineNewline, "MultiLineNewline"}});
}

}  // namespace engine
