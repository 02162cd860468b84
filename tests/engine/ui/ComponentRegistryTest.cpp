// Registration faults stop the start-up with the place of the registration.
#include "engine/ui/ComponentRegistry.h"

#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <string_view>

#include "engine/ui/Image.h"
#include "engine/ui/Shadow.h"

namespace uitest {
namespace {

using namespace engine;

// Derives from Shadow and forgets to declare a name of its own: it has Shadow's.
class SoftShadow : public Cloneable<SoftShadow, Shadow> {};

// Inherit<Base>() takes only a base class of the registered type.
template <class T, class Base>
concept CanInherit = requires(ComponentTypeBuilder<T>& b) {
  b.template Inherit<Base>();
};
static_assert(CanInherit<Outline, Shadow>);
static_assert(!CanInherit<Outline, Image>);
static_assert(!CanInherit<Shadow, Shadow>);

std::string Fault(const std::function<void()>& registration) {
  try {
    registration();
  } catch (const ComponentRegistrationError& e) {
    return e.what();
  }
  return "(no fault)";
}

std::string Here(int line) {
  return "tests/engine/ui/ComponentRegistryTest.cpp:" + std::to_string(line);
}

TEST(ComponentRegistryTest, TypesRegisterByTypeUnderTheirOwnNameWithInheritedFields) {
  ComponentRegistry registry;
  registry.Register<Shadow>().Field("useGraphicAlpha", &Shadow::set_useGraphicAlpha);
  registry.Register<Outline>().Inherit<Shadow>();
  const ComponentType* outline = registry.Find("Outline");
  ASSERT_TRUE(outline);
  EXPECT_EQ(registry.Find<Outline>(), outline);
  EXPECT_TRUE(outline->FindField("useGraphicAlpha"));
  EXPECT_EQ(outline->place().rfind("tests/engine/ui/ComponentRegistryTest.cpp:", 0), 0u)
      << outline->place();
  EXPECT_FALSE(registry.Find("Image"));
}

TEST(ComponentRegistryTest, FaultsNameThePlaceOfTheRegistration) {
  ComponentRegistry registry;
  // A base that is not registered yet.
  int line = __LINE__ + 1;
  std::string fault = Fault([&] { registry.Register<Outline>().Inherit<Shadow>(); });
  EXPECT_EQ(fault, Here(line) + ": component type \"Outline\" inherits the fields of " +
                       "engine::Shadow, which is not registered (register it first)");

  int shadowLine = __LINE__ + 1;
  registry.Register<Shadow>();
  // A second type under the same name.
  line = __LINE__ + 1;
  fault = Fault([&] { registry.Register<SoftShadow>(); });
  EXPECT_EQ(fault, Here(line) + ": component type \"Shadow\" of uitest::(anonymous namespace)::" +
                       "SoftShadow: the name is registered already, for engine::Shadow at " +
                       Here(shadowLine) + " (each type declares a name of its own)");
  // The same type twice.
  line = __LINE__ + 1;
  fault = Fault([&] { registry.Register<Shadow>(); });
  EXPECT_EQ(fault, Here(line) + ": component type \"Shadow\" of engine::Shadow: the type is " +
                       "registered already, as \"Shadow\" at " + Here(shadowLine));
  // Nothing of the refused registrations stays.
  EXPECT_FALSE(registry.Find<SoftShadow>());
}

}  // namespace
}  // namespace uitest
