#pragma once
// Slider: a value between minValue and maxValue shown by a fill rectangle (stretched from the
// start to the value) and a handle rectangle (placed at the value), and set by pressing or
// dragging along it.
//
// Setting value runs onValueChanged(value) when it changes; SetValueWithoutNotify does not.
// wholeNumbers rounds. The drag follows the pointer across the handle's parent rectangle (or the
// fill's when there is no handle).
#include <string_view>

#include "base/EnumNames.h"
#include "engine/RectTransform.h"
#include "engine/Ref.h"
#include "engine/ui/Selectable.h"
#include "engine/ui/UIEvent.h"

namespace engine {

class RectTransform;

class Slider : public Cloneable<Slider, Selectable>,
               public IDragHandler,
               public IInitializePotentialDragHandler {
 public:
  static constexpr std::string_view kComponentName = "Slider";

  enum class Direction : int { LeftToRight = 0, RightToLeft = 1, BottomToTop = 2, TopToBottom = 3 };

  RectTransform* fillRect() const { return fillRect_.get(); }
  void set_fillRect(RectTransform* value);
  RectTransform* handleRect() const { return handleRect_.get(); }
  void set_handleRect(RectTransform* value);
  Direction direction() const { return direction_; }
  void set_direction(Direction value);
  float minValue() const { return minValue_; }
  void set_minValue(float value);
  float maxValue() const { return maxValue_; }
  void set_maxValue(float value);
  bool wholeNumbers() const { return wholeNumbers_; }
  void set_wholeNumbers(bool value);
  float value() const;
  void set_value(float value) { Set(value, true); }
  void SetValueWithoutNotify(float value) { Set(value, false); }
  float normalizedValue() const;
  void set_normalizedValue(float value);
  UIEvent<float>& onValueChanged() { return onValueChanged_; }

  void OnPointerDown(PointerEventData& eventData) override;
  void OnDrag(PointerEventData& eventData) override;
  void OnInitializePotentialDrag(PointerEventData& eventData) override;
  void OnCloned(const CloneMap& map) override;

 private:
  void Set(float value, bool sendCallback);
  float ClampValue(float value) const;
  void UpdateVisuals();
  void UpdateDrag(const PointerEventData& eventData);
  int axis() const;
  bool reversed() const;

  Ref<RectTransform> fillRect_;
  Ref<RectTransform> handleRect_;
  Direction direction_ = Direction::LeftToRight;
  float minValue_ = 0;
  float maxValue_ = 1;
  bool wholeNumbers_ = false;
  float value_ = 0;
  UIEvent<float> onValueChanged_;
};

// Names in templates, data files and log lines.
constexpr auto EnumNames(Slider::Direction) {
  using enum Slider::Direction;
  return base::EnumTable<Slider::Direction>({{LeftToRight, "LeftToRight"},
                                             {RightToLeft, "RightToLeft"},
                                             {BottomToTop, "BottomToTop"},
                                             {TopToBottom, "TopToBottom"}});
}

}  // namespace engine
