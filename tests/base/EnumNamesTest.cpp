/*
 * Checks lookup between enum values and their names in both directions, at compile time and at run
 * time. A table comes from an EnumNames overload next to the enum. Corner has a full table,
 * Clip::Wrap one with a gap and Bare none, so the tests cover a hit, a value without a name and an
 * enum without a table.
 */
#include "base/EnumNames.h"

#include <gtest/gtest.h>

#include <string>

namespace enumtest {

enum class Corner : int { UpperLeft = 0, UpperRight = 1, LowerLeft = 2, LowerRight = 3 };
// The parameter is unnamed because its value is not used: its type alone picks the table, so an
// enum with names needs an overload of its own.
constexpr auto EnumNames(Corner) {
  using enum Corner;
  return base::EnumTable<Corner>({{UpperLeft, "UpperLeft"},
                                  {UpperRight, "UpperRight"},
                                  {LowerLeft, "LowerLeft"},
                                  {LowerRight, "LowerRight"}});
}

// An enumeration inside a class: its table sits in the class's namespace.
class Clip {
 public:
  enum class Wrap : int { Default = 0, Once = 1, Loop = 2, PingPong = 4 };
};
constexpr auto EnumNames(Clip::Wrap) {
  using enum Clip::Wrap;
  // PingPong is left out on purpose: a value without a name.
  return base::EnumTable<Clip::Wrap>({{Default, "Default"}, {Once, "Once"}, {Loop, "Loop"}});
}

enum class Bare : int { A = 0, B = 7 };

// The tables are usable at compile time.
static_assert(base::EnumName(Corner::LowerLeft) == "LowerLeft");
static_assert(base::EnumFromName<Corner>("UpperRight") == Corner::UpperRight);
static_assert(base::NamedEnum<Corner> && base::NamedEnum<Clip::Wrap> && !base::NamedEnum<Bare>);

TEST(EnumNamesTest, NamesAndValuesBothWays) {
  for (const auto& entry : base::EnumEntries<Corner>()) {
    EXPECT_EQ(base::EnumName(entry.value), entry.name);
    EXPECT_EQ(base::EnumFromName<Corner>(entry.name), entry.value);
  }
  EXPECT_EQ(base::EnumFromName<Clip::Wrap>("Loop"), Clip::Wrap::Loop);
  // Exact names only.
  EXPECT_FALSE(base::EnumFromName<Corner>("upperleft"));
  EXPECT_FALSE(base::EnumFromName<Corner>(""));
  EXPECT_FALSE(base::EnumFromName<Clip::Wrap>("PingPong"));
  EXPECT_EQ(base::EnumNameList<Corner>(), "UpperLeft, UpperRight, LowerLeft, LowerRight");
}

TEST(EnumNamesTest, ValuesWithoutANameFallBackToTheirNumber) {
  EXPECT_EQ(base::EnumName(Clip::Wrap::PingPong), "");
  EXPECT_FALSE(base::IsNamedValue(Clip::Wrap::PingPong));
  EXPECT_TRUE(base::IsNamedValue(Clip::Wrap::Once));
  EXPECT_EQ(base::EnumText(Clip::Wrap::PingPong), "4");
  // No enumerator has the value 9, but the cast is valid because the underlying type is int, and
  // the text falls back to "9".
  EXPECT_EQ(base::EnumText(static_cast<Corner>(9)), "9");
  EXPECT_EQ(base::EnumText(Corner::LowerRight), "LowerRight");
  EXPECT_EQ(base::EnumText(Bare::B), "7");  // no table at all
}

}  // namespace enumtest
