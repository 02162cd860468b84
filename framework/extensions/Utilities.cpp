/*
 * Delegates parsing to the rich text parser and scales its byte channels to floats, so 255 becomes
 * 1.0.
 */
#include "framework/extensions/Utilities.h"

#include "engine/ui/RichText.h"

namespace Utility {

engine::Color Utilities::ParseStringToColor(std::string_view color, engine::Color defColor) {
  engine::Color32 parsed;
  if (!engine::RichText::ParseColor(color, parsed)) return defColor;
  return {parsed.r / 255.0f, parsed.g / 255.0f, parsed.b / 255.0f, parsed.a / 255.0f};
}

}  // namespace Utility
