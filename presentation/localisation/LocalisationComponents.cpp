/*
 * Binds template field names to the members of the localised components, so a template can fill
 * them by name. Plain fields go through Member, while argument lists need ParseArgs, which
 * ArgsField attaches as a custom field.
 */
#include "presentation/localisation/LocalisationComponents.h"

#include <any>
#include <string>
#include <vector>

#include "engine/ui/ComponentRegistry.h"
#include "engine/ui/Image.h"
#include "engine/ui/TemplateJson.h"
#include "engine/ui/TemplateValue.h"
#include "engine/ui/Text.h"
#include "presentation/localisation/AutoTranslateText.h"
#include "presentation/localisation/LocalizationImage.h"
#include "presentation/localisation/LocalizationText.h"
#include "presentation/localisation/MyText.h"

namespace TesselFramework {
namespace {

using Args = std::vector<std::any>;

// Builds the list in template order, because position n later fills "{n}". An empty array is
// accepted and gives no arguments, which leaves the text unformatted.
Args ParseArgs(const engine::TemplateJson& json, engine::TemplateParseContext& /*ctx*/) {
  if (!json.is_array()) throw engine::TemplateError("expected a list of texts and numbers");
  Args args;
  for (size_t i = 0; i < json.size(); ++i) {
    const engine::TemplateJson& item = json[i];
    if (item.is_string()) {
      args.emplace_back(item.get<std::string>());
    } else if (item.is_number_integer()) {
      // Tested before the general number case, so 12 is kept as an int64_t and only a number such
      // as 1.5 becomes a double.
      args.emplace_back(item.get<int64_t>());
    } else if (item.is_number()) {
      args.emplace_back(item.get<double>());
    } else {
      // The position counts from 0: in ["a", true] the message names item 1.
      throw engine::TemplateError("item " + std::to_string(i) + ": expected a text or a number");
    }
  }
  return args;
}

// The setter captures the member pointer by value and assigns the whole list, so a parsed list
// replaces earlier arguments instead of adding to them.
template <class T>
void ArgsField(engine::ComponentTypeBuilder<T>& t, const std::string& name, Args T::*member) {
  t.template Custom<Args>(name, &ParseArgs, [member](T& c, const Args& args) { c.*member = args; });
}

}  // namespace

void RegisterLocalisationComponents(engine::ComponentRegistry& r) {
  auto myText = r.Register<MyText>();
  // MyText takes over the fields of Text, whereas AutoTranslateText below is registered without
  // them and has a "text" field instead.
  myText.Inherit<engine::Text>()
      .Member("language", &MyText::language)
      .Member("key", &MyText::key)
      .Member("type", &MyText::type)
      .Member("isOnlyText", &MyText::isOnlyText);
  ArgsField(myText, "_args", &MyText::_args);

  auto translate = r.Register<AutoTranslateText>();
  translate.Member("language", &AutoTranslateText::language)
      .Member("key", &AutoTranslateText::key)
      .Member("type", &AutoTranslateText::type)
      .Member("text", &AutoTranslateText::text);
  ArgsField(translate, "m_Value", &AutoTranslateText::m_Value);

  r.Register<LocalizationText>()
      .Member("key", &LocalizationText::key)
      .Member("isUpper", &LocalizationText::isUpper);
  r.Register<LocationTextWithArgs>()
      .Member("key", &LocationTextWithArgs::key)
      .Member("arg", &LocationTextWithArgs::arg);
  r.Register<LocalizationImage>().Member("m_Image", &LocalizationImage::m_Image);
}

}  // namespace TesselFramework
