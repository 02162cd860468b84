// viewbind: prints the first view declaration of a screen class from its template.
//
//   viewbind [--content DIR] [--class NAME] [--base BASE] TEMPLATE
//
// TEMPLATE is a template name in the content folder ("UI/Panels/ShopPanel" for
// content/UI/Panels/ShopPanel.template.json; --content names another folder). The template is
// loaded as the game loads it, so a template that does not load is reported (exit 2) with its
// place. The output is the class's DescribeView, its fields and its click handlers (see
// engine/ui/ViewBinding.h): every object whose name starts with "+" is bound by its path, as its
// most specific component (a widget, then a text, then a picture, then the first other
// component), or as its GameObject when it has none; a button's click goes to a handler named
// after the field (+buy_btn: OnBuy_btnClick). Objects inside included templates belong to those
// templates and are not listed. The class name defaults to the name of the template's root
// object; BASE (default TesselFramework::AbstractPanel, "" for none) is the included base view.
// Register the class with TesselFramework::RegisterPanel<Class>() (a panel) or
// ComponentRegistry::Register<Class>() (a widget).
#include <cctype>
#include <cstdio>
#include <map>
#include <string>
#include <string_view>
#include <vector>

#include "base/TypeName.h"
#include "engine/ui/AssetSource.h"
#include "engine/ui/ComponentRegistry.h"
#include "engine/ui/UITemplate.h"
#include "platform/Paths.h"
#include "presentation/setup/PresentationSetup.h"

namespace {

struct Binding {
  std::string path;
  std::string type;
  std::string field;
  std::string handler;  // a button's click handler, "" for the others
};

// Components a panel reaches for first, most specific first.
constexpr std::string_view kPreferred[] = {"Button",     "Toggle", "Slider",   "ScrollRect",
                                           "InputField", "Text",   "RawImage", "Image"};

std::string BoundType(const engine::TemplateNode& node) {
  std::vector<const engine::ComponentType*> types;
  for (const engine::TemplateNode* n = &node; n; n = n->include ? &n->include->root() : nullptr) {
    for (const engine::TemplateComponent& c : n->components)
      types.push_back(c.type);
  }
  for (std::string_view preferred : kPreferred) {
    for (const engine::ComponentType* t : types) {
      if (t->name() == preferred) return base::TypeName(t->cppType().name());
    }
  }
  if (!types.empty()) return base::TypeName(types.front()->cppType().name());
  return "engine::GameObject";
}

// "+buy_btn" -> "Buy_btn": letters, digits and '_' with the first letter in upper case.
std::string Identifier(std::string_view name) {
  std::string out;
  for (char c : name) {
    if (c == '+') continue;
    out += std::isalnum(static_cast<unsigned char>(c)) ? c : '_';
  }
  if (out.empty() || std::isdigit(static_cast<unsigned char>(out.front()))) out.insert(0, "_");
  out[0] = static_cast<char>(std::toupper(static_cast<unsigned char>(out[0])));
  return out;
}

void Collect(const engine::TemplateNode& node, const std::string& path,
             std::map<std::string, int>& used, std::vector<Binding>& out) {
  for (const auto& child : node.children) {
    std::string childPath = path.empty() ? child->name : path + "/" + child->name;
    if (!child->name.empty() && child->name.front() == '+') {
      std::string field = "m_" + Identifier(child->name);
      if (int n = ++used[field]; n > 1) field += std::to_string(n);
      std::string type = BoundType(*child);
      std::string handler = type.ends_with("Button") ? "On" + field.substr(2) + "Click" : "";
      out.push_back({childPath, type, field, handler});
    }
    Collect(*child, childPath, used, out);
  }
}

int Usage(const char* problem) {
  std::fprintf(stderr,
               "viewbind: %s\nusage: viewbind [--content DIR] [--class NAME] [--base BASE] "
               "TEMPLATE\n",
               problem);
  return 2;
}

}  // namespace

int main(int argc, char** argv) {
  std::string content = platform::Paths::ContentDir().string();
  std::string className;
  std::string baseName = "TesselFramework::AbstractPanel";
  std::string name;
  for (int i = 1; i < argc; ++i) {
    std::string_view arg = argv[i];
    if ((arg == "--content" || arg == "--class" || arg == "--base") && i + 1 < argc) {
      (arg == "--content" ? content : arg == "--class" ? className : baseName) = argv[++i];
    } else if (arg.starts_with("--") || !name.empty()) {
      return Usage(("unexpected argument \"" + std::string(arg) + "\"").c_str());
    } else {
      name = arg;
    }
  }
  if (name.empty()) return Usage("no template named");
  if (!platform::Paths::IsSafeRelativeName(name)) {
    return Usage(("\"" + name + "\" is not a template name such as UI/Samples/Gallery").c_str());
  }

  TesselFramework::RegisterPresentationTypes();
  engine::FileAssetSource assets(content);
  std::string error;
  // Sprites named by bare name come from the packed atlases, as in the program.
  if (!assets.AddPackedAtlases(&error)) std::fprintf(stderr, "viewbind: %s\n", error.c_str());
  std::shared_ptr<engine::UITemplate> loaded = assets.LoadTemplate(name, &error);
  if (!loaded) {
    std::fprintf(stderr, "viewbind: %s\n", error.c_str());
    return 2;
  }
  if (className.empty()) className = Identifier(loaded->root().name);

  std::map<std::string, int> used;
  std::vector<Binding> bindings;
  Collect(loaded->root(), "", used, bindings);

  std::printf("// %s: %zu object(s) marked \"+\"\n", name.c_str(), bindings.size());
  std::printf("static void DescribeView(engine::ViewFields<%s>& v) {\n", className.c_str());
  if (!baseName.empty()) std::printf("  v.Include<%s>();\n", baseName.c_str());
  for (const Binding& b : bindings) {
    std::printf("  v.Bind<&%s::%s>(\"%s\")", className.c_str(), b.field.c_str(), b.path.c_str());
    if (!b.handler.empty())
      std::printf(".OnClick<&%s::%s>()", className.c_str(), b.handler.c_str());
    std::printf(";\n");
  }
  std::printf("}\n\n");
  for (const Binding& b : bindings)
    std::printf("engine::Ref<%s> %s;\n", b.type.c_str(), b.field.c_str());
  bool handlers = false;
  for (const Binding& b : bindings) {
    if (b.handler.empty()) continue;
    if (!handlers) std::printf("\n");
    handlers = true;
    std::printf("void %s();\n", b.handler.c_str());
  }
  return 0;
}
