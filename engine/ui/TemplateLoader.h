#pragma once
// TemplateLoader: reads template files into UITemplates (the format is described in
// UITemplate.h).
//
// Problems are reported as "<file>: <place>: <what>" (the place names the object path, the
// component and the field) through *error and the error log, and the load returns null; the
// program goes on. Text nested deeper than base::kMaxJsonDepth is refused before it is parsed,
// and objects nested deeper than kMaxDepth (an included template counts one level more, so a
// chain of includes is bounded too) before the nesting is followed any further.
#include <memory>
#include <string>

namespace engine {

class AssetSource;
class UITemplate;

class TemplateLoader {
 public:
  // Levels of objects from a template's root (1) down, included templates counting one more.
  static constexpr int kMaxDepth = 64;

  // Reads a file; assets it names come from assets.
  static std::shared_ptr<UITemplate> LoadFile(const std::string& path, AssetSource& assets,
                                              std::string* error = nullptr);
  // Parses template text; sourceName stands for the file in messages.
  static std::shared_ptr<UITemplate> Parse(const std::string& text, const std::string& sourceName,
                                           AssetSource& assets, std::string* error = nullptr);
};

}  // namespace engine
