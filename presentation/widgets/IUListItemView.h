#pragma once
// The base components of list item templates. A list view reads the template's item size from
// its IUListItemView (GetItemSize); it never calls RefreshState itself: the owner's render
// callback does, with the item's data.
//
//   class RankItem : public engine::Cloneable<RankItem, UListItemView<RankRow>> {
//    public:
//     void RefreshState(RankRow row) override { ... }
//   };
#include <cstdint>
#include <string_view>

#include "engine/Behaviour.h"
#include "engine/MathTypes.h"
#include "engine/Ref.h"

namespace engine {
class RectTransform;
}

namespace TesselFramework {

class IUListItemView : public engine::Cloneable<IUListItemView> {
 public:
  // A plain item template with nothing to refresh can carry this component as it is.
  static constexpr std::string_view kComponentName = "IUListItemView";

  // Its own rectangle (looked up on first use).
  engine::RectTransform* rectTransform();
  // The width and height of its rectangle, whatever the index.
  virtual engine::Vector2 GetItemSize(int32_t index);

 private:
  engine::Ref<engine::RectTransform> m_RectTransform;
};

template <class T>
class UListItemView : public IUListItemView {
 public:
  virtual void RefreshState(T t) = 0;
  virtual void RefreshState(T /*t*/, T /*s*/) {}
};

}  // namespace TesselFramework
