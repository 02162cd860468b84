/*
 * Shows the rules of the table registry: when a table is built, when it is cached, what removal
 * does and how a failed build is reported. Most tests make a TableCfg of their own, so cached
 * tables do not pass from one to another; the last one uses the registry shared through TableMgr.
 * The build counter and the duplicate switch are globals that outlive a test, so tests that depend
 * on them set them first.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "config/PropDataConfig.h"
#include "config/TableCfg.h"
#include "config/TableMgr.h"

namespace MainGame {
namespace {

// A small table of our own, so the registry's rules are shown apart from the game's tables.
struct NoteRow {
  int32_t id = 0;
  std::string text;
  bool operator==(const NoteRow&) const = default;
};

// Counts runs of NoteTable::GetData, which is static and so has no instance to keep the count in.
int g_NoteBuilds = 0;

class NoteTable final : public DataConfig<NoteTable, int32_t, NoteRow> {
 public:
  static constexpr const char* kName = "NoteTable";
  static Dictionary GetData() {
    ++g_NoteBuilds;
    // The keys come from the id field. They are listed out of numeric order, so a dictionary that
    // sorted them would fail the order check.
    return MakeDictionary({{3, "three"}, {1, "one"}, {2, "two"}}, &NoteRow::id);
  }
};

// Selects whether BrokenTable builds with key 7 twice, which makes it fail, or once.
bool g_DuplicateKeys = true;

class BrokenTable final : public DataConfig<BrokenTable, int32_t, NoteRow> {
 public:
  static constexpr const char* kName = "BrokenTable";
  static Dictionary GetData() {
    if (g_DuplicateKeys) return MakeDictionary({{7, "a"}, {7, "b"}}, &NoteRow::id);
    return MakeDictionary({{7, "a"}}, &NoteRow::id);
  }
};

std::vector<int32_t> KeysOf(const NoteTable::Dictionary& rows) {
  std::vector<int32_t> keys;
  for (const auto& [key, row] : rows)
    keys.push_back(key);
  return keys;
}

TEST(TableRegistryTest, CachesOneInstanceWithSharedRows) {
  TableCfg cfg;
  auto first = cfg.GetDataConfig<NoteTable>();
  auto second = cfg.GetDataConfig<NoteTable>();
  EXPECT_EQ(first, second);
  // Get returns pointers, so this compares addresses: both handles reach the very same row.
  EXPECT_EQ(first->Get(1), second->Get(1));
  EXPECT_EQ(KeysOf(first->data()), (std::vector<int32_t>{3, 1, 2}));  // insertion order
}

TEST(TableRegistryTest, MakingTheRegistryBuildsThePropTableOnce) {
  TableCfg cfg;
  // Once cached, isSave no longer matters: both requests get the instance built at start.
  auto props = cfg.GetDataConfig<PropDataConfig>(false);
  EXPECT_EQ(props, cfg.GetDataConfig<PropDataConfig>(false));
  EXPECT_EQ(props, cfg.GetDataConfig<PropDataConfig>(true));
}

TEST(TableRegistryTest, UnsavedRequestsBuildAfreshUntilOneIsSaved) {
  TableCfg cfg;
  g_NoteBuilds = 0;
  auto loose1 = cfg.GetDataConfig<NoteTable>(false);
  auto loose2 = cfg.GetDataConfig<NoteTable>(false);
  EXPECT_NE(loose1, loose2);
  EXPECT_EQ(loose1->data().size(), 3u);
  EXPECT_EQ(g_NoteBuilds, 2);

  // The first saved request does not adopt an earlier loose instance: it builds a third one and
  // keeps it, and the unsaved request after it gets that one without a build.
  auto kept = cfg.GetDataConfig<NoteTable>(true);
  EXPECT_NE(kept, loose2);
  EXPECT_EQ(cfg.GetDataConfig<NoteTable>(false), kept);
  EXPECT_EQ(g_NoteBuilds, 3);
}

TEST(TableRegistryTest, MissingKeysFindNothing) {
  NoteTable table;
  // Starting from a found row shows that a failed CheckAndGet sets the pointer to null rather than
  // leaving the old row in it.
  const NoteRow* row = table.Get(1);
  EXPECT_EQ(table.Get(9), nullptr);
  EXPECT_FALSE(table.CheckAndGet(9, row));
  EXPECT_EQ(row, nullptr);
  EXPECT_FALSE(table.Check(9));
  EXPECT_TRUE(table.CheckAndGet(2, row));
  ASSERT_NE(row, nullptr);
  EXPECT_EQ(row->text, "two");
  EXPECT_TRUE(table.Check(3));
}

TEST(TableRegistryTest, CheckListHoldsFreshEqualRows) {
  NoteTable table;
  std::vector<NoteTable::Dictionary> list = table.GetCheckList();
  ASSERT_EQ(list.size(), 1u);
  EXPECT_EQ(KeysOf(list[0]), KeysOf(table.data()));
  for (size_t i = 0; i < list[0].size(); ++i) {
    EXPECT_EQ(list[0].at(i).second, table.data().at(i).second);
    // Equal values at different addresses: the check list is a separate build, so clearing it
    // leaves the table's three rows alone.
    EXPECT_NE(&list[0].at(i).second, &table.data().at(i).second);
  }
  list[0].Clear();
  EXPECT_EQ(table.data().size(), 3u);
}

TEST(TableRegistryTest, RemovedTablesAreBuiltAnewAndOldHoldersKeepTheirs) {
  TableCfg cfg;
  cfg.RemoveDataConfig<NoteTable>();  // never requested: nothing happens
  auto old = cfg.GetDataConfig<NoteTable>();
  const NoteRow* oldRow = old->Get(3);
  cfg.RemoveDataConfig<NoteTable>();
  auto fresh = cfg.GetDataConfig<NoteTable>();
  EXPECT_NE(fresh, old);
  // `old` still holds its rows here, so the new row cannot have been given the same address by
  // reuse.
  EXPECT_NE(fresh->Get(3), oldRow);
  EXPECT_EQ(oldRow->text, "three");  // still alive through `old`
}

TEST(TableRegistryTest, ADuplicateKeyFailsTheTableAndCachesNothing) {
  TableCfg cfg;
  g_DuplicateKeys = true;
  // Caught by hand because the message is checked too: it starts with the table's name and ends
  // with the repeated key.
  try {
    cfg.GetDataConfig<BrokenTable>();
    ADD_FAILURE() << "a duplicate key must fail the table";
  } catch (const std::logic_error& error) {
    EXPECT_STREQ(error.what(),
                 "BrokenTable: An item with the same key has already been added. Key: 7");
  }
  EXPECT_THROW(cfg.GetDataConfig<BrokenTable>(), std::logic_error);  // tried again, same way
  g_DuplicateKeys = false;
  // The same registry can build the table once the duplicate is gone, so the failed attempts left
  // nothing behind that blocks it.
  EXPECT_EQ(cfg.GetDataConfig<BrokenTable>()->data().size(), 1u);
}

TEST(TableRegistryTest, TheManagerHandsOutItsRegistrysTables) {
  auto viaManager = TableMgr::GetDataConfig<NoteTable>(true);
  // The manager's registry lives on after this test and keeps NoteTable cached.
  EXPECT_EQ(viaManager, TableMgr::S().tableCfg().GetDataConfig<NoteTable>(true));
  EXPECT_EQ(&TableMgr::S().tableCfg(), &TableMgr::S().tableCfg());
}

}  // namespace
}  // namespace MainGame
