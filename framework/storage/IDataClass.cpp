/*
 * Builds the "[name=...,value=...]" text behind DescribeFields: strings go in unquoted, other
 * values as JSON, and anything but an object gives empty text.
 */
#include "framework/storage/IDataClass.h"

namespace TesselFramework {

std::string IDataClass::DescribeJsonFields(const base::Json& object) {
  std::string text;
  if (!object.is_object()) return text;
  for (auto it = object.begin(); it != object.end(); ++it) {
    const base::Json& value = it.value();
    text += "[name=" + it.key() +
            ",value=" + (value.is_string() ? value.get<std::string>() : base::DumpJson(value)) +
            "]";
  }
  return text;
}

}  // namespace TesselFramework
