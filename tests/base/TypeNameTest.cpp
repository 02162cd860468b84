/*
 * Checks names taken from C++ types and members in two ways. The member names are compared in
 * static_assert lines, so a wrong one stops the build before any test runs. Type names are
 * compared at run time, from typeid values and from plain strings. The small types declared first
 * supply the shapes that matter: namespaces, nesting, template arguments and inheritance.
 */
#include "base/TypeName.h"

#include <gtest/gtest.h>

#include <map>
#include <memory>
#include <string>
#include <vector>

namespace typenametest {

struct Plain {};
namespace inner {
struct Nested {
  struct Member {};
};
template <class T>
struct Box {
  struct State {};
};
}  // namespace inner

// The virtual destructor makes Base polymorphic. Without it typeid(*object) would give Base
// instead of Derived, and deleting a Derived through unique_ptr<Base> would be undefined.
struct Base {
  virtual ~Base() = default;
  int m_Count = 0;
};
struct Derived : Base {
  inner::Box<inner::Nested> m_Box;
};

static_assert(base::MemberName<&Derived::m_Box>() == "m_Box");
static_assert(base::MemberName<&Derived::m_Count>() == "m_Count");  // a base's member
template <class T>
struct Holder {
  T value;
};
static_assert(base::MemberName<&Holder<inner::Box<int>>::value>() == "value");

TEST(TypeNameTest, ReadableAndShortNames) {
  struct Case {
    const std::type_info& type;
    const char* full;
    const char* shortName;
  };
  // The short name drops only the qualifiers outside angle brackets: Box keeps its full argument,
  // while Box<int>::State shrinks to State.
  const Case cases[] = {
      {typeid(int), "int", "int"},
      {typeid(Plain), "typenametest::Plain", "Plain"},
      {typeid(inner::Nested::Member), "typenametest::inner::Nested::Member", "Member"},
      {typeid(inner::Box<inner::Nested>), "typenametest::inner::Box<typenametest::inner::Nested>",
       "Box<typenametest::inner::Nested>"},
      {typeid(inner::Box<int>::State), "typenametest::inner::Box<int>::State", "State"},
      {typeid(std::vector<Plain>),
       "std::vector<typenametest::Plain, std::allocator<typenametest::Plain> >",
       "vector<typenametest::Plain, std::allocator<typenametest::Plain> >"},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(base::TypeName(c.type), c.full);
    EXPECT_EQ(base::ShortTypeName(c.type), c.shortName) << c.full;
  }
}

TEST(TypeNameTest, DynamicTypeAndOddInput) {
  std::unique_ptr<Base> object = std::make_unique<Derived>();
  EXPECT_EQ(base::TypeName(typeid(*object)), "typenametest::Derived");
  EXPECT_EQ(base::TypeName<Derived>(), "typenametest::Derived");
  // Not a mangled name: given back unchanged; null gives nothing.
  EXPECT_EQ(base::TypeName("not a type!"), "not a type!");
  EXPECT_EQ(base::TypeName(static_cast<const char*>(nullptr)), "");
}

}  // namespace typenametest
