// The save records of the registry are written by the record writer exactly as the tree writer
// writes them (tests/support/JsonSameText.h), so files stay byte for byte what they were.
#include <gtest/gtest.h>

#include <string>

#include "tests/playerdata/PlayerDataFixture.h"
#include "tests/support/JsonSameText.h"

namespace MainGame {
namespace {

class RecordWriterTest : public testing::PlayerDataFixture {};

template <class... T>
struct Types {};
// Every record class of the registry. A class missing here fails the test below by name.
using AllRecordTypes =
    Types<GameData, AdData, ForAnalyseData, SaveProgressData, DCData, ThemeSaveData, AccountData,
          RankData, DailyTaskData, StampSaveData, TournamentSaveData, TournamentRobotSaveData,
          NewAchieveSaveData, HalloweenData, ChristmasData, FunctionData, IAPData, DailySignData,
          BidAdData, GardenData, PetData, SunLightBTData, HiddenTempleData, HangManData,
          ThxSaveData, HangManLevelProgress, SearchGameData>;

// Checks the record as the type it is; false when it is none of the listed types.
template <class... T>
bool ExpectWrittenAsTheTree(const std::shared_ptr<TesselFramework::IDataClass>& record,
                            Types<T...>) {
  const auto check = [&]<class R>() {
    auto typed = std::dynamic_pointer_cast<R>(record);
    if (typed == nullptr) return false;
    EXPECT_TRUE(testsupport::WritesAsTheTree(*typed));
    typed->SetDataDirty();
    EXPECT_TRUE(testsupport::WritesAsTheTree(*typed));
    EXPECT_TRUE(testsupport::WritesAsTheTree(R{}));
    return true;
  };
  return (check.template operator()<T>() || ...);
}

TEST_F(RecordWriterTest, EveryRecordOfTheRegistryIsWrittenAsTheTree) {
  SaveDataMgr& registry = StartRegistry();
  std::vector<SaveDataMgr::Entry> entries = registry.namedHandlers();
  entries.insert(entries.end(), registry.handlerTable().begin(), registry.handlerTable().end());
  ASSERT_EQ(entries.size(), SaveRecordCatalogue::Records().size());
  for (const SaveDataMgr::Entry& entry : entries) {
    SCOPED_TRACE(entry.info->savedName);
    EXPECT_TRUE(ExpectWrittenAsTheTree(entry.handler->GetDataObject(), AllRecordTypes{}))
        << entry.info->recordClass << " is not in AllRecordTypes";
  }
}

}  // namespace
}  // namespace MainGame
