#pragma once
// The argument of a panel's open: nothing, or one value of the panel's own argument type.
//
//   struct LevelPassArgs {
//     int32_t level = 0;  // the level just won
//     // The by-name open's text ("12"); none, with *error, when it is not one.
//     static std::optional<LevelPassArgs> FromText(std::string_view text, std::string* error);
//   };
//   class LevelPassPanel : public AbstractPanel {
//    public:
//     using Args = LevelPassArgs;
//    protected:
//     void OnPanelOpen(const PanelArgs& args) override {
//       const LevelPassArgs open = args.As<LevelPassArgs>(this);   // defaults when none given
//     }
//   };
//   UIMgr::S()->OpenPanel<LevelPassPanel>(LevelPassArgs{.level = 12});
//
// The manager carries the value from the open to the open step (and to a depend panel, which
// opens with its master's argument) without looking at it. A class without Args takes nothing
// (NoArgs). The by-name opens (scripts, deep links) go through the registry entry's one
// conversion from text (PanelRegistry.h), which uses Args::FromText; without FromText a text is
// refused, and an empty text is always "no argument".
#include <any>
#include <optional>
#include <string>
#include <string_view>
#include <type_traits>
#include <typeinfo>
#include <utility>

#include "base/TypeName.h"

namespace TesselFramework {

// The argument type of a panel that takes none.
struct NoArgs {};

class PanelArgs {
 public:
  PanelArgs() = default;
  template <class T>
  requires(!std::is_same_v<std::decay_t<T>, PanelArgs>) explicit PanelArgs(T value)
      : value_(std::move(value)) {}

  bool has_value() const { return value_.has_value(); }
  // The value when it is a T, else null.
  template <class T>
  const T* Find() const {
    return std::any_cast<T>(&value_);
  }
  // The value as a T: a default T when the open gave none, and also (with an error line naming
  // the panel and both types) when it gave a value of another type.
  template <class T, class Panel>
  T As(const Panel* panel) const {
    if (const T* value = Find<T>()) return *value;
    if (has_value()) ReportMismatch(base::ShortTypeName(typeid(*panel)), typeid(T));
    return T{};
  }
  // The type held, for messages ("nothing" when empty).
  std::string typeName() const;

 private:
  void ReportMismatch(const std::string& panel, const std::type_info& wanted) const;

  std::any value_;
};

template <class T>
concept HasPanelArgs = requires {
  typename T::Args;
};

// The argument type of panel class T.
template <class T>
struct PanelArgsTypeOf {
  using type = NoArgs;
};
template <HasPanelArgs T>
struct PanelArgsTypeOf<T> {
  using type = typename T::Args;
};
template <class T>
using PanelArgsOf = typename PanelArgsTypeOf<T>::type;

// What the manager carries for a typed open: nothing for NoArgs.
template <class Args>
PanelArgs ToPanelArgs(Args args) {
  if constexpr (std::is_same_v<Args, NoArgs>) {
    return PanelArgs();
  } else {
    return PanelArgs(std::move(args));
  }
}

template <class Args>
std::string PanelArgsName() {
  if constexpr (std::is_same_v<Args, NoArgs>) {
    return "nothing";
  } else {
    return base::ShortTypeName(typeid(Args));
  }
}

// The by-name conversion: text to the panel's Args (see the top of the file).
template <class Args>
std::optional<PanelArgs> PanelArgsFromText(const std::string& panel, std::string_view text,
                                           std::string* error) {
  if (text.empty()) return PanelArgs();
  if constexpr (requires(std::string * e) { Args::FromText(text, e); }) {
    std::string why;
    std::optional<Args> value = Args::FromText(text, &why);
    if (value) return PanelArgs(std::move(*value));
    if (error) *error = panel + ": " + why;
  } else {
    if (error) *error = panel + " takes no text";
  }
  return std::nullopt;
}

}  // namespace TesselFramework
