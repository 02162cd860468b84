/*
 * Puts the result of one binding lookup into words, walking the path through a predicate from the
 * caller, so live objects and template nodes share the same messages.
 */
#include "engine/ui/ViewBinding.h"

namespace engine::detail {

std::string MissingStep(std::string_view path,
                        const std::function<bool(std::string_view prefix)>& exists) {
  size_t start = 0;
  while (true) {
    size_t slash = path.find('/', start);
    std::string_view prefix = path.substr(0, slash);
    std::string_view step =
        path.substr(start, slash == std::string_view::npos ? slash : slash - start);
    // For "Top/+Buy" the prefixes tried are "Top" and then the whole path. If the second fails,
    // start is 4, so the first 3 characters name the parent.
    if (!exists(prefix)) {
      std::string parent = start == 0 ? std::string("the root")
                                      : "\"" + std::string(path.substr(0, start - 1)) + "\"";
      return "no child \"" + std::string(step) + "\" under " + parent;
    }
    if (slash == std::string_view::npos) return "no object there";
    start = slash + 1;
  }
}

std::string ViewFault(const std::string& path, const std::function<bool(std::string_view)>& exists,
                      bool found, bool accepts, const std::string& typeName) {
  if (!found) return MissingStep(path, exists);
  if (!accepts) return "the object has no " + typeName;
  return "";
}

}  // namespace engine::detail
