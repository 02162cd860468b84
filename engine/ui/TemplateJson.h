#pragma once
// The JSON type of template, atlas and material files: objects keep the order in which the file
// lists their members, so fields are set in that order.
#include <nlohmann/json.hpp>

namespace engine {

using TemplateJson = nlohmann::ordered_json;

}  // namespace engine
