// Every record type of the save registry reads back what it writes: its constructor's values and
// the record as a first start leaves it. Walks the registry itself, so a new record type is
// covered as soon as the registry holds it.
#include <gtest/gtest.h>

#include <string>

#include "tests/playerdata/PlayerDataFixture.h"

namespace MainGame {
namespace {

class RecordConformanceTest : public testing::PlayerDataFixture {};

void ExpectRoundTrip(const SaveDataMgr::Entry& entry, const TesselFramework::IDataClass& record) {
  const std::string text = entry.json.write(record);
  ASSERT_FALSE(text.empty());
  std::string error;
  std::shared_ptr<TesselFramework::IDataClass> back = entry.json.read(text, &error);
  ASSERT_NE(back, nullptr) << error;
  if (record.isDirty()) back->SetDataDirty();  // "isDirty" is written, never read
  EXPECT_EQ(entry.json.write(*back), text);
  EXPECT_EQ(back->ToString(), record.ToString());
}

TEST_F(RecordConformanceTest, EveryRecordTypeRoundTripsThroughJson) {
  SaveDataMgr& registry = StartRegistry();
  std::vector<SaveDataMgr::Entry> entries = registry.namedHandlers();
  entries.insert(entries.end(), registry.handlerTable().begin(), registry.handlerTable().end());
  ASSERT_EQ(entries.size(), SaveRecordCatalogue::Records().size());
  for (const SaveDataMgr::Entry& entry : entries) {
    SCOPED_TRACE(entry.info->savedName);
    ExpectRoundTrip(entry, *entry.json.makeDefault());
    ExpectRoundTrip(entry, *entry.handler->GetDataObject());
    // Each record is stored as a JSON object.
    std::optional<base::Json> tree = base::ParseJson(entry.json.write(*entry.json.makeDefault()));
    ASSERT_TRUE(tree && tree->is_object());
    EXPECT_FALSE(tree->empty());
  }
}

}  // namespace
}  // namespace MainGame
