// Every table of the registry's list, checked the same way, so a new table is covered by being
// listed in AllDataConfigs.
#include <gtest/gtest.h>

#include <set>
#include <string>

#include "config/AllDataConfigs.h"
#include "config/TableMgr.h"
#include "tests/support/JsonSameText.h"

namespace MainGame {
namespace {

// Reading a row's JSON back gives the same row, and writing it again the same text; the text
// is the tree writer's, byte for byte.
template <class Row>
void ExpectRoundTrip(const Row& row, const std::string& where) {
  SCOPED_TRACE(where);
  EXPECT_TRUE(testsupport::WritesAsTheTree(row));
  std::string text = base::ToJson(row);
  std::string error;
  std::optional<Row> read = base::FromJson<Row>(text, &error);
  ASSERT_TRUE(read.has_value()) << error;
  EXPECT_TRUE(*read == row) << text;
  EXPECT_EQ(base::ToJson(*read), text);
}

TEST(TableConformanceTest, EveryTableBuildsAndItsRowsRoundTripThroughJson) {
  std::set<std::string> names;
  ForEachDataConfig([&]<class Table>() {
    using Row = typename Table::RowType;
    SCOPED_TRACE(Table::kName);
    EXPECT_TRUE(names.insert(Table::kName).second) << "listed twice";
    auto table = TableMgr::GetDataConfig<Table>();
    ASSERT_NE(table, nullptr);
    EXPECT_FALSE(table->data().empty());
    ExpectRoundTrip(Row{}, "defaults");

    auto fresh = table->GetCheckList();
    ASSERT_EQ(fresh.size(), 1u);
    ASSERT_EQ(fresh[0].size(), table->data().size());
    size_t position = 0;
    for (const auto& [key, row] : table->data()) {
      std::string where = "row " + Table::Dictionary::KeyText(key);
      ExpectRoundTrip(row, where);
      // The key is the row's first field.
      base::Json json = base::ToJsonValue(row);
      ASSERT_FALSE(json.empty());
      EXPECT_EQ(json.begin().value(), base::ToJsonValue(key)) << where;
      EXPECT_TRUE(fresh[0].at(position).first == key) << where;
      EXPECT_TRUE(fresh[0].at(position).second == row) << where;
      ++position;
    }
  });
  EXPECT_EQ(names.size(), 32u);
}

}  // namespace
}  // namespace MainGame
