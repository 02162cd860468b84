/*
 * Checks the dump of tables by name and its two output forms, JSON lines and an aligned text
 * table. Rows fetched by name are passed on to either form, whole or as a selection.
 */
#include "config/TableDump.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace MainGame {
namespace {

TEST(TableDumpTest, ListsAndFindsTablesByName) {
  std::vector<std::string> names = TableDump::TableNames();
  ASSERT_EQ(names.size(), 32u);
  EXPECT_EQ(names.front(), "PropDataConfig");
  EXPECT_FALSE(TableDump::Rows("NoSuchConfig").has_value());
  // Names match by exact case, and an unknown name gives no value rather than an empty list.
  EXPECT_FALSE(TableDump::Rows("propdataconfig").has_value());

  auto rows = TableDump::Rows("ThemeLevelDataConfig");
  ASSERT_TRUE(rows.has_value());
  ASSERT_EQ(rows->size(), 10u);
  EXPECT_EQ(TableDump::JsonLines({rows->front(), rows->back()}),
            "{\"id\":1,\"iconName\":\"ic_family\"}\n{\"id\":10,\"iconName\":\"ic_brands\"}\n");
}

TEST(TableDumpTest, TextTableAlignsColumns) {
  auto rows = TableDump::Rows("AccountDataConfig");
  ASSERT_TRUE(rows.has_value());
  auto skins = TableDump::Rows("OpenScreenTipColorDataConfig");
  ASSERT_TRUE(skins.has_value());
  // A column is as wide as its widest cell plus two spaces: block_skin_10 has 13 characters, so
  // color starts after 15. The last column is not padded.
  EXPECT_EQ(TableDump::TextTable({skins->at(3), skins->at(9)}),
            "name           color    pos\n"
            "block_skin_4   #FFFFFF  -16.0\n"
            "block_skin_10  #FFFFFF  12.0\n");
  EXPECT_EQ(TableDump::TextTable(*rows),
            "id  boards\n"
            "0   [-1,2001,2002,2003]\n");
  // Without rows there is no header either.
  EXPECT_EQ(TableDump::TextTable({}), "");
}

}  // namespace
}  // namespace MainGame
